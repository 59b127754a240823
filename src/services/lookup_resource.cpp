/*
 * Holds the addresses of the look-up lists and builds the JSON objects that carry their query
 * parameters. The queries are layered: pagedQuery gives type, page and keyword, pickerQuery adds
 * size and exclude, and the account and product queries add their own members on top. A change to
 * a lower layer therefore reaches every query built on it. The functions keep no state and send
 * nothing; callers pair a path with the matching query themselves.
 */
#include "services/lookup_resource.h"

#include "models/enum_util.h"
#include "utils/nsstring_ext.h"

#include <QStringList>

namespace LookupResource {

QString accountPath()
{
    return QStringLiteral("internal/select2_resources/get_account");
}

QString personPath()
{
    return QStringLiteral("internal/select2_resources/get_person");
}

QString productPath()
{
    return QStringLiteral("internal/select2_resources/get_product");
}

QString termPath()
{
    return QStringLiteral("internal/select2_resources/get_term");
}

QString taggingsPath()
{
    return QStringLiteral("internal/select2_resources/get_taggings");
}

QString taxPath()
{
    return QStringLiteral("internal/select2_resources/get_tax");
}

QString otherPath()
{
    return QStringLiteral("internal/select2_resources/get_other");
}

QString unpaidExpensePath()
{
    return QStringLiteral("internal/select2_resources/get_unpaid_expense");
}

QString fullTaxPath()
{
    return QStringLiteral("v1/taxes/select2_index");
}

QString warehousePath()
{
    return QStringLiteral("v1/warehouses/minified_data");
}

QString paymentMethodPath()
{
    return QStringLiteral("v1/payment_methods");
}

// The identifiers 5, 7, 5 end the path with "5,7,5". An empty list leaves it ending in the slash,
// so callers should have at least one item.
QString stockPath(const QList<qint64>& itemIDs)
{
    QStringList ids;
    ids.reserve(itemIDs.size());
    for (qint64 id : itemIDs)
        ids.append(QString::number(id));
    return QStringLiteral("internal/products/get_product_quantity_per_warehouse/") + ids.join(QLatin1Char(','));
}

QJsonObject stockQuery(const QJsonValue& warehouseID)
{
    // An undefined value has to become null here, because a QJsonObject does not keep a member
    // whose value is undefined and "warehouse_id" would vanish from the query.
    return QJsonObject{{QStringLiteral("warehouse_id"), warehouseID.isUndefined() || warehouseID.isNull()
                                                            ? QJsonValue(QJsonValue::Null)
                                                            : warehouseID}};
}

// The first text of the pair is the "type" and the second the "priority", the order in which
// accountQuery takes them. Kinds can share a type and differ only in priority: 2 and 3 are both
// "ap_and_ar", split into "ar" and "ap".
std::optional<std::pair<QString, QString>> accountSubsetForSelectType(qint64 selectType)
{
    switch (selectType) {
    case 0:
        return std::pair{QStringLiteral("account"), QStringLiteral("all")};
    case 1:
        return std::pair{QStringLiteral("cash"), QStringLiteral("cash-bank")};
    case 2:
        return std::pair{QStringLiteral("ap_and_ar"), QStringLiteral("ar")};
    case 3:
        return std::pair{QStringLiteral("ap_and_ar"), QStringLiteral("ap")};
    case 4:
        return std::pair{QStringLiteral("expense"), QStringLiteral("cogs-expense")};
    case 5:
        return std::pair{QStringLiteral("expense"), QStringLiteral("inventory")};
    case 6:
        return std::pair{QStringLiteral("expense"), QStringLiteral("cogs-product")};
    case 7:
        return std::pair{QStringLiteral("expense"), QStringLiteral("sales")};
    // No pair means that the caller must choose its own fallback; it is not an empty filter.
    default:
        return std::nullopt;
    }
}

// The base of the other look-up queries. Page numbers go out as given, with no check of their
// range.
QJsonObject pagedQuery(const QString& type, qint64 page, const QString& keyword)
{
    return QJsonObject{
        {QStringLiteral("type"), type},
        {QStringLiteral("page"), page},
        {QStringLiteral("q"), NSStringExt::nullToEmptyWithString(keyword)},
    };
}

QJsonObject pickerQuery(const QString& type, qint64 page, const QString& keyword, qint64 size)
{
    QJsonObject query = pagedQuery(type, page, keyword);
    query.insert(QStringLiteral("size"), size);
    // Sent empty, so the member is present although nothing is excluded.
    query.insert(QStringLiteral("exclude"), QStringLiteral(""));
    return query;
}

QJsonObject accountQuery(const QString& type, const QString& priority, qint64 page, const QString& keyword,
                         qint64 size)
{
    // Builds on the picker's query, so an account look-up also carries "size" and the empty
    // "exclude".
    QJsonObject query = pickerQuery(type, page, keyword, size);
    query.insert(QStringLiteral("priority"), priority);
    query.insert(QStringLiteral("category"), QStringLiteral(""));
    return query;
}

QJsonObject accountQueryOfKinds(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                qint64 size)
{
    // Translates both numbers to words first, then hands over to accountQuery. Type comes before
    // priority in both functions; since both are numbers here, swapping them would still compile.
    return accountQuery(NSStringExt::nullToEmptyWithString(EnumUtil::stringForAccountType(accountType)),
                        NSStringExt::nullToEmptyWithString(EnumUtil::stringForAccountPriority(priority)), page,
                        keyword, size);
}

QJsonObject productQuery(const QString& type, qint64 page, const QString& keyword, qint64 size,
                         const QJsonValue& warehouseID)
{
    QJsonObject query = pickerQuery(type, page, keyword, size);
    // The value is passed on unchanged: null is sent as null, while an undefined one leaves the
    // member out, because inserting undefined into a QJsonObject removes the key. stockQuery
    // differs by turning undefined into null.
    query.insert(QStringLiteral("warehouse_id"), warehouseID);
    return query;
}

QJsonObject termQuery(qint64 page, const QString& keyword)
{
    // Uses the plain query, so "size" and "exclude" are not sent.
    return pagedQuery(QStringLiteral("term"), page, keyword);
}

QJsonObject listPageQuery(qint64 page, qint64 pageSize, const std::optional<QString>& key, const QString& sortOrder)
{
    QJsonObject query{{QStringLiteral("page"), page}, {QStringLiteral("page_size"), pageSize}};
    // An absent key and an empty one differ: without a key the member is left out, while an empty
    // key is sent as "". Page 2 with size 25 and no key gives just "page" 2 and "page_size" 25.
    if (key)
        query.insert(QStringLiteral("key"), NSStringExt::nullToEmptyWithString(*key));
    // Here an empty text does mean absent, so no empty sort order is ever sent.
    if (!sortOrder.isEmpty())
        query.insert(QStringLiteral("sort_order"), sortOrder);
    return query;
}

}  // namespace LookupResource
