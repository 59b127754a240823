#pragma once

#include "services/endpoint.h"

#include <QString>

#include <memory>

class Product;
class Warehouse;

// The product requests of the newer layer: product lists and look-ups, a product's detail,
// stock and transactions, create, edit and delete, the product image, the defaults of a new
// product, warehouses, one tax and the account look-up of the product form. Every case is
// signed in: "jwt/" + BASE_CORE in production, BASE_CORE in staging, with the signed-in headers.
// For a GET the body travels as the query.
//
// | case                             | verb (NetworkService) | path                                         | query or body |
// | getSearchProductOnPage           | get                | internal/select2_resources/get_product           | page, q, type, size 10, warehouse_id ("" for 0), exclude "" |
// | getAccount                       | get                | internal/select2_resources/get_account           | type, page, q, priority, category "", size 10, exclude "" |
// | getTaxDetailForID                | get                | v1/taxes/<id>                                    | none |
// | getProductsOnPage                | get                | v1/products/minified_data                        | page, page_size 10, sort_order "asc", key |
// | getWarehousesOnPage              | get                | v1/warehouses/minified_data                      | page, page_size 100, sort_order "asc" |
// | getWarehouseDetailWithWarehouse  | get                | v1/warehouses/<warehouse id, 0 without one>      | none |
// | getProductDetailWithProduct      | get                | v1/products/<id>                                 | none |
// | getProductStockInfoWithProduct   | get                | v1/products/<id>/stock_info                      | none |
// | getProductTransactionWithProduct | get                | v1/products/<id>/transaction_info                | none |
// | deleteProductWithProduct         | deleteResource     | v1/products/<id>                                 | none |
// | updateProductWithProduct         | patch              | v1/products/<id>                                 | {"product": toRequestDictionary()} |
// | assignProductImage               | assignProductImage | v1/products/<id>/upload_product_image            | no fields; the PNG part "product[image]" |
// | deleteProductImageforProductID   | deleteResource     | v1/products/<id>/remove_product_image            | none |
// | createProductWithProduct         | post               | v1/products                                      | {"product": toRequestDictionary()} |
// | getDefaultProductDataOnSuccess   | get                | v1/products/new                                  | none |
//
// Saving a product is two requests: the create or edit, then, for the saved product's id, the
// image upload when the form holds an image and the image removal when it holds none.
class ProductService : public Endpoint {
public:
    enum class Case {
        getSearchProductOnPage,
        getAccount,
        getTaxDetailForID,
        getProductsOnPage,
        getWarehousesOnPage,
        getWarehouseDetailWithWarehouse,
        getProductDetailWithProduct,
        getProductStockInfoWithProduct,
        getProductTransactionWithProduct,
        deleteProductWithProduct,
        updateProductWithProduct,
        assignProductImage,
        deleteProductImageforProductID,
        createProductWithProduct,
        getDefaultProductDataOnSuccess,
    };

    // `createType` a TransactionCreateType; `warehouseID` 0 for no warehouse filter.
    static ProductService getSearchProductOnPage(qint64 page, qint64 createType, const QString& keyword,
                                                 qint64 warehouseID);
    // The product form's account look-up: `type` an AccountType, `priority` an AccountPriority.
    static ProductService getAccount(qint64 type, qint64 priority, qint64 page, const QString& keyword);
    static ProductService getTaxDetailForID(qint64 taxID);
    static ProductService getProductsOnPage(qint64 page, const QString& keyword);
    static ProductService getWarehousesOnPage(qint64 page);
    static ProductService getWarehouseDetailWithWarehouse(std::shared_ptr<const Warehouse> warehouse);
    static ProductService getProductDetailWithProduct(std::shared_ptr<const Product> product);
    static ProductService getProductStockInfoWithProduct(std::shared_ptr<const Product> product);
    static ProductService getProductTransactionWithProduct(std::shared_ptr<const Product> product);
    static ProductService deleteProductWithProduct(std::shared_ptr<const Product> product);
    // The body is built from the product when it is asked for (the signed-in user's roles decide
    // which parts it holds).
    static ProductService updateProductWithProduct(std::shared_ptr<const Product> product);
    static ProductService assignProductImage(qint64 productID);
    static ProductService deleteProductImageforProductID(qint64 productID);
    static ProductService createProductWithProduct(std::shared_ptr<const Product> product);
    static ProductService getDefaultProductDataOnSuccess();

    Case kind() const { return case_; }

    QString baseCore() const override;
    QString path() const override;
    std::optional<QJsonObject> body() const override;
    std::optional<EndpointHeaders> headers() const override;

    // The path word of a warehouse: the decimal text of its identifier, "0" when it has none.
    static QString warehousePathID(const Warehouse* warehouse);

private:
    explicit ProductService(Case kind) : case_(kind) {}

    qint64 productID() const;

    Case case_;
    qint64 page_ = 0;
    qint64 createType_ = 0;
    qint64 warehouseID_ = 0;  // 0: no warehouse filter
    qint64 accountType_ = 0;
    qint64 priority_ = 0;
    qint64 taxID_ = 0;
    qint64 productID_ = 0;    // the image cases; the other product cases carry the product
    QString keyword_;
    std::shared_ptr<const Product> product_;
    std::shared_ptr<const Warehouse> warehouse_;
};
