/*
 * Pins down the JSON bodies that a TRXCreateNormal draft produces for saving a transaction or a
 * payment. Each of the larger tests fills a draft, writes the whole expected body as JSON text,
 * and compares the two after passing both through wire, so an extra, missing or wrongly typed key
 * counts as a difference. getParamForCreate serves invoices, orders, quotes and expenses, while
 * createParamForPayment serves the two payment types. The smaller tests at the end look at single
 * keys where the rule has several cases. The transaction type decides which keys appear, so the
 * same draft field can go out under another name or not at all.
 */
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"
#include "models/unit.h"
#include "models/warehouse.h"
#include "session/term.h"

#include "unit/models/draft_test_support.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using testsupport::account;
using testsupport::productLine;
using testsupport::tax;
using testsupport::withID;
using drafttest::wire;

namespace {

constexpr qint64 kBigID = 9007199254740993;  // 2^53 + 1: not exact as a double

// The time of 10:30 has no place in the expected bodies, which carry dates as day/month/year text:
// day(2024, 3, 5) is sent as 05/03/2024.
QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(10, 30));
}

// A parse error is reported without stopping the test, and the function then returns an object
// that will not match the draft. The expected texts hold integers above 2^53, so the comparison
// depends on the parser keeping them as integers.
QJsonObject json(const char* text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

std::shared_ptr<Contact> contact(qint64 id, const QString& billingAddress, const QString& email)
{
    auto person = std::make_shared<Contact>();
    person->ID = id;
    person->displayName = "Toko Budi";
    person->billingAddress = billingAddress;
    person->email = email;
    return person;
}

// The identifier is a JSON value, not a plain integer, so a tag can also exist without one; the
// last test of the file uses that.
std::shared_ptr<TransactionTag> tag(qint64 id)
{
    auto t = std::make_shared<TransactionTag>();
    t->ID = QJsonValue(id);
    t->name = "Tag";
    return t;
}

std::shared_ptr<Term> term(qint64 id)
{
    auto t = std::make_shared<Term>();
    t->ID = id;
    t->name = "Net 30";
    return t;
}

// Takes the identifier as a JSON value so that tests can pass null or undefined as well as a
// number.
std::shared_ptr<Warehouse> warehouse(const QJsonValue& id, const QString& name)
{
    auto w = std::make_shared<Warehouse>();
    w->ID = id;
    w->name = name;
    return w;
}

// Builds a discount, deposit or withholding row. Leaving out the account gives a null pointer,
// which is a case of its own for withholding.
TransMoreAmountObject row(ValueDataType type, double amount, const std::shared_ptr<Account>& on = nullptr)
{
    TransMoreAmountObject r(type);
    r.amount = amount;
    r.account = on;
    return r;
}

// An id of 0 stands for a line that is not stored yet, and its body then has no id key. A unitID
// of 0 leaves the unit pointer null, which is sent as unit_id 0.
std::shared_ptr<TransItem> storedLine(qint64 id, qint64 productID, const QString& desc, double qty, double rate,
                                      double discount, const std::shared_ptr<TransTax>& lineTax, qint64 unitID)
{
    auto item = productLine(qty, rate, discount, lineTax);
    item->ID = id;
    item->itemID = productID;
    item->desc = desc;
    if (unitID != 0) {
        item->unit = std::make_shared<Unit>();
        item->unit->ID = unitID;
    }
    return item;
}

}  // namespace

