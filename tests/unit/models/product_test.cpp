/*
 * Checks how Product records are read from JSON answers, shown as text, written into request
 * bodies and copied. Several tests share one fixture whose "products" list has four elements, from
 * fully filled at position 0 to null at position 3, so the order of that list matters to them. The
 * list reader and the detail reader treat some of the same keys differently, and one test runs
 * both on the same input to pin this down. Request bodies are compared as whole JSON objects, so a
 * surplus key fails like a missing one.
 */
#include "models/account.h"
#include "models/product.h"
#include "models/product_bundle.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/unit.h"
#include "models/warehouse_inventory.h"
#include "platform/localization.h"

#include "support/test_support.h"
#include "support/records.h"
#include "unit/session/session_fixture.h"

#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using testsupport::signInAs;

namespace {

// Text that is not valid JSON, or whose top level is an array, comes back as an empty object. A
// typo in a case therefore shows up as wrong values, not as a parse error.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

QJsonObject fixture()
{
    return testsupport::fixtureObject("models/products.json");
}

// Runs the list reader anew on each call, so a test works on its own result. Callers pick elements
// by position: 0 is complete, 1 has gaps, 2 has values of the wrong kind, 3 is null.
QList<std::shared_ptr<Product>> listAnswer()
{
    return Product::initWithArray(fixture().value("products"));
}

// A reader that passed this identifier through a double would give 9007199254740992, and the
// comparison would fail by one.
constexpr qint64 kBigID = 9007199254740993;  // 2^53 + 1: not exact as a double

// Reduces the bundles to their identifiers in list order, so one comparison checks both membership
// and order. Each item must be non-null.
QList<qint64> bundleIDs(const QList<std::shared_ptr<ProductBundle>>& items)
{
    QList<qint64> ids;
    for (const auto& item : items)
        ids << item->ID;
    return ids;
}

}  // namespace

