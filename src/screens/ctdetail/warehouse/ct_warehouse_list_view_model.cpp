/*
 * Joins the web service's separate success and failure callbacks into one completion, passing
 * either the warehouses or the error with its code added.
 */
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_model.h"

#include "services/warehouse_web_service.h"

void CTWarehouseListViewModel::getWarehousesOnPage(qint64 page, WarehousesCompletion completion) const
{
    WarehouseWebService::sharedInstance().getWarehousesOnPage(
        page, [completion](const Warehouses& warehouses) { completion(warehouses, std::nullopt); },
        [completion](const platform::Error& error, int code) { completion(std::nullopt, error.withCode(code)); });
}
