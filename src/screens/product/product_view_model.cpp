/*
 * Sends the product, warehouse, tax and account requests and turns their JSON answers into model
 * objects. An operation takes its endpoint from ProductService and hands it to NetworkService; the
 * success callback usually passes the answer to a static reading step, which checks its shape and
 * calls the completion, while the failure callback passes the network's error on. Saving chains
 * two requests, the product first and then its picture. The callbacks capture the completion and
 * shared pointers by value and never the view model, so an answer can arrive after the view model
 * is gone. Several reading steps can give neither a result nor an error, so callers have to test
 * both.
 */
#include "screens/product/product_view_model.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/trans_tax.h"
#include "models/warehouse.h"
#include "screens/contact/contact_view_model.h"
#include "services/answer_reading.h"
#include "services/error_util.h"
#include "services/network_service.h"
#include "services/product_service.h"
#include "services/resource_web_service.h"
#include "utils/nsdictionary_ext.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace {

// The two picture requests, shared by the operations of the same names and by a save's picture
// step (which runs after its screen may be gone, so it reaches no instance).
void uploadImage(const std::shared_ptr<const QImage>& image, qint64 productID,
                 const ProductViewModel::ImageCompletion& completion)
{
    // A failed encoding (or no picture at all) answers the failure at once.
    NetworkService::shared().assignProductImage(
        image ? *image : QImage(), productID, ProductService::assignProductImage(productID),
        [completion](const QJsonValue& answer) { ProductViewModel::readImageUpload(answer, completion); },
        [completion](const platform::Error& error) { completion(error); });
}

// An empty error is how an ImageCompletion says success, so the success callback drops the answer
// and reports std::nullopt.
void removeImage(qint64 productID, const ProductViewModel::ImageCompletion& completion)
{
    NetworkService::shared().deleteResource(
        ProductService::deleteProductImageforProductID(productID),
        [completion](const QJsonValue&) { completion(std::nullopt); },
        [completion](const platform::Error& error) { completion(error); });
}

}  // namespace

// Has three outcomes: a product, a format error, or neither when the object has no usable
// "product". For example, [] gives the error, while {"product": null} gives a null product without
// one.
void ProductViewModel::readProduct(const QJsonValue& answer, const ProductCompletion& completion)
{
    if (!answer.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue product = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("product"));
    completion(product.isObject() ? Product::initWithDictionary(product.toObject()) : nullptr, std::nullopt);
}

// Needs no shape checks of its own, because QJsonValue::toObject() yields an empty object for a
// list, a text or null. A malformed answer thus ends as an empty dictionary, from which no product
// is read.
std::shared_ptr<Product> ProductViewModel::savedProductOf(const QJsonValue& answer)
{
    return Product::initReadableWithDictionary(NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("product")).toObject());
}

// Looks only at the outer shape of the answer: {} counts as success and [] as a format error.
// Members inside the object are not examined.
void ProductViewModel::readImageUpload(const QJsonValue& answer, const ImageCompletion& completion)
{
    completion(answer.isObject() ? Error() : Error(AnswerReading::invalidResponseFormat()));
}

void ProductViewModel::assignProductImage(const std::shared_ptr<const QImage>& image, qint64 productID,
                                          ImageCompletion completion) const
{
    uploadImage(image, productID, std::move(completion));
}

void ProductViewModel::deleteProductImageforProductID(qint64 productID, ImageCompletion completion) const
{
    removeImage(productID, std::move(completion));
}

