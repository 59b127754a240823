#pragma once

#include <QString>

#include <memory>

class Account;
class CTAccountDetailViewController;
class CTAccountListViewController;
class CTAccountListViewControllerDelegate;
class CTDepositViewController;
class CTDiscountViewController;
class CTWithholdingViewController;
class QObject;
class TransItem;

// The typed makers of the field sub-editors and their pickers. An editor that answers by
// notification is made with the form that opens it (`form`) as the one its answers go to, loaded,
// and given its current value; the caller pushes it.
namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

// --- contact editor, contact and warehouse pickers ---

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

// --- product picker and product line editor ---

}  // namespace CTDetailRoutes
