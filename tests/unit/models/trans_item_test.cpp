/*
 * Checks how a line item is read from JSON, written back into request bodies, turned into display
 * text and copied. Separate readers handle product lines, account lines and return lines, and each
 * has a list form that skips elements which are not objects. What was read then feeds the writers
 * and the text methods, so a default chosen by a reader, such as an empty unit or tax, decides
 * what is sent and shown later. The texts received with a line are kept next to its numbers, and
 * the tests pin down which of the two each method uses.
 */
#include "models/contact.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"

#include "document_test_support.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using documenttest::compact;
using documenttest::kBigID;
using documenttest::parse;

namespace {

// An unknown name gives an empty object and no error, because QJsonObject::value() returns an
// undefined value and toObject() turns that into {}. The callers notice it by finding no lines.
QJsonObject answer(const char* name)
{
    return testsupport::fixtureObject("models/document_answers.json").value(QLatin1String(name)).toObject();
}

}  // namespace

TEST(TransItem, ProductLinesReadEveryFieldAndDefaultUnitAndTax)
{
    const auto items = TransItem::initWithArray(answer("sales_invoice").value("transaction_lines_attributes"));
    // This has to be an ASSERT, since the code below indexes the list and would read out of range
    // if the test went on.
    ASSERT_EQ(items.size(), 2);

    const TransItem& kopi = *items[0];
    EXPECT_EQ(kopi.ID, 501);
    EXPECT_EQ(kopi.itemID, 3001);
    EXPECT_EQ(kopi.itemName, "Kopi Arabika");
    EXPECT_TRUE(kopi.isTrackInventory);
    EXPECT_EQ(kopi.desc, "Kopi Arabika 1kg");
    EXPECT_DOUBLE_EQ(kopi.QTY, 10);
    EXPECT_EQ(kopi.QTYString, "10");
    // Quantities are kept both as number and as text, and the text uses a plain decimal point
    // ("2.5"), unlike the comma used in the display texts.
    EXPECT_DOUBLE_EQ(kopi.remainingQTY, 2.5);
    EXPECT_EQ(kopi.remainingQTYString, "2.5");
    EXPECT_DOUBLE_EQ(kopi.rate, 500000);
    EXPECT_EQ(kopi.rateStr, "Rp. 500.000,00");
    EXPECT_DOUBLE_EQ(kopi.amount, 4750000);
    EXPECT_EQ(kopi.amountStr, "Rp. 4.750.000,00");
    EXPECT_DOUBLE_EQ(kopi.discount, 5);
    EXPECT_EQ(kopi.discountStr, "5");
    ASSERT_TRUE(kopi.unit);
    EXPECT_EQ(kopi.unit->ID, 1);
    EXPECT_EQ(kopi.unit->name, "Pcs");
    ASSERT_TRUE(kopi.tax);
    EXPECT_EQ(kopi.tax->ID, 3);
    EXPECT_EQ(kopi.displayTax(), "Taxable PPN 11%");
    EXPECT_FALSE(kopi.isExpense);

    // No "unit" and no "line_tax": both are read from an empty object.
    const TransItem& mesin = *items[1];
    EXPECT_EQ(mesin.QTYString, "1.5");
    EXPECT_EQ(mesin.remainingQTYString, "0");
    EXPECT_EQ(mesin.rateStr, "");
    // The unit and the tax are never left null by this reader, so code that handles a read line
    // can use them without a null check. An id of 0 marks them as absent.
    ASSERT_TRUE(mesin.unit);
    EXPECT_EQ(mesin.unit->ID, 0);
    EXPECT_TRUE(mesin.unit->name.isEmpty());
    ASSERT_TRUE(mesin.tax);
    EXPECT_EQ(mesin.tax->ID, 0);
    // The two spaces are the places on either side of the tax name, which is blank here; compare
    // "Taxable PPN 11%" above.
    EXPECT_EQ(mesin.displayTax(), "Taxable  0%");
}

