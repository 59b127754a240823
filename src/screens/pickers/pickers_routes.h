#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class Contact;
class CustomerListViewControllerDelegate;
class SelectCustomerViewControllerDelegate;
class SelectTaxViewControllerDelegate;
class SelectTermViewControllerDelegate;
class SelectedItemPopupViewControllerDelegate;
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
// The pull-up sheet of the older forms, answering `delegate`.
SelectedItemPopupViewController* makeOlderItemSheet(qint64 selectType, const QVariant& current,
                                                    const QString& titleScreen,
                                                    SelectedItemPopupViewControllerDelegate* delegate);
// The tax picker of a line: `delegate` hears of the chosen tax, or that no tax was chosen.
SelectTaxViewController* makeTaxPicker(const std::shared_ptr<TransTax>& current,
                                       SelectTaxViewControllerDelegate* delegate);
// The term picker of the older forms, answering `delegate`.
SelectTermViewController* makeOlderTermPicker(const std::shared_ptr<Term>& current,
                                              SelectTermViewControllerDelegate* delegate);
// The contact confirmation popup on `contact`, answering `delegate`.
SelectCustomerViewController* makeContactConfirmation(const std::shared_ptr<Contact>& contact, qint64 selectType,
                                                      bool isConvertFrom, qint64 currentTransaction,
                                                      SelectCustomerViewControllerDelegate* delegate);
// The contact list picker (16 customers, 17 vendors); with `confirm` a tapped contact goes through
// the confirmation popup first. The contact goes to `delegate`.
CustomerListViewController* makeContactList(qint64 selectType, bool confirm,
                                            CustomerListViewControllerDelegate* delegate);

}  // namespace PickersRoutes
