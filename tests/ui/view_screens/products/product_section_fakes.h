/*
 * Each request's completion is stored rather than run, so a test chooses when, in what order and
 * with what result the section hears back. FakeProducts writes into a Calls record that it shares
 * with the test, so the completions stay reachable after the screen and its view model are gone.
 * The free functions build the errors, products and warehouses that tests hand to those
 * completions.
 */
#pragma once

// A product view model that keeps every product page, warehouse list and warehouse detail
// request of the view-based products section for the test to answer.
#include "models/product.h"
#include "models/warehouse.h"
#include "platform/error.h"
#include "screens/product/product_view_model.h"

#include <QList>

#include <memory>

namespace productsection {

struct Calls {
    struct Page {
        qint64 page = 0;
        QString keyword;
        ProductViewModel::ProductsCompletion completion;
    };
    struct WarehouseDetail {
        std::shared_ptr<Warehouse> warehouse;
        ProductViewModel::WarehouseCompletion completion;
    };
    QList<Page> pages;
    // Grows in step with warehouseAnswers: entry i of both lists belongs to the same request.
    QList<qint64> warehousePages;
    QList<ProductViewModel::WarehousesCompletion> warehouseAnswers;
    QList<WarehouseDetail> details;
};

class FakeProducts : public ProductViewModel {
public:
    explicit FakeProducts(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void getProductsOnPage(qint64 page, const QString& keyword, ProductsCompletion completion) const override
    {
        // Nothing is answered here, so the request stays open until a test calls the stored
        // completion. The method is const, but the record lies behind a pointer and can still be
        // written.
        calls_->pages.append({page, keyword, std::move(completion)});
    }
    void getWarehousesOnPage(qint64 page, WarehousesCompletion completion) const override
    {
        calls_->warehousePages.append(page);
        calls_->warehouseAnswers.append(std::move(completion));
    }
    void getWarehouseDetailWithWarehouse(const std::shared_ptr<Warehouse>& warehouse,
                                         WarehouseCompletion completion) const override
    {
        calls_->details.append({warehouse, std::move(completion)});
    }

private:
    std::shared_ptr<Calls> calls_;
};

inline platform::Error failure(int code, const QString& message = QStringLiteral("Server error"))
{
    platform::Error error;
    error.domain = QStringLiteral("lekora");
    error.code = code;
    error.message = message;
    return error;
}

// A product as a list page answers it: prices and a stock of 12.
inline std::shared_ptr<Product> product(qint64 id, const QString& name)
{
    auto p = std::make_shared<Product>();
    p->ID = id;
    p->name = name;
    p->sellingPriceStr = QStringLiteral("15.000");
    p->buyingPriceStr = QStringLiteral("9.000");
    p->quantityStr = QStringLiteral("12");
    p->quantity = 12;
    return p;
}

inline std::shared_ptr<Warehouse> warehouse(qint64 id, const QString& name, const QString& address = QString())
{
    auto w = std::make_shared<Warehouse>();
    w->ID = QJsonValue(id);
    w->name = name;
    // Only a null address gets the generated one, so id 2 gives "Jl. Gudang 2, Bekasi", while an
    // empty but non-null string is kept as it is.
    w->address = address.isNull() ? QStringLiteral("Jl. Gudang %1, Bekasi").arg(id) : address;
    return w;
}

}  // namespace productsection
