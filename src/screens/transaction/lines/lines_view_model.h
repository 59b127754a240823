#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Account;
class Product;
class TransTax;

// The requests of the line pickers and line editors: the product and expense-account look-ups
// page by page, one tax's detail and the stock of products per warehouse. Each request calls
// its completion once, on the main thread; a 403 answer calls nothing (the session ends). The
// operations are virtual so that a test can hand a screen a fake.
class LinesViewModel {
public:
    using Error = std::optional<platform::Error>;
    using ProductPage = std::function<void(const QList<std::shared_ptr<Product>>& products, int totalPages,
                                           const Error& error)>;
    using AccountPage = std::function<void(const QList<std::shared_ptr<Account>>& accounts, int totalPages,
                                           const Error& error)>;
    using TaxAnswer = std::function<void(const std::shared_ptr<TransTax>& tax, const Error& error)>;
    using StockAnswer = std::function<void(const QList<std::shared_ptr<Product>>& products, const Error& error)>;

    LinesViewModel() = default;
    virtual ~LinesViewModel() = default;

    // GET "internal/select2_resources/get_product" (page, q, type, size 10, warehouse_id, exclude):
    // "data" read as products (rows read by AnswerReading::listRows) and "total_pages" (0 when
    // missing). An answer of another shape is "Invalid Response Format". `warehouseID` 0 sends no
    // warehouse.
    virtual void getSearchProductOnPage(int page, qint64 createType, const QString& keyword, qint64 warehouseID,
                                        ProductPage completion) const;
    // GET "internal/select2_resources/get_account" with type "expense" and priority
    // "cogs-expense": "data" read as accounts and "total_pages". An answer without a "data" list
    // is "Invalid Response Format".
    virtual void getExpenseAccountOnPage(int page, const QString& keyword, AccountPage completion) const;
    // GET "v1/taxes/<id>": the "company_tax" object; none is "Invalid Response Format".
    virtual void getTaxDetailForID(qint64 taxID, TaxAnswer completion) const;
    // GET "internal/products/get_product_quantity_per_warehouse/<ids>" with "warehouse_id" (null
    // without one): the "product" object of each element of "products". An answer of another
    // shape is "Invalid Response Format".
    virtual void getStockInfoForProducts(const QList<qint64>& itemIDs, const QJsonValue& warehouseID,
                                         StockAnswer completion) const;

    // The reading steps of the answers, free of the network.
    static void readProductPage(const QJsonValue& answer, const ProductPage& completion);
    static void readAccountPage(const QJsonValue& answer, const AccountPage& completion);
    static void readTax(const QJsonValue& answer, const TaxAnswer& completion);
};
