/*
 * Runs the product requests and turns their JSON answers into Product objects or a plain
 * completion call. Each public method takes path and body from a ProductService value and passes
 * them with a verb to a request helper; the verb is chosen here and has to fit the case. Detail,
 * transaction and stock answers are written into the product the caller passed, while lists, saves
 * and defaults produce new objects. A save chains two requests, the second using the identifier
 * from the first answer. Callbacks may be empty, so they are tested before being called here.
 */
#include "services/product_web_service.h"

#include "models/product.h"
#include "services/error_util.h"
#include "services/product_service.h"
#include "utils/nsdictionary_ext.h"

#include <QBuffer>
#include <QImage>

namespace {

// When "product" is missing or is not an object, toObject() gives an empty object, so the readers
// below get an object without members and need no test of their own.
QJsonObject productObject(const QJsonObject& answer)
{
    return NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("product")).toObject();
}

// The given product, or a new one standing for "no product" (identifier 0).
std::shared_ptr<Product> orNewProduct(const std::shared_ptr<Product>& product)
{
    // The result is never null, so the callers dereference it without a test. When no product was
    // given, the new one is what the success callback receives.
    return product ? product : std::make_shared<Product>();
}

}  // namespace

void ProductWebService::getProductsOnPage(qint64 page, const QString& keyword, ProductsBlock onSuccess,
                                          FailureBlock onFailure) const
{
    const ProductService endpoint = ProductService::getProductsOnPage(page, keyword);
    // onFailure is copied into the lambda, not moved, because it is also the last argument of this
    // call. The order in which arguments are evaluated is not fixed, so a move could leave the
    // other one empty.
    requestList(jwtManager(), Method::Get, endpoint.path(), endpoint.body(), QStringLiteral("products"),
                [onSuccess = std::move(onSuccess), onFailure](const QJsonArray& rows, const QJsonObject&) {
                    const auto products = Product::initReadableWithArray(rows);
                    if (!products) {
                        // Rows that cannot be read turn an answered request into a failure. The
                        // code is 200 because the HTTP exchange itself succeeded.
                        if (onFailure)
                            onFailure(ErrorUtil::invalidFormatError(), 200);
                        return;
                    }
                    if (onSuccess)
                        onSuccess(*products);
                },
                onFailure);
}

void ProductWebService::getProductDetailWithProduct(const std::shared_ptr<Product>& given, ProductBlock onSuccess,
                                                    FailureBlock onFailure) const
{
    const std::shared_ptr<Product> product = orNewProduct(given);
    const ProductService endpoint = ProductService::getProductDetailWithProduct(product);
    // The lambda holds the shared pointer, which keeps the product alive until the answer arrives
    // even if the caller lets go of it.
    request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
            [product, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // Fills the caller's own object before the callback runs, so everyone who shares
                // this product sees the change, even when onSuccess is empty.
                product->setupDetailWithDictionary(productObject(answer));
                if (onSuccess)
                    onSuccess(product);
            },
            std::move(onFailure));
}

void ProductWebService::getProductTransactionWithProduct(const std::shared_ptr<Product>& given,
                                                         ProductBlock onSuccess, FailureBlock onFailure) const
{
    const std::shared_ptr<Product> product = orNewProduct(given);
    const ProductService endpoint = ProductService::getProductTransactionWithProduct(product);
    request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
            [product, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // The list is nested as "product", then "transactions". Its value is passed on
                // without a type check here, so setupTransactionWithArray has to cope with a
                // missing list.
                product->setupTransactionWithArray(NSDictionaryExt::valueForKey(productObject(answer), QStringLiteral("transactions")));
                if (onSuccess)
                    onSuccess(product);
            },
            std::move(onFailure));
}

void ProductWebService::getProductStockInfoWithProduct(const std::shared_ptr<Product>& given, ProductBlock onSuccess,
                                                       FailureBlock onFailure) const
{
    const std::shared_ptr<Product> product = orNewProduct(given);
    const ProductService endpoint = ProductService::getProductStockInfoWithProduct(product);
    request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
            [product, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // Same pattern as the transactions, with the list under "warehouse_inventory";
                // only this part of the shared product is set from the answer.
                product->setupWarehouseInventoriesWithArray(
                    NSDictionaryExt::valueForKey(productObject(answer), QStringLiteral("warehouse_inventory")));
                if (onSuccess)
                    onSuccess(product);
            },
            std::move(onFailure));
}

void ProductWebService::createProductWithProduct(const std::shared_ptr<Product>& product, SavedBlock onSuccess,
                                                 FailureBlock onFailure) const
{
    saveProduct(false, product, std::move(onSuccess), std::move(onFailure));
}

void ProductWebService::updateProductWithProduct(const std::shared_ptr<Product>& product, SavedBlock onSuccess,
                                                 FailureBlock onFailure) const
{
    saveProduct(true, product, std::move(onSuccess), std::move(onFailure));
}