// Switches on every optional block at once, so that each contributes its keys to a single body:
// discount, deposit, withholding, shipping, origin, tags and attachments.
TEST(TRXCreateNormalParams, SalesInvoiceWithEveryExtra)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesInvoice;
    draft.uuidString = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    draft.transactionNo = "SI-0001";
    draft.person = contact(kBigID, "Jl. Sudirman 5, Jakarta", " budi@toko.id ,\tfinance@toko.id");
    draft.transactionDate = day(2024, 3, 5);
    draft.dueDate = day(2024, 4, 4);
    draft.term = term(3);
    draft.amountReceive = 250;
    draft.warehouse = warehouse(QJsonValue(qint64(4)), "Gudang Utama");
    draft.discountTrans = row(ValueDataType::percent, 10);
    draft.isShowDiscount = true;
    draft.isShowDeposit = true;
    draft.depositTrans = row(ValueDataType::value, 500, account(21, "Bank BCA"));
    draft.isShowWithholding = true;
    draft.withholdingTrans = row(ValueDataType::percent, 2, account(31, "PPh 23"));
    draft.isShipped = true;
    draft.shippingAddress = "Jl. Gatot Subroto 1";
    draft.shipVia = "JNE";
    draft.shippingDate = day(2024, 3, 6);
    // An empty tracking number goes out as null, not as an empty string, whereas an empty memo in
    // the tests below stays an empty string.
    draft.trackingNo = "";
    draft.shippingPrice = 15000;
    draft.customerRefNumber = "PO-77";
    // An order origin with a real identifier becomes selected_po_id; without a quote origin there
    // is no selected_pq_id key.
    draft.orderOrigin = withID<TransInvoice>(55);
    draft.memo = "Internal note";
    draft.message = "Terima kasih";
    draft.tags = {tag(3), tag(kBigID + 2)};
    draft.attachments = {withID<TransAttachment>(7), withID<TransAttachment>(kBigID)};
    draft.createdWithTaxInclusive = true;  // and not an edit: sent as tax-inclusive
    // The line refers to the group by its own identifier, 12. The component taxes 1 and 4 do not
    // appear in the body.
    const auto group = tax(12, "PPN + Lux", 15, false, {tax(1, "PPN", 10), tax(4, "Lux", 5, true)});
    // The first line is new and the second is stored as 8801, so only the second has an id key.
    // The second also lacks a description, a tax and a unit, which are sent as an empty string,
    // null and 0.
    draft.updateTransactionItem({storedLine(0, 101, "Kopi Arabika", 2, 25000, 5, group, 2),
                                 storedLine(8801, kBigID, QString(), 1, 10000.5, 0, nullptr, 0)});

    // JSON types matter here: deposit_to_id is the string "21" while witholding_account_id is the
    // number 31. The customer reference is sent under two keys, and the attachment list starts
    // with -1 before the real identifiers. The second tag, 2^53 + 3, must arrive as
    // 9007199254740995.
    const QJsonObject expected = json(R"({
        "token": "6F9619FF-8B86-D011-B42D-00C04FC964FF",
        "transaction_no": "SI-0001",
        "source": "iOS",
        "person_id": 9007199254740993,
        "address": "Jl. Sudirman 5, Jakarta",
        "transaction_date": "05/03/2024",
        "amount_receive": 250,
        "email": "budi@toko.id",
        "term_id": 3,
        "due_date": "04/04/2024",
        "warehouse_id": 4,
        "tax_after_discount": true,
        "discount_type_name": "Percent",
        "discount_unit": 10,
        "deposit": 500,
        "deposit_to_id": "21",
        "is_shipped": true,
        "customerRefNumber": "PO-77",
        "reference_no": "PO-77",
        "shipping_address": "Jl. Gatot Subroto 1",
        "ship_via": "JNE",
        "shipping_date": "06/03/2024",
        "tracking_no": null,
        "shipping_price": 15000,
        "selected_po_id": 55,
        "transaction_lines_attributes": [
            {"description": "Kopi Arabika", "discount": 5, "line_tax_id": 12, "product_id": 101,
             "quantity": 2, "rate": 25000, "unit_id": 2},
            {"id": 8801, "description": "", "discount": 0, "line_tax_id": null, "product_id": 9007199254740993,
             "quantity": 1, "rate": 10000.5, "unit_id": 0}
        ],
        "witholding_account_id": 31,
        "witholding_type": "percent",
        "witholding_value": 2,
        "memo": "Internal note",
        "message": "Terima kasih",
        "tag_ids": [3, 9007199254740995],
        "included_attachment_ids": [-1, 7, 9007199254740993],
        "use_tax_inclusive": true
    })");
    EXPECT_EQ(wire(draft.getParamForCreate()), wire(expected));
}