TEST(Product, ListReaderReadsEveryField)
{
    const auto products = listAnswer();
    // The size is asserted, not just expected, because the next line indexes the list and would
    // run past its end if the list were empty.
    ASSERT_EQ(products.size(), 4);
    const Product& p = *products[0];
    EXPECT_EQ(p.ID, 7);
    EXPECT_EQ(p.name, "Kopi Arabika");
    EXPECT_EQ(p.code, "P-01");  // empty "code": "product_code"
    EXPECT_EQ(p.buyingPrice, 10000.0);
    // Comparing doubles with == is sound here: 15000.5, 9500.25 and 12.5 have exact binary forms.
    EXPECT_EQ(p.sellingPrice, 15000.5);
    EXPECT_EQ(p.averagePrice, 9500.25);
    EXPECT_EQ(p.buyingPriceStr, "Rp. 10.000,00");
    EXPECT_EQ(p.sellingPriceStr, "Rp. 15.000,50");
    EXPECT_EQ(p.averagePriceStr, "Rp. 9.500,25");
    EXPECT_EQ(p.quantity, 12.5);
    EXPECT_EQ(p.quantityStr, "12,5");
    ASSERT_TRUE(p.unit);
    EXPECT_EQ(p.unit->ID, 3);  // the "unit" object wins over "unit_id"
    EXPECT_EQ(p.unit->name, "pcs");
    EXPECT_TRUE(p.isArchive);
    EXPECT_EQ(p.category, "Minuman, Kopi");
    ASSERT_TRUE(p.categoryArray);
    ASSERT_EQ(p.categoryArray->size(), 2);
    EXPECT_EQ(p.categoryArray->at(1)->ID.toInteger(), kBigID);
    EXPECT_EQ(p.categoryArray->at(1)->name, "Kopi");
    EXPECT_EQ(p.desc, "Biji kopi");
    EXPECT_TRUE(p.isBundle);
    EXPECT_TRUE(p.bundleInfo);
    EXPECT_TRUE(p.isTrackInventory);
    EXPECT_EQ(p.imgURL, QUrl("https://img.example.test/p7/mini.png"));
    EXPECT_EQ(p.imgBigURL, QUrl("https://img.example.test/p7/full.png"));
    EXPECT_FALSE(p.image);
    // All three accounts are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(p.buyAccount && p.sellAccount && p.trackAccount);
    EXPECT_EQ(p.buyAccount->ID, 501);
    EXPECT_EQ(p.sellAccount->longName(), "(4-40000) Pendapatan");
    EXPECT_EQ(p.trackAccount->ID, 9007199254740995);
    ASSERT_TRUE(p.buyTax && p.sellTax);
    EXPECT_EQ(p.buyTax->ID, 2);  // the "buy_tax" object wins over "buy_tax_id"
    EXPECT_EQ(p.buyTax->name, "PPN");
    EXPECT_EQ(p.sellTax->ID, 9007199254740997);
    EXPECT_EQ(p.bundleCost, "Rp. 20.000,00");
    ASSERT_TRUE(p.bundles);
    EXPECT_EQ(bundleIDs(*p.bundles), (QList<qint64>{31, 32}));
    // Two lists feed combinedBundles: {31, 32} from bundles, then {33} from accountBundles. The
    // items are shared, so a change made through one list is seen through the other.
    EXPECT_EQ(bundleIDs(p.accountBundles), QList<qint64>{33});
    EXPECT_EQ(bundleIDs(p.combinedBundles), (QList<qint64>{31, 32, 33}));  // products before costs
    EXPECT_EQ(p.combinedBundles[0], p.bundles->at(0));                    // the same items
    ASSERT_EQ(p.warehouseInventories.size(), 2);
    // A stock row keeps its quantity as text; getQuantityValue() turns it into a number.
    EXPECT_EQ(p.warehouseInventories[0]->quantity, "10");
    EXPECT_EQ(p.warehouseInventories[1]->getQuantityValue(), 2.5);
    EXPECT_TRUE(p.transactions.isEmpty());
    EXPECT_TRUE(p.isSell);
    EXPECT_TRUE(p.isBuy);
    EXPECT_TRUE(p.isEditable);
    EXPECT_TRUE(p.isDeletable);
    EXPECT_TRUE(p.hasSales);
    // The one false flag in this group keeps a reader that sets them all to true from passing.
    EXPECT_FALSE(p.hasPurchase);
    EXPECT_TRUE(p.hasTransactionBeforeLastCloseTheBook);
}

