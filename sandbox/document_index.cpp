/*
 * Registers six indexes over the stored documents and answers lookups from them. keep hands the
 * store one function per index, which turns a document into the ids it is filed under; the lookup
 * functions ask the store for one such id. Building and asking must form keys alike, so both sides
 * share the index names and, for numbers, numberKey. A lookup yields candidates, and linksTo and
 * holdsAttachment are exact checks on one document for links and attachments.
 */
#include "document_index.h"

#include "books.h"

#include <QJsonArray>

#include <algorithm>

namespace documentindex {

namespace {

const QString kDocuments = QStringLiteral("documents");
const QString kNumbers = QStringLiteral("numbers");
const QString kNaming = QStringLiteral("naming");
const QString kContacts = QStringLiteral("contacts");
const QString kProducts = QStringLiteral("products");
const QString kAttachments = QStringLiteral("attachments");
const QString kUses = QStringLiteral("uses");

// Hashes the trimmed, case-folded number with the type as seed, so " inv-7 " and "INV-7" of one
// type get the same key. Different numbers can share a hash, which is why a match is only a
// candidate.
qint64 numberKey(qint64 type, const QString& number)
{
    const qint64 key = qint64(qHash(number.trimmed().toCaseFolded(), size_t(type)));
    // Key 0 finds nothing in an index, so a hash that falls on 0 moves to 1 and its document can
    // still be found.
    return key == 0 ? 1 : key;
}

// Each element of `list` as an id (`read` makes one of an element).
template <class Read>
std::vector<qint64> idsIn(const QJsonArray& list, Read read)
{
    std::vector<qint64> ids;
    for (const QJsonValue& element : list)
        ids.push_back(read(element));
    return ids;
}

}  // namespace

// The functions given here must depend on the document alone: the same content has to give the
// same ids whenever the store files it.
void keep(DemoStore& store)
{
    store.keepIndex(kDocuments, kNumbers, [](const QJsonObject& document) {
        return std::vector<qint64>{numberKey(document.value("_type").toInteger(), document.value("transaction_no").toString())};
    });
    store.keepIndex(kDocuments, kNaming, [](const QJsonObject& document) {
        // Links, order, quote and paid documents share one list, so a single lookup finds a
        // reference of whichever kind. An absent order or quote reads as 0, an id that lookups
        // find nothing for.
        std::vector<qint64> named = idsIn(document.value("_links").toArray(), [](const QJsonValue& link) { return link.toInteger(); });
        named.push_back(document.value("_order_id").toInteger());
        named.push_back(document.value("_quote_id").toInteger());
        // Only the id of the paid document matters here; the amount is ignored.
        for (const auto& [paid, amount] : books::paysOf(document))
            named.push_back(paid);
        return named;
    });
    store.keepIndex(kDocuments, kContacts, [](const QJsonObject& document) {
        // Both places that can name the contact are filed, so a document carrying just one of them
        // is still found.
        return std::vector<qint64>{document.value("_person_id").toInteger(), document["person"]["id"].toInteger()};
    });
    store.keepIndex(kDocuments, kProducts, [](const QJsonObject& document) {
        // Gives one id per line, so two lines of the same product give that id twice.
        return idsIn(document.value("transaction_lines_attributes").toArray(),
                     [](const QJsonValue& line) { return line["product"]["id"].toInteger(); });
    });
    store.keepIndex(kDocuments, kAttachments, [](const QJsonObject& document) {
        return idsIn(document.value("attachments").toArray(),
                     [](const QJsonValue& attachment) { return attachment["id"].toInteger(); });
    });
    store.keepIndex(kDocuments, kUses, &usesOf);
}

std::vector<qint64> usesOf(const QJsonObject& document)
{
    const qint64 type = document.value("_type").toInteger();
    const bool sale = type == books::kSalesInvoice || type == books::kSalesOrder || type == books::kSalesQuote ||
                      type == books::kSalesDelivery;
    const bool purchase = type == books::kPurchaseInvoice || type == books::kPurchaseOrder ||
                          type == books::kPurchaseQuote || type == books::kPurchaseDelivery;
    // Other types, payments for example, have no uses even when they carry a deposit or discount
    // field.
    if (!sale && !purchase)
        return {};
    const auto lineDiscount = [&document] {
        const QJsonArray lines = document.value("transaction_lines_attributes").toArray();
        return std::any_of(lines.begin(), lines.end(), [](const QJsonValue& line) { return line["discount"].toDouble() > 0; });
    };
    // Picks the sales or purchase twin of a use; sale alone decides, since one of the two sides is
    // certain by now.
    const auto of = [sale](Use salesUse, Use purchaseUse) { return qint64(sale ? salesUse : purchaseUse); };
    std::vector<qint64> uses;
    if (document.value("shipping_price").toDouble() > 0)
        uses.push_back(of(Use::SalesShipping, Use::PurchaseShipping));
    if (document.value("discount_unit").toDouble() > 0)
        uses.push_back(of(Use::SalesDiscount, Use::PurchaseDiscount));
    if (document.value("deposit").toDouble() > 0)
        uses.push_back(of(Use::SalesDeposit, Use::PurchaseDeposit));
    if (lineDiscount())
        uses.push_back(of(Use::SalesLineDiscount, Use::PurchaseLineDiscount));
    return uses;
}

bool anyWith(const DemoStore& store, Use use)
{
    // One document filed under the use is enough, so no document has to be opened.
    return !store.indexed(kDocuments, kUses, qint64(use)).empty();
}

std::vector<qint64> numbered(const DemoStore& store, qint64 type, const QString& number)
{
    return store.indexed(kDocuments, kNumbers, numberKey(type, number));
}

std::vector<qint64> naming(const DemoStore& store, qint64 id)
{
    return store.indexed(kDocuments, kNaming, id);
}

bool linksTo(const packed::Value& document, qint64 id)
{
    const packed::Value links = document["_links"].toArray();
    // The fallback of -1 keeps a link that is no integer from matching an id of 0.
    return std::any_of(links.begin(), links.end(), [id](const packed::Value& link) { return link.toInteger(-1) == id; });
}

std::vector<qint64> ofContact(const DemoStore& store, qint64 person)
{
    return store.indexed(kDocuments, kContacts, person);
}

std::vector<qint64> withProduct(const DemoStore& store, qint64 product)
{
    return store.indexed(kDocuments, kProducts, product);
}

std::vector<qint64> withAttachment(const DemoStore& store, qint64 attachment)
{
    return store.indexed(kDocuments, kAttachments, attachment);
}

bool holdsAttachment(const packed::Value& document, qint64 attachment)
{
    const packed::Value attachments = document["attachments"].toArray();
    return std::any_of(attachments.begin(), attachments.end(),
                       [attachment](const packed::Value& held) { return held["id"].toInteger(-1) == attachment; });
}

}  // namespace documentindex
