#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class Contact;
class CustomerListViewController;
class NewSelectTermController;
class SelectCustomerViewController;
class SelectTaxViewController;
class SelectTermViewController;
class SelectedItemPopupController;
class SelectedItemPopupViewController;
class TableSelectViewController;
class Term;
class TransTax;
struct SelectResourceOptions;
struct TableSelectViewControllerDelegate;

// The selection pickers as the router opens them: each maker answers a new picker of the
// "Pickers" storyboard with its inputs set, or null when the screen factory makes none of its
// class. The route pushes or presents it.
namespace PickersRoutes {

// The resource picker of `selectType` (0 to 18) set up by `options`; `answers` hear of the choice.
TableSelectViewController* makeResourcePicker(qint64 selectType, const SelectResourceOptions& options,
                                              const TableSelectViewControllerDelegate& answers);
// The pull-up selection sheet of `selectType`; `current` is a std::shared_ptr<Account>, a
// std::shared_ptr<PaymentMethod> or the shown text.
SelectedItemPopupController* makeItemSheet(qint64 selectType, const QVariant& current, const QString& titleScreen,
                                           std::function<void(const QVariant& item, qint64 type)> completion);
// The pull-up term picker with `current` chosen.
NewSelectTermController* makeTermSheet(const std::shared_ptr<Term>& current,
                                       std::function<void(const std::shared_ptr<Term>& term)> completion);
// The pull-up sheet of the older forms.
SelectedItemPopupViewController* makeOlderItemSheet(qint64 selectType, const QVariant& current,
                                                    const QString& titleScreen,
                                                    std::function<void(const QVariant& item, qint64 type)> completion);
// The tax picker of a line: `onSelect` gets the chosen tax, `onDeleted` hears that no tax was chosen.
SelectTaxViewController* makeTaxPicker(const std::shared_ptr<TransTax>& current,
                                       std::function<void(const std::shared_ptr<TransTax>& tax)> onSelect,
                                       std::function<void()> onDeleted);
// The term picker of the older forms.
SelectTermViewController* makeOlderTermPicker(const std::shared_ptr<Term>& current,
                                              std::function<void(const std::shared_ptr<Term>& term)> completion);
// The contact confirmation popup on `contact`.
SelectCustomerViewController* makeContactConfirmation(const std::shared_ptr<Contact>& contact, qint64 selectType,
                                                      bool isConvertFrom, qint64 currentTransaction,
                                                      std::function<void(const std::shared_ptr<Contact>& contact)> completion);
// The contact list picker (16 customers, 17 vendors); with `confirm` a tapped contact goes through
// the confirmation popup first.
CustomerListViewController* makeContactList(qint64 selectType, bool confirm,
                                            std::function<void(const std::shared_ptr<Contact>& contact)> completion);

}  // namespace PickersRoutes