TEST(Product, ListReaderFallbacksAndBadValues)
{
    const auto products = listAnswer();

    const Product& tea = *products[1];
    EXPECT_EQ(tea.ID, kBigID);
    EXPECT_EQ(tea.code, "T-02");
    // The number of blanks tells where a price text came from: a text formatted from the price has
    // two after "Rp.", while the texts sent in the answer have one.
    EXPECT_EQ(tea.sellingPriceStr, "Rp.  15.000,00");  // empty text: formatted from the price
    EXPECT_EQ(tea.buyingPriceStr, "Rp.  0,00");        // null text, missing price
    EXPECT_EQ(tea.quantityStr, "12");
    EXPECT_EQ(tea.unit->ID, 3);
    EXPECT_EQ(tea.unit->name, "pcs");
    EXPECT_EQ(tea.formattedQuantity(), "12 pcs");
    // A tax record is made even when the answer names none, so callers can read its identifier
    // without a null check. Accounts differ: a missing one leaves the pointer null, as below.
    EXPECT_EQ(tea.buyTax->ID, 0);  // neither "buy_tax" nor "buy_tax_id"
    EXPECT_EQ(tea.sellTax->ID, 5);  // "sell_tax_id" as a text
    EXPECT_TRUE(tea.imgURL.isEmpty());
    EXPECT_TRUE(tea.imgBigURL.isEmpty());
    EXPECT_FALSE(tea.buyAccount);    // null
    EXPECT_FALSE(tea.sellAccount);   // not an object
    EXPECT_FALSE(tea.trackAccount);  // numbered "0"
    EXPECT_TRUE(tea.categoryArray && tea.categoryArray->isEmpty());
    EXPECT_TRUE(tea.bundles && tea.bundles->isEmpty());
    EXPECT_TRUE(tea.combinedBundles.isEmpty());

    const Product& odd = *products[2];
    EXPECT_EQ(odd.ID, 0);
    EXPECT_EQ(odd.name, "12345");
    EXPECT_EQ(odd.code, "");
    EXPECT_EQ(odd.buyingPrice, 2500.5);
    // A negative amount is set in parentheses instead of getting a minus sign, and the currency
    // goes inside them: -1500.5 gives this text.
    EXPECT_EQ(odd.sellingPriceStr, "(Rp.  1.500,50)");
    EXPECT_EQ(odd.averagePriceStr, "(null)");  // the list reader does not clean
    // The one text "7 box" fills both fields: the number takes the leading 7, and quantityStr
    // keeps the whole text.
    EXPECT_EQ(odd.quantity, 7.0);
    EXPECT_EQ(odd.quantityStr, "7 box");  // a text "quantity" is taken as it is
    EXPECT_EQ(odd.unit->ID, 12);          // "unit" is no object
    EXPECT_EQ(odd.unit->name, "");
    EXPECT_TRUE(odd.isArchive);
    EXPECT_FALSE(odd.isTrackInventory);
    EXPECT_EQ(odd.buyTax->ID, kBigID);
    EXPECT_EQ(odd.sellTax->ID, 0);
    EXPECT_TRUE(odd.imgURL.isEmpty());
    EXPECT_TRUE(odd.categoryArray->isEmpty());
    EXPECT_TRUE(odd.bundles->isEmpty());
    EXPECT_TRUE(odd.warehouseInventories.isEmpty());
    EXPECT_EQ(odd.desc, "");
    EXPECT_FALSE(odd.isSell);
    EXPECT_FALSE(odd.isBuy);

    const Product& empty = *products[3];  // a null element reads as an empty object
    EXPECT_EQ(empty.ID, 0);
    EXPECT_EQ(empty.name, "");
    // A null QString also compares equal to "", so only isNull() tells the two apart. The
    // difference reaches the server: a null text is written as JSON null, an empty one as "".
    EXPECT_FALSE(empty.name.isNull());
    EXPECT_EQ(empty.quantityStr, "-");
    ASSERT_TRUE(empty.unit);
    EXPECT_EQ(empty.unit->ID, 0);
    EXPECT_EQ(empty.sellTax->ID, 0);
    EXPECT_EQ(empty.formattedQuantity(), "- ");  // a unit without a name leaves the blank

    // Anything but an array gives an empty list. A single object is not taken as a list of one.
    EXPECT_TRUE(Product::initWithArray(QJsonValue()).isEmpty());
    EXPECT_TRUE(Product::initWithArray(QJsonObject{{"id", 1}}).isEmpty());
}