// Shows what the body holds when optional parts are absent or switched off: some keys stay with
// null, zero or an empty string, while others, such as tag_ids, disappear.
TEST(TRXCreateNormalParams, SalesOrderFromAQuoteWithoutExtras)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesOrder;
    draft.uuidString = "TOKEN-SO";
    draft.person = contact(12, QString(), QString());  // no address, no e-mail
    draft.transactionDate = day(2024, 1, 31);
    draft.dueDate = day(2024, 2, 29);
    draft.warehouse = warehouse(QJsonValue(QJsonValue::Null), "Gudang");  // the answer sent a null identifier
    draft.discountTrans = row(ValueDataType::value, 1500);
    // The flag goes out as tax_after_discount false; the tests that leave the row alone expect
    // true.
    draft.discountTrans.isTaxAfterDiscount = false;
    // A hidden deposit must not leak its amount or account: 900 and account 21 become deposit 0
    // and deposit_to_id "0".
    draft.depositTrans = row(ValueDataType::value, 900, account(21, "Kas"));  // the deposit row is hidden
    // The draft keeps the typed address and the price of 5000, but with shipping off all five
    // shipping detail keys are null, the price included.
    draft.shippingAddress = "typed before shipping was switched off";
    draft.shippingPrice = 5000;
    // The quote becomes selected_pq_id. The order origin is a non-null object with ID 0, so a
    // pointer check alone would wrongly add selected_po_id.
    draft.quoteOrigin = withID<TransInvoice>(kBigID);
    draft.orderOrigin = withID<TransInvoice>(0);  // no order origin
    draft.updateTransactionItem({storedLine(0, 7, "Teh", 3, 12000, 0, tax(1, "PPN", 10), 1)});

    const QJsonObject expected = json(R"({
        "token": "TOKEN-SO",
        "transaction_no": null,
        "source": "iOS",
        "person_id": 12,
        "address": "",
        "transaction_date": "31/01/2024",
        "amount_receive": 0,
        "email": "",
        "term_id": 0,
        "due_date": "29/02/2024",
        "warehouse_id": null,
        "tax_after_discount": false,
        "discount_type_name": "Value",
        "discount_unit": 1500,
        "deposit": 0,
        "deposit_to_id": "0",
        "is_shipped": false,
        "customerRefNumber": "",
        "reference_no": "",
        "shipping_address": null,
        "ship_via": null,
        "shipping_date": null,
        "tracking_no": null,
        "shipping_price": null,
        "selected_pq_id": 9007199254740993,
        "transaction_lines_attributes": [
            {"description": "Teh", "discount": 0, "line_tax_id": 1, "product_id": 7, "quantity": 3,
             "rate": 12000, "unit_id": 1}
        ],
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null,
        "memo": "",
        "message": "",
        "included_attachment_ids": [-1],
        "use_tax_inclusive": false
    })");
    EXPECT_EQ(wire(draft.getParamForCreate()), wire(expected));
}

// A quote sends its due date as expiry_date and has no due_date key. The draft's own id, 77, does
// not appear in the body; the stored token does.
TEST(TRXCreateNormalParams, EditedSalesQuoteWithTaxInclusivePrices)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesQuote;
    draft.id = 77;
    draft.isEdit = true;
    draft.uuidString = "stored-quote-token";
    draft.transactionNo = "SQ-12";
    draft.transactionDate = day(2024, 12, 1);
    draft.dueDate = day(2024, 12, 31);
    draft.term = term(5);
    draft.isUseTaxInclusive = true;
    // With shipping on and nothing typed, the text and date keys are null but the price is the
    // number 0. With shipping off, as in the sales order test, the price is null as well.
    draft.isShipped = true;  // shipped, but nothing typed
    // A tax with a negative identifier means that no tax was chosen: -1 is sent as line_tax_id
    // null.
    draft.updateTransactionItem({storedLine(901, 7, "Teh", 1, 11000, 12.5, tax(-1, "None", 0), 1)});

    const QJsonObject expected = json(R"({
        "token": "stored-quote-token",
        "transaction_no": "SQ-12",
        "source": "iOS",
        "person_id": null,
        "address": "",
        "transaction_date": "01/12/2024",
        "amount_receive": 0,
        "email": "",
        "term_id": 5,
        "expiry_date": "31/12/2024",
        "warehouse_id": null,
        "tax_after_discount": true,
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "deposit": 0,
        "deposit_to_id": "0",
        "is_shipped": true,
        "customerRefNumber": "",
        "reference_no": "",
        "shipping_address": null,
        "ship_via": null,
        "shipping_date": null,
        "tracking_no": null,
        "shipping_price": 0,
        "transaction_lines_attributes": [
            {"id": 901, "description": "Teh", "discount": 12.5, "line_tax_id": null, "product_id": 7,
             "quantity": 1, "rate": 11000, "unit_id": 1}
        ],
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null,
        "memo": "",
        "message": "",
        "included_attachment_ids": [-1],
        "use_tax_inclusive": true
    })");
    EXPECT_EQ(wire(draft.getParamForCreate()), wire(expected));
}

