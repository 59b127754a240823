/*
 * Holds back the answers of a screen's view-model calls so that a test decides when and how each
 * one ends. An overridden call stores its argument and its completion side by side and returns
 * without calling back. The fake and the test share one Requests through a shared_ptr, so the
 * recorded calls stay reachable after a screen has taken over the fake. The JSON builders feed
 * detailed(), which runs a dictionary through the product's own parsing, so a screen under test
 * gets a record filled from JSON rather than field by field.
 */
#pragma once

// A product view model that keeps every detail, stock, delete and product-page request for the
// test to answer, and the products of the detail screens' tests.
#include "models/product.h"
#include "screens/product/product_view_model.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <memory>

namespace productdetail {

// The lists go in pairs: details[i] and detailAnswers[i] come from the same call, because the fake
// appends to both at once. A test that answers stocks.last() must therefore use
// stockAnswers.last().
struct Requests {
    QList<std::shared_ptr<Product>> details;
    QList<ProductViewModel::ProductCompletion> detailAnswers;
    QList<std::shared_ptr<Product>> documents;
    QList<ProductViewModel::ProductCompletion> documentAnswers;
    QList<std::shared_ptr<Product>> stocks;
    QList<ProductViewModel::ProductCompletion> stockAnswers;
    QList<std::shared_ptr<Product>> deletes;
    QList<ProductViewModel::DeleteCompletion> deleteAnswers;
    // Holds the page number alone; the text passed along with it is not recorded.
    QList<qint64> pages;
    QList<ProductViewModel::ProductsCompletion> pageAnswers;
};

// The overrides are const, yet they can record, because the constness covers the pointer and not
// the Requests it points to.
class FakeProducts : public ProductViewModel {
public:
    explicit FakeProducts(std::shared_ptr<Requests> requests) : requests_(std::move(requests)) {}
    void getProductDetailWithProduct(const std::shared_ptr<Product>& product, ProductCompletion completion) const override
    {
        // Keeps the pointer it was given and not a copy of the product, so a test can compare
        // get() to prove that a screen asked with the very record it was opened with.
        requests_->details.append(product);
        // Storing the completion without running it leaves the request open, which lets a test
        // look at the loading state first.
        requests_->detailAnswers.append(std::move(completion));
    }
    void getProductTransactionWithProduct(const std::shared_ptr<Product>& product,
                                          ProductCompletion completion) const override
    {
        requests_->documents.append(product);
        requests_->documentAnswers.append(std::move(completion));
    }
    void getProductStockInfoWithProduct(const std::shared_ptr<Product>& product,
                                        ProductCompletion completion) const override
    {
        requests_->stocks.append(product);
        requests_->stockAnswers.append(std::move(completion));
    }
    void deleteProductWithProduct(const std::shared_ptr<Product>& product, DeleteCompletion completion) const override
    {
        requests_->deletes.append(product);
        requests_->deleteAnswers.append(std::move(completion));
    }
    void getProductsOnPage(qint64 page, const QString&, ProductsCompletion completion) const override
    {
        requests_->pages.append(page);
        requests_->pageAnswers.append(std::move(completion));
    }

private:
    std::shared_ptr<Requests> requests_;
};

// The code picks the kind of failure: the default 500 comes with a server message, while the stock
// test passes -1001 and then expects an alert with a retry button.
inline platform::Error failure(int code = 500, const QString& message = QStringLiteral("Server error"))
{
    platform::Error error;
    error.domain = QStringLiteral("lekora");
    error.code = code;
    error.message = message;
    return error;
}

// Detail answers as the service words them.
inline QJsonObject account(int id, const char* number, const char* name)
{
    return QJsonObject{{"id", id}, {"number", number}, {"name", name}};
}

// The total agrees with the warehouses: 40 in the first and 12 in the second make the quantity 52.
// Quantities are strings here, as they are in the other answers.
inline QJsonObject trackedDetail()
{
    return QJsonObject{
        {"id", 1}, {"name", "Kopi Arabika 250g"}, {"code", "KP-001"}, {"quantity", "52"},
        {"unit", QJsonObject{{"id", 1}, {"name", "Pcs"}}}, {"average_price_currency_format", "Rp. 45.000,00"},
        {"buy_price_per_unit_currency_format", "Rp. 45.000,00"}, {"sell_price_per_unit_currency_format", "Rp. 65.000,00"},
        {"track_inventory", true}, {"is_bought", true}, {"is_sold", true}, {"product_categories_string", "Minuman"},
        {"description", "Biji kopi pilihan"}, {"editable", true}, {"deletable", true},
        {"buy_account", account(51, "5-50000", "Cost of Goods Sold")},
        {"sell_account", account(41, "4-40000", "Sales")},
        {"inventory_asset_account", account(13, "1-10200", "Inventory")},
        {"warehouse_inventory", QJsonArray{QJsonObject{{"id", 1}, {"name", "Gudang Utama"}, {"quantity", "40"}},
                                           QJsonObject{{"id", 2}, {"name", "Toko Bandung"}, {"quantity", "12"}}}},
    };
}

// The quantity is present but null, while the buying account, the inventory account and the
// warehouse rows are left out altogether, so parsing meets both forms of a missing value.
inline QJsonObject untrackedDetail()
{
    return QJsonObject{
        {"id", 7}, {"name", "Jasa Pengiriman Kota"}, {"code", "JP-007"}, {"quantity", QJsonValue::Null},
        {"unit", QJsonObject{{"id", 5}, {"name", "Jam"}}}, {"sell_price_per_unit_currency_format", "Rp. 25.000,00"},
        {"buy_price_per_unit_currency_format", "-"}, {"track_inventory", false}, {"is_bought", false},
        {"is_sold", true}, {"editable", true}, {"deletable", false},
        {"sell_account", account(42, "4-40100", "Service Revenue")},
    };
}

inline QJsonObject archivedDetail()
{
    // Works on its own copy, so the changes do not reach other callers of trackedDetail(). What is
    // not overwritten stays, including the two warehouses with 40 and 12, although the quantity
    // becomes 5.
    QJsonObject detail = trackedDetail();
    detail.insert("id", 9);
    detail.insert("name", "Minyak Goreng 2L");
    detail.insert("code", "");
    detail.insert("archive", true);
    detail.insert("average_price_currency_format", "");
    detail.insert("quantity", "5");
    detail.insert("deletable", false);
    return detail;
}

// The amounts add up to the stated cost: 1 x 45.000 plus 2 x 8.000 plus 5.000 for shipping gives
// 66.000. Change a component and the total has to change with it, since nothing here computes it.
inline QJsonObject bundleDetail()
{
    return QJsonObject{
        {"id", 11}, {"name", "Paket Sarapan"}, {"code", "PS-011"}, {"quantity", QJsonValue::Null},
        {"unit", QJsonObject{{"id", 1}, {"name", "Pcs"}}}, {"sell_price_per_unit_currency_format", "Rp. 95.000,00"},
        {"track_inventory", false}, {"is_bought", false}, {"is_sold", true}, {"is_bundle", true},
        {"bundle_info", true}, {"total_bundle_cost_currency_format", "Rp. 66.000,00"}, {"editable", true},
        {"deletable", true}, {"product_categories_string", "Paket, Minuman"},
        {"product_bundles",
         QJsonArray{QJsonObject{{"id", 1101}, {"product_id", 1}, {"product_name", "Kopi Arabika 250g"},
                                {"quantity", "1"}, {"price_currency_format", "Rp. 45.000,00"},
                                {"amount_currency_format", "Rp. 45.000,00"}},
                    QJsonObject{{"id", 1102}, {"product_id", 3}, {"product_name", "Keripik Singkong Pedas"},
                                {"quantity", "2"}, {"price_currency_format", "Rp. 8.000,00"},
                                {"amount_currency_format", "Rp. 16.000,00"}}}},
        {"bundle_costs", QJsonArray{QJsonObject{{"id", 1103}, {"account_id", 61}, {"account_name", "Shipping Expense"},
                                                {"quantity", "1"}, {"price_currency_format", "Rp. 5.000,00"},
                                                {"amount_currency_format", "Rp. 5.000,00"}}}},
    };
}

// A product as a detail answer leaves it.
inline std::shared_ptr<Product> detailed(const QJsonObject& detail)
{
    // The identifier is read first because the product is created with it; toInteger() gives 0
    // when the key is missing or not a number. Each call makes a new record, so two calls with the
    // same dictionary give different pointers.
    auto product = Product::initWithID(detail.value("id").toInteger());
    product->setupDetailWithDictionary(detail);
    return product;
}

}  // namespace productdetail