// The list reader takes a filled "quantity_string" first and falls back on "quantity"; the detail
// reader looks at "quantity" alone. With "5 pcs" and 12 in one answer, the list shows "5 pcs" and
// the detail "12". When neither gives a usable value, a tracked product shows "0.0" and an
// untracked one "-".
TEST(Product, StockTextOfListAndDetailReaders)
{
    struct Case {
        const char* json;
        const char* list;
        const char* detail;
    };
    // Numbers are written in their shortest form: 12.0 becomes "12" and 1e20 becomes "1e+20". The
    // large integer keeps its last digit, which it would lose as a double.
    const Case cases[] = {
        {R"({"quantity_string": "", "quantity": 12})", "12", "12"},
        {R"({"quantity": 2.5})", "2.5", "2.5"},
        {R"({"quantity": 12.0})", "12", "12"},
        {R"({"quantity": 0.1})", "0.1", "0.1"},
        {R"({"quantity": 1e20})", "1e+20", "1e+20"},
        {R"({"quantity": 9007199254740993})", "9007199254740993", "9007199254740993"},
        {R"({"quantity": "7 box"})", "7 box", "7 box"},
        {R"({"quantity_string": "5 pcs", "quantity": 12})", "5 pcs", "12"},
        {R"({"quantity_string": "5 pcs"})", "5 pcs", "-"},
        {R"({"quantity": null, "track_inventory": true})", "0.0", "0.0"},
        {R"({"track_inventory": true})", "0.0", "0.0"},
        {R"({"quantity": null})", "-", "-"},
        {R"({})", "-", "-"},
        {R"({"quantity": [1], "quantity_string": null})", "-", "-"},
        {R"({"quantity": {"value": 3}, "track_inventory": 1})", "0.0", "0.0"},
    };
    for (const Case& c : cases) {
        const QJsonObject object = parse(c.json);
        EXPECT_EQ(Product::initWithDictionary(object)->quantityStr, c.list) << c.json;
        // A new product for each row, so that no stock text is left over from the row before.
        Product opened;
        opened.setupDetailWithDictionary(object);
        EXPECT_EQ(opened.quantityStr, c.detail) << c.json;
    }
}

// The opened product starts with values in many fields, so the test can tell what the reader
// overwrites, even with empty values, from what it leaves alone: the picture and the transactions.
TEST(Product, DetailReaderRefillsTheOpenedProduct)
{
    auto opened = Product::initWithID(kBigID);
    opened->name = "Old";
    opened->isSell = true;
    opened->sellAccount = std::make_shared<Account>();
    opened->image = std::make_shared<QImage>(2, 2, QImage::Format_RGB32);
    // Null entries are enough here, as only their count is checked later. The reader must not
    // dereference them.
    opened->transactions.append(nullptr);
    opened->arrTransactionDate = {"02/01/2024"};
    opened->transactionsPerDate = {{nullptr}};
    // Kept so that the check below compares pointers: the same picture must survive, not an equal
    // one.
    const auto image = opened->image;

    opened->setupDetailWithDictionary(fixture().value("product_detail").toObject());
    EXPECT_EQ(opened->ID, 7);
    EXPECT_EQ(opened->name, "Kopi Arabika");
    EXPECT_EQ(opened->sellingPriceStr, "");  // taken as sent
    // Unlike the list reader, this one stores the empty text, and the fallback happens when the
    // price is shown. The two blanks show that it was formatted from 15000; the average price has
    // a text of its own and keeps one blank.
    EXPECT_EQ(opened->formattedSellingPrice(), "Rp.  15.000,00");
    EXPECT_EQ(opened->buyingPriceStr, "");  // "(null)" cleaned
    EXPECT_EQ(opened->formattedBuyingPrice(), "Rp.  10.000,00");
    EXPECT_EQ(opened->formattedAveragePrice(), "Rp. 9.800,00");
    EXPECT_EQ(opened->quantityStr, "12");  // "quantity_string" is not read
    EXPECT_EQ(opened->formattedQuantity(), "12 pcs");
    EXPECT_EQ(opened->category, "");
    EXPECT_EQ(opened->desc, "");
    EXPECT_FALSE(opened->isSell);  // overwritten
    EXPECT_FALSE(opened->sellAccount);
    EXPECT_EQ(bundleIDs(opened->combinedBundles), QList<qint64>{33});
    EXPECT_TRUE(opened->isEditable);
    EXPECT_EQ(opened->image, image);  // the picked picture and the register stay
    EXPECT_EQ(opened->transactions.size(), 1);
    EXPECT_EQ(opened->arrTransactionDate, QStringList{"02/01/2024"});
    EXPECT_EQ(opened->transactionsPerDate.size(), 1);
    // Goes through the text fields the record itself declares and requires that reading left none
    // of them null, since == "" would not notice.
    for (QString* text : opened->declaredTextFields())
        EXPECT_FALSE(text->isNull());

    // Reading an empty object is not a no-op: the identifier falls back to 0 and the name to "",
    // so what was read before is lost.
    opened->setupDetailWithDictionary(QJsonObject());
    EXPECT_EQ(opened->ID, 0);
    EXPECT_EQ(opened->quantityStr, "-");
    EXPECT_EQ(opened->name, "");
}

