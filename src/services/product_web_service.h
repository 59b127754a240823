#pragma once

#include "services/base_web_service.h"

#include <QList>

#include <memory>
#include <optional>

class Product;
class QImage;

// The product service of the older layer (signed-in requests through jwtManager). It sends the
// requests of ProductService; every method follows the base class's call shape unless noted.
class ProductWebService : public BaseWebService, public SharedInstance<ProductWebService> {
public:
    using ProductsBlock = std::function<void(const QList<std::shared_ptr<Product>>& products)>;
    using ProductBlock = std::function<void(const std::shared_ptr<Product>& product)>;
    using DoneBlock = std::function<void()>;
    // A save's answer: the saved product and, when its picture step failed, that step's error
    // (its code the older layer's code: the HTTP status, or the network code in its place).
    using SavedBlock =
        std::function<void(const std::shared_ptr<Product>& product, const std::optional<platform::Error>& imageError)>;

    // GET "v1/products/minified_data" (page, page_size 10, sort_order "asc", key); the answer's
    // "products".
    void getProductsOnPage(qint64 page, const QString& keyword, ProductsBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/products/<id>"; the answer's "product" refills the given product, which onSuccess gets.
    void getProductDetailWithProduct(const std::shared_ptr<Product>& product, ProductBlock onSuccess,
                                     FailureBlock onFailure) const;
    // GET "v1/products/<id>/transaction_info"; "transactions" inside "product" becomes the given
    // product's register, and onSuccess gets that product.
    void getProductTransactionWithProduct(const std::shared_ptr<Product>& product, ProductBlock onSuccess,
                                          FailureBlock onFailure) const;
    // GET "v1/products/<id>/stock_info"; "warehouse_inventory" inside "product" becomes the
    // given product's stock rows.
    void getProductStockInfoWithProduct(const std::shared_ptr<Product>& product, ProductBlock onSuccess,
                                        FailureBlock onFailure) const;

    // POST "v1/products" with {"product": toRequestDictionary()}. The saved product is read from
    // the answer's "product"; then, for its id, the image picked in the sent product is uploaded,
    // or, without one, the image is removed. onSuccess gets the saved product once that second
    // request has ended; when it failed, its error comes beside the product, which is saved all
    // the same (a 403 to it ends the session and calls neither). A failed save, or an answer
    // that is not a JSON object, goes to onFailure and sends no second request.
    void createProductWithProduct(const std::shared_ptr<Product>& product, SavedBlock onSuccess,
                                  FailureBlock onFailure) const;
    // PATCH "v1/products/<id>" with the same body and the same image step.
    void updateProductWithProduct(const std::shared_ptr<Product>& product, SavedBlock onSuccess,
                                  FailureBlock onFailure) const;
    // DELETE "v1/products/<id>"; any 2xx answer is a success.
    void deleteProductWithProduct(const std::shared_ptr<Product>& product, DoneBlock onSuccess,
                                  FailureBlock onFailure) const;
    // Multipart POST "v1/products/<id>/upload_product_image": the image as PNG in the part
    // "product[image]", file name "product_<id>_image.png"; any 2xx answer is a success. An
    // image without a PNG form sends nothing and fails with code 0.
    void assignProductImageWithImage(const QImage& image, qint64 productID, DoneBlock onSuccess,
                                     FailureBlock onFailure) const;
    // DELETE "v1/products/<id>/remove_product_image"; any 2xx answer is a success.
    void deleteProductImageforProductID(qint64 productID, DoneBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/products/new"; the answer's "product" as a new product.
    void getDefaultProductDataOnSuccess(ProductBlock onSuccess, FailureBlock onFailure) const;

private:
    friend class SharedInstance<ProductWebService>;
    ProductWebService() = default;

    void saveProduct(bool isUpdate, const std::shared_ptr<Product>& product, SavedBlock onSuccess,
                     FailureBlock onFailure) const;
};
