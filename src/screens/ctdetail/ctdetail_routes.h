#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class CTProductDetailViewController;
class CTProductListViewController;
struct CTProductLineSettings;

class Account;
class Contact;
class CTAccountDetailViewController;
class CTAccountListViewController;
class CTAccountListViewControllerDelegate;
class CTContactDetailViewController;
class CTContactListViewController;
class CTContactListViewControllerDelegate;
class CTCustomerRefNoViewController;
class CTDepositViewController;
class CTDiscountViewController;
class CTExpenseDetailViewController;
class CTExpenseListViewController;
class CTMemoViewController;
class CTMessageViewController;
class CTMultilineMessageViewController;
class CTShippingFeeViewController;
class CTTagListViewController;
class CTTaxViewController;
class CTTermViewController;
class CTWarehouseListViewController;
class CTWithholdingViewController;
class QObject;
class Term;
class TransactionTag;
class TransItem;

// The typed makers of the field sub-editors and their pickers. An editor that answers by
// notification is made with the form that opens it (`form`) as the one its answers go to, loaded,
// and given its current value; the caller pushes it.
namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

CTMemoViewController* makeMemoEditor(const QString& memo, QObject* form);
CTMessageViewController* makeMessageEditor(const QString& message, QObject* form);
// The customer's reference for a sales form (`createType` 0), else the vendor's.
CTCustomerRefNoViewController* makeCustomerRefNoEditor(const QString& refNo, qint64 createType, QObject* form);
// The multi-line editor as the expense form uses it: the billing address, answered under
// "BillingAddress" by kNotificationSubmitCTBillingAddress.
CTMultilineMessageViewController* makeBillingAddressEditor(const QString& billingAddress, QObject* form);
CTTagListViewController* makeTagListEditor(const QList<std::shared_ptr<TransactionTag>>& tags, QObject* form);
// The shipping data of a purchase; `amountLocked` (a document made from a delivery) locks the fee
// and hides Remove.
CTShippingFeeViewController* makeShippingFeeEditor(const QString& amount, const QString& shippingAddress,
                                                   const QString& billingAddress, const QDateTime& shippingDate,
                                                   const QString& shipVia, const QString& trackingNo,
                                                   bool amountLocked, QObject* form);
// The term picker with `selected` ticked (none: nothing ticked yet); its first page loads at once.
CTTermViewController* makeTermPicker(const std::shared_ptr<Term>& selected, QObject* form);
// The tax picker; with `singleSelection` a tap answers the form at once when it adopts
// CTTaxViewControllerDelegate, else Done answers it by notification.
CTTaxViewController* makeTaxPicker(bool singleSelection, QObject* form);

// --- contact editor, contact and warehouse pickers ---

// The contact editor of `form`, a form of kind `createType` (TransactionCreateType), showing a copy
// of `contact`; its change button lists the contacts of `contactSelectType` (SelectType 15, 16
// or 17). The bank withdrawal and expense forms' editors may change every field and remove the
// contact; the bank deposit form's shows its change button. A purchase form makes its read-only
// settings itself afterwards (setDisableChangePerson).
CTContactDetailViewController* makeContactDetailEditor(const std::shared_ptr<Contact>& contact, qint64 createType,
                                                       qint64 contactSelectType, QObject* form);
// The contact picker of customers (1) or vendors (2), which tells `delegate` of a pick.
CTContactListViewController* makeContactPicker(qint64 contactType, CTContactListViewControllerDelegate* delegate);
// The warehouse picker of `form`, its first page already asked for: the load starts when the
// picker is made, before it is shown.
CTWarehouseListViewController* makeWarehousePicker(QObject* form);

// --- account picker; account line, discount, deposit and withholding editors ---

// The accounts of one AccountType and AccountPriority; `delegate` gets the pick, and
// `selectedAccount` (by identifier) carries the check mark.
CTAccountListViewController* makeAccountList(qint64 type, qint64 priority, CTAccountListViewControllerDelegate* delegate,
                                             const std::shared_ptr<Account>& selectedAccount = nullptr);
// The account line editor on a copy of `line`.
CTAccountDetailViewController* makeAccountDetailEditor(const std::shared_ptr<TransItem>& line, QObject* form);
// The document discount: its type (0 value, 1 percent), its amount as shown, before or after tax.
CTDiscountViewController* makeDiscountEditor(qint64 type, const QString& amount, bool isTaxAfterDiscount, QObject* form);
// The deposit: its amount as shown and its account (or none).
CTDepositViewController* makeDepositEditor(const QString& amount, const std::shared_ptr<Account>& account, QObject* form);
// The withholding: its type (0 value, 1 percent), its amount as shown and its account (or none).
CTWithholdingViewController* makeWithholdingEditor(qint64 type, const QString& amount,
                                                   const std::shared_ptr<Account>& account, QObject* form);

// --- unpaid expense picker and expense line editor ---

// The unpaid expenses of `personID` (every vendor's for 0) without `excludedExpenseIDs`, the
// related expense listed as well; `delegate` hears the pick when it adopts
// CTExpenseListViewControllerDelegate.
CTExpenseListViewController* makeExpenseListPicker(qint64 personID, qint64 relatedExpenseID,
                                                   const QList<qint64>& excludedExpenseIDs, QObject* delegate);
// The editor of a withdrawal's line paying one expense, on a copy of `line`, answering `form`;
// its Change lists the expenses of `personID` without `excludedExpenseIDs`.
CTExpenseDetailViewController* makeExpenseDetailEditor(qint64 personID, qint64 relatedExpenseID,
                                                       const QList<qint64>& excludedExpenseIDs,
                                                       const std::shared_ptr<TransItem>& line, QObject* form);

// --- product picker and product line editor ---

// The product picker of warehouse `warehouseID` (none: every warehouse) for a form of `type`
// (TransactionCreateType); `delegate` hears of the pick when it adopts
// CTProductListViewControllerDelegate.
CTProductListViewController* makeProductPicker(std::optional<qint64> warehouseID, qint64 type, QObject* delegate);
// The product line editor on a copy of `line`: the form's side and maximum, the line, then the
// form's locks (`settings`); it answers `form`.
CTProductDetailViewController* makeProductDetailEditor(const std::shared_ptr<TransItem>& line,
                                                       const CTProductLineSettings& settings, QObject* form);

}  // namespace CTDetailRoutes