TEST(Product, StockOfSeveralProductsAndStockRows)
{
    const auto products = Product::initWithArray(fixture().value("stock_of_products"), "product");
    ASSERT_EQ(products.size(), 5);
    EXPECT_EQ(products[0]->ID, 7);
    EXPECT_EQ(products[0]->quantityStr, "3");
    // Elements that give no product are kept as blank ones with identifier 0, not dropped. The
    // list still has five entries, and the last product stays at position 4.
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(products[i]->ID, 0) << i;
        EXPECT_EQ(products[i]->quantityStr, "-") << i;
    }
    EXPECT_EQ(products[4]->ID, kBigID);
    EXPECT_EQ(products[4]->quantityStr, "1 pcs");
    EXPECT_TRUE(Product::initWithArray(QJsonValue(QJsonValue::Null), "product").isEmpty());

    Product product;
    // A null row becomes a row with identifier 0, so two elements give two rows.
    product.setupWarehouseInventoriesWithArray(
        QJsonArray{QJsonObject{{"id", 1}, {"name", "Gudang Utama"}, {"quantity", 4}}, QJsonValue()});
    ASSERT_EQ(product.warehouseInventories.size(), 2);
    EXPECT_EQ(product.warehouseInventories[0]->name, "Gudang Utama");
    EXPECT_EQ(product.warehouseInventories[0]->getQuantityValue(), 4.0);
    EXPECT_EQ(product.warehouseInventories[1]->ID, 0);
    // Each call replaces the rows, and a value that is no array clears them.
    product.setupWarehouseInventoriesWithArray(QJsonValue());
    EXPECT_TRUE(product.warehouseInventories.isEmpty());
}

// The result maps a product's identifier to its quantity in one warehouse. A null product is
// skipped, and a product without a row there still gets an entry, with 0.
TEST(Product, StockInAWarehouseOfAStockAnswer)
{
    const auto stocked = [](qint64 id, QJsonArray rows) {
        auto product = std::make_shared<Product>();
        product->ID = id;
        product->setupWarehouseInventoriesWithArray(rows);
        return product;
    };
    // The 12.5 of the first answer reaches no result, because product 1 comes again at the end of
    // the list.
    const QList<std::shared_ptr<Product>> answer{
        stocked(1, {QJsonObject{{"id", 7}, {"quantity", 2}}, QJsonObject{{"id", 9}, {"quantity", "12.5 pcs"}}}),
        nullptr,
        stocked(2, {QJsonObject{{"id", 7}, {"quantity", 3}}}),  // no row for warehouse 9
        stocked(1, {QJsonObject{{"id", 9}, {"quantity", 99}}}),  // a second answer of product 1
    };
    // The later answer of product 1 replaces the earlier, in every warehouse.
    EXPECT_EQ(Product::stockInWarehouse(answer, 9), (QHash<qint64, double>{{1, 99.0}, {2, 0.0}}));
    // Product 1 had 2 in warehouse 7 in its first answer, but its second lists only warehouse 9.
    // Quantities are not merged across answers, so it reads 0.
    EXPECT_EQ(Product::stockInWarehouse(answer, 7), (QHash<qint64, double>{{1, 0.0}, {2, 3.0}}));
    // No warehouse (-1) matches no row: every product reads 0.
    EXPECT_EQ(Product::stockInWarehouse(answer, -1), (QHash<qint64, double>{{1, 0.0}, {2, 0.0}}));
    // With no products the map itself is empty, which differs from an entry that reads 0.
    EXPECT_TRUE(Product::stockInWarehouse({}, 9).isEmpty());
}