TEST(TransItem, AccountLinesTakeDebitOrCreditAndPayExpenses)
{
    struct Case {
        const char* json;
        qint64 itemID;
        const char* itemName;
        double rate;
        double amount;
        const char* amountStr;
        bool isExpense;
        double balanceDue;
    };
    // A non-zero debit wins: the first row gives 150000 although a credit of 9 is present. With
    // debit 0 the credit is taken, its amount stays positive and only the text gains a minus sign.
    // An expense with an id replaces the item id, name and rate and fills balanceDue from
    // "remaining", while the amount still comes from the debit. In the last row the debit "-5" is
    // not taken, which leaves 0 and the text "-".
    const Case cases[] = {
        {R"({"id": 1, "rate": 7, "debit": 150000, "debit_currency_format": "Rp. 150.000,00", "credit": 9,
             "credit_currency_format": "Rp. 9,00", "account": {"id": 601, "name": "Beban Listrik"}})",
         601, "Beban Listrik", 7, 150000, "Rp. 150.000,00", false, 0},
        {R"({"id": 2, "debit": 0, "credit": 150000, "credit_currency_format": "Rp. 150.000,00",
             "account": {"id": 601, "name": "Beban Listrik"}})",
         601, "Beban Listrik", 0, 150000, "-Rp. 150.000,00", false, 0},
        {R"({"id": 3, "rate": 7, "debit": 250000, "debit_currency_format": "Rp. 250.000,00",
             "account": {"id": 601, "name": "Beban Listrik"},
             "expense": {"id": 933, "transaction_no": "EXP-7", "original_amount": 1250000, "remaining": 250000}})",
         933, "Expense #EXP-7", 1250000, 250000, "Rp. 250.000,00", true, 250000},
        // An expense object without an id, or with id 0, is a plain account line.
        {R"({"id": 4, "rate": 7, "account": {"id": 601, "name": "Beban Listrik"},
             "expense": {"transaction_no": "EXP-7", "original_amount": 1, "remaining": 1}})",
         601, "Beban Listrik", 7, 0, "-", false, 0},
        {R"({"id": 5, "rate": 7, "account": {"id": 601, "name": "Beban Listrik"}, "expense": {"id": 0, "remaining": 1}})",
         601, "Beban Listrik", 7, 0, "-", false, 0},
        {R"({"account": [1], "expense": "EXP", "debit": "-5", "credit": null})", 0, "", 0, 0, "-", false, 0},
    };
    for (const Case& c : cases) {
        const auto item = TransItem::initWithAccountDictionary(parse(c.json));
        EXPECT_EQ(item->itemID, c.itemID) << c.json;
        EXPECT_EQ(item->itemName, c.itemName) << c.json;
        EXPECT_DOUBLE_EQ(item->rate, c.rate) << c.json;
        EXPECT_DOUBLE_EQ(item->amount, c.amount) << c.json;
        EXPECT_EQ(item->amountStr, c.amountStr) << c.json;
        EXPECT_EQ(item->isExpense, c.isExpense) << c.json;
        EXPECT_DOUBLE_EQ(item->balanceDue, c.balanceDue) << c.json;
        // The quantity and rate texts are not filled for account lines, even when the rate itself
        // is set, so anything displayed must be formed from the numbers.
        EXPECT_TRUE(item->QTYString.isEmpty()) << c.json;
        EXPECT_TRUE(item->rateStr.isEmpty()) << c.json;
        EXPECT_TRUE(item->unit && item->tax) << c.json;
    }
    const auto lines = TransItem::initWithAccountArray(answer("expense").value("transaction_account_lines"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->accountNumber, "6-60201");
    EXPECT_EQ(lines[0]->desc, "Listrik Januari");
    EXPECT_DOUBLE_EQ(lines[0]->QTY, 1);
}

TEST(TransItem, ReturnLinesReadWholeQuantitiesAndFallBackToTheReturnedProduct)
{
    // The return lines come from a different fixture, nested one level deeper under
    // "sales_return".
    const auto lines = TransItem::initWithReturnLineArray(
        testsupport::fixtureObject("models/document_details.json")
            .value("sales_return").toObject().value("transaction_return_lines_attributes"));
    ASSERT_EQ(lines.size(), 3);

    const TransItem& account = *lines[0];
    // This line takes its id, name and number from an account; the next one takes them from the
    // returned product.
    EXPECT_EQ(account.itemID, 401);
    EXPECT_EQ(account.itemName, "Retur Penjualan");
    EXPECT_EQ(account.accountNumber, "4-40100");
    EXPECT_DOUBLE_EQ(account.QTY, 2);  // 2.7 read as a whole number
    EXPECT_DOUBLE_EQ(account.rate, 100000);
    EXPECT_DOUBLE_EQ(account.amount, 200000);
    // As with credit lines, the sign is only in the text: the amount above is 2 x 100000 = 200000,
    // positive.
    EXPECT_EQ(account.amountStr, "-Rp. 200.000,00");
    EXPECT_EQ(account.desc, "Retur rusak");

    const TransItem& product = *lines[1];
    EXPECT_EQ(product.itemID, 3001);
    EXPECT_EQ(product.itemName, "Kopi Arabika");
    EXPECT_DOUBLE_EQ(product.QTY, 3);
    EXPECT_DOUBLE_EQ(product.rate, 25000);
    EXPECT_DOUBLE_EQ(product.discount, 10);
    EXPECT_EQ(product.discountStr, "10");
    // The text is taken over and not calculated: 3 x 25000 less 10% would be 67.500, not 50.000.
    EXPECT_EQ(product.amountStr, "Rp. 50.000,00");
    ASSERT_TRUE(product.unit);
    EXPECT_EQ(product.unit->ID, 0);  // a unit holding only the returned line's unit name
    EXPECT_EQ(product.unit->name, "Kg");
    EXPECT_FALSE(product.isTrackInventory);

    // The third element is kept as an item of zeros with a unit that is not null, so the result
    // still lines up with the source list.
    const TransItem& empty = *lines[2];
    EXPECT_EQ(empty.itemID, 0);
    EXPECT_EQ(empty.itemName, "");
    EXPECT_DOUBLE_EQ(empty.QTY, 0);
    EXPECT_DOUBLE_EQ(empty.rate, 0);
    EXPECT_DOUBLE_EQ(empty.discount, 0);
    ASSERT_TRUE(empty.unit);
    EXPECT_EQ(empty.unit->ID, 0);
}

