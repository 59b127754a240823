/*
 * Checks how units, product bundles, warehouses and warehouse stock rows are read from JSON,
 * including missing, null and mistyped members. Objects come from the static init functions, for
 * one dictionary or for an array, and several are then copied by value to see that the fields
 * survive. Identifiers around and above 2^53 run through the tests because a detour over double
 * would change them. The types differ in what they keep: a unit or stock row turns its identifier
 * into an integer, while a warehouse holds the JSON value as it was sent.
 */
#include "models/product_bundle.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "models/warehouse_inventory.h"

#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// An array or malformed text yields an empty object here, so the tests with arrays call array() on
// the document themselves.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

constexpr qint64 kBigID = 9007199254740993;  // 2^53 + 1: not exact as a double

}  // namespace

TEST(Unit, ReadsIdentifierFromNumberOrTextAndNameOnlyWhenPresent)
{
    struct Case {
        const char* json;
        qint64 id;
        const char* name;  // nullptr: no name
    };
    // Numeric text is accepted as an identifier, and text or arrays that are no number give 0. A
    // name sent as 12 becomes "12". A missing or null name leaves the string null.
    const Case cases[] = {
        {R"({"id": 7, "name": "Pcs"})", 7, "Pcs"},
        {R"({"id": "7", "name": "Pcs"})", 7, "Pcs"},
        {R"({})", 0, nullptr},
        {R"({"id": null, "name": null})", 0, nullptr},
        {R"({"id": "abc", "name": ""})", 0, ""},
        {R"({"id": 9223372036854775807, "name": 12})", std::numeric_limits<qint64>::max(), "12"},
        {R"({"id": 9007199254740993})", kBigID, nullptr},
        {R"({"id": [1], "name": {"a": 1}})", 0, ""},
    };
    for (const Case& c : cases) {
        const auto unit = Unit::initWithDictionary(parse(c.json));
        ASSERT_TRUE(unit) << c.json;
        EXPECT_EQ(unit->ID, c.id) << c.json;
        // A null QString compares equal to an empty one, so the absent name needs isNull() to be
        // told apart from a name sent as "".
        if (c.name == nullptr)
            EXPECT_TRUE(unit->name.isNull()) << c.json;
        else
            EXPECT_EQ(unit->name, QString::fromUtf8(c.name)) << c.json;
    }
}

TEST(Unit, ArrayAndPlaceholder)
{
    const auto units = Unit::initWithArray(QJsonDocument::fromJson(R"([{"id": 1, "name": "Pcs"}, null, {"id": 2}])").array());
    // The null element is kept as a unit with ID 0, so positions in the list match those in the
    // array.
    ASSERT_EQ(units.size(), 3);
    EXPECT_EQ(units[0]->name, "Pcs");
    EXPECT_EQ(units[1]->ID, 0);
    EXPECT_EQ(units[2]->ID, 2);
    // A null, an object and a text all count as no list and give an empty result.
    for (const QJsonValue& notAnArray : {QJsonValue(), QJsonValue(QJsonObject{{"id", 1}}), QJsonValue("x")})
        EXPECT_TRUE(Unit::initWithArray(notAnArray).isEmpty());

    const auto placeholder = Unit::initSimpleUnitWithUnitName("Select unit");
    // The placeholder has ID -1, which keeps it distinct from the 0 of a unit read without an
    // identifier.
    EXPECT_EQ(placeholder->ID, -1);
    EXPECT_EQ(placeholder->name, "Select unit");
    const Unit copy = *placeholder;
    EXPECT_EQ(copy.ID, -1);
    EXPECT_EQ(copy.name, "Select unit");
}