// Common path of create and update: the flag picks both the endpoint case and the verb, and the
// two must stay in step. The picture step after the answer is the same for both.
void ProductWebService::saveProduct(bool isUpdate, const std::shared_ptr<Product>& given, SavedBlock onSuccess,
                                    FailureBlock onFailure) const
{
    const std::shared_ptr<Product> product = orNewProduct(given);
    const ProductService endpoint = isUpdate ? ProductService::updateProductWithProduct(product)
                                             : ProductService::createProductWithProduct(product);
    // The picture of the product as it was sent.
    const std::shared_ptr<const QImage> image = product->image;
    // The lambda calls member functions through this, so the service object has to outlive the
    // request. Holding the image pointer fixes which picture is sent, even if product->image is
    // pointed at another one while the request runs.
    request(jwtManager(), isUpdate ? Method::Patch : Method::Post, endpoint.path(), endpoint.body(),
            [this, image, onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                // The saved product is a new object read from the answer; the one the caller
                // passed is not updated.
                const std::shared_ptr<Product> saved = Product::initReadableWithDictionary(productObject(answer));
                // An answer without the saved product stored nothing the form can show.
                if (!saved) {
                    // The save ends here without a picture request, since there is no identifier
                    // to send one for.
                    if (onFailure)
                        onFailure(ErrorUtil::invalidFormatError(), 200);
                    return;
                }
                // One answer per save, once its picture step has ended: the saved product, and
                // beside it the picture step's failure when it failed (the product stays saved).
                DoneBlock done = [saved, onSuccess] {
                    if (onSuccess)
                        onSuccess(saved, std::nullopt);
                };
                // Reports through onSuccess on purpose: calling onFailure would suggest that
                // nothing was saved, and a retry of a create could then make a second product. A
                // picture answer of 422, for example, arrives as the saved product plus an error
                // with code 422.
                FailureBlock pictureFailed = [saved, onSuccess](const platform::Error& error, int code) {
                    if (onSuccess)
                        onSuccess(saved, error.withCode(code));
                };
                // Uses the identifier from the answer, because a product being created has none of
                // its own yet. Without a picture the removal is sent for a create as well as for
                // an update.
                if (image)
                    assignProductImageWithImage(*image, saved->ID, std::move(done), std::move(pictureFailed));
                else
                    deleteProductImageforProductID(saved->ID, std::move(done), std::move(pictureFailed));
            },
            onFailure);
}

void ProductWebService::deleteProductWithProduct(const std::shared_ptr<Product>& product, DoneBlock onSuccess,
                                                 FailureBlock onFailure) const
{
    const ProductService endpoint = ProductService::deleteProductWithProduct(orNewProduct(product));
    // Success depends on the request alone: the content of the answer is ignored, so any JSON
    // value will do.
    requestAnswer(jwtManager(), Method::Delete, endpoint.path(), endpoint.body(),
                  [onSuccess = std::move(onSuccess)](const QJsonValue&) {
                      if (onSuccess)
                          onSuccess();
                  },
                  std::move(onFailure));
}

void ProductWebService::assignProductImageWithImage(const QImage& image, qint64 productID, DoneBlock onSuccess,
                                                    FailureBlock onFailure) const
{
    // The image is encoded into memory before the method returns, so the caller's reference has to
    // stay valid only during this call.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A null image is caught before encoding. This failure is reported inside the call, before it
    // returns, and with code 0 because no HTTP answer exists.
    if (image.isNull() || !image.save(&buffer, "PNG")) {
        if (onFailure)
            onFailure(ErrorUtil::errorWithMessage(QStringLiteral("The image could not be encoded as PNG."), 0), 0);
        return;
    }
    const ProductService endpoint = ProductService::assignProductImage(productID);
    // Identifier 42 gives "product_42_image.png".
    const QString fileName = QStringLiteral("product_") + QString::number(productID) + QStringLiteral("_image.png");
    // The empty object means no form fields beside the file; the endpoint has no body for this
    // case either.
    requestMultipart(jwtManager(), endpoint.path(), QJsonObject(),
                     {UploadPart{QStringLiteral("product[image]"), fileName, QStringLiteral("image/png"), png}},
                     [onSuccess = std::move(onSuccess)](const QJsonValue&) {
                         if (onSuccess)
                             onSuccess();
                     },
                     std::move(onFailure));
}

void ProductWebService::deleteProductImageforProductID(qint64 productID, DoneBlock onSuccess,
                                                       FailureBlock onFailure) const
{
    const ProductService endpoint = ProductService::deleteProductImageforProductID(productID);
    // Needs only the identifier, so a save can call it with the one just received. As with
    // deleting a product, the content of the answer is not looked at.
    requestAnswer(jwtManager(), Method::Delete, endpoint.path(), endpoint.body(),
                  [onSuccess = std::move(onSuccess)](const QJsonValue&) {
                      if (onSuccess)
                          onSuccess();
                  },
                  std::move(onFailure));
}

void ProductWebService::getDefaultProductDataOnSuccess(ProductBlock onSuccess, FailureBlock onFailure) const
{
    const ProductService endpoint = ProductService::getDefaultProductDataOnSuccess();
    request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // Builds a fresh product from the answer. If "product" is missing, the reader gets
                // an empty object and its result still goes to onSuccess.
                if (onSuccess)
                    onSuccess(Product::initWithDictionary(productObject(answer)));
            },
            std::move(onFailure));
}
