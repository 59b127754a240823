#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>

class CTProductDetailViewController;
class CTProductListViewController;
class QObject;
class TransItem;
struct CTProductLineSettings;

// The typed makers of the field sub-editors and their pickers. An editor that answers by
// notification is made with the form that opens it (`form`) as the one its answers go to, loaded,
// and given its current value; the caller pushes it.
namespace CTDetailRoutes {

// --- text editors, tags, shipping, term and tax pickers ---

// --- contact editor, contact and warehouse pickers ---

// --- account picker; account line, discount, deposit and withholding editors ---

// --- unpaid expense picker and expense line editor ---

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
