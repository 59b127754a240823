/*
 * Makes the section's screens through the shared factory, by storyboard and controller name, and
 * gives the warehouse detail its inputs before the caller receives it.
 */
#include "view_screens/products/product_section_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/product/product_storyboard.h"
#include "screens/product/product_view_model.h"
#include "view_screens/products/product_view_controller.h"
#include "view_screens/products/warehouse_detail_view_controller.h"

using platform::ui::ScreenFactory;

namespace ProductViewRoutes {

ProductViewController* makeProductSection()
{
    return ScreenFactory::shared().make<ProductViewController>(ProductStoryboard::kNewProduct,
                                                               ProductStoryboard::kProductViewController);
}

WarehouseDetailViewController* makeWarehouseDetail(const std::shared_ptr<Warehouse>& warehouse,
                                                   std::unique_ptr<ProductViewModel> viewModel)
{
    // Checked first, so that no screen is made that would have no record to show.
    if (!warehouse)
        return nullptr;
    auto* screen = ScreenFactory::shared().make<WarehouseDetailViewController>(
        ProductStoryboard::kNewProduct, ProductStoryboard::kWarehouseDetailViewController);
    // The factory can answer null, so the setters have to stay below this check.
    if (!screen)
        return nullptr;
    screen->setWarehouse(warehouse);
    if (viewModel)
        screen->setViewModel(std::move(viewModel));
    return screen;
}

}  // namespace ProductViewRoutes
