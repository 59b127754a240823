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
class QImage;
class TransTax;
class Warehouse;

// What the user did to the product's picture on the form since it was opened.
enum class ProductImageChange {
    Unchanged,  // nothing: the stored picture stays as it is (also when it never loaded)
    Picked,     // a new picture, the product's `image`, replaces the stored one
    Deleted,    // the user deleted the picture: the stored one is removed
};

// The product requests of the product form. It keeps no state. Every completion runs once, on
// the main thread.
//
// A save is the create or edit, then the picture step the form asks for: a picked picture is
// uploaded for the saved product's id, a deleted one is removed, an unchanged one is left alone
// (a new product has no stored picture, so creating one never sends a removal). The save's
// completion gets the saved product once the picture step is over; when that step fails the
// product is saved all the same and `imageError` tells why its picture was not.
class ProductViewModel {
public:
    using Error = std::optional<platform::Error>;
    using ProductCompletion = std::function<void(const std::shared_ptr<Product>& product, const Error& error)>;
    // `product` and `error` as for the other requests; `imageError` only beside a saved product.
    using SaveCompletion =
        std::function<void(const std::shared_ptr<Product>& product, const Error& error, const Error& imageError)>;

    ProductViewModel() = default;
    virtual ~ProductViewModel() = default;

    // GET "v1/products/new": the defaults of a new product from the answer's "product".
    virtual void getDefaultProductDataOnSuccess(ProductCompletion completion) const;
    // POST "v1/products" with {"product": the product's request body}, then the picture step. An
    // answer without the saved product (savedProductOf) is "Invalid Response Format" (code 200).
    virtual void createProductWithProduct(const std::shared_ptr<Product>& product, ProductImageChange imageChange,
                                          SaveCompletion completion) const;
    // PATCH "v1/products/<id>" with the same body, then the picture step.
    virtual void updateProductWithProduct(const std::shared_ptr<Product>& product, ProductImageChange imageChange,
                                          SaveCompletion completion) const;

    // The reading step of the defaults' answer: the product of the answer's "product" object;
    // neither product nor error without one; "Invalid Response Format" (code 200) for an answer
    // that is not a JSON object.
    static void readProduct(const QJsonValue& answer, const ProductCompletion& completion);
    // The product a save's answer stored: its "product" object read as a list row is
    // (Product::initReadableWithDictionary); none without one.
    static std::shared_ptr<Product> savedProductOf(const QJsonValue& answer);

    // --- The picture step of a save ---
    using ImageCompletion = std::function<void(const Error& error)>;
    // Multipart POST "v1/products/<id>/upload_product_image" of `image` as PNG: no error for an
    // answer that is a JSON object, "Invalid Response Format" (code 200) for any other answer
    // (a list, a text, an empty body); no picture, or one without a PNG form, fails at once.
    virtual void assignProductImage(const std::shared_ptr<const QImage>& image, qint64 productID,
                                    ImageCompletion completion) const;
    // DELETE "v1/products/<id>/remove_product_image"; the answer is not read.
    virtual void deleteProductImageforProductID(qint64 productID, ImageCompletion completion) const;
    // The reading step of the upload's answer.
    static void readImageUpload(const QJsonValue& answer, const ImageCompletion& completion);

    // --- Warehouses ---
    using WarehousesCompletion =
        std::function<void(const std::optional<QList<std::shared_ptr<Warehouse>>>& warehouses, const Error& error)>;
    using WarehouseCompletion = std::function<void(const std::shared_ptr<Warehouse>& warehouse, const Error& error)>;
    // GET "v1/warehouses/minified_data", 100 a page in ascending order: the answer's "warehouses"
    // (no list and no error without that array).
    virtual void getWarehousesOnPage(qint64 page, WarehousesCompletion completion) const;
    // GET "v1/warehouses/<id>" ("0" without an id): the answer's "warehouse" object refills the
    // given warehouse itself, which the completion gets; without that object the shape error.
    virtual void getWarehouseDetailWithWarehouse(const std::shared_ptr<Warehouse>& warehouse,
                                                 WarehouseCompletion completion) const;
    // The reading steps of those two answers; "Invalid Response Format" for a non-object answer.
    static void readWarehouses(const QJsonValue& answer, const WarehousesCompletion& completion);
    static void readWarehouseDetail(const QJsonValue& answer, const std::shared_ptr<Warehouse>& warehouse,
                                    const WarehouseCompletion& completion);

