/*
 * Fills the shared screen factory with creators for the product screens, each filed under a
 * storyboard name and a screen name. An entry pairs those two names with a small lambda that makes
 * a new screen, so load() registers recipes and constructs no screen itself. The namespace
 * constants serve as the keys, which lets code that asks for a screen use the same names as the
 * registration.
 */
#include "screens/product/product_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/product/product_bundle_info_controller.h"
#include "screens/product/product_controller.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_detail_info_controller.h"
#include "screens/product/product_detail_transaction_controller.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_price_controller.h"
#include "screens/product/product_stock_info_controller.h"
#include "screens/product/token_select_view_controller.h"
#include "screens/product/warehouse_detail_controller.h"
#include "screens/product/warehouse_list_controller.h"
#include "view_screens/products/product_bundle_info_view_controller.h"
#include "view_screens/products/product_create_view_controller.h"
#include "view_screens/products/product_view_controller.h"
#include "view_screens/products/warehouse_detail_view_controller.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "view_screens/products/product_price_view_controller.h"
#include "view_screens/products/product_stock_info_view_controller.h"

namespace ProductStoryboard {

// Must run before a product screen is asked for by name. The keys are QString constants at
// namespace scope, so call it from running code and not from another file's static initialiser,
// where they may not be constructed yet.
void load()
{
    // Taken by reference, so the registrations land in the one shared factory and not in a copy of
    // it.
    auto& factory = platform::ui::ScreenFactory::shared();
    // The lambdas capture nothing and return a fresh object from each call, so two requests for
    // one screen never share an instance or its state. No pointer is kept here; whoever receives
    // the screen has to see to its lifetime.
    factory.registerScreen(kNewProduct, kProductController, [] { return new ProductController; });
    factory.registerScreen(kNewProduct, kProductListController, [] { return new ProductListController; });
    // The form's screens are filed under kProductCreate, not kNewProduct. A lookup has to give the
    // same storyboard as the registration, so moving a screen between the two means changing its
    // callers too.
    factory.registerScreen(kProductCreate, kTokenSelectViewController, [] { return new TokenSelectViewController; });
    factory.registerScreen(kProductCreate, kProductCreateController, [] { return new ProductCreateController; });
    factory.registerScreen(kProductCreate, kProductCreateViewController,
                           [] { return new ProductCreateViewController; });
    factory.registerScreen(kNewProduct, kWarehouseListController, [] { return new WarehouseListController; });
    factory.registerScreen(kNewProduct, kWarehouseDetailController, [] { return new WarehouseDetailController; });
    factory.registerScreen(kNewProduct, kProductDetailController, [] { return new ProductDetailController; });
    factory.registerScreen(kNewProduct, kProductDetailInfoController, [] { return new ProductDetailInfoController; });
    factory.registerScreen(kNewProduct, kProductPriceController, [] { return new ProductPriceController; });
    factory.registerScreen(kNewProduct, kProductStockInfoController, [] { return new ProductStockInfoController; });
    factory.registerScreen(kNewProduct, kProductBundleInfoController, [] { return new ProductBundleInfoController; });
    factory.registerScreen(kNewProduct, kProductDetailTransactionController,
                           [] { return new ProductDetailTransactionController; });
    // The view-based screens have keys of their own, for example ProductViewController beside
    // ProductController, so both kinds stay registered and the name a caller passes picks between
    // them.
    factory.registerScreen(kNewProduct, kProductViewController, [] { return new ProductViewController; });
    factory.registerScreen(kNewProduct, kWarehouseDetailViewController,
                           [] { return new WarehouseDetailViewController; });
    factory.registerScreen(kNewProduct, kProductDetailViewController, [] { return new ProductDetailViewController; });
    factory.registerScreen(kNewProduct, kProductPriceViewController, [] { return new ProductPriceViewController; });
    factory.registerScreen(kNewProduct, kProductStockInfoViewController,
                           [] { return new ProductStockInfoViewController; });
    factory.registerScreen(kNewProduct, kProductBundleInfoViewController,
                           [] { return new ProductBundleInfoViewController; });
}

}  // namespace ProductStoryboard
