#pragma once

#include "screens/product/product_view_model.h"

// The product requests of the view-based products section. They send what the shared
// ProductViewModel sends, but for the warehouse list, which goes through the older layer
// (WarehouseWebService): GET "v1/warehouses" with "page", "page_size" 100 and "sort_order" "asc".
class ProductWebViewModel : public ProductViewModel {
public:
    // The answer's "warehouses"; an answer without that list is an error of the wrong shape.
    void getWarehousesOnPage(qint64 page, WarehousesCompletion completion) const override;
};