// The shown price prefers the stored text and formats the number only if that text is empty or
// null. The editable price comes from the number, without currency.
TEST(Product, PriceAndStockTexts)
{
    struct Case {
        double price;
        const char* priceStr;  // nullptr: absent
        const char* shown;
        const char* editable;
    };
    // Shown prices have two decimals, editable ones at most six with trailing zeros dropped:
    // 1234.5678912 gives "1.234,57" and "1.234,567891", while 0.0000004 rounds to "0".
    const Case cases[] = {
        {15000.0, "Rp. 15.000,00", "Rp. 15.000,00", "15.000"},
        {15000.0, "", "Rp.  15.000,00", "15.000"},
        {15000.0, nullptr, "Rp.  15.000,00", "15.000"},
        {1234.5678912, nullptr, "Rp.  1.234,57", "1.234,567891"},
        {0.0000004, nullptr, "Rp.  0,00", "0"},
        {-1500.5, nullptr, "(Rp.  1.500,50)", "(1.500,5)"},
    };
    for (const Case& c : cases) {
        Product product;
        product.buyingPrice = c.price;
        product.sellingPrice = c.price;
        // Keeps an absent text as a null QString, apart from an empty one, so that both ways into
        // the fallback are tried.
        product.buyingPriceStr = c.priceStr ? QString(c.priceStr) : QString();
        product.sellingPriceStr = product.buyingPriceStr;
        EXPECT_EQ(product.formattedBuyingPrice(), c.shown) << c.price;
        EXPECT_EQ(product.formattedSellingPrice(), c.shown) << c.price;
        EXPECT_EQ(product.formattedEditableBuyingPrice(), c.editable) << c.price;
        EXPECT_EQ(product.formattedEditableSellingPrice(), c.editable) << c.price;
    }

    Product product;
    EXPECT_TRUE(product.formattedAveragePrice().isNull());
    EXPECT_EQ(product.formattedQuantity(), "");  // no stock text, no unit
    product.quantityStr = "5";
    // The blank follows the stock text even when there is no unit; only with no stock text and no
    // unit is the result empty.
    EXPECT_EQ(product.formattedQuantity(), "5 ");
    product.unit = Unit::initSimpleUnitWithUnitName("kg");
    EXPECT_EQ(product.formattedQuantity(), "5 kg");

    // Zero counts as in stock, and so does -0.0, which compares equal to it. The quantity is not
    // rounded first: -0.001 is already out of stock.
    const std::pair<double, bool> stocks[] = {{0.0, true}, {-0.0, true}, {3.5, true}, {-1.0, false}, {-0.001, false}};
    for (const auto& [quantity, inStock] : stocks) {
        product.quantity = quantity;
        EXPECT_EQ(product.hasStock(), inStock) << quantity;
    }
}

TEST(Product, ArchiveStatusIsLocalised)
{
    auto& localization = platform::Localization::shared();
    // The language is shared by the whole test program, so it is saved here and put back at the
    // end. Only EXPECT checks stand in between, because a failing ASSERT would return early and
    // leave the language changed.
    const QString previous = localization.currentLanguage();
    localization.loadBundledTables();
    Product product;
    localization.setCurrentLanguage("en");
    EXPECT_EQ(product.status(), "");
    product.isArchive = true;
    EXPECT_EQ(product.status(), "Archived");
    // The text is looked up at each call, so the same product answers in the new language without
    // being read again.
    localization.setCurrentLanguage("id");
    EXPECT_EQ(product.status(), "Diarsipkan");
    localization.setCurrentLanguage(previous);
}

