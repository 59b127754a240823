// Reading a product's detail and stock answers: both refill the very product they were given;
// an answer that is no object is the format error; a missing or mistyped "product" (or stock list)
// is neither product nor error and leaves the product as it was.
#include "models/product.h"
#include "models/warehouse_inventory.h"
#include "screens/product/product_view_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Feeds literal JSON to the readers of a product's detail and stock, and checks the product, the
// error and the number of completion calls that come out. The read helper picks the reader and
// collects what its completion received, while shownProduct supplies a product with a known name
// and one stock row, so that a refill can be told from no change. The first test gives a fresh
// product to each answer shape. The second sends a detail and then a stock answer to one product,
// to show which part each of them refills.
QJsonValue json(const char* text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    // Text that does not parse leaves a null document, whose object() is empty, so a typing slip
    // in a case would read as {} instead of failing. Cases with null or a bare text build their
    // QJsonValue directly.
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

enum class Reading { Detail, Stock };

struct Outcome {
    // Counted so that a completion that never ran is told apart from one that ran with neither
    // product nor error, since both leave the other two fields empty.
    int calls = 0;
    std::shared_ptr<Product> product;
    ProductViewModel::Error error;
};

Outcome read(Reading reading, const QJsonValue& answer, const std::shared_ptr<Product>& product)
{
    Outcome outcome;
    // The lambda writes to a local through a reference, so the reader has to call it before read
    // returns. A later call would write to an object that no longer exists.
    const ProductViewModel::ProductCompletion completion = [&outcome](const std::shared_ptr<Product>& p,
                                                                      const ProductViewModel::Error& e) {
        ++outcome.calls;
        outcome.product = p;
        outcome.error = e;
    };
    if (reading == Reading::Detail)
        ProductViewModel::readProductDetail(answer, product, completion);
    else
        ProductViewModel::readProductStock(answer, product, completion);
    return outcome;
}

std::shared_ptr<Product> shownProduct()
{
    auto product = Product::initWithID(7);
    product->name = QStringLiteral("Kopi");
    // One stock row is the baseline: a size of 1 later means the rows were left alone, unless the
    // row itself has changed.
    product->setupWarehouseInventoriesWithArray(json(R"([{"id": 1, "name": "Gudang", "quantity": "3"}])"));
    return product;
}

TEST(ProductDetailRequests, EachAnswerShapeGivesItsOutcome)
{
    // The two readers part ways on a missing product. For {} the detail reader gives the format
    // error, while the stock reader gives neither product nor error. An empty stock list still
    // counts as an answer and refills the product, and mistyped members inside a detail do not
    // stop its refill.
    const struct {
        const char* name;
        Reading reading;
        QJsonValue answer;
        bool filled;       // the same product comes back, refilled
        bool formatError;  // "Invalid Response Format", code 200
    } cases[] = {
        {"detail: an array", Reading::Detail, json("[1]"), false, true},
        {"detail: nothing", Reading::Detail, QJsonValue(), false, true},
        {"detail: a text", Reading::Detail, QJsonValue(QStringLiteral("ok")), false, true},
        {"detail: no product", Reading::Detail, json("{}"), false, true},
        {"detail: product null", Reading::Detail, json(R"({"product": null})"), false, true},
        {"detail: product a list", Reading::Detail, json(R"({"product": [1]})"), false, true},
        {"detail: product", Reading::Detail,
         json(R"({"product": {"id": 7, "name": "Kopi Arabika", "editable": true, "deletable": false}})"), true, false},
        {"detail: mistyped members", Reading::Detail, json(R"({"product": {"name": 3, "editable": "x"}})"), true, false},
        {"stock: an array", Reading::Stock, json("[]"), false, true},
        {"stock: nothing", Reading::Stock, QJsonValue(), false, true},
        {"stock: no product", Reading::Stock, json("{}"), false, false},
        {"stock: product without its list", Reading::Stock, json(R"({"product": {"id": 7}})"), false, false},
        {"stock: list not an array", Reading::Stock, json(R"({"product": {"warehouse_inventory": {"id": 1}}})"), false,
         false},
        {"stock: product a text", Reading::Stock, json(R"({"product": "7"})"), false, false},
        {"stock: rows", Reading::Stock,
         json(R"({"product": {"warehouse_inventory": [{"id": 1, "name": "A", "quantity": "40"},
                                                      {"id": 2, "name": "B", "quantity": "0"}]}})"),
         true, false},
        {"stock: no rows", Reading::Stock, json(R"({"product": {"warehouse_inventory": []}})"), true, false},
    };
    for (const auto& c : cases) {
        // A new product for each case, since a filled case changes the one it is given and would
        // spoil the baseline for the next.
        const auto product = shownProduct();
        const Outcome outcome = read(c.reading, c.answer, product);
        EXPECT_EQ(outcome.calls, 1) << c.name;
        // Compares addresses, so a new product with the same content would not pass.
        EXPECT_EQ(outcome.product.get(), c.filled ? product.get() : nullptr) << c.name;
        EXPECT_EQ(outcome.error.has_value(), c.formatError) << c.name;
        if (outcome.error) {
            EXPECT_EQ(outcome.error->code, 200) << c.name;
            EXPECT_EQ(outcome.error->message, "Invalid Response Format") << c.name;
        }
        if (!c.filled) {
            EXPECT_EQ(product->name, "Kopi") << c.name << ": a product without its answer is left as it was";
            EXPECT_EQ(product->warehouseInventories.size(), 1) << c.name;
        }
    }
}

TEST(ProductDetailRequests, TheAnswersRefillWhatTheyCarry)
{
    const auto product = shownProduct();
    // The returned outcome is not needed here because the product is refilled in place and can be
    // inspected directly.
    read(Reading::Detail,
         json(R"({"product": {"id": 7, "name": "Kopi Arabika", "editable": true, "deletable": false,
                              "archive": true, "bundle_info": true}})"),
         product);
    EXPECT_EQ(product->name, "Kopi Arabika");
    EXPECT_TRUE(product->isEditable);
    EXPECT_FALSE(product->isDeletable);
    EXPECT_TRUE(product->isArchive);
    EXPECT_TRUE(product->bundleInfo);

    // The name "Other" is in the answer to show that the stock reader ignores it.
    read(Reading::Stock,
         json(R"({"product": {"name": "Other", "warehouse_inventory": [{"id": 2, "name": "Toko", "quantity": "12.5"}]}})"),
         product);
    // Still one row: the new list replaces "Gudang" and is not appended to it. The assertion stops
    // the test before the lines below index an empty list.
    ASSERT_EQ(product->warehouseInventories.size(), 1);
    EXPECT_EQ(product->warehouseInventories[0]->name, "Toko");
    // The quantity stays text, so "12.5" is compared without any number rounding.
    EXPECT_EQ(product->warehouseInventories[0]->quantity, "12.5");
    EXPECT_EQ(product->name, "Kopi Arabika") << "the stock answer refills the stock rows only";
}

}  // namespace
