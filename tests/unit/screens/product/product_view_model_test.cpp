// Reading the product answers: the wrong shape is an error, a missing product is neither product
// nor error, and mistyped members inside a product are no error. The warehouse answers: a missing
// list is no list and no error, and the detail refills the very warehouse it was given.
#include "models/account.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "models/trans_tax.h"
#include "models/warehouse.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_view_model.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs the view model's JSON readers, and the grouping of a product list by initial, on literal
// answers with no server involved. Most tests walk a table in which a row pairs an answer with the
// records and the error expected from it, and they count completion calls to show that a reader
// reports once, before it returns. The readers for a warehouse's detail and a product's documents
// take an existing object and hand back that same object, or null when the answer lacks what they
// need. Each reader has its own rule for a missing key, so one table's expectations do not carry
// over to another.
QJsonValue json(const char* text)
{
    // Only an array or an object forms a document here. Anything unparsable ends up as an empty
    // object, so the null and bare text cases are written as QJsonValue.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

TEST(ProductViewModel, ReadsTheProductOrTellsTheShapeWasWrong)
{
    // The rows fall into three groups. An answer that is no object is the format error, an object
    // without a product object gives neither product nor error, and a product object gives a
    // product even when it is empty or its members have the wrong types.
    const struct {
        QJsonValue answer;
        bool product;
        bool formatError;
    } cases[] = {
        {json("[1]"), false, true},
        {QJsonValue(), false, true},
        {QJsonValue(QStringLiteral("ok")), false, true},
        {json("{}"), false, false},
        {json(R"({"product": null})"), false, false},
        {json(R"({"product": [1]})"), false, false},
        {json(R"({"product": {}})"), true, false},
        {json(R"({"product": {"id": "7", "name": 3, "sell_account": "x"}})"), true, false},
    };
    for (const auto& c : cases) {
        // A JSON document cannot hold a bare null or text, so the answer is wrapped in an array
        // for the failure message: a null answer prints as [null].
        const QString shown = QString::fromUtf8(QJsonDocument(QJsonArray{c.answer}).toJson(QJsonDocument::Compact));
        int calls = 0;
        // Capturing by reference works because the completion runs during this call, which the
        // count after it confirms.
        ProductViewModel::readProduct(c.answer, [&](const std::shared_ptr<Product>& product,
                                                    const ProductViewModel::Error& error) {
            ++calls;
            EXPECT_EQ(bool(product), c.product) << shown.toStdString();
            EXPECT_EQ(error.has_value(), c.formatError) << shown.toStdString();
            if (error) {
                EXPECT_EQ(error->code, 200);
                EXPECT_EQ(error->message, "Invalid Response Format");
            }
        });
        // Without this check a reader that never called back would pass, because the expectations
        // above sit inside the completion.
        EXPECT_EQ(calls, 1) << shown.toStdString();
    }
}

TEST(ProductViewModel, ReadsTheWarehouseListOrTellsTheShapeWasWrong)
{
    // No list and an empty list are different results: {} gives no list, while an empty
    // "warehouses" array gives a list of size 0. The row with a text id and a numeric name is
    // still counted, so that case expects 2.
    const struct {
        QJsonValue answer;
        std::optional<int> count;  // none: no list
        bool formatError;
    } cases[] = {
        {json("[1]"), std::nullopt, true},
        {QJsonValue(), std::nullopt, true},
        {json("{}"), std::nullopt, false},
        {json(R"({"warehouses": {"id": 1}})"), std::nullopt, false},
        {json(R"({"warehouses": []})"), 0, false},
        {json(R"({"warehouses": [{"id": 1, "name": "A"}, {"id": "2", "name": 5}]})"), 2, false},
    };
    for (const auto& c : cases) {
        const QString shown = QString::fromUtf8(QJsonDocument(QJsonArray{c.answer}).toJson(QJsonDocument::Compact));
        int calls = 0;
        ProductViewModel::readWarehouses(c.answer, [&](const std::optional<QList<std::shared_ptr<Warehouse>>>& list,
                                                       const ProductViewModel::Error& error) {
            ++calls;
            EXPECT_EQ(list.has_value(), c.count.has_value()) << shown.toStdString();
            // Reads the list only when both sides have one. A mismatch in presence has already
            // been reported by the line above, and going on would dereference an empty optional.
            if (list && c.count)
                EXPECT_EQ(list->size(), *c.count) << shown.toStdString();
            EXPECT_EQ(error.has_value(), c.formatError) << shown.toStdString();
            if (error)
                EXPECT_EQ(error->message, "Invalid Response Format");
        });
        EXPECT_EQ(calls, 1) << shown.toStdString();
    }
}

TEST(ProductViewModel, TheWarehouseDetailRefillsTheGivenWarehouse)
{
    // Starts with values that differ from the answer's, so the checks below can see the refill.
    const auto given = Warehouse::initWithDictionary(QJsonObject{{"id", 9}, {"name", "Old"}, {"code", "C"}});
    std::shared_ptr<Warehouse> answered;
    ProductViewModel::readWarehouseDetail(
        json(R"({"warehouse": {"name": "New", "code": "", "address": "Jl. 1", "description": "D"}})"), given,
        [&](const std::shared_ptr<Warehouse>& warehouse, const ProductViewModel::Error& error) {
            EXPECT_FALSE(error);
            answered = warehouse;
        });
    // The same address is required, so anything already holding this warehouse sees the new
    // values.
    EXPECT_EQ(answered.get(), given.get());
    EXPECT_EQ(given->name, "New");
    EXPECT_EQ(given->address, "Jl. 1");
    EXPECT_EQ(given->desc, "D");

    const struct {
        // Every row here expects the error. This reader is stricter than readProduct, for which a
        // null or list in place of the object is no error.
        QJsonValue answer;
        bool formatError;
    } without[] = {{json("{}"), true}, {json(R"({"warehouse": [1]})"), true}, {json(R"({"warehouse": null})"), true},
                   {json("[]"), true}};
    // The warehouse is carried over from the refill above, so "New" is the value that must survive
    // each of these answers.
    for (const auto& c : without) {
        int calls = 0;
        ProductViewModel::readWarehouseDetail(c.answer, given,
                                              [&](const std::shared_ptr<Warehouse>& warehouse,
                                                  const ProductViewModel::Error& error) {
                                                  ++calls;
                                                  EXPECT_EQ(warehouse, nullptr);
                                                  EXPECT_EQ(error.has_value(), c.formatError);
                                              });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(given->name, "New") << "an answer without its object is a failure and changes nothing";
    }
}

TEST(ProductViewModel, ReadsAProductPageOrTellsTheShapeWasWrong)
{
    // Three outcomes without products are kept apart: a missing or mistyped list is no list and no
    // error, an empty list is a page of 0, and a list whose rows are all left out is the format
    // error. In the mixed page "Kopi" is kept, the second row fails on its numeric name and the
    // third on its id of 0, which leaves 1.
    const struct {
        QJsonValue answer;
        std::optional<int> count;
        bool formatError;
    } cases[] = {
        {json("[1]"), std::nullopt, true},
        {QJsonValue(), std::nullopt, true},
        {json("{}"), std::nullopt, false},
        {json(R"({"products": {"id": 1}})"), std::nullopt, false},
        {json(R"({"products": []})"), 0, false},
        // A row without an identifier above 0 or without its name as text is left out; a page of
        // nothing else is the format error.
        {json(R"({"products": [{"id": 1, "name": "Kopi"}, {"id": "2", "name": 5}, {"id": 0, "name": "Nol"}]})"), 1, false},
        {json(R"({"products": [{"id": "x", "name": 5}]})"), std::nullopt, true},
        {json(R"({"products": [{"id": null, "name": null}, {}]})"), std::nullopt, true},
    };
    for (const auto& c : cases) {
        const QString shown = QString::fromUtf8(QJsonDocument(QJsonArray{c.answer}).toJson(QJsonDocument::Compact));
        int calls = 0;
        ProductViewModel::readProducts(c.answer, [&](const std::optional<QList<std::shared_ptr<Product>>>& products,
                                                     const ProductViewModel::Error& error) {
            ++calls;
            // Both sides are optionals, so an absent list matches only an absent count and never a
            // count of 0.
            EXPECT_EQ(products ? std::optional<int>(int(products->size())) : std::nullopt, c.count) << shown.toStdString();
            EXPECT_EQ(error.has_value(), c.formatError) << shown.toStdString();
            if (error)
                EXPECT_EQ(error->code, 200);
        });
        EXPECT_EQ(calls, 1) << shown.toStdString();
    }
}

// Sections by the first user-perceived character of the upper-cased name, in the order the
// service sent the products; cases meet in one section.
TEST(ProductListGrouping, SectionsFollowTheServicesOrderByUpperCasedInitial)
{
    // Only the name is set, since the sections are expected to depend on nothing else.
    const auto named = [](const QString& name) {
        auto product = std::make_shared<Product>();
        product->name = name;
        return product;
    };
    // Nine names cover the edge cases: mixed case, a digit, an accent written as a separate mark,
    // the same accent as one character, a letter whose upper case is longer, and a null name.
    const QStringList names{"Zebra", "apple", "Avocado", "1 Cable", "zinc", QStringLiteral("e\u0301clair"),
                            QStringLiteral("\u00c9tui"), QStringLiteral("stra\u00dfe"), QString()};
    QList<std::shared_ptr<Product>> products;
    for (const QString& name : names)
        products << named(name);
    QStringList initials;
    QList<QList<std::shared_ptr<Product>>> groups;
    // Fills two parallel lists, in which the products of initials[i] are in groups[i].
    ProductListController::groupByInitial(products, &initials, &groups);
    // "Zebra" comes first, so Z leads and "zinc" joins it later, though five names stand between
    // them. The two accented E sections look alike but hold different characters, so they stay
    // apart. "straße" goes under S, and the null name gets a section with an empty title.
    EXPECT_EQ(initials, (QStringList{"Z", "A", "1", QStringLiteral("E\u0301"), QStringLiteral("\u00c9"), "S", ""}));
    // The lines below index the groups, so a wrong size has to stop the test here.
    ASSERT_EQ(groups.size(), initials.size());
    EXPECT_EQ(groups[0].size(), 2);
    // Within a section the products keep the order they came in, so "zinc" follows "Zebra".
    EXPECT_EQ(groups[0][1]->name, "zinc");
    EXPECT_EQ(groups[1][0]->name, "apple");
    EXPECT_EQ(groups[3].size(), 1);  // a combining accent stays with its letter
}

// One answer, read by the three look-ups: each has its own rule for a missing or mistyped key.
// -1 rows: the reading failed with the format error; otherwise the rows read and no error.
TEST(ProductViewModel, TheLookUpsReadTheSameAnswerByTheirOwnRules)
{
    // The same answer can succeed for one reader and fail for another. For {} the product reader
    // gives 0 rows without an error, the account reader gives the format error, and the tax reader
    // gives a record. Only an answer that is no object fails all three.
    const struct {
        QJsonValue answer;
        // Entries that are no objects are skipped, so [1, 2] gives 0 rows without an error. Object
        // rows that are all refused give the format error instead, as with the two rows that lack
        // a name as text.
        int productRows;
        // Here "data" must be a list, and a list holding nothing but non-objects is an error too,
        // while an empty list is a valid page of 0 rows.
        int accountRows;
        // Only a whole JSON number counts: 2.5 and the text "4" both read as 0, as does a missing
        // key. Without a list under "data" the total is not reported, so {"total_pages": 4} also
        // expects 0.
        int pages;  // of the readings without an error
        bool tax;   // the tax reading gives a record
    } cases[] = {
        {json(R"({"data": [{"id": 1, "name": "A"}, {"id": 2, "name": "B"}], "total_pages": 3})"), 2, 2, 3, true},
        {json(R"({"data": [{"id": 1, "name": "A"}, 5, {"id": 2, "name": "B"}]})"), 2, 2, 0, true},
        // Products need their name as text; accounts read without one.
        {json(R"({"data": [{"id": 1}, {"id": 2, "name": 5}]})"), -1, 2, 0, true},
        {json(R"({"data": [], "total_pages": 2.5})"), 0, 0, 0, true},
        {json(R"({"data": [], "total_pages": "4"})"), 0, 0, 0, true},
        {json(R"({"total_pages": 4})"), 0, -1, 0, true},
        {json(R"({"data": {"id": 1}})"), 0, -1, 0, true},
        {json(R"({"data": [1, 2]})"), 0, -1, 0, true},
        {json("{}"), 0, -1, 0, true},
        {json(R"([{"id": 1}])"), -1, -1, 0, false},
        {QJsonValue(), -1, -1, 0, false},
        {QJsonValue(QStringLiteral("data")), -1, -1, 0, false},
    };
    for (const auto& c : cases) {
        const std::string shown =
            QJsonDocument(QJsonArray{c.answer}).toJson(QJsonDocument::Compact).toStdString();
        // One counter serves all three readers, so the 3 expected at the end stands for one call
        // from each.
        int calls = 0;
        ProductViewModel::readSearchProductPage(c.answer, [&](const QList<std::shared_ptr<Product>>& products,
                                                              int pages, const ProductViewModel::Error& error) {
            ++calls;
            EXPECT_EQ(error.has_value(), c.productRows < 0) << shown;
            // The marker -1 becomes 0 here, because a failed reading must still hand over an empty
            // list.
            EXPECT_EQ(int(products.size()), std::max(c.productRows, 0)) << shown;
            // A failed reading reports 0 pages, whatever the answer says.
            EXPECT_EQ(pages, c.productRows < 0 ? 0 : c.pages) << shown;
            if (error)
                EXPECT_EQ(error->code, 200);
        });
        ProductViewModel::readAccountPage(c.answer, [&](const QList<std::shared_ptr<Account>>& accounts, int pages,
                                                        const ProductViewModel::Error& error) {
            ++calls;
            EXPECT_EQ(error.has_value(), c.accountRows < 0) << shown;
            EXPECT_EQ(int(accounts.size()), std::max(c.accountRows, 0)) << shown;
            EXPECT_EQ(pages, c.accountRows < 0 ? 0 : c.pages) << shown;
            if (error) {
                EXPECT_EQ(error->code, 200);
                EXPECT_EQ(error->message, "Invalid Response Format");
            }
        });
        ProductViewModel::readTax(c.answer, [&](const std::shared_ptr<TransTax>& tax, const ProductViewModel::Error& error) {
            ++calls;
            // Any object gives a tax record, even one with no tax in it.
            EXPECT_EQ(bool(tax), c.tax) << shown;
            // Record and error exclude each other: exactly one of them is present for each answer.
            EXPECT_EQ(error.has_value(), !c.tax) << shown;
        });
        EXPECT_EQ(calls, 3) << shown;
    }
}

TEST(ProductViewModel, TheTaxIsTheAnswersCompanyTaxOrATaxOfEmptyValues)
{
    std::shared_ptr<TransTax> read;
    ProductViewModel::readTax(json(R"({"company_tax": {"id": 4, "name": "VAT", "rate": 11}})"),
                              [&](const std::shared_ptr<TransTax>& tax, const ProductViewModel::Error&) { read = tax; });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ID, 4);
    EXPECT_EQ(read->name, "VAT");
    // These are objects whose company tax is missing, a list or a text. The reader still gives a
    // record, with ID 0 and an empty name, so a caller cannot take a non-null result as proof that
    // the company has a tax.
    for (const char* without : {"{}", R"({"company_tax": [1]})", R"({"company_tax": "VAT"})"}) {
        // Cleared first, so that the record of the previous answer cannot satisfy the assertion
        // when the completion does not run.
        read.reset();
        ProductViewModel::readTax(json(without),
                                  [&](const std::shared_ptr<TransTax>& tax, const ProductViewModel::Error&) { read = tax; });
        ASSERT_TRUE(read) << without;
        EXPECT_EQ(read->ID, 0) << without;
        EXPECT_TRUE(read->name.isEmpty()) << without;
    }
}