TEST(Product, RequestBodiesForEachRoleCombination)
{
    const auto product = listAnswer()[0];  // tracked, sold and bought
    // These keys go out whatever the roles. The roles add or drop the parts below but leave
    // "is_sold" and "is_bought" as the product has them.
    const QJsonObject common = parse(R"({
        "name": "Kopi Arabika", "product_code": "P-01", "description": "Biji kopi",
        "is_sold": true, "is_bought": true, "source": "ios", "unit_id": 3,
        "product_category_ids": [21, 9007199254740993], "product_bundles_attributes": [31, 32]})");
    // "track_inventory" is sent as the text "true", not as a JSON boolean like "is_sold".
    const QJsonObject trackPart = parse(R"({"track_inventory": "true", "inventory_asset_account_id": 9007199254740995})");
    const QJsonObject sellPart =
        parse(R"({"sell_price_per_unit": 15000.5, "sell_tax_id": 9007199254740997, "sell_account_id": 401})");
    const QJsonObject buyPart = parse(R"({"buy_price_per_unit": 10000, "buy_tax_id": 2, "buy_account_id": 501})");

    // The bits of mask stand for track, sell and buy. Mask 5 is track and buy: the 9 common keys
    // plus 2 and 3 make 14.
    for (int mask = 0; mask < 8; ++mask) {
        const bool track = mask & 1, sell = mask & 2, buy = mask & 4;
        QJsonObject expected = common;
        const std::pair<bool, QJsonObject> parts[] = {{track, trackPart}, {sell, sellPart}, {buy, buyPart}};
        for (const auto& [on, part] : parts) {
            if (on) {
                for (auto it = part.begin(); it != part.end(); ++it)
                    expected.insert(it.key(), it.value());
            }
        }
        const QJsonObject body = product->toRequestDictionary(track, sell, buy);
        EXPECT_EQ(body, expected) << "track " << track << " sell " << sell << " buy " << buy;
        EXPECT_EQ(body.keys(), expected.keys()) << mask;
    }

    // Identifiers beyond 2^53 stay exact in the written JSON.
    const QByteArray written = QJsonDocument(product->toRequestDictionary(true, true, true)).toJson(QJsonDocument::Compact);
    // As doubles, 9007199254740995 and 9007199254740997 would both round to 9007199254740996, and
    // the account and the tax would go out under the same number.
    EXPECT_TRUE(written.contains("\"inventory_asset_account_id\":9007199254740995")) << written.constData();
    EXPECT_TRUE(written.contains("\"sell_tax_id\":9007199254740997")) << written.constData();
    EXPECT_TRUE(written.contains("[21,9007199254740993]")) << written.constData();
}

TEST(Product, RequestBodyOfUnsetAndEmptyValues)
{
    // Read from an answer: untracked, the tax and account missing, empty lists.
    auto read = Product::initWithDictionary(parse(R"({"name": "Teh", "is_sold": true, "is_bought": true,
        "unit_id": -1, "sell_price_per_unit": 0, "buy_price_per_unit": 2500, "buy_tax": {"id": -1, "name": "None"}})"));
    // Each missing value has its own form: a selling price of 0 goes as null, a missing tax as -1,
    // a missing account as 0, an empty category list as [-1] and an empty bundle list as []. Unit
    // -1 sends no "unit_id" at all.
    EXPECT_EQ(read->toRequestDictionary(true, true, true), parse(R"({
        "name": "Teh", "product_code": "", "description": "", "is_sold": true, "is_bought": true, "source": "ios",
        "track_inventory": "false",
        "sell_price_per_unit": null, "sell_tax_id": -1, "sell_account_id": 0,
        "buy_price_per_unit": 2500, "buy_tax_id": -1, "buy_account_id": 0,
        "product_category_ids": [-1], "product_bundles_attributes": []})"));

    // Not sold and not bought: no trade parts whatever the roles.
    read->isSell = false;
    read->isBuy = false;
    // Identifier 0 is also treated as no unit, so "unit_id" stays out of the body.
    read->unit = std::make_shared<Unit>();  // identifier 0
    EXPECT_EQ(read->toRequestDictionary(true, true, true), parse(R"({
        "name": "Teh", "product_code": "", "description": "", "is_sold": false, "is_bought": false, "source": "ios",
        "track_inventory": "false", "product_category_ids": [-1], "product_bundles_attributes": []})"));

    // Built on the device: absent texts go as null, lists never set send no key, a tracked
    // product without an inventory account sends 0.
    Product made;
    made.isTrackInventory = true;
    made.isSell = true;
    made.sellingPrice = 1.5;
    made.unit = Unit::initSimpleUnitWithUnitName("Select unit");
    // A tag without an identifier goes as null inside the list, unlike an empty list, which goes
    // as [-1].
    made.categoryArray = QList<std::shared_ptr<TransactionTag>>{std::make_shared<TransactionTag>()};
    EXPECT_EQ(made.toRequestDictionary(true, true, false), parse(R"({
        "name": null, "product_code": null, "description": null, "is_sold": true, "is_bought": false, "source": "ios",
        "track_inventory": "true", "inventory_asset_account_id": 0,
        "sell_price_per_unit": 1.5, "sell_tax_id": -1, "sell_account_id": 0,
        "product_category_ids": [null]})"));
    // Without the track role "track_inventory" is left out altogether, not sent as "false", even
    // though this product is tracked.
    EXPECT_EQ(made.toRequestDictionary(false, false, false), parse(R"({
        "name": null, "product_code": null, "description": null, "is_sold": true, "is_bought": false, "source": "ios",
        "product_category_ids": [null]})"));
}