TEST(TransItem, ListReadersSkipElementsThatAreNotObjects)
{
    // Two of the six elements are objects. The results close up, so the object at index 5 ends up
    // at index 1, and positions in the result cannot be used to look up the source array.
    const QJsonArray mixed{QJsonObject{{"id", 1}}, "text", QJsonValue::Null, QJsonArray{1}, 5, QJsonObject{{"id", 2}}};
    for (const auto& lines : {TransItem::initWithArray(mixed), TransItem::initWithAccountArray(mixed),
                              TransItem::initWithReturnLineArray(mixed)}) {
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0]->ID, 1);
        EXPECT_EQ(lines[1]->ID, 2);
    }
    // A single object is not treated as a list of one; whatever is not an array gives an empty
    // list.
    EXPECT_TRUE(TransItem::initWithArray(QJsonObject{{"id", 1}}).isEmpty());
    EXPECT_TRUE(TransItem::initWithArray(QJsonValue::Null).isEmpty());
}

TEST(TransItem, ReadersSurviveBadValues)
{
    // The id arrives as text and is 2^53 + 1, which a double cannot hold, so reading it through a
    // double would lose the last digit. The other fields have the wrong JSON type or lie close to
    // the limits of double.
    const auto item = TransItem::initWithDictionary(parse(
        R"({"id": "9007199254740993", "product": [], "unit": "Pcs", "line_tax": 5, "quantity": "3.25",
            "remaining_quantity": [1], "rate": 1e308, "discount": -1.7e308, "description": {"a": 1}})"));
    EXPECT_EQ(item->ID, kBigID);
    EXPECT_EQ(item->itemID, 0);
    // A number sent as text is still read as a number, whereas an array, as in
    // "remaining_quantity", falls back to 0.
    EXPECT_DOUBLE_EQ(item->QTY, 3.25);
    EXPECT_EQ(item->QTYString, "3.25");
    EXPECT_EQ(item->remainingQTYString, "0");
    EXPECT_EQ(item->desc, "");
    EXPECT_TRUE(item->unit && item->tax);
    // Only the fact that a text comes back is checked for these extreme values, not its wording.
    EXPECT_FALSE(item->detail().isEmpty());
}

