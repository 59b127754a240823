#pragma once

#include "services/base_web_service.h"

#include <QList>

#include <memory>

class Warehouse;

// The warehouses in the older layer (signed-in requests through jwtManager).
class WarehouseWebService : public BaseWebService, public SharedInstance<WarehouseWebService> {
public:
    using WarehousesBlock = std::function<void(const QList<std::shared_ptr<Warehouse>>& warehouses)>;
    using WarehouseBlock = std::function<void(const std::shared_ptr<Warehouse>& warehouse)>;

    // GET "v1/warehouses" with "page", "page_size" 100 and "sort_order" "asc"; the answer's
    // "warehouses". An answer without that key is an empty page; one whose "warehouses" is no
    // list of warehouses fails as one of the wrong shape.
    void getWarehousesOnPage(qint64 page, WarehousesBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/warehouses/<id>" (the identifier's integer reading, 0 without one); the answer's
    // "warehouse" refills the given warehouse, which onSuccess gets.
    void getWarehouseDetailWithWarehouse(const std::shared_ptr<Warehouse>& warehouse, WarehouseBlock onSuccess,
                                         FailureBlock onFailure) const;

private:
    friend class SharedInstance<WarehouseWebService>;
    WarehouseWebService() = default;
};