// Different pointers show what the copy owns: accounts, unit and taxes. Equal pointers show what
// it shares: the picture, bundles, categories and stock rows.
TEST(Product, CopyHoldsItsOwnRecordsAndSharesTheListElements)
{
    auto product = listAnswer()[0];
    product->image = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
    const auto copy = product->copy();
    // Comparing the bodies covers the sent fields in one step. The addresses, the picture and the
    // stock text are not part of a body and are checked one by one.
    EXPECT_EQ(copy->toRequestDictionary(true, true, true), product->toRequestDictionary(true, true, true));
    EXPECT_EQ(copy->imgURL, product->imgURL);
    EXPECT_EQ(copy->imgBigURL, product->imgBigURL);
    EXPECT_EQ(copy->image, product->image);
    EXPECT_EQ(copy->quantityStr, "12,5");

    const std::pair<std::shared_ptr<Account>, std::shared_ptr<Account>> accounts[] = {
        {copy->buyAccount, product->buyAccount},
        {copy->sellAccount, product->sellAccount},
        {copy->trackAccount, product->trackAccount}};
    for (const auto& [mine, theirs] : accounts) {
        // Needed before the next check: a null account in the copy would also differ from the
        // original's and so pass as a separate record.
        ASSERT_TRUE(mine);
        EXPECT_NE(mine, theirs);
        EXPECT_EQ(mine->ID, theirs->ID);
    }
    EXPECT_NE(copy->unit, product->unit);
    EXPECT_EQ(copy->unit->name, "pcs");
    EXPECT_NE(copy->buyTax, product->buyTax);
    EXPECT_NE(copy->sellTax, product->sellTax);
    EXPECT_EQ(copy->sellTax->ID, product->sellTax->ID);
    EXPECT_EQ(copy->bundles->at(0), product->bundles->at(0));
    EXPECT_EQ(copy->categoryArray->at(0), product->categoryArray->at(0));
    EXPECT_EQ(copy->warehouseInventories[1], product->warehouseInventories[1]);

    // Changes made through the copy must not reach the original. Removing a bundle shows that the
    // list itself is separate, although its elements are shared.
    copy->unit->ID = 8;
    copy->sellAccount->ID = 1;
    copy->bundles->removeLast();
    EXPECT_EQ(product->unit->ID, 3);
    EXPECT_EQ(product->sellAccount->ID, 401);
    EXPECT_EQ(product->bundles->size(), 2);
}