// The completion is copied into both callbacks, since either may be the one that runs after this
// method has returned.
void ProductViewModel::getDefaultProductDataOnSuccess(ProductCompletion completion) const
{
    NetworkService::shared().get(
        ProductService::getDefaultProductDataOnSuccess(),
        [completion](const QJsonValue& answer) { readProduct(answer, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

// Deleted becomes Unchanged before the shared save, which then finishes without a second request.
// Picked and Unchanged pass through as they are.
void ProductViewModel::createProductWithProduct(const std::shared_ptr<Product>& product,
                                                ProductImageChange imageChange, SaveCompletion completion) const
{
    // A product that is only now made has no stored picture to remove.
    saveProduct(false, product,
                imageChange == ProductImageChange::Deleted ? ProductImageChange::Unchanged : imageChange,
                std::move(completion));
}

// Unlike on creation, Deleted is passed on untouched, because an existing product may have a
// stored picture to remove.
void ProductViewModel::updateProductWithProduct(const std::shared_ptr<Product>& product,
                                                ProductImageChange imageChange, SaveCompletion completion) const
{
    saveProduct(true, product, imageChange, std::move(completion));
}

// Shared by create and update. The picture step starts from inside the success callback, because
// it needs the identifier that the service returns, which a new product does not have beforehand.
void ProductViewModel::saveProduct(bool isUpdate, const std::shared_ptr<Product>& given,
                                   ProductImageChange imageChange, SaveCompletion completion) const
{
    // A null product is replaced by a default one, so that reading its `image` below does not
    // dereference null.
    const std::shared_ptr<Product> product = given ? given : std::make_shared<Product>();
    // The same flag picks the endpoint here and the HTTP verb at the end; the two choices have to
    // stay in step.
    const ProductService endpoint = isUpdate ? ProductService::updateProductWithProduct(product)
                                             : ProductService::createProductWithProduct(product);
    // The picture as it was when the save started.
    const std::shared_ptr<const QImage> image = product->image;
    // The picture is captured as its own shared pointer. If the form assigns another one to the
    // product while the request is under way, the upload still sends the picture held here.
    const NetworkService::Success answered = [imageChange, image, completion](const QJsonValue& answer) {
        const std::shared_ptr<Product> saved = savedProductOf(answer);
        // Without a readable saved product there is no identifier to attach a picture to, so the
        // save ends here and no picture request is sent.
        if (!saved) {
            completion(nullptr, AnswerReading::invalidResponseFormat(), std::nullopt);
            return;
        }
        // The picture step for the saved product; its failure is told beside the saved product.
        const ImageCompletion done = [saved, completion](const Error& imageError) {
            // The middle argument stays empty even when the picture step failed, so a caller that
            // looks only at `error` sees a successful save. The picture's failure is in the third
            // argument alone.
            completion(saved, std::nullopt, imageError);
        };
        // Unchanged is tested first, so a missing identifier matters only when a picture request
        // needs one. With ID 0, an unchanged picture completes without an error, while a picked or
        // deleted one reports the missing identifier as the picture's error.
        if (imageChange == ProductImageChange::Unchanged)
            done(std::nullopt);
        else if (saved->ID < 1)
            done(ErrorUtil::errorWithMessage(QStringLiteral("The saved product came back without its identifier.")));
        else if (imageChange == ProductImageChange::Deleted)
            removeImage(saved->ID, done);
        else
            uploadImage(image, saved->ID, done);
    };
    // Runs when the create or edit itself fails. The picture step is never reached, so its error
    // stays empty.
    const NetworkService::Failure failed = [completion](const platform::Error& error) {
        completion(nullptr, error, std::nullopt);
    };
    if (isUpdate)
        NetworkService::shared().patch(endpoint, answered, failed);
    else
        NetworkService::shared().post(endpoint, answered, failed);
}

// --- Warehouses ---------------------------------------------------------------------------------

void ProductViewModel::readWarehouses(const QJsonValue& answer, const WarehousesCompletion& completion)
{
    if (!answer.isObject()) {
        completion(std::nullopt, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue list = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("warehouses"));
    // A missing list is kept apart from an empty one: std::nullopt tells the caller that no list
    // came, whereas [] is an array and goes on to be read.
    if (!list.isArray()) {
        completion(std::nullopt, std::nullopt);
        return;
    }
    completion(Warehouse::initWithArray(list), std::nullopt);
}

// Updates the caller's warehouse in place instead of making a new one, so other holders of the
// same pointer see the new values. It is changed only after the shape checks have passed.
void ProductViewModel::readWarehouseDetail(const QJsonValue& answer, const std::shared_ptr<Warehouse>& warehouse,
                                           const WarehouseCompletion& completion)
{
    if (!answer.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // Without its object (missing, null or anything else) the answer holds no warehouse to show:
    // a failure, not the opener's warehouse shown as if it had been read.
    const QJsonValue detail = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("warehouse"));
    if (!detail.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // Tested after the answer's shape, so a malformed answer is reported as an error even when no
    // warehouse was given.
    if (!warehouse) {
        completion(nullptr, std::nullopt);
        return;
    }
    warehouse->setupDetailWithDictionary(detail.toObject());
    completion(warehouse, std::nullopt);
}

void ProductViewModel::getWarehousesOnPage(qint64 page, WarehousesCompletion completion) const
{
    NetworkService::shared().get(
        ProductService::getWarehousesOnPage(page),
        [completion](const QJsonValue& answer) { readWarehouses(answer, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, error); });
}

// The success callback holds a shared pointer to the warehouse, which keeps it alive until the
// answer can be written into it, even if the caller has let go of it.
void ProductViewModel::getWarehouseDetailWithWarehouse(const std::shared_ptr<Warehouse>& warehouse,
                                                       WarehouseCompletion completion) const
{
    NetworkService::shared().get(
        ProductService::getWarehouseDetailWithWarehouse(warehouse),
        [warehouse, completion](const QJsonValue& answer) { readWarehouseDetail(answer, warehouse, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

// --- The product list ---

void ProductViewModel::readProducts(const QJsonValue& answer, const ProductsCompletion& completion)
{
    if (!answer.isObject()) {
        completion(std::nullopt, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue products = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("products"));
    if (!products.isArray()) {
        completion(std::nullopt, std::nullopt);
        return;
    }
    const auto rows = Product::initReadableWithArray(products);
    // No result here means that rows came but could not be read, which is an error, unlike the
    // missing array above. If one of three rows is unreadable, the other two are still delivered.
    if (!rows) {
        completion(std::nullopt, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(*rows, std::nullopt);
}

void ProductViewModel::getProductsOnPage(qint64 page, const QString& keyword, ProductsCompletion completion) const
{
    NetworkService::shared().get(
        ProductService::getProductsOnPage(page, keyword),
        [completion](const QJsonValue& answer) { readProducts(answer, completion); },
        [completion](const platform::Error& error) { completion(std::nullopt, error); });
}

// --- Look-ups of the document lines ---

namespace {

// Lies below the largest 32-bit int, 2,147,483,647, so a count within this limit can be narrowed
// to int without overflow.
constexpr qint64 kMostPages = 1'000'000'000;

// "total_pages" as a whole number; 0 when missing, not a whole number or out of range.
int totalPagesOf(const QJsonObject& answer)
{
    const QJsonValue value = NSDictionaryExt::valueForKey(answer, QStringLiteral("total_pages"));
    // A count sent as text, such as "3", is not converted and gives 0.
    if (!value.isDouble())
        return 0;
    const double pages = value.toDouble();
    // The first test turns away fractions such as 2.5, the others values below zero or above the
    // limit. 1,000,000,000 still passes and 1,000,000,001 gives 0.
    if (pages != std::floor(pages) || pages < 0 || pages > kMostPages)
        return 0;
    // The range check has to come first, since converting a double that does not fit into an int
    // is undefined behaviour in C++.
    return int(pages);
}

}  // namespace

void ProductViewModel::readSearchProductPage(const QJsonValue& answer, const ProductPage& completion)
{
    // An empty std::function throws when called, so a caller that wants no answer is served by
    // returning early. The other look-up readers begin with the same test.
    if (!completion)
        return;
    if (!answer.isObject()) {
        completion({}, 0, AnswerReading::invalidResponseFormat());
        return;
    }
    const std::optional<QJsonArray> data = AnswerReading::listRows(answer, QStringLiteral("data"));
    if (!data) {
        completion({}, 0, std::nullopt);
        return;
    }
    const auto products = Product::initReadableWithArray(*data);
    if (!products) {
        completion({}, 0, AnswerReading::invalidResponseFormat());
        return;
    }
    // The page total is read only once the rows are; on the earlier exits it is 0, so a caller
    // that pages by it finds no further pages.
    completion(*products, totalPagesOf(answer.toObject()), std::nullopt);
}

// The page is read as the contact look-ups read theirs; a count of pages beyond what the picker
// counts in is none.
void ProductViewModel::readAccountPage(const QJsonValue& answer, const AccountPage& completion)
{
    if (!completion)
        return;
    // The completion is captured by reference, which holds only while this call runs; the reader
    // is relied on to call back before it returns.
    ContactViewModel::readAccountPage(answer, [&completion](const std::optional<QList<std::shared_ptr<Account>>>& accounts,
                                                            qint64 totalPages, const Error& error) {
        // AccountPage carries a plain list, so a missing one becomes empty here, and the error
        // passed beside it tells a failed read from a page without accounts. The total is compared
        // as qint64 before it is narrowed to int.
        completion(accounts.value_or(QList<std::shared_ptr<Account>>()), totalPages <= kMostPages ? int(totalPages) : 0,
                   error);
    });
}

void ProductViewModel::readTax(const QJsonValue& answer, const TaxAnswer& completion)
{
    if (!completion)
        return;
    if (!answer.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue tax = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("company_tax"));
    // Anything but an object is replaced by an empty one and reported without an error, so a
    // caller cannot tell a missing "company_tax" from an empty one.
    completion(TransTax::initWithDictionary(tax.isObject() ? tax.toObject() : QJsonObject()), std::nullopt);
}

void ProductViewModel::getSearchProductOnPage(int page, qint64 createType, const QString& keyword,
                                              qint64 warehouseID, ProductPage completion) const
{
    NetworkService::shared().get(
        ProductService::getSearchProductOnPage(page, createType, keyword, warehouseID),
        [completion](const QJsonValue& answer) { readSearchProductPage(answer, completion); },
        [completion](const platform::Error& error) {
            // The failure path bypasses the reading step and its test for an empty completion, so
            // the test is repeated here.
            if (completion)
                completion({}, 0, error);
        });
}

void ProductViewModel::getAccount(qint64 type, qint64 priority, int page, const QString& keyword,
                                  AccountPage completion) const
{
    NetworkService::shared().get(
        ProductService::getAccount(type, priority, page, keyword),
        [completion](const QJsonValue& answer) { readAccountPage(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion({}, 0, error);
        });
}

void ProductViewModel::getTaxDetailForID(qint64 taxID, TaxAnswer completion) const
{
    NetworkService::shared().get(
        ProductService::getTaxDetailForID(taxID), [completion](const QJsonValue& answer) { readTax(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}

// Goes through ResourceWebService, which already delivers products, so there is no reading step
// here. The integer that comes with a failure is dropped, because StockAnswer has no place for it.
void ProductViewModel::getStockInfoForProducts(const QList<qint64>& itemIDs, const QJsonValue& warehouseID,
                                               StockAnswer completion) const
{
    ResourceWebService::sharedInstance().getStockInfoForProducts(
        itemIDs, warehouseID,
        [completion](const QList<std::shared_ptr<Product>>& products) {
            if (completion)
                completion(products, std::nullopt);
        },
        [completion](const platform::Error& error, int) {
            if (completion)
                completion({}, error);
        });
}

// --- The product's documents ---

void ProductViewModel::readProductTransactions(const QJsonValue& answer, const std::shared_ptr<Product>& product,
                                               const ProductCompletion& completion)
{
    if (!answer.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue detail = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("product"));
    const std::optional<QJsonArray> rows = AnswerReading::listRows(detail, QStringLiteral("transactions"));
    // One test covers a missing product object, a missing list and a null `product`. It stands
    // before the update, so the documents already held are not replaced by nothing.
    if (!product || !rows) {
        completion(nullptr, std::nullopt);
        return;
    }
    product->setupTransactionWithArray(*rows);
    completion(product, std::nullopt);
}

void ProductViewModel::getProductTransactionWithProduct(const std::shared_ptr<Product>& product,
                                                        ProductCompletion completion) const
{
    NetworkService::shared().get(
        ProductService::getProductTransactionWithProduct(product),
        [product, completion](const QJsonValue& answer) { readProductTransactions(answer, product, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

// --- A product's detail, stock and delete ---

void ProductViewModel::readProductDetail(const QJsonValue& answer, const std::shared_ptr<Product>& product,
                                         const ProductCompletion& completion)
{
    if (!answer.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // Without its object the answer holds no product to show: a failure, not an empty page.
    const QJsonValue detail = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("product"));
    if (!detail.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // Comes last among the checks, so a null product hides no format error: a bad answer gives the
    // error, a good one gives neither product nor error.
    if (!product) {
        completion(nullptr, std::nullopt);
        return;
    }
    product->setupDetailWithDictionary(detail.toObject());
    completion(product, std::nullopt);
}

// More lenient than the detail reader: an answer object without "product" or its rows ends with
// neither product nor error, where the detail reader reports a format error.
void ProductViewModel::readProductStock(const QJsonValue& answer, const std::shared_ptr<Product>& product,
                                        const ProductCompletion& completion)
{
    if (!answer.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue detail = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("product"));
    // Looking up the rows before `detail` is checked is harmless, because toObject() on a
    // non-object gives an empty object. The condition below then settles all the cases together.
    const QJsonValue rows = NSDictionaryExt::valueForKey(detail.toObject(), QStringLiteral("warehouse_inventory"));
    if (!detail.isObject() || !rows.isArray() || !product) {
        completion(nullptr, std::nullopt);
        return;
    }
    product->setupWarehouseInventoriesWithArray(rows);
    completion(product, std::nullopt);
}

void ProductViewModel::getProductDetailWithProduct(const std::shared_ptr<Product>& product,
                                                   ProductCompletion completion) const
{
    NetworkService::shared().get(
        ProductService::getProductDetailWithProduct(product),
        [product, completion](const QJsonValue& answer) { readProductDetail(answer, product, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

// The product is captured along with the completion, so the stock rows are written into the same
// object the caller passed, which stays alive until then.
void ProductViewModel::getProductStockInfoWithProduct(const std::shared_ptr<Product>& product,
                                                      ProductCompletion completion) const
{
    NetworkService::shared().get(
        ProductService::getProductStockInfoWithProduct(product),
        [product, completion](const QJsonValue& answer) { readProductStock(answer, product, completion); },
        [completion](const platform::Error& error) { completion(nullptr, error); });
}

// The callbacks hold only the completion and do not touch the product, so the local object remains
// after a successful delete. Taking it out of a list or closing its screen is up to the caller.
void ProductViewModel::deleteProductWithProduct(const std::shared_ptr<Product>& product,
                                                DeleteCompletion completion) const
{
    NetworkService::shared().deleteResource(
        ProductService::deleteProductWithProduct(product), [completion](const QJsonValue&) { completion(std::nullopt); },
        [completion](const platform::Error& error) { completion(error); });
}