    // --- The product list ---
    using ProductsCompletion =
        std::function<void(const std::optional<QList<std::shared_ptr<Product>>>& products, const Error& error)>;
    // GET "v1/products/minified_data": page `page` (10 a page, ascending) of the products whose
    // name matches `keyword` (all of them when it is empty).
    virtual void getProductsOnPage(qint64 page, const QString& keyword, ProductsCompletion completion) const;
    // The reading step: the answer's "products" array, the rows that cannot be read left out; no
    // list and no error without one; the format error for an answer that is not a JSON object or
    // whose rows none of them can be read.
    static void readProducts(const QJsonValue& answer, const ProductsCompletion& completion);

    // --- A product's detail, stock and delete ---
    using DeleteCompletion = std::function<void(const Error& error)>;
    // GET "v1/products/<id>": the answer's "product" object refills the given product itself,
    // which the completion gets; without that object the shape error.
    virtual void getProductDetailWithProduct(const std::shared_ptr<Product>& product,
                                             ProductCompletion completion) const;
    // GET "v1/products/<id>/stock_info": the answer's "product" object's "warehouse_inventory"
    // array replaces the given product's stock rows, and the completion gets that product;
    // without either neither product nor error.
    virtual void getProductStockInfoWithProduct(const std::shared_ptr<Product>& product,
                                                ProductCompletion completion) const;
    // DELETE "v1/products/<id>": no error once the service has deleted it; the answer is not read.
    virtual void deleteProductWithProduct(const std::shared_ptr<Product>& product, DeleteCompletion completion) const;
    // The reading steps of the detail and stock answers; "Invalid Response Format" (code 200)
    // for an answer that is not a JSON object. Mistyped members leave the product as it was.
    static void readProductDetail(const QJsonValue& answer, const std::shared_ptr<Product>& product,
                                  const ProductCompletion& completion);
    static void readProductStock(const QJsonValue& answer, const std::shared_ptr<Product>& product,
                                 const ProductCompletion& completion);
    // --- Look-ups of the document lines ---
    // The product picker's search, the expense accounts, the tax of a picked product and the
    // stock of the lines' products. An answer that is no JSON object is "Invalid Response Format"
    // (code 200) with nothing read; a failure passes the network's error on with nothing read.
    using ProductPage = std::function<void(const QList<std::shared_ptr<Product>>& products, int totalPages,
                                           const Error& error)>;
    using AccountPage = std::function<void(const QList<std::shared_ptr<Account>>& accounts, int totalPages,
                                           const Error& error)>;
    using TaxAnswer = std::function<void(const std::shared_ptr<TransTax>& tax, const Error& error)>;
    using StockAnswer = std::function<void(const QList<std::shared_ptr<Product>>& products, const Error& error)>;

    // GET "internal/select2_resources/get_product" (page, q, type, size 10, warehouse_id "" for
    // 0, exclude ""): the answer's "data" rows and "total_pages" (0 when missing). Without a
    // "data" list the page is empty, with no error.
    virtual void getSearchProductOnPage(int page, qint64 createType, const QString& keyword, qint64 warehouseID,
                                        ProductPage completion) const;
    // GET "internal/select2_resources/get_account" of that type and priority: the "data" rows and
    // "total_pages". Unlike the product search, an answer without a "data" list is the format
    // error.
    virtual void getAccount(qint64 type, qint64 priority, int page, const QString& keyword,
                            AccountPage completion) const;
    // GET "v1/taxes/<id>": the answer's "company_tax" object; an answer object without it gives
    // a tax of empty values.
    virtual void getTaxDetailForID(qint64 taxID, TaxAnswer completion) const;
    // GET "internal/products/get_product_quantity_per_warehouse/<ids>" with "warehouse_id" (null
    // without one): the "product" object of each element of "products".
    virtual void getStockInfoForProducts(const QList<qint64>& itemIDs, const QJsonValue& warehouseID,
                                         StockAnswer completion) const;

    static void readSearchProductPage(const QJsonValue& answer, const ProductPage& completion);
    static void readAccountPage(const QJsonValue& answer, const AccountPage& completion);
    static void readTax(const QJsonValue& answer, const TaxAnswer& completion);

    // --- The product's documents ---
    // GET "v1/products/<id>/transaction_info": the "transactions" of the answer's "product"
    // replace the given product's documents, and the completion gets that same product. Without
    // that object or list neither product nor error, and the product keeps its documents.
    virtual void getProductTransactionWithProduct(const std::shared_ptr<Product>& product,
                                                  ProductCompletion completion) const;
    static void readProductTransactions(const QJsonValue& answer, const std::shared_ptr<Product>& product,
                                        const ProductCompletion& completion);

private:
    void saveProduct(bool isUpdate, const std::shared_ptr<Product>& product, ProductImageChange imageChange,
                     SaveCompletion completion) const;
};
