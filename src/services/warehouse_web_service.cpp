/*
 * Turns warehouse requests into model objects: the list call builds new ones from the rows, while
 * the detail call fills an object the caller already holds.
 */
#include "services/warehouse_web_service.h"

#include "models/warehouse.h"
#include "services/lookup_resource.h"
#include "utils/constants_page_size.h"
#include "utils/nsdictionary_ext.h"

void WarehouseWebService::getWarehousesOnPage(qint64 page, WarehousesBlock onSuccess, FailureBlock onFailure) const
{
    const QJsonObject params =
        LookupResource::listPageQuery(page, kItemPerPage * 10, std::nullopt, QStringLiteral("asc"));
    // This service answers a page without warehouses by leaving the list out: an empty page, not
    // a failure. A list of the wrong shape still fails.
    requestList(jwtManager(), Method::Get, QStringLiteral("v1/warehouses"), params, QStringLiteral("warehouses"),
                [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject&) {
                    if (onSuccess)
                        onSuccess(Warehouse::initWithArray(rows));
                },
                std::move(onFailure), MissingList::IsEmpty);
}

void WarehouseWebService::getWarehouseDetailWithWarehouse(const std::shared_ptr<Warehouse>& given,
                                                          WarehouseBlock onSuccess, FailureBlock onFailure) const
{
    // Without a given warehouse a new one is filled instead, so the code below never meets a null
    // pointer. The answer's handler holds this shared pointer too, which keeps the object alive
    // until the answer arrives, even if the caller has let go of it.
    const std::shared_ptr<Warehouse> warehouse = given ? given : std::make_shared<Warehouse>();
    const QString path =
        QStringLiteral("v1/warehouses/") + QString::number(NSDictionaryExt::integerReading(warehouse->ID));
    request(jwtManager(), Method::Get, path, std::nullopt,
            [warehouse, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // toObject() turns anything but an object into an empty one, so the refill and
                // onSuccess still run for an answer without a usable "warehouse".
                warehouse->setupDetailWithDictionary(NSDictionaryExt::valueForKey(answer, QStringLiteral("warehouse")).toObject());
                if (onSuccess)
                    onSuccess(warehouse);
            },
            std::move(onFailure));
}