// A purchase sends the deposit account as refund_from_id where a sale uses deposit_to_id. The
// value is a string in both cases.
TEST(TRXCreateNormalParams, EditedPurchaseInvoiceFromAPurchaseOrder)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypePurchaseInvoice;
    draft.id = 310;
    draft.isEdit = true;
    draft.createdWithTaxInclusive = true;  // an edit sends the switch as it is
    draft.uuidString = "TOKEN-PI";
    draft.transactionNo = "PI-3";
    draft.person = contact(40, "Jl. Industri 9", "sales@vendor.co.id");
    draft.transactionDate = day(2024, 6, 10);
    draft.dueDate = day(2024, 7, 10);
    draft.term = term(2);
    draft.warehouse = warehouse(QJsonValue(qint64(6)), "Gudang B");
    draft.isShowDeposit = true;
    // As a string, the identifier keeps all its digits, provided the conversion goes straight from
    // the integer and not through a double.
    draft.depositTrans = row(ValueDataType::value, 100000, account(kBigID, "Kas Kecil"));
    // The filled fields are sent and the empty ones stay null: carrier and date have values,
    // address and tracking number do not, and the untouched price is 0.
    draft.isShipped = true;
    draft.shippingDate = day(2024, 6, 11);
    draft.shipVia = "Sicepat";
    draft.orderOrigin = withID<TransInvoice>(2001);
    // The amount alone is enough to send the withholding. The missing account becomes 0, not null,
    // which sets it apart from a draft without any withholding, where all three keys are null.
    draft.withholdingTrans = row(ValueDataType::value, 2500);  // no account
    draft.attachments = {withID<TransAttachment>(7), withID<TransAttachment>(9)};
    draft.updateTransactionItem({storedLine(77, 15, "Gula", 10, 14000, 0, tax(1, "PPN", 10), 3)});

    const QJsonObject expected = json(R"({
        "token": "TOKEN-PI",
        "transaction_no": "PI-3",
        "source": "iOS",
        "person_id": 40,
        "address": "Jl. Industri 9",
        "transaction_date": "10/06/2024",
        "amount_receive": 0,
        "email": "sales@vendor.co.id",
        "term_id": 2,
        "due_date": "10/07/2024",
        "warehouse_id": 6,
        "tax_after_discount": true,
        "discount_type_name": "Percent",
        "discount_unit": 0,
        "deposit": 100000,
        "refund_from_id": "9007199254740993",
        "is_shipped": true,
        "customerRefNumber": "",
        "reference_no": "",
        "shipping_address": null,
        "ship_via": "Sicepat",
        "shipping_date": "11/06/2024",
        "tracking_no": null,
        "shipping_price": 0,
        "selected_po_id": 2001,
        "transaction_lines_attributes": [
            {"id": 77, "description": "Gula", "discount": 0, "line_tax_id": 1, "product_id": 15,
             "quantity": 10, "rate": 14000, "unit_id": 3}
        ],
        "witholding_account_id": 0,
        "witholding_type": "value",
        "witholding_value": 2500,
        "memo": "",
        "message": "",
        "included_attachment_ids": [-1, 7, 9],
        "use_tax_inclusive": false
    })");
    EXPECT_EQ(wire(draft.getParamForCreate()), wire(expected));
}

// Checks single keys in place of a whole body. The contains checks are stricter than comparing
// with null, as they demand that the key is absent.
TEST(TRXCreateNormalParams, PurchaseOrderWithHiddenDeposit)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypePurchaseOrder;
    draft.depositTrans = row(ValueDataType::value, 700, account(8, "Kas"));
    const QJsonObject body = draft.getParamForCreate();
    // The placeholder for a hidden deposit account is the string "0", while the deposit itself is
    // the number 0; QJsonValue treats the two as different types.
    EXPECT_EQ(body.value("refund_from_id"), QJsonValue("0"));
    EXPECT_EQ(body.value("deposit"), QJsonValue(0.0));
    EXPECT_FALSE(body.contains("deposit_to_id"));
    EXPECT_FALSE(body.contains("selected_po_id"));
    EXPECT_FALSE(body.contains("selected_pq_id"));
    EXPECT_FALSE(body.contains("tag_ids"));
}

