/*
 * Describes product requests as values and sends nothing itself. A static factory records the case
 * and the arguments that case needs; path() and body() later switch on the case and turn those
 * arguments into a path and an optional JSON object. Fields a factory leaves alone keep their
 * defaults, so a branch may rely only on what its own factory stored. Products and warehouses are
 * held by shared pointer, so path and body follow the object's state at the time they are asked
 * for, not at the time the request was described.
 */
#include "services/product_service.h"

#include "models/enum_util.h"
#include "models/product.h"
#include "models/warehouse.h"
#include "services/helper.h"
#include "session/role_util.h"
#include "utils/constants_page_size.h"
#include "utils/nsdictionary_ext.h"
#include "services/lookup_resource.h"
#include "utils/nsstring_ext.h"

namespace {

// No slash at either end: the branches of path() add their own, so identifier 7 gives
// "v1/products/7".
const QString kProductsPath = QStringLiteral("v1/products");

// Plain digits without group separators, whatever the locale: 1200 gives "1200", which can stand
// in a path as it is.
QString decimal(qint64 value)
{
    return QString::number(value);
}

// The body of a product create or edit with the stock, selling and buying parts that the
// signed-in user's roles allow.
QJsonObject productBody(const Product& product)
{
    // The roles are asked again on each call, so two bodies of the same product can differ when
    // the user's roles changed in between. The order of the arguments is stock, selling, buying.
    return product.toRequestDictionary(RoleUtil::isEligibleProductTrackInfoCreate(),
                                       RoleUtil::isEligibleProductSellInfoCreate(),
                                       RoleUtil::isEligibleProductBuyInfoCreate());
}

}  // namespace

// The type and the warehouse are kept as raw numbers; body() turns them into the text or JSON
// value the query needs.
ProductService ProductService::getSearchProductOnPage(qint64 page, qint64 createType, const QString& keyword,
                                                      qint64 warehouseID)
{
    ProductService service(Case::getSearchProductOnPage);
    service.page_ = page;
    service.createType_ = createType;
    service.warehouseID_ = warehouseID;
    service.keyword_ = keyword;
    return service;
}

ProductService ProductService::getAccount(qint64 type, qint64 priority, qint64 page, const QString& keyword)
{
    ProductService service(Case::getAccount);
    service.accountType_ = type;
    service.priority_ = priority;
    service.page_ = page;
    service.keyword_ = keyword;
    return service;
}

ProductService ProductService::getTaxDetailForID(qint64 taxID)
{
    ProductService service(Case::getTaxDetailForID);
    service.taxID_ = taxID;
    return service;
}

ProductService ProductService::getProductsOnPage(qint64 page, const QString& keyword)
{
    ProductService service(Case::getProductsOnPage);
    service.page_ = page;
    service.keyword_ = keyword;
    return service;
}

ProductService ProductService::getWarehousesOnPage(qint64 page)
{
    ProductService service(Case::getWarehousesOnPage);
    service.page_ = page;
    return service;
}

// A null warehouse is accepted here and becomes the path word "0" later.
ProductService ProductService::getWarehouseDetailWithWarehouse(std::shared_ptr<const Warehouse> warehouse)
{
    ProductService service(Case::getWarehouseDetailWithWarehouse);
    service.warehouse_ = std::move(warehouse);
    return service;
}

// The pointer may be null; productID() then gives 0 and the path ends in "/0".
ProductService ProductService::getProductDetailWithProduct(std::shared_ptr<const Product> product)
{
    ProductService service(Case::getProductDetailWithProduct);
    service.product_ = std::move(product);
    return service;
}

ProductService ProductService::getProductStockInfoWithProduct(std::shared_ptr<const Product> product)
{
    ProductService service(Case::getProductStockInfoWithProduct);
    service.product_ = std::move(product);
    return service;
}

ProductService ProductService::getProductTransactionWithProduct(std::shared_ptr<const Product> product)
{
    ProductService service(Case::getProductTransactionWithProduct);
    service.product_ = std::move(product);
    return service;
}

ProductService ProductService::deleteProductWithProduct(std::shared_ptr<const Product> product)
{
    ProductService service(Case::deleteProductWithProduct);
    service.product_ = std::move(product);
    return service;
}

ProductService ProductService::updateProductWithProduct(std::shared_ptr<const Product> product)
{
    ProductService service(Case::updateProductWithProduct);
    service.product_ = std::move(product);
    return service;
}

// The image cases carry a bare identifier because the picture is handled after a save, when the
// identifier comes from the service's answer.
ProductService ProductService::assignProductImage(qint64 productID)
{
    ProductService service(Case::assignProductImage);
    service.productID_ = productID;
    return service;
}

ProductService ProductService::deleteProductImageforProductID(qint64 productID)
{
    ProductService service(Case::deleteProductImageforProductID);
    service.productID_ = productID;
    return service;
}

ProductService ProductService::createProductWithProduct(std::shared_ptr<const Product> product)
{
    ProductService service(Case::createProductWithProduct);
    service.product_ = std::move(product);
    return service;
}

ProductService ProductService::getDefaultProductDataOnSuccess()
{
    return ProductService(Case::getDefaultProductDataOnSuccess);
}

