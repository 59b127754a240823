/*
 * Fetches taxes as TransTax objects by three routes: a searchable page, one tax by its ID, and a
 * long single list. The first two send their own request; the third hands over to
 * SelectResourcesService and passes on just its taxes. Results arrive in the success block, which
 * may be empty.
 */
#include "services/tax_web_service.h"

#include "models/trans_tax.h"
#include "services/lookup_resource.h"
#include "services/product_service.h"
#include "services/select_resources_service.h"
#include "utils/constants_page_size.h"
#include "utils/nsdictionary_ext.h"

void TaxWebService::getTaxOnPage(qint64 page, const QString& keyword, TaxesBlock onSuccess,
                                 FailureBlock onFailure) const
{
    const QJsonObject params = LookupResource::pickerQuery(QStringLiteral("tax"), page, keyword, kItemPerPage);
    request(jwtManager(), Method::Get, QStringLiteral("v1/taxes"), params,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // "data" when the answer has it, else "company_taxes".
                const bool hasData = NSDictionaryExt::hasKey(answer, QStringLiteral("data"));
                // Once "data" is found its content is not checked: an empty list there is handed
                // on without a look at "company_taxes".
                const QJsonValue list = answer.value(hasData ? QStringLiteral("data") : QStringLiteral("company_taxes"));
                if (onSuccess)
                    onSuccess(TransTax::initWithArray(list));
            },
            std::move(onFailure));
}

void TaxWebService::getTaxDetailForID(qint64 taxID, TaxBlock onSuccess, FailureBlock onFailure) const
{
    // ProductService supplies path and parameters; the verb is chosen here, so the two have to
    // agree.
    const ProductService endpoint = ProductService::getTaxDetailForID(taxID);
    request(jwtManager(), Method::Get, endpoint.path(), endpoint.body(),
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(TransTax::initWithDictionary(
                        NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("company_tax")).toObject()));
            },
            std::move(onFailure));
}

void TaxWebService::getFullTaxDetailOnSuccess(TaxesBlock onSuccess, FailureBlock onFailure) const
{
    // 100 x 10 = 1000 rows are asked for at once, and no second page follows.
    SelectResourcesService::sharedInstance().getFullTaxDetailResourceOnPage(
        0, QString(""), 100 * kItemPerPage,
        [onSuccess = std::move(onSuccess)](const QList<std::shared_ptr<TransTax>>& taxes, const QJsonValue&) {
            if (onSuccess)
                onSuccess(taxes);
        },
        std::move(onFailure));
}
