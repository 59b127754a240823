#pragma once

#include <memory>

class ProductViewController;
class ProductViewModel;
class Warehouse;
class WarehouseDetailViewController;

// The makers of the view-based products section and of the warehouse detail it opens: each
// answers a new screen with its inputs set through its typed setters, or null when the screen
// factory makes none of its class.
namespace ProductViewRoutes {

// The products section, to be shown inside a navigation stack. Nothing in the app opens it yet.
ProductViewController* makeProductSection();
// The detail of `warehouse`, to be pushed; the screen refills that same record. `viewModel`
// replaces the screen's own when given. Null for no warehouse.
WarehouseDetailViewController* makeWarehouseDetail(const std::shared_ptr<Warehouse>& warehouse,
                                                   std::unique_ptr<ProductViewModel> viewModel = nullptr);

}  // namespace ProductViewRoutes