// The documents refill the very product they were asked for; an answer without the product's
// list leaves its documents as they were.
TEST(ProductViewModel, TheDocumentsRefillTheGivenProduct)
{
    // Starts with no documents, so the two counted below can only come from the answer.
    auto given = std::make_shared<Product>();
    given->ID = 3;
    given->name = QStringLiteral("Kopi");
    std::shared_ptr<Product> answered;
    // Both rows become documents in the order they were sent, and the quantity "-2" keeps its sign
    // as text.
    ProductViewModel::readProductTransactions(
        json(R"({"product": {"id": 3, "transactions": [
            {"id": 11, "transaction_type_id": "1", "transaction_no": "123", "quantity": "-2"},
            {"id": 12, "transaction_type_id": "13", "transaction_no": "CM-1", "quantity": "5"}]}})"),
        given, [&](const std::shared_ptr<Product>& product, const ProductViewModel::Error& error) {
            EXPECT_FALSE(error);
            answered = product;
        });
    // The check stops the test on a different or missing product, since the rest relies on this
    // one having been refilled.
    ASSERT_EQ(answered.get(), given.get());
    ASSERT_EQ(given->transactions.size(), 2);
    EXPECT_EQ(given->transactions[0]->quantity, "-2");
    // The answer's product has no name, and the reader must not blank the one already there.
    EXPECT_EQ(given->name, "Kopi");

    // Only the answer that is no object is an error. A product that is missing or a list, and
    // documents that are missing or not a list, give neither product nor error, and a list at the
    // top level outside "product" is not picked up.
    const struct {
        QJsonValue answer;
        bool formatError;
    } without[] = {
        {json("{}"), false},
        {json(R"({"product": {"id": 3}})"), false},
        {json(R"({"product": {"transactions": {"id": 1}}})"), false},
        {json(R"({"product": [1]})"), false},
        {json(R"({"transactions": []})"), false},
        {json("[]"), true},
    };
    // These answers go to the product refilled above, so this loop has to come after that reading.
    for (const auto& c : without) {
        const std::string shown = QJsonDocument(QJsonArray{c.answer}).toJson(QJsonDocument::Compact).toStdString();
        int calls = 0;
        ProductViewModel::readProductTransactions(c.answer, given,
                                                  [&](const std::shared_ptr<Product>& product,
                                                      const ProductViewModel::Error& error) {
                                                      ++calls;
                                                      EXPECT_EQ(product, nullptr) << shown;
                                                      EXPECT_EQ(error.has_value(), c.formatError) << shown;
                                                  });
        EXPECT_EQ(calls, 1) << shown;
        // The two documents from the first reading must still be there, which shows that an answer
        // without a list does not empty them.
        EXPECT_EQ(given->transactions.size(), 2) << shown;
    }
}

}  // namespace