// Reads the product, not the field productID_. The image cases store no product, so calling this
// for them would give 0 whatever identifier they were made with.
qint64 ProductService::productID() const
{
    return product_ ? product_->ID : 0;
}

// The identifier is a JSON value of no fixed type, so its type is tested before it enters the
// path. Text such as "a/b" copied unchanged would add a path segment.
QString ProductService::warehousePathID(const Warehouse* warehouse)
{
    if (!warehouse)
        return QStringLiteral("0");
    // A number in its decimal form; anything else by its integer reading, so that only a number
    // ever reaches the path.
    if (warehouse->ID.isDouble())
        return NSDictionaryExt::textReading(warehouse->ID);
    return decimal(NSDictionaryExt::integerReading(warehouse->ID));
}

QString ProductService::baseCore() const
{
    return Helper::getSignedInBaseCore();
}

QString ProductService::path() const
{
    // There is no default branch, so a compiler that checks switches over enumerations can point
    // out a new case that was not given a path.
    switch (case_) {
    case Case::getSearchProductOnPage:
        return QStringLiteral("internal/select2_resources/get_product");
    case Case::getAccount:
        return LookupResource::accountPath();
    case Case::getTaxDetailForID:
        return QStringLiteral("v1/taxes/") + decimal(taxID_);
    case Case::getProductsOnPage:
        return QStringLiteral("v1/products/minified_data");
    case Case::getWarehousesOnPage:
        return QStringLiteral("v1/warehouses/minified_data");
    case Case::getWarehouseDetailWithWarehouse:
        return QStringLiteral("v1/warehouses/") + warehousePathID(warehouse_.get());
    case Case::getProductDetailWithProduct:
    case Case::deleteProductWithProduct:
    case Case::updateProductWithProduct:
        // Detail, delete and edit share one path; only the verb the caller picks tells them apart.
        return kProductsPath + QLatin1Char('/') + decimal(productID());
    case Case::getProductStockInfoWithProduct:
        return kProductsPath + QLatin1Char('/') + decimal(productID()) + QStringLiteral("/stock_info");
    case Case::getProductTransactionWithProduct:
        return kProductsPath + QLatin1Char('/') + decimal(productID()) + QStringLiteral("/transaction_info");
    case Case::assignProductImage:
        // Uses the stored identifier directly: 42 gives "v1/products/42/upload_product_image".
        return kProductsPath + QLatin1Char('/') + decimal(productID_) + QStringLiteral("/upload_product_image");
    case Case::deleteProductImageforProductID:
        return kProductsPath + QLatin1Char('/') + decimal(productID_) + QStringLiteral("/remove_product_image");
    case Case::createProductWithProduct:
        return kProductsPath;
    case Case::getDefaultProductDataOnSuccess:
        return kProductsPath + QStringLiteral("/new");
    }
    // Reached only if case_ holds a value outside the enumeration.
    return QString();
}

// An empty optional means the request has no query or body at all, which differs from an object
// without members.
std::optional<QJsonObject> ProductService::body() const
{
    using Constants::PageSize::kItem10;
    switch (case_) {
    case Case::getSearchProductOnPage:
        // Without a warehouse the key is sent as "".
        return LookupResource::productQuery(
            EnumUtil::stringForTransactionCreateType(createType_), page_, keyword_, kItem10,
            warehouseID_ != 0 ? QJsonValue(warehouseID_) : QJsonValue(QStringLiteral("")));
    case Case::getAccount:
        return LookupResource::accountQueryOfKinds(accountType_, priority_, page_, keyword_, kItem10);
    case Case::getProductsOnPage:
        return LookupResource::listPageQuery(page_, kItem10, keyword_, QStringLiteral("asc"));
    case Case::getWarehousesOnPage:
        // Warehouses come in pages ten times the usual size, 100 rows for a size of 10. This case
        // takes no keyword, so nullopt is passed in its place.
        return LookupResource::listPageQuery(page_, kItem10 * 10, std::nullopt, QStringLiteral("asc"));
    case Case::updateProductWithProduct:
    case Case::createProductWithProduct:
        // Both arms of the conditional yield a value, so the body is read from a temporary copy
        // that lives until the statement ends. A null product is sent with the fields of a new
        // Product instead of being dereferenced.
        return QJsonObject{{QStringLiteral("product"), productBody(product_ ? *product_ : Product())}};
    case Case::getTaxDetailForID:
    case Case::getWarehouseDetailWithWarehouse:
    case Case::getProductDetailWithProduct:
    case Case::getProductStockInfoWithProduct:
    case Case::getProductTransactionWithProduct:
    case Case::deleteProductWithProduct:
    case Case::assignProductImage:
    case Case::deleteProductImageforProductID:
    case Case::getDefaultProductDataOnSuccess:
        // These cases say everything in their path. They are listed by name so that a new case has
        // to be placed on one side or the other.
        break;
    }
    return std::nullopt;
}

std::optional<EndpointHeaders> ProductService::headers() const
{
    // The argument asks for the signed-in headers, the same for each case.
    return Helper::getHeaderEnpoint(true);
}