TEST(TransItem, BodiesAreWrittenWhole)
{
    TransItem saved;
    saved.ID = kBigID;
    saved.itemID = 3001;
    saved.desc = "Kopi";
    saved.QTY = 2.5;
    saved.rate = 500000;
    saved.discount = 5;
    // This matches 2.5 x 500000 less 5% = 1187500. The product body leaves the amount out, while
    // the debit, credit and expense bodies send it in place of quantity, rate and discount.
    saved.amount = 1187500;
    saved.unit = std::make_shared<Unit>();
    saved.unit->ID = 4;
    saved.tax = std::make_shared<TransTax>();
    saved.tax->ID = 3;

    EXPECT_EQ(compact(saved.toDictionary()),
              compact(R"({"id": 9007199254740993, "product_id": 3001, "description": "Kopi", "quantity": 2.5,
                          "rate": 500000, "discount": 5, "unit_id": 4, "line_tax_id": 3})"));
    // The same itemID goes out under a different key in each body: product_id, account_id or
    // expense_id. The caller must therefore choose the writer that fits the kind of line, since
    // the item does not check it.
    EXPECT_EQ(compact(saved.toDebitAccountDictionary()),
              compact(R"({"id": 9007199254740993, "account_id": 3001, "description": "Kopi", "debit": 1187500,
                          "line_tax_id": 3})"));
    EXPECT_EQ(compact(saved.toCreditAccountDictionary()),
              compact(R"({"id": 9007199254740993, "account_id": 3001, "description": "Kopi", "credit": 1187500,
                          "line_tax_id": 3})"));
    // The expense body has no "line_tax_id" key at all, even though a tax is set; the others send
    // the key, with null when there is no tax.
    EXPECT_EQ(compact(saved.toExpenseDictionary()),
              compact(R"({"id": 9007199254740993, "expense_id": 3001, "description": "Kopi", "debit": 1187500})"));

    // A new line: no "id", the description as "", no unit (0), the tax null (missing, 0 or the -1 "None").
    TransItem fresh;
    fresh.itemID = 12;
    // Ids of zero and below are written as null, so neither a placeholder choice nor an unset tax
    // is sent as a real id.
    for (qint64 taxID : {qint64(-2), qint64(-1), qint64(0)}) {
        fresh.tax = std::make_shared<TransTax>();
        fresh.tax->ID = taxID;
        EXPECT_EQ(compact(fresh.toDictionary()),
                  compact(R"({"product_id": 12, "description": "", "quantity": 0, "rate": 0, "discount": 0,
                              "unit_id": 0, "line_tax_id": null})"))
            << taxID;
    }
    // A missing tax object has to give the same null as a tax without a usable id.
    fresh.tax = nullptr;
    EXPECT_EQ(compact(fresh.toDebitAccountDictionary()),
              compact(R"({"account_id": 12, "description": "", "debit": 0, "line_tax_id": null})"));
    EXPECT_EQ(compact(fresh.toCreditAccountDictionary()),
              compact(R"({"account_id": 12, "description": "", "credit": 0, "line_tax_id": null})"));
    EXPECT_EQ(compact(fresh.toExpenseDictionary()), compact(R"({"expense_id": 12, "description": "", "debit": 0})"));

    // A line read without "unit" and "line_tax" goes back with unit 0 and a null tax.
    EXPECT_EQ(compact(TransItem::initWithDictionary(parse(R"({"id": 7, "product": {"id": 3}})"))->toDictionary()),
              compact(R"({"id": 7, "product_id": 3, "description": "", "quantity": 0, "rate": 0, "discount": 0,
                          "unit_id": 0, "line_tax_id": null})"));
}

