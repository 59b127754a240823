#pragma once

#include <QString>

#include <functional>
#include <memory>

#include <QtGlobal>

class Product;
class ProductBundleInfoViewController;
class ProductCreateViewController;
class ProductDetailViewController;
class ProductPriceViewController;
class ProductStockInfoViewController;
class ProductViewModel;
class QObject;

namespace platform::ui {
class NavigationController;
}

// The makers of the screens of the view-based products area: each answers a new
// screen with its inputs set through its typed setters, or null when the screen factory makes
// none of its class.
namespace ProductViewRoutes {

// The product create screen for a new product, to be pushed (the products section's create
// action); `delegate` hears of the created product when it adopts
// ProductCreateViewControllerDelegate.
ProductCreateViewController* makeProductCreate(QObject* delegate);

// The product create screen editing a copy of `product`, to be pushed (the product detail's Edit);
// `delegate` hears of the updated product when it adopts ProductCreateViewControllerDelegate. The
// opener's record changes only through the product it is handed. Null for no product.
ProductCreateViewController* makeProductEdit(const std::shared_ptr<Product>& product, QObject* delegate);

// The product create screen for a product the user sells (the switch on and locked), as the root
// of a navigation stack of its own to be presented (the line pickers' new-product row): `created`
// gets the saved product once the stack has been dismissed; leaving without saving answers
// nothing. A test hands in the screen's view model.
platform::ui::NavigationController* makeSoldProductCreateStack(
    std::function<void(const std::shared_ptr<Product>& product)> created,
    std::unique_ptr<ProductViewModel> viewModel = nullptr);

// The product detail of `product` (the opener's record, which the detail refills; a record of
// only its identifier will do); `delegate` hears of an edit or a delete when it adopts
// ProductDetailViewControllerDelegate. Null for no product.
ProductDetailViewController* makeProductDetail(const std::shared_ptr<Product>& product, QObject* delegate);
// The pop-up of one price of `product` (ProductPriceViewController::kBuyingPrice or
// kSellingPrice), over the current screen, fading in.
ProductPriceViewController* makeProductPrice(const std::shared_ptr<Product>& product, qint64 productPrice);
// The stock per warehouse of `product`, whose stock rows it refills.
ProductStockInfoViewController* makeProductStockInfo(const std::shared_ptr<Product>& product);
// The components of the bundle `product`, as its detail holds them.
ProductBundleInfoViewController* makeProductBundleInfo(const std::shared_ptr<Product>& product);

}  // namespace ProductViewRoutes
