/*
 * Sends the two requests of the product screens to the shared web services and folds each
 * service's success and failure callbacks into one completion. On success the completion gets the
 * result and no error; on failure it gets an empty list or a null tax, with the error carrying its
 * code.
 */
#include "screens/ctdetail/product/ct_product_view_model.h"

#include "models/product.h"
#include "models/trans_tax.h"
#include "services/resource_web_service.h"
#include "services/tax_web_service.h"

#include <QJsonValue>

void CTProductViewModel::getProductsOnPage(int page, qint64 createType, const QString& keyword,
                                           std::optional<qint64> warehouseID, ProductsCompletion completion) const
{
    // Tests whether an id is present, not its value: 0 goes out as 0, and an absent id becomes an
    // explicit JSON null.
    const QJsonValue warehouse = warehouseID ? QJsonValue(*warehouseID) : QJsonValue(QJsonValue::Null);
    // Both callbacks need the one completion, so it is moved into shared storage that lives as
    // long as either callback does.
    auto shared = std::make_shared<ProductsCompletion>(std::move(completion));
    ResourceWebService::sharedInstance().getProductOnPage(
        page, createType, keyword, warehouse,
        [shared](const QList<std::shared_ptr<Product>>& products) {
            // Calling an empty std::function throws, so a caller that passes no completion is
            // skipped.
            if (*shared)
                (*shared)(products, std::nullopt);
        },
        [shared](const platform::Error& error, int code) {
            if (*shared)
                (*shared)({}, error.withCode(code));
        });
}

void CTProductViewModel::getTaxDetailForID(qint64 taxID, TaxCompletion completion) const
{
    auto shared = std::make_shared<TaxCompletion>(std::move(completion));
    TaxWebService::sharedInstance().getTaxDetailForID(
        taxID,
        [shared](const std::shared_ptr<TransTax>& tax) {
            if (*shared)
                (*shared)(tax, std::nullopt);
        },
        [shared](const platform::Error& error, int code) {
            if (*shared)
                (*shared)(nullptr, error.withCode(code));
        });
}
