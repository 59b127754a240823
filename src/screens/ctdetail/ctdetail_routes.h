#pragma once

#include <QtGlobal>

#include <memory>

class Contact;
class CTContactDetailViewController;
class CTContactListViewController;
class CTContactListViewControllerDelegate;
class CTWarehouseListViewController;
class QObject;
class Warehouse;

// The typed makers of the field sub-editors and their pickers. An editor that answers by
// notification is made with the form that opens it (`form`) as the one its answers go to, loaded,
// and given its current value; the caller pushes it.
namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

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
// The warehouse picker of `form`, `selected` ticked (none: "Unassigned").
CTWarehouseListViewController* makeWarehousePicker(const std::shared_ptr<Warehouse>& selected, QObject* form);

// --- account picker; account line, discount, deposit and withholding editors ---

// --- unpaid expense picker and expense line editor ---

// --- product picker and product line editor ---

}  // namespace CTDetailRoutes