// An expense sends account lines in place of product lines: itemID becomes account_id and the
// line's amount becomes debit. Quantity, rate and unit have no keys.
TEST(TRXCreateNormalParams, ExpensePaidLater)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeExpense;
    draft.uuidString = "TOKEN-EX";
    draft.transactionDate = day(2024, 2, 1);
    draft.dueDate = day(2024, 2, 15);
    // Sent as expense_payable. The paying account is still included, so paying later does not
    // clear refund_from_id.
    draft.isPayLater = true;
    // For an expense refund_from_id is a number, unlike the string that a purchase deposit puts
    // under the same key.
    draft.payFromAccount = account(kBigID, "Kas");
    auto method = std::make_shared<PaymentMethod>();
    method->ID = 2;
    method->name = "Transfer";
    draft.paymentMethod = method;
    draft.memo = "Listrik Februari";
    draft.withholdingTrans = row(ValueDataType::value, 5000, account(31, "Kas"));
    draft.tags = {tag(4)};
    // Lines an expense does not use (warehouse, shipping, discount) stay out of its body.
    draft.warehouse = warehouse(QJsonValue(qint64(4)), "Gudang Utama");
    draft.isShipped = true;
    draft.shippingAddress = "Jl. A";
    // The last argument is the amount. Quantity and rate are 0 here, so a debit worked out from
    // them would be 0 instead of 450000.
    auto electricity = productLine(0, 0, 0, tax(1, "PPN", 10), 450000);
    electricity->itemID = 601;
    electricity->desc = "PLN";
    auto water = productLine(0, 0, 0, nullptr, 120000.75);
    // A stored account line follows the same rule as a product line: its ID of 5 adds an id key,
    // and the electricity line without an ID has none.
    water->ID = 5;
    water->itemID = 602;
    draft.updateTransactionItem({electricity, water});

    const QJsonObject expected = json(R"({
        "token": "TOKEN-EX",
        "transaction_no": null,
        "source": "iOS",
        "person_id": null,
        "address": "",
        "transaction_date": "01/02/2024",
        "amount_receive": 0,
        "email": "",
        "term_id": 0,
        "due_date": "15/02/2024",
        "refund_from_id": 9007199254740993,
        "payment_method_id": 2,
        "transaction_account_lines_attributes": [
            {"description": "PLN", "account_id": 601, "debit": 450000, "line_tax_id": 1},
            {"id": 5, "description": "", "account_id": 602, "debit": 120000.75, "line_tax_id": null}
        ],
        "expense_payable": true,
        "witholding_account_id": 31,
        "witholding_type": "value",
        "witholding_value": 5000,
        "memo": "Listrik Februari",
        "message": "",
        "tag_ids": [4],
        "included_attachment_ids": [-1],
        "use_tax_inclusive": false
    })");
    EXPECT_EQ(wire(draft.getParamForCreate()), wire(expected));
}

// A payment body is built by createParamForPayment and is smaller: no address, e-mail, due date or
// product lines. The amount sits in records_attributes, next to the transaction that it settles.
TEST(TRXCreateNormalParams, NewReceivedPayment)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeReceivePayment;
    draft.uuidString = "TOKEN-RP";
    draft.transactionDate = day(2024, 3, 5);
    draft.person = contact(kBigID, "Jl. A", "a@b.c");
    draft.depositAccount = account(21, "Bank BCA");
    draft.payFromAccount = account(99, "Kas");  // not the account of a received payment
    // 2^53 + 5 is odd and has no exact double, so 9007199254740997 survives only if the identifier
    // stays an integer.
    draft.transactionToPayID = kBigID + 4;
    draft.paymentAmount = 750.25;
    draft.withholdingTrans = row(ValueDataType::percent, 2, account(31, "Kas"));
    draft.memo = "Pelunasan";

    // Without a stored record the record's id is present but null, unlike a new product line,
    // which omits the key. The missing payment method is sent as 0.
    const QJsonObject expected = json(R"({
        "token": "TOKEN-RP",
        "transaction_no": null,
        "source": "iOS",
        "transaction_date": "05/03/2024",
        "payment_method_id": 0,
        "deposit_to_id": 21,
        "person_id": 9007199254740993,
        "memo": "Pelunasan",
        "included_attachment_ids": [-1],
        "witholding_account_id": 31,
        "witholding_type": "percent",
        "witholding_value": 2,
        "records_attributes": [{"id": null, "transaction_id": 9007199254740997, "amount": 750.25}]
    })");
    EXPECT_EQ(wire(draft.createParamForPayment()), wire(expected));
}

