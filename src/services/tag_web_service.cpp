/*
 * Turns two calls, a paged tag search and the creation of a tag or product category, into
 * signed-in requests and their JSON answers into TransactionTag objects. Both methods return
 * nothing themselves: the result arrives in onSuccess, which may be empty, and onFailure is handed
 * to the request as it is.
 */
#include "services/tag_web_service.h"

#include "models/select_type.h"
#include "models/transaction_tag.h"
#include "services/lookup_resource.h"
#include "utils/constants_page_size.h"
#include "utils/nsdictionary_ext.h"

void TagWebService::getTagOnPage(qint64 page, const QString& keyword, TagsBlock onSuccess,
                                 FailureBlock onFailure) const
{
    // Twice the usual page size: 10 x 2 = 20 rows.
    const QJsonObject params = LookupResource::pickerQuery(QStringLiteral("tag"), page, keyword, kItemPerPage * 2);
    request(jwtManager(), Method::Get, QStringLiteral("internal/select2_resources/get_taggings"), params,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(TransactionTag::initWithArray(NSDictionaryExt::valueForKey(answer, QStringLiteral("data"))));
            },
            std::move(onFailure));
}

void TagWebService::createTagWithTag(const TransactionTag& tag, qint64 type, TagBlock onSuccess,
                                     FailureBlock onFailure) const
{
    const bool isCategory = type == SelectTypeCategory;
    // One key both wraps the posted tag and finds the stored one in the answer, so the handler
    // takes a copy of it.
    const QString key = isCategory ? QStringLiteral("product_category") : QStringLiteral("tag");
    const QString path = isCategory ? QStringLiteral("v1/product_categories") : QStringLiteral("v1/tags");
    request(jwtManager(), Method::Post, path, QJsonObject{{key, tag.toDictionary()}},
            [key, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(TransactionTag::initWithDictionary(
                        NSDictionaryExt::dictionaryValueForKey(answer, key).toObject()));
            },
            std::move(onFailure));
}
