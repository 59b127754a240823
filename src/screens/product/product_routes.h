#pragma once

#include "screens/product/product_view_model.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class Product;
class ProductBundleInfoController;
class ProductCreateController;
class ProductDetailController;
class ProductDetailInfoController;
class ProductDetailInfoControllerDelegate;
class ProductPriceController;
class ProductStockInfoController;
enum class ProductPrice : qint64;
class ProductDetailTransactionController;
class QObject;
class TokenSelectViewController;
class TransactionTag;
class Warehouse;
class WarehouseDetailController;

namespace platform::ui {
class NavigationController;
class ViewController;
}  // namespace platform::ui

// The product screens as the router and the products section open them: each maker answers a
// new screen with its inputs set through its typed setters, or null when the screen factory
// makes none of its class.
namespace ProductRoutes {

// The product list page of the products section; it loads its rows itself.
platform::ui::ViewController* makeProductListPage();
// The warehouse list; it loads its rows itself.
platform::ui::ViewController* makeWarehouseListPage();
// The detail of `warehouse`, which it refills from the service (the opener's own record).
WarehouseDetailController* makeWarehouseDetail(const std::shared_ptr<Warehouse>& warehouse);

// The token picker of `type` (TokenSelectType) holding `tokens`; `delegate` hears of every change
// when it adopts TokenSelectViewControllerDelegate.
TokenSelectViewController* makeTokenSelect(qint64 type, const QList<std::shared_ptr<TransactionTag>>& tokens,
                                           QObject* delegate);

// The product form: a new product when `product` is null, else an edit of (a copy of) it;
// `delegate` hears of the saved product when it adopts ProductCreateControllerDelegate. The
// product list and the product detail screen push it.
ProductCreateController* makeProductForm(const std::shared_ptr<Product>& product, QObject* delegate);

// The product form for a new product named `name` that the user sells (`sells`) or buys; the
// pickers that create a product on the spot push it.
ProductCreateController* makeNewProductForm(const QString& name, bool sells, QObject* delegate);

// The product form for a new product the user sells, as the root of a navigation stack of its
// own (for a picker that presents it): `created` gets the saved product on the main queue's turn
// after the stack has been dismissed; leaving without saving answers nothing. A test hands in
// the form's view model (the stack loads the form at once).
platform::ui::NavigationController* makeSoldProductFormStack(
    std::function<void(const std::shared_ptr<Product>& product)> created,
    std::unique_ptr<ProductViewModel> viewModel = nullptr);

// --- A product's detail and the screens it opens ---

// The detail of `product` (the opener's own record, which the detail refills); `delegate` hears of
// an edit or a delete when it adopts ProductDetailControllerDelegate.
ProductDetailController* makeProductDetail(const std::shared_ptr<Product>& product, QObject* delegate);
// The detail's information tab, telling `delegate` of pull-to-refresh.
ProductDetailInfoController* makeProductDetailInfoPage(ProductDetailInfoControllerDelegate* delegate);
// The pop-up of one price of `product`, over the current screen, fading in.
ProductPriceController* makeProductPrice(const std::shared_ptr<Product>& product, ProductPrice price);
// The stock per warehouse of `product`, which it refills.
ProductStockInfoController* makeProductStockInfo(const std::shared_ptr<Product>& product);
// The components of the bundle `product`.
ProductBundleInfoController* makeProductBundleInfo(const std::shared_ptr<Product>& product);

// The documents page of the product detail for `product`. With `productDetailLoaded` the
// product's documents are loaded already and the page shows them without a request of its own.
ProductDetailTransactionController* makeProductTransactions(const std::shared_ptr<Product>& product,
                                                            bool productDetailLoaded);

}  // namespace ProductRoutes
