#pragma once

#include <QString>

#include <functional>
#include <memory>

class Product;
class ProductCreateViewController;
class ProductViewModel;
class QObject;

namespace platform::ui {
class NavigationController;
}

// The makers of the product create screen of the view-based products area: each answers a new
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

}  // namespace ProductViewRoutes