TEST(ProductBundle, ProductItemsAndCostItemsFromAProductAnswer)
{
    const QJsonObject product = testsupport::fixtureObject("models/product_bundles.json");
    // One function reads both lists of the product. Whether an entry is a product or an account
    // depends on the identifiers it carries, not on the list it came from.
    const auto items = ProductBundle::initWithArray(product.value("product_bundles"));
    const auto costs = ProductBundle::initWithArray(product.value("bundle_costs"));
    ASSERT_EQ(items.size(), 2);
    ASSERT_EQ(costs.size(), 2);

    EXPECT_EQ(items[0]->ID, 11);
    // The largest qint64 must come back exactly. As a double it would round up to 2^63, which no
    // longer fits.
    EXPECT_EQ(items[0]->productID.toInteger(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(items[0]->productName, "Kopi Susu");  // the product name wins over the account name
    EXPECT_EQ(items[0]->quantity, "2");
    // The text joins the quantity and the price, and the amount is a separate text.
    EXPECT_EQ(items[0]->formattedQuantity(), "2 x Rp. 15.000,00");
    EXPECT_EQ(items[0]->amount, "Rp. 30.000,00");
    EXPECT_TRUE(items[0]->isTypeProduct());
    EXPECT_FALSE(items[0]->isTypeAccount());

    EXPECT_EQ(items[1]->ID, 12);
    EXPECT_EQ(items[1]->quantity, "0.25");
    EXPECT_FALSE(items[1]->isTypeAccount());  // "account_id": null is absent

    EXPECT_EQ(costs[0]->productName, "Shipping");
    EXPECT_EQ(costs[0]->accountID.toInteger(), kBigID);
    EXPECT_EQ(costs[0]->quantity, "1.5");
    EXPECT_FALSE(costs[0]->isTypeProduct());
    EXPECT_TRUE(costs[0]->isTypeAccount());

    EXPECT_EQ(costs[1]->ID, 0);
    EXPECT_EQ(costs[1]->productName, "");
    EXPECT_FALSE(costs[1]->isTypeProduct());
    EXPECT_FALSE(costs[1]->isTypeAccount());
    // Without a quantity and a price only the separator is left.
    EXPECT_EQ(costs[1]->formattedQuantity(), " x ");

    const ProductBundle copy = *costs[0];
    EXPECT_EQ(copy.ID, 21);
    EXPECT_EQ(copy.productName, "Shipping");
    EXPECT_EQ(copy.price, "Rp. 10.000,00");
    EXPECT_EQ(copy.amount, "Rp. 15.000,00");
    EXPECT_EQ(copy.quantity, "1.5");
    // The kind has to survive the copy along with the texts.
    EXPECT_EQ(copy.isTypeProduct(), costs[0]->isTypeProduct());
    EXPECT_EQ(copy.isTypeAccount(), costs[0]->isTypeAccount());
    EXPECT_EQ(copy.accountID.toInteger(), kBigID);
}

TEST(ProductBundle, NewItemHasNeitherKind)
{
    const ProductBundle item;
    EXPECT_FALSE(item.isTypeProduct());
    EXPECT_FALSE(item.isTypeAccount());
    EXPECT_TRUE(ProductBundle::initWithArray(QJsonValue()).isEmpty());
}

TEST(WarehouseInventory, QuantityTextAndValue)
{
    struct Case {
        const char* json;
        qint64 id;
        const char* quantity;
        double value;
    };
    // Numbers become their shortest text, so 40.0 reads "40" and 1e20 reads "1e+20". The value is
    // taken from the start of the text: "-4 pcs" gives -4 and a lone "-" gives 0. A null or an
    // array leaves an empty text and 0.
    const Case cases[] = {
        {R"({"id": 3, "name": "Gudang", "code": "G1", "quantity": "12.5"})", 3, "12.5", 12.5},
        {R"({"id": "3", "quantity": 12.5})", 3, "12.5", 12.5},
        {R"({"id": 3, "quantity": 40})", 3, "40", 40.0},
        {R"({"id": 3, "quantity": 40.0})", 3, "40", 40.0},
        {R"({"id": 3, "quantity": 0.1})", 3, "0.1", 0.1},
        {R"({"id": 3, "quantity": 1e20})", 3, "1e+20", 1e20},
        {R"({"id": 3, "quantity": "-"})", 3, "-", 0.0},
        {R"({"id": 3, "quantity": "-4 pcs"})", 3, "-4 pcs", -4.0},
        {R"({"quantity": null})", 0, "", 0.0},
        {R"({"id": 9007199254740993, "quantity": [1]})", kBigID, "", 0.0},
    };
    for (const Case& c : cases) {
        const auto row = WarehouseInventory::initWithDictionary(parse(c.json));
        EXPECT_EQ(row->ID, c.id) << c.json;
        EXPECT_EQ(row->quantity, QString::fromUtf8(c.quantity)) << c.json;
        EXPECT_DOUBLE_EQ(row->getQuantityValue(), c.value) << c.json;
        // Unlike a unit, a stock row never has a null name, even when the key is missing.
        EXPECT_FALSE(row->name.isNull()) << c.json;
    }
    const auto rows = WarehouseInventory::initWithArray(
        QJsonDocument::fromJson(R"([{"id": 1, "name": "A", "code": "a"}, {"id": 2}])").array());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->name, "A");
    EXPECT_EQ(rows[0]->code, "a");
    const WarehouseInventory copy = *rows[0];
    EXPECT_EQ(copy.ID, 1);
    EXPECT_EQ(copy.code, "a");
}

TEST(Warehouse, IdentifierIsHeldAsSent)
{
    const auto full = Warehouse::initWithDictionary(
        parse(R"({"id": 9223372036854775807, "name": "Pusat", "code": "WH-1", "address": "Jl. Merdeka 1",
                  "description": "Main"})"));
    // The identifier is a QJsonValue, so it is converted only when read and keeps its full integer
    // range.
    EXPECT_EQ(full->ID.toInteger(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(full->name, "Pusat");
    EXPECT_EQ(full->code, "WH-1");
    EXPECT_EQ(full->address, "Jl. Merdeka 1");
    EXPECT_EQ(full->desc, "Main");

    // A document without a warehouse: no identifier, empty texts.
    const auto empty = Warehouse::initWithDictionary(QJsonObject());
    // Undefined stands for a missing key.
    EXPECT_TRUE(empty->ID.isUndefined());
    // A null string is also empty, so both checks are needed to show that the texts are set to "".
    for (const QString& text : {empty->name, empty->code, empty->address, empty->desc}) {
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(text.isNull());
    }
    // A JSON null stays a null marker, told apart from a missing key.
    EXPECT_TRUE(Warehouse::initWithDictionary(parse(R"({"id": null})"))->ID.isNull());
    // The text "15" stays text, where a unit would turn it into the number 15. Code comparing
    // warehouse identifiers has to allow for both forms.
    EXPECT_EQ(Warehouse::initWithDictionary(parse(R"({"id": "15"})"))->ID, QJsonValue("15"));

    const Warehouse copy = *full;
    EXPECT_EQ(copy.ID, full->ID);
    EXPECT_EQ(copy.name, "Pusat");
    EXPECT_EQ(copy.code, "WH-1");
    EXPECT_EQ(copy.address, "Jl. Merdeka 1");
    EXPECT_EQ(copy.desc, "Main");
}

TEST(Warehouse, DetailRefillsTextsAndKeepsIdentifier)
{
    auto warehouse = Warehouse::initWithArray(QJsonDocument::fromJson(R"([{"id": 5, "name": "Old"}])").array()).at(0);
    warehouse->setupDetailWithDictionary(parse(R"({"id": 99, "name": "New", "code": "N", "address": null})"));
    // The detail answer's ID 99 is ignored, so the warehouse stays the one that was picked from
    // the list.
    EXPECT_EQ(warehouse->ID.toInteger(), 5);
    EXPECT_EQ(warehouse->name, "New");
    EXPECT_EQ(warehouse->code, "N");
    // A null address and a missing description both end as empty texts.
    EXPECT_EQ(warehouse->address, "");
    EXPECT_EQ(warehouse->desc, "");
}
