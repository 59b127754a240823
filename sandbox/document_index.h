#pragma once

#include "demo_store.h"

#include <QString>

#include <vector>

// The store's indexes of the stored documents (collection "documents"), kept by the store as the
// documents change (DemoStore::keepIndex), so that a rule or a route that looks for the documents
// naming something reads only those. Each answers candidates in id order (none for 0): a reader
// compares them again with what it looks for.
namespace documentindex {

// Files every stored document, from now on, in the indexes below.
void keep(DemoStore& store);

// The documents of `type` whose number is `number`, as a number already taken compares it
// (trimmed, without regard to case).
std::vector<qint64> numbered(const DemoStore& store, qint64 type, const QString& number);
// The documents that name the document `id`: made from it as their order ("_order_id") or quote
// ("_quote_id"), linked to it ("_links"), or paying it (books::paysOf).
std::vector<qint64> naming(const DemoStore& store, qint64 id);
// Whether the links of `document` ("_links") name the document `id`.
bool linksTo(const packed::Value& document, qint64 id);
// The documents of the contact `person` ("_person_id" or "person"'s id).
std::vector<qint64> ofContact(const DemoStore& store, qint64 person);
// The documents with a line of the product `product`.
std::vector<qint64> withProduct(const DemoStore& store, qint64 product);
// The documents holding the attachment `attachment`.
std::vector<qint64> withAttachment(const DemoStore& store, qint64 attachment);
// Whether `document` holds the attachment `attachment` among its "attachments".
bool holdsAttachment(const packed::Value& document, qint64 attachment);

// What the company's sales documents (invoices, orders, quotes, deliveries) or purchase documents
// hold, as its answer tells it ("has_sales_transaction_with_shipping" and the like).
enum class Use : qint64 {
    SalesShipping = 1,
    PurchaseShipping,
    SalesDiscount,
    PurchaseDiscount,
    SalesDeposit,
    PurchaseDeposit,
    SalesLineDiscount,
    PurchaseLineDiscount,
};
// The uses of one stored document.
std::vector<qint64> usesOf(const QJsonObject& document);
// Whether any stored document of this thread's company has the use.
bool anyWith(const DemoStore& store, Use use);

}  // namespace documentindex