// The counterpart for money going out: the account comes from payFromAccount and is sent as
// refund_from_id, and deposit_to_id is absent.
TEST(TRXCreateNormalParams, EditedPurchasePayment)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypePurchasePayment;
    draft.id = 880;
    draft.uuidString = "TOKEN-PP";
    draft.transactionNo = "PP-8";
    draft.transactionDate = day(2023, 11, 20);
    draft.person = contact(40, "", "");
    draft.payFromAccount = account(kBigID, "Kas");
    auto method = std::make_shared<PaymentMethod>();
    method->ID = 3;
    draft.paymentMethod = method;
    // The stored payment record keeps its identity through this value, which is a different one
    // from the payment's own id of 880.
    draft.recordID = 4455;
    draft.transactionToPayID = 310;
    draft.paymentAmount = 154000;
    draft.attachments = {withID<TransAttachment>(12)};
    draft.tags = {tag(3), tag(8)};

    const QJsonObject expected = json(R"({
        "token": "TOKEN-PP",
        "transaction_no": "PP-8",
        "source": "iOS",
        "transaction_date": "20/11/2023",
        "payment_method_id": 3,
        "refund_from_id": 9007199254740993,
        "person_id": 40,
        "memo": "",
        "included_attachment_ids": [-1, 12],
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null,
        "records_attributes": [{"id": 4455, "transaction_id": 310, "amount": 154000}],
        "tag_ids": [3, 8]
    })");
    EXPECT_EQ(wire(draft.createParamForPayment()), wire(expected));
}

// The text before the first comma is taken and then trimmed of spaces and tabs. A list that starts
// with a comma therefore gives an empty address and does not fall through to the second one.
TEST(TRXCreateNormalParams, FirstEmailAddressWithoutBlanks)
{
    const struct {
        QString email;
        QString sent;
    } cases[] = {
        {" budi@toko.id , finance@toko.id", "budi@toko.id"},
        {"\tbudi@toko.id\t", "budi@toko.id"},
        {"budi@toko.id", "budi@toko.id"},
        {"", ""},
        {QString(), ""},
        {", second@toko.id", ""},
    };
    for (const auto& c : cases) {
        TRXCreateNormal draft;
        draft.type = TransactionTypeSalesInvoice;
        draft.person = contact(1, "", c.email);
        EXPECT_EQ(draft.getParamForCreate().value("email"), QJsonValue(c.sent)) << c.email.toStdString();
    }
    // A draft without a contact must still produce the key with an empty string, so the contact
    // pointer has to be checked before it is read.
    TRXCreateNormal withoutContact;
    EXPECT_EQ(withoutContact.getParamForCreate().value("email"), QJsonValue(""));
}

// The four rows fit one rule: the flag is sent as true if the switch is on, or if the draft was
// created with inclusive prices and is not an edit. The last row shows an edit ignoring
// createdWithTaxInclusive.
TEST(TRXCreateNormalParams, TaxInclusiveFlagOfConvertedAndEditedDrafts)
{
    const struct {
        bool useTaxInclusive;
        bool createdWithTaxInclusive;
        bool isEdit;
        bool sent;
    } cases[] = {
        {false, false, false, false}, {true, false, true, true}, {false, true, false, true}, {false, true, true, false},
    };
    for (const auto& c : cases) {
        TRXCreateNormal draft;
        draft.type = TransactionTypeSalesInvoice;
        draft.isUseTaxInclusive = c.useTaxInclusive;
        draft.createdWithTaxInclusive = c.createdWithTaxInclusive;
        draft.isEdit = c.isEdit;
        EXPECT_EQ(draft.getParamForCreate().value("use_tax_inclusive").toBool(), c.sent);
    }
}

TEST(TRXCreateNormalParams, TagsAndWarehousesWithoutIdentifierAreNotSentAsNumbers)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesInvoice;
    auto unnamed = std::make_shared<TransactionTag>();  // no identifier
    // The list is not empty but holds no usable identifier. The key is then left out altogether,
    // not sent as an empty list or as a 0.
    draft.tags = {unnamed};
    draft.warehouse = warehouse(QJsonValue(QJsonValue::Undefined), "Gudang");
    QJsonObject body = draft.getParamForCreate();
    EXPECT_FALSE(body.contains("tag_ids"));
    EXPECT_TRUE(body.value("warehouse_id").isNull());

    // A tag without an identifier is dropped on its own and the others remain, so two tags give
    // the list [5].
    draft.tags = {unnamed, tag(5)};
    draft.warehouse = warehouse(QJsonValue(qint64(4)), "");  // no name: no warehouse
    body = draft.getParamForCreate();
    EXPECT_EQ(body.value("tag_ids"), QJsonValue(QJsonArray{5}));
    EXPECT_TRUE(body.value("warehouse_id").isNull());
}
