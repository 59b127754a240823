#pragma once

#include <QList>
#include <QtGlobal>

#include <memory>

class Product;
class ProductCreateController;
class QObject;
class TokenSelectViewController;
class TransactionTag;

// The product screens as the router and the products section open them: each maker answers a
// new screen with its inputs set through its typed setters, or null when the screen factory
// makes none of its class.
namespace ProductRoutes {

// The token picker of `type` (TokenSelectType) holding `tokens`; `delegate` hears of every change
// when it adopts TokenSelectViewControllerDelegate.
TokenSelectViewController* makeTokenSelect(qint64 type, const QList<std::shared_ptr<TransactionTag>>& tokens,
                                           QObject* delegate);

// The product form: a new product when `product` is null, else an edit of (a copy of) it;
// `delegate` hears of the saved product when it adopts ProductCreateControllerDelegate. The
// product list and the product detail screen push it.
ProductCreateController* makeProductForm(const std::shared_ptr<Product>& product, QObject* delegate);

}  // namespace ProductRoutes
