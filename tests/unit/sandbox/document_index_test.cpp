// The store's indexes of the stored documents: each document is found under what it names, and
// only while it names it.
#include "document_index.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<qint64>;

// The contact stands here twice, as _person_id and as the id inside person. The two must stay
// alike, which is why the update of document 2 below changes both.
QJsonObject invoice(qint64 id, const QString& number, qint64 person, qint64 product)
{
    return QJsonObject{{"id", id},
                       {"_type", 1},
                       {"transaction_no", number},
                       {"_person_id", person},
                       {"person", QJsonObject{{"id", person}}},
                       {"transaction_lines_attributes", QJsonArray{QJsonObject{{"product", QJsonObject{{"id", product}}}}}}};
}

}  // namespace

TEST(DocumentIndex, EachDocumentIsFoundUnderWhatItNamesAndOnlyWhileItNamesIt)
{
    DemoStore store;
    store.setHomeCompany(11);
    store.keepPacked("documents");
    store.insert("documents", invoice(1, "INV/00001", 201, 5));
    documentindex::keep(store);  // files what was stored before too
    // Goes in after keep(), so finding it shows that a later insert is filed without a second
    // call.
    store.insert("documents", invoice(2, " inv/00002 ", 202, 5));
    // The payment names invoices 1 and 2 through the transaction_id of its records, and it is the
    // one document here with an attachment.
    QJsonObject payment{{"id", 3},
                        {"_type", 2},
                        {"transaction_no", "PMT/1"},
                        {"records", QJsonArray{QJsonObject{{"transaction_id", 1}, {"amount", 10}},
                                               QJsonObject{{"transaction_id", 2}, {"amount", 5}}}},
                        {"attachments", QJsonArray{QJsonObject{{"id", 77}}}}};
    store.insert("documents", payment);
    // Document 4 names others in three ways: the order 9, the quote 8 and the links to 1 and 2.
    // Under 1 the index therefore holds 3, by a record, and 4, by a link.
    QJsonObject fromOrder = invoice(4, "INV/00004", 201, 6);
    fromOrder.insert("_order_id", 9);
    fromOrder.insert("_quote_id", 8);
    fromOrder.insert("_links", QJsonArray{1, 2});
    store.insert("documents", fromOrder);

    struct Case {
        const char* what;
        Ids found;
        Ids expected;
    };
    // The lookups run while this array is built, so they show the index before the edits further
    // down. The lists are compared in order, so the ids must come out ascending.
    const Case cases[] = {
        {"a number, trimmed and without regard to case", documentindex::numbered(store, 1, "INV/00002"), {2}},
        {"a number of another kind", documentindex::numbered(store, 2, "INV/00001"), {}},
        {"what pays or links a document", documentindex::naming(store, 1), {3, 4}},
        {"an order and a quote", documentindex::naming(store, 9), {4}},
        {"", documentindex::naming(store, 8), {4}},
        {"a contact", documentindex::ofContact(store, 201), {1, 4}},
        {"a product", documentindex::withProduct(store, 5), {1, 2}},
        {"an attachment", documentindex::withAttachment(store, 77), {3}},
        {"nothing under 0", documentindex::naming(store, 0), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;

    // Must come before the edits: resetToSeed() at the end brings back this state, in which 3 and
    // 4 still name document 1.
    store.keepAsSeed();
    // An edit files the document under what it names now; a deletion takes it out.
    payment.insert("records", QJsonArray{QJsonObject{{"transaction_id", 2}, {"amount", 5}}});
    payment.insert("attachments", QJsonArray());
    // Same id 3 as before, so this replaces the stored payment. Its old record on 1 and its
    // attachment must leave the index, while its record on 2 stays.
    store.insert("documents", payment);
    store.update("documents", 2, QJsonObject{{"transaction_no", "INV/00020"}, {"_person_id", 203}, {"person", QJsonObject{{"id", 203}}}});
    store.remove("documents", 4);
    EXPECT_EQ(documentindex::naming(store, 1), Ids{});
    EXPECT_EQ(documentindex::naming(store, 2), Ids{3});
    EXPECT_EQ(documentindex::withAttachment(store, 77), Ids{});
    EXPECT_EQ(documentindex::numbered(store, 1, "INV/00002"), Ids{});
    EXPECT_EQ(documentindex::numbered(store, 1, "inv/00020"), Ids{2});
    EXPECT_EQ(documentindex::ofContact(store, 201), Ids{1});
    EXPECT_EQ(documentindex::withProduct(store, 6), Ids{});

    // Another company's books have their own; the seed's come back with it.
    {
        const DemoStore::CompanyScope second(store, 12);
        EXPECT_EQ(documentindex::ofContact(store, 201), Ids{});
        // The copy is of the home company's documents as they stand now: contact 201 has only
        // invoice 1, where the seed would also give 4.
        store.copyFromHome({"documents"});
        EXPECT_EQ(documentindex::ofContact(store, 201), Ids{1});
    }
    store.resetToSeed();
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(documentindex::naming(store, 1), (Ids{3, 4}));
    EXPECT_EQ(documentindex::withAttachment(store, 77), Ids{3});
}

// What a company's sales and purchase documents hold, as its answer's "has_..." switches tell it.
TEST(DocumentIndex, TheUsesOfTheSalesAndPurchaseDocumentsFollowWhatTheyHold)
{
    using documentindex::Use;
    const auto lines = [](double discount) {
        return QJsonArray{QJsonObject{{"product", QJsonObject{{"id", 1}}}, {"discount", discount}}};
    };
    struct Case {
        const char* what;
        QJsonObject document;
        std::vector<Use> uses;
    };
    // The kind decides the side, sales or purchase, and the fields decide the use. Kinds 2 and 4
    // yield no use even with an amount filled in.
    const Case cases[] = {
        {"a plain invoice", {{"_type", 1}, {"transaction_lines_attributes", lines(0)}}, {}},
        {"an invoice with shipping and a deposit", {{"_type", 1}, {"shipping_price", 15000}, {"deposit", 1}},
         {Use::SalesShipping, Use::SalesDeposit}},
        {"a quote with a line discount", {{"_type", 20}, {"transaction_lines_attributes", lines(5)}},
         {Use::SalesLineDiscount}},
        {"a purchase order with a discount", {{"_type", 16}, {"discount_unit", 10}}, {Use::PurchaseDiscount}},
        {"a purchase delivery with shipping", {{"_type", 22}, {"shipping_price", 1}}, {Use::PurchaseShipping}},
        {"a payment's amount is no deposit", {{"_type", 2}, {"deposit", 500}}, {}},
        {"an expense is neither side", {{"_type", 4}, {"discount_unit", 3}}, {}},
    };
    for (const Case& c : cases) {
        // usesOf() gives plain numbers, so the expected uses are cast to match, and their order
        // counts.
        std::vector<qint64> expected;
        for (const Use use : c.uses)
            expected.push_back(qint64(use));
        EXPECT_EQ(documentindex::usesOf(c.document), expected) << c.what;
    }

    // Kept by the store: a use holds while a document has it.
    DemoStore store;
    store.setHomeCompany(11);
    store.keepPacked("documents");
    documentindex::keep(store);
    EXPECT_FALSE(documentindex::anyWith(store, Use::SalesShipping));
    store.insert("documents", QJsonObject{{"id", 1}, {"_type", 1}, {"shipping_price", 15000}});
    EXPECT_TRUE(documentindex::anyWith(store, Use::SalesShipping));
    // A price of 0 counts as no shipping, so the field may stay in the document and the use still
    // ends.
    store.update("documents", 1, QJsonObject{{"shipping_price", 0}});
    EXPECT_FALSE(documentindex::anyWith(store, Use::SalesShipping));
}