TEST(TransItem, DisplayTexts)
{
    struct Case {
        const char* unit;  // nullptr: no unit
        const char* rateStr;
        const char* discountStr;
        double qty;
        double rate;
        double discount;
        const char* detail;
        const char* detailShort;          // flag off
        const char* detailShortCurrency;  // flag on, currency "USD"
    };
    // A zero discount is hidden only when the unit has a name: "3 Pcs" shows no discount, while
    // the rows without a unit name end in "Disc 0%". detail() prefers the stored texts, so "7.5"
    // keeps its point; detailShort() formats the numbers and gives "7,5". Two spaces after "Rp."
    // mark a formatted rate, one space a stored text. Quantities are cut to two decimals, 1.234
    // becoming "1,23".
    const Case cases[] = {
        {nullptr, "", "", 2, 10000, 0, "2 x Rp.  10.000,00 - Disc 0%", "2 x Rp.  10.000,00 - Disc 0%",
         "2 x USD 10.000 - Disc 0%"},
        {"", "Rp. 10.000,00", "0", 1.5, 10000, 0, "1,5 x Rp. 10.000,00 - Disc 0%", "1,5 x Rp.  10.000,00 - Disc 0%",
         "1,5 x USD 10.000 - Disc 0%"},
        {"Pcs", "", "", 3, 2500.5, 0, "3 Pcs x Rp.  2.500,50", "3 Pcs x Rp.  2.500,50", "3 Pcs x USD 2.500,5"},
        {"Pcs", "", "", 1.234, 100, 12.5, "1,23 Pcs x Rp.  100,00 - Disc 12%", "1,23 Pcs x Rp.  100,00 - Disc 12,5%",
         "1,23 Pcs x USD 100 - Disc 12,5%"},
        {"Kg", "Rp. 9,00", "7.5", 1, 9, 7.5, "1 Kg x Rp. 9,00 - Disc 7.5%", "1 Kg x Rp.  9,00 - Disc 7,5%",
         "1 Kg x USD 9 - Disc 7,5%"},
    };
    for (const Case& c : cases) {
        TransItem item;
        if (c.unit) {
            item.unit = std::make_shared<Unit>();
            item.unit->name = QString::fromUtf8(c.unit);
        }
        item.rateStr = c.rateStr;
        item.discountStr = c.discountStr;
        item.QTY = c.qty;
        item.rate = c.rate;
        item.discount = c.discount;
        EXPECT_EQ(item.detail(), c.detail) << c.detail;
        // With the flag off the currency argument has no effect, and "Rp." is shown although "USD"
        // is passed.
        EXPECT_EQ(item.detailShort(false, "USD"), c.detailShort) << c.detail;
        EXPECT_EQ(item.detailShort(true, "USD"), c.detailShortCurrency) << c.detail;
    }

    TransItem item;
    item.QTY = 2;
    item.rate = 1000;
    item.discount = 10;
    // This is deliberately unrelated to quantity, rate and discount, so a subtotal that read the
    // amount instead of calculating would fail.
    item.amount = -1234.5;
    // The discount is a percentage: 2 x 1000 = 2000, 10% of that is 200, and 1800 remains.
    EXPECT_DOUBLE_EQ(item.subtotalWithoutDiscount(), 2000);
    EXPECT_DOUBLE_EQ(item.discountAmount(), 200);
    EXPECT_DOUBLE_EQ(item.subtotal(), 1800);
    EXPECT_EQ(item.formattedSubtotal(), "Rp.  1.800,00");
    // A stored amount text takes precedence over the calculated subtotal. It differs from the
    // formatted one by a single space, which is enough to tell the two apart.
    item.amountStr = "Rp. 1.800,00";
    EXPECT_EQ(item.formattedSubtotal(), "Rp. 1.800,00");
    EXPECT_EQ(item.formattedAmount(), "Rp.  -1.234,50");  // the service's text is never used here
    EXPECT_EQ(item.displayTax(), "");                     // no tax
    item.tax = std::make_shared<TransTax>();
    // A tax object created directly has no rate text and shows nothing, unlike one read from an
    // empty JSON object, which shows "0%".
    EXPECT_EQ(item.displayTax(), "");  // a tax without a rate text
}

TEST(TransItem, CopiesOwnTheirPartsAndDropTheServiceAmountText)
{
    // first() needs a list that is not empty; the sales invoice fixture provides two lines, and
    // this is the one named "Kopi Arabika".
    auto source = TransItem::initWithArray(answer("sales_invoice").value("transaction_lines_attributes")).first();
    source->itemCode = "KA-1";
    source->person = std::make_shared<Contact>();
    source->person->displayName = "Toko Maju";
    source->maxAllowedQty = 4;
    source->currentProductStock = 9;

    const auto copy = source->copy();
    EXPECT_EQ(copy->ID, 501);
    EXPECT_EQ(copy->QTYString, "10");
    EXPECT_EQ(copy->rateStr, "Rp. 500.000,00");
    EXPECT_DOUBLE_EQ(copy->maxAllowedQty, 4);
    EXPECT_DOUBLE_EQ(copy->currentProductStock, 9);
    // The item code, the remaining quantity text and the amount text do not travel with a copy,
    // whereas the quantity and rate texts and the stock limits do.
    EXPECT_TRUE(copy->itemCode.isEmpty());
    EXPECT_TRUE(copy->remainingQTYString.isEmpty());
    EXPECT_TRUE(copy->amountStr.isEmpty());
    // With no amount text to prefer, the subtotal now follows the copy's own numbers, so a later
    // change of quantity or rate is not hidden behind an outdated text.
    EXPECT_EQ(copy->formattedSubtotal(), "Rp.  4.750.000,00");  // computed: 10 x 500.000 less 5%

    ASSERT_TRUE(copy->unit && copy->tax && copy->person);
    // Comparing shared pointers compares addresses, so this shows separate objects even though
    // their contents are equal at this point.
    EXPECT_NE(copy->unit, source->unit);
    EXPECT_NE(copy->tax, source->tax);
    EXPECT_NE(copy->person, source->person);
    // Editing the parts of the copy must leave the source's unit, tax and person as they were; a
    // shared pointer copied as it stands would fail here.
    copy->unit->name = "Box";
    copy->tax->name = "Other";
    copy->person->displayName = "Other";
    EXPECT_EQ(source->unit->name, "Pcs");
    EXPECT_EQ(source->tax->name, "PPN");
    EXPECT_EQ(source->person->displayName, "Toko Maju");
}
