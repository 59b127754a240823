#pragma once

#include "services/base_web_service.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class Account;
class Product;
class Term;
class TransactionTag;

// The look-ups of the older entry forms, without page counts (one variant hands them on), and
// the stock of a document's products in one warehouse. Signed-in GETs whose parameters travel
// in the query; every method follows the call shape of BaseWebService. A missing list member
// gives an empty list. The keyword is required: "" asks for no filtering.
class ResourceWebService : public BaseWebService, public SharedInstance<ResourceWebService> {
public:
    template <class T>
    using ListBlock = std::function<void(const QList<std::shared_ptr<T>>& list)>;
    template <class T>
    using KeywordListBlock = std::function<void(const QList<std::shared_ptr<T>>& list, const QString& keyword)>;
    using AccountPageBlock = std::function<void(const QList<std::shared_ptr<Account>>& list,
                                                const QJsonValue& totalPages, const QString& keyword)>;

    // "page", "q", "type" = "tag", "size" = 10, "exclude" = ""; "data" read as TransactionTag.
    void getTagOnPage(qint64 page, const QString& keyword, ListBlock<TransactionTag> onSuccess,
                      FailureBlock onFailure) const;
    // "page", "q", "type" = "term", "size" = 10, "exclude" = ""; "data" read as stored terms (each
    // added to or updated in the local store by its identifier).
    void getTermOnPage(qint64 page, const QString& keyword, ListBlock<Term> onSuccess, FailureBlock onFailure) const;
    // "page", "q", "type" = the text of the TransactionCreateType ("" for a value without one),
    // "size" = 10, "warehouse_id" = `warehouseID` (null when undefined or null), "exclude" = "";
    // "data" read as Product.
    void getProductOnPage(qint64 page, qint64 createType, const QString& keyword, const QJsonValue& warehouseID,
                          ListBlock<Product> onSuccess, FailureBlock onFailure) const;
    void getSearchProductOnPage(qint64 page, qint64 createType, const QString& keyword, const QJsonValue& warehouseID,
                                KeywordListBlock<Product> onSuccess, FailureBlock onFailure) const;
    // "page", "q", "type" and "priority" = the texts of the AccountType and AccountPriority ("" for
    // a value without one), "category" = "", "size" = 30, "exclude" = ""; "data" read as Account.
    void getAccountWithType(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                            ListBlock<Account> onSuccess, FailureBlock onFailure) const;
    // As getAccountWithType; also hands on the answer's "total_pages" as sent and the keyword.
    void getSearchAccountWithType(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                  AccountPageBlock onSuccess, FailureBlock onFailure) const;

    // GET "internal/products/get_product_quantity_per_warehouse/<ids>" with "warehouse_id" (null
    // when undefined or null): the products read from the "product" member of each element of
    // "products"; elements without a readable product are skipped.
    void getStockInfoForProducts(const QList<qint64>& itemIDs, const QJsonValue& warehouseID,
                                 ListBlock<Product> onSuccess, FailureBlock onFailure) const;
    // The same for document lines: their `itemID`s in line order.
    template <class Line>
    void getStockInfoForProducts(const QList<std::shared_ptr<Line>>& lines, const QJsonValue& warehouseID,
                                 ListBlock<Product> onSuccess, FailureBlock onFailure) const
    {
        QList<qint64> itemIDs;
        itemIDs.reserve(lines.size());
        for (const auto& line : lines)
            itemIDs.append(line ? qint64(line->itemID) : 0);
        getStockInfoForProducts(itemIDs, warehouseID, std::move(onSuccess), std::move(onFailure));
    }

private:
    friend class SharedInstance<ResourceWebService>;
    ResourceWebService() = default;
};
