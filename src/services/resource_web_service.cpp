/*
 * Fetches tags, terms, products and accounts one page at a time, and stock figures for given
 * products, by GET through jwtManager. LookupResource supplies the paths and query keys, the
 * helpers at the top add page sizes and fixed arguments, and the callbacks turn the answer's rows
 * into model objects. The plain product and account methods wrap their search versions and drop
 * the extra values, so each of those requests is built in one place. Only the product list treats
 * unreadable rows as a failure; the other methods pass on what the model's reader returns.
 */
#include "services/resource_web_service.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/product.h"
#include "models/term.h"
#include "models/transaction_tag.h"
#include "services/error_util.h"
#include "services/lookup_resource.h"
#include "utils/constants_page_size.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

namespace {

// Accounts have a page size of their own; the tag, term and product lists use kItemPerPage. Code
// that compares a row count with a full page has to use the matching size.
constexpr qint64 kAccountPageSize = 30;

// The paged lists share this key. The stock answer keeps its rows under "products" and does not
// come through here.
QJsonValue dataOf(const QJsonObject& answer)
{
    return NSDictionaryExt::arrayValueForKey(answer, QStringLiteral("data"));
}

// Qt removes a key from a JSON object when an undefined value is inserted, so undefined is turned
// into an explicit null and both ways of giving no warehouse look the same to the query.
QJsonValue warehouseValue(const QJsonValue& warehouseID)
{
    return warehouseID.isUndefined() || warehouseID.isNull() ? QJsonValue(QJsonValue::Null) : warehouseID;
}

// The create type is sent as EnumUtil's text for it, not as its number.
QJsonObject productQuery(qint64 page, qint64 createType, const QString& keyword, const QJsonValue& warehouseID)
{
    return LookupResource::productQuery(
        NSStringExt::nullToEmptyWithString(EnumUtil::stringForTransactionCreateType(createType)), page, keyword,
        kItemPerPage, warehouseValue(warehouseID));
}

QJsonObject accountQuery(qint64 accountType, qint64 priority, qint64 page, const QString& keyword)
{
    return LookupResource::accountQueryOfKinds(accountType, priority, page, keyword, kAccountPageSize);
}

}  // namespace

void ResourceWebService::getTagOnPage(qint64 page, const QString& keyword, ListBlock<TransactionTag> onSuccess,
                                      FailureBlock onFailure) const
{
    // The word "tag" tells the shared picker query which list is wanted; getTermOnPage uses the
    // same builder with "term".
    const QJsonObject query = LookupResource::pickerQuery(QStringLiteral("tag"), page, keyword, kItemPerPage);
    request(jwtManager(), Method::Get, LookupResource::taggingsPath(), query,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(TransactionTag::initWithArray(dataOf(answer)));
            },
            std::move(onFailure));
}

void ResourceWebService::getTermOnPage(qint64 page, const QString& keyword, ListBlock<Term> onSuccess,
                                       FailureBlock onFailure) const
{
    const QJsonObject query = LookupResource::pickerQuery(QStringLiteral("term"), page, keyword, kItemPerPage);
    request(jwtManager(), Method::Get, LookupResource::termPath(), query,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // Term's reader takes a JSON array, and toArray() gives an empty one for a value
                // of another kind, so such an answer reads as no rows instead of failing.
                const QList<std::shared_ptr<Term>> terms = Term::initWithArray(dataOf(answer).toArray());
                if (onSuccess)
                    onSuccess(terms);
            },
            std::move(onFailure));
}

void ResourceWebService::getProductOnPage(qint64 page, qint64 createType, const QString& keyword,
                                          const QJsonValue& warehouseID, ListBlock<Product> onSuccess,
                                          FailureBlock onFailure) const
{
    // Runs the search request and leaves out the keyword it hands back. Unreadable rows therefore
    // reach this method's onFailure as well.
    getSearchProductOnPage(
        page, createType, keyword, warehouseID,
        [onSuccess = std::move(onSuccess)](const QList<std::shared_ptr<Product>>& list, const QString&) {
            if (onSuccess)
                onSuccess(list);
        },
        std::move(onFailure));
}

void ResourceWebService::getSearchProductOnPage(qint64 page, qint64 createType, const QString& keyword,
                                                const QJsonValue& warehouseID, KeywordListBlock<Product> onSuccess,
                                                FailureBlock onFailure) const
{
    // The keyword is captured and returned with the rows so that the caller can match an answer to
    // its search: the rows for "ab" may arrive after those for "abc". onFailure is copied because
    // both the callback and request() use it.
    request(jwtManager(), Method::Get, LookupResource::productPath(),
            productQuery(page, createType, keyword, warehouseID),
            [keyword, onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                const auto products = Product::initReadableWithArray(dataOf(answer));
                // A readable but empty list is still a success; only rows that cannot be read end
                // here, with 200 because the request itself went through.
                if (!products) {
                    if (onFailure)
                        onFailure(ErrorUtil::invalidFormatError(), 200);
                    return;
                }
                if (onSuccess)
                    onSuccess(*products, keyword);
            },
            onFailure);
}

void ResourceWebService::getAccountWithType(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                            ListBlock<Account> onSuccess, FailureBlock onFailure) const
{
    // Drops both the page total and the keyword, so a caller that needs to know how many pages
    // there are must use the search version.
    getSearchAccountWithType(
        accountType, priority, page, keyword,
        [onSuccess = std::move(onSuccess)](const QList<std::shared_ptr<Account>>& list, const QJsonValue&,
                                           const QString&) {
            if (onSuccess)
                onSuccess(list);
        },
        std::move(onFailure));
}

void ResourceWebService::getSearchAccountWithType(qint64 accountType, qint64 priority, qint64 page,
                                                  const QString& keyword, AccountPageBlock onSuccess,
                                                  FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, LookupResource::accountPath(), accountQuery(accountType, priority, page, keyword),
            [keyword, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // "total_pages" is passed on as a raw JSON value without conversion, so the caller
                // decides how to read a number, a text or a missing value.
                if (onSuccess)
                    onSuccess(Account::initWithArray(dataOf(answer)), NSDictionaryExt::valueForKey(answer, QStringLiteral("total_pages")),
                              keyword);
            },
            std::move(onFailure));
}

void ResourceWebService::getStockInfoForProducts(const QList<qint64>& itemIDs, const QJsonValue& warehouseID,
                                                 ListBlock<Product> onSuccess, FailureBlock onFailure) const
{
    // The product ids go into the path and the warehouse into the query. The warehouse value is
    // handed over as it came, without the step through warehouseValue that the product list uses.
    request(jwtManager(), Method::Get, LookupResource::stockPath(itemIDs), LookupResource::stockQuery(warehouseID),
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // The reader is also given the key "product", which the paged product list does
                // not pass.
                if (onSuccess)
                    onSuccess(Product::initWithArray(NSDictionaryExt::arrayValueForKey(answer, QStringLiteral("products")),
                                                     QStringLiteral("product")));
            },
            std::move(onFailure));
}
