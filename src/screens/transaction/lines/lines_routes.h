#pragma once

#include <QList>

#include <memory>

class BaseLineEditorController;
class QObject;
class SelectProductListController;
class SelectProductionListViewController;
class TRXCreateNormal;
class TransItem;
class Warehouse;

// The line screens as the router opens them over an entry form: each maker answers a new screen
// with its inputs set through its typed setters, or null when the screen factory makes none of
// its class.
namespace LinesRoutes {

// The line picker for the draft: expense accounts for an expense, else the products of the
// draft's side with its warehouse.
SelectProductListController* makeProductPicker(const TRXCreateNormal& draft, QObject* delegate);
// The editor of the draft's lines: the expense lines editor for an expense, else the product
// lines editor (without adding lines while an invoice converts from an order).
BaseLineEditorController* makeLinesEditor(const TRXCreateNormal& draft, const QList<std::shared_ptr<TransItem>>& products,
                                          QObject* delegate);

// The product line picker of a table form: products of `createType` (TransactionCreateType: 0
// sales, 1 purchase) for a document of `variantType`, in `warehouse` (none: every warehouse).
SelectProductListController* makeProductPicker(qint64 variantType, const std::shared_ptr<Warehouse>& warehouse,
                                               qint64 createType, QObject* delegate);
// The product lines editor of a table form on `products`, without its add-product row when
// `isHiddenSelectProduct`.
BaseLineEditorController* makeProductLinesEditor(qint64 variantType, qint64 createType,
                                                 const std::shared_ptr<Warehouse>& warehouse,
                                                 const QList<std::shared_ptr<TransItem>>& products,
                                                 bool isHiddenSelectProduct, QObject* delegate);

// The line picker of the table entry forms: products of `createType`'s side (TransactionCreateType)
// for a document of `variantType`, starting at `warehouse`; `delegate` hears of the line when it
// adopts SelectProductionListViewControllerDelegate.
SelectProductionListViewController* makeProductionListPicker(qint64 variantType, const std::shared_ptr<Warehouse>& warehouse,
                                                             qint64 createType, QObject* delegate);
}  // namespace LinesRoutes
