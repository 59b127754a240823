/*
 * Sends the warehouse request through the web service and folds its two callbacks into one
 * completion, which gets either the list or the error with its code, never both.
 */
#include "view_screens/products/product_web_view_model.h"

#include "models/warehouse.h"
#include "services/warehouse_web_service.h"

void ProductWebViewModel::getWarehousesOnPage(qint64 page, WarehousesCompletion completion) const
{
    WarehouseWebService::sharedInstance().getWarehousesOnPage(
        page,
        [completion](const QList<std::shared_ptr<Warehouse>>& warehouses) {
            if (completion)
                completion(warehouses, std::nullopt);
        },
        [completion](const platform::Error& error, int code) {
            if (completion)
                completion(std::nullopt, error.withCode(code));
        });
}
