#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The look-up lists behind the pickers and the default-value loads of the entry forms, shared
// by both request layers: their paths and the parts of their queries that several senders
// share. Every look-up is a signed-in GET whose parameters travel in the query; the answer is
// an object holding the kind's list and "total_pages".
namespace LookupResource {

// Under "internal/select2_resources/": one path word per kind; answers "data".
QString accountPath();        // "type", "priority", "category", "page", "q", "size"[, "exclude"]
QString personPath();         // exactly "type", "page", "q"
QString productPath();        // "page", "q", "type", "size", "warehouse_id", "exclude"
QString termPath();           // "page", "q", "type" = "term"[, "size", "exclude"]
QString taggingsPath();       // "type" = "tag" or "product_categories", "page", "q", "size", "exclude"
QString taxPath();            // "type" = "tax", "page", "q"
QString otherPath();          // "type" = "unit", "page", "q"
QString unpaidExpensePath();  // "page", "q"[, "person_id", "expense_id"]
// Related lists with their own answer members.
QString fullTaxPath();        // "company_taxes"; "page", "key", "type" = "tax", "size", "exclude"
QString warehousePath();      // "warehouses"; "page", "page_size", "key", "sort_order", "sort_key"
QString paymentMethodPath();  // "payment_methods"; "key" only
// The stock of products in one warehouse: the item identifiers in the given order, in decimal,
// joined by "," (a repeated identifier is written again); answers "products".
QString stockPath(const QList<qint64>& itemIDs);
// Its query: "warehouse_id" = the warehouse's identifier, null for none (absent counts as none).
QJsonObject stockQuery(const QJsonValue& warehouseID);

// "type" and "priority" of the account kinds of a picker (SelectType 0 to 7); none for any
// other kind, for which each layer has its own fallback.
std::optional<std::pair<QString, QString>> accountSubsetForSelectType(qint64 selectType);

// The query shapes of the look-ups, written once for every sender. An absent keyword is sent as "".
// A plain look-up of one kind: "type", "page", "q" = the keyword.
QJsonObject pagedQuery(const QString& type, qint64 page, const QString& keyword);
// The same as a picker pages it: with "size" and "exclude" = "".
QJsonObject pickerQuery(const QString& type, qint64 page, const QString& keyword, qint64 size);
// An account picker's query: `pickerQuery` with "priority" and "category" = "".
QJsonObject accountQuery(const QString& type, const QString& priority, qint64 page, const QString& keyword,
                         qint64 size);
// The same for an AccountType and an AccountPriority, by their service words ("" for a value
// without one).
QJsonObject accountQueryOfKinds(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                qint64 size);
// A product picker's query: `pickerQuery` with "warehouse_id".
QJsonObject productQuery(const QString& type, qint64 page, const QString& keyword, qint64 size,
                         const QJsonValue& warehouseID);
// The plain term look-up: "page", "q" = the keyword, "type" = "term".
QJsonObject termQuery(qint64 page, const QString& keyword);

// A page of a v1 list: "page" and "page_size"; with a keyword, "key" (a null one as ""); with an
// order, "sort_order".
QJsonObject listPageQuery(qint64 page, qint64 pageSize, const std::optional<QString>& key = std::nullopt,
                          const QString& sortOrder = QString());

}  // namespace LookupResource
