#pragma once

#include "platform/error.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class Warehouse;

// The warehouse picker's one request: a page of the company's warehouses, a hundred a page in
// ascending order. The completion runs once, on the main thread, with the warehouses or the error
// (an answer without its list is an error of the wrong shape, never an empty page).
class CTWarehouseListViewModel {
public:
    using Warehouses = QList<std::shared_ptr<Warehouse>>;
    using WarehousesCompletion =
        std::function<void(const std::optional<Warehouses>& warehouses, const std::optional<platform::Error>& error)>;

    CTWarehouseListViewModel() = default;
    virtual ~CTWarehouseListViewModel() = default;

    virtual void getWarehousesOnPage(qint64 page, WarehousesCompletion completion) const;
};
