/*
 * Checks the request bodies of sales and purchase documents by filling a TRXInvoiceSales or
 * TRXPurchase model and comparing toDictionary() with the expected JSON. fill() gives both models
 * the same full content, and a test then changes the few fields it is about; it must run first, or
 * it would overwrite those changes. The JSON of the two lines is kept once and put into the larger
 * bodies by withLines(). Smaller tests look at single keys, such as those that depend on origins,
 * shipping or withholding, and one checks what copy() carries over.
 */
#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction_tag.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"
#include "models/warehouse.h"
#include "session/term.h"

#include "form_model_support.h"

using namespace formmodels;
using testsupport::withID;

namespace {

// The 30 days match the dates in fill(), 1 March to 31 March, but fill() sets the due date itself,
// so the bodies use just the ID, as term_id 4.
std::shared_ptr<Term> net30()
{
    auto term = std::make_shared<Term>();
    term->ID = 4;
    term->name = "Net 30";
    term->longetivity = 30;
    return term;
}

// Takes a JSON value so that a test can give a warehouse whose ID is null. The sales order then
// leaves warehouse_id out, while the purchase invoice sends it as null.
std::shared_ptr<Warehouse> warehouse(const QJsonValue& id)
{
    auto w = std::make_shared<Warehouse>();
    w->ID = id;
    return w;
}

// Two lines: a new one with tax and unit, and a stored one without either.
QList<std::shared_ptr<TransItem>> twoLines()
{
    // The arguments are quantity, price, discount and tax, and appear in kLinesJson as 2, 15000,
    // 10 and line_tax_id 3.
    auto first = productLine(2, 15000, 10, tax(3, "PPN", 11));
    first->itemID = 101;
    first->desc = "Kopi";
    first->unit = withID<Unit>(5);
    auto second = productLine(1.5, 20000);
    // A line with its own ID is sent with an "id" key, and the first line, which has none, is sent
    // without it. The missing tax becomes null, the missing unit 0 and the missing description an
    // empty text.
    second->ID = 881;
    // kBigID is 9007199254740993, that is 2^53 + 1, which a double cannot hold. If an identifier
    // passed through a double on its way to the body, the last digit would change and the
    // comparison would fail.
    second->itemID = kBigID;
    return {first, second};
}

// A full model as the sales and purchase forms fill it.
template <typename Model>
void fill(Model& model)
{
    // This is the value sent as "token". The model also has a field named token, which the copy
    // test sets separately.
    model.UUIDString = "TOKEN-1";
    model.person = contact(kBigID, "PT Maju");
    model.person->billingAddress = "Jl. Sudirman 1";
    model.person->email = "a@maju.id, b@maju.id";
    model.transactionDate = day(2025, 3, 1);
    model.dueDate = day(2025, 3, 31);
    model.term = net30();
    model.transactionNo = "DOC-0001";
    model.updateAll(twoLines());
    model.discountType = DiscountTypePercent;
    model.discount = 5;
    // The sales body sends this account as deposit_to_id and the purchase body as refund_from_id,
    // in both cases as the text "12" and not as a number.
    model.depositAccount = account(12);
    model.depositAmount = 10000;
    model.amountReceive = 2500;
    model.withholdingAccount = account(33, "PPh 23");
    model.withholdingType = WithholdingTypePercent;
    model.withholding = 2;
    model.shipVia = "JNE";
    model.shippingAddress = "Gudang";
    model.shippingDate = day(2025, 3, 2);
    model.trackingNo = "JNE123";
    model.shippingPrice = 12500;
    model.warehouse = warehouse(QJsonValue(qint64(3)));
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = qint64(7);
    model.tags = {tag};
    auto attachment = std::make_shared<TransAttachment>();
    // The list of attachments in the body begins with -1, followed by the real identifiers, here
    // [-1, 70]. The -1 is there even with no attachment at all.
    attachment->ID = 70;
    model.attachments = {attachment};
    model.memo = "memo";
    model.message = "Terima kasih";
    // The sales body sends this number under two keys, customerRefNumber and reference_no; the
    // purchase body has reference_no alone.
    model.customerRefNumber = "PO-77";
}

// Must be kept in step with twoLines(): same order, same values. Each body that contains LINES
// depends on it.
constexpr const char* kLinesJson = R"([
    {"description": "Kopi", "discount": 10, "line_tax_id": 3, "product_id": 101, "quantity": 2, "rate": 15000,
     "unit_id": 5},
    {"id": 881, "description": "", "discount": 0, "line_tax_id": null, "product_id": 9007199254740993,
     "quantity": 1.5, "rate": 20000, "unit_id": 0}
])";

// The replacement is case sensitive, so the key transaction_lines_attributes is untouched, but
// LINES must not occur elsewhere in a body. The result is a temporary string; calling c_str() on
// it is valid because it lives until the end of the expression that contains the expectBody call.
std::string withLines(const char* body)
{
    return QString::fromUtf8(body).replace("LINES", QString::fromUtf8(kLinesJson)).toStdString();
}

}  // namespace

// The fullest sales body. The keys source and tax_after_discount appear in it although fill() sets
// nothing for them, so they come from toDictionary() itself.
TEST(TRXInvoiceSales, InvoiceBody)
{
    TRXInvoiceSales model;
    fill(model);
    model.type = TransactionTypeSalesInvoice;
    expectBody(model.toDictionary(), withLines(R"({
        "address": "Jl. Sudirman 1", "amount_receive": 2500, "customerRefNumber": "PO-77", "deposit": 10000,
        "deposit_to_id": "12", "discount_type_name": "Percent", "discount_unit": 5, "due_date": "31/03/2025",
        "email": "a@maju.id, b@maju.id", "included_attachment_ids": [-1, 70], "is_shipped": true, "memo": "memo",
        "message": "Terima kasih", "person_id": 9007199254740993, "reference_no": "PO-77", "selected_po_id": null,
        "selected_pq_id": null, "ship_via": "JNE", "shipping_address": "Gudang", "shipping_date": "02/03/2025",
        "shipping_price": 12500, "source": "iOS", "tag_ids": [7], "tax_after_discount": true, "term_id": 4,
        "token": "TOKEN-1", "tracking_no": "JNE123", "transaction_date": "01/03/2025",
        "transaction_lines_attributes": LINES, "transaction_no": "DOC-0001", "warehouse_id": 3,
        "witholding_account_id": "33", "witholding_type": "percent", "witholding_value": 2})").c_str());
}

TEST(TRXInvoiceSales, OrderFromQuoteBody)
{
    // fill() leaves the type and the variant alone, so what initOrder() set up is still in place
    // when the body is built.
    auto model = TRXInvoiceSales::initOrder();
    fill(*model);
    model->type = TransactionTypeSalesOrder;
    // The quote's ID goes out as selected_pq_id 77.
    model->quoteOrigin = withID<TransInvoice>(77);
    model->orderOrigin = withID<TransInvoice>(55);  // an order sends no order identifier
    model->discountType = DiscountTypeValue;
    model->discount = 15000;
    model->warehouse = warehouse(QJsonValue(QJsonValue::Null));
    // Without an account all three withholding keys are null, even though fill() has set the kind
    // to percent and the value to 2. The account decides whether there is any withholding.
    model->withholdingAccount.reset();
    // Null texts are sent as JSON null, not as "". With the shipping fields and the price cleared,
    // is_shipped turns false; if one of them were left set, the expected body would no longer fit.
    model->shipVia = QString();
    model->shippingAddress = QString();
    model->shippingDate = QDateTime();
    model->trackingNo = QString();
    model->shippingPrice = 0;
    model->transactionNo = QString();
    expectBody(model->toDictionary(), withLines(R"({
        "address": "Jl. Sudirman 1", "amount_receive": 2500, "customerRefNumber": "PO-77", "deposit": 10000,
        "deposit_to_id": "12", "discount_type_name": "Value", "discount_unit": 15000, "due_date": "31/03/2025",
        "email": "a@maju.id, b@maju.id", "included_attachment_ids": [-1, 70], "is_shipped": false, "memo": "memo",
        "message": "Terima kasih", "person_id": 9007199254740993, "reference_no": "PO-77", "selected_po_id": null,
        "selected_pq_id": 77, "ship_via": null, "shipping_address": null, "shipping_date": null,
        "shipping_price": 0, "source": "iOS", "tag_ids": [7], "tax_after_discount": true, "term_id": 4,
        "token": "TOKEN-1", "tracking_no": null, "transaction_date": "01/03/2025",
        "transaction_lines_attributes": LINES, "transaction_no": null,
        "witholding_account_id": null, "witholding_type": null, "witholding_value": null})").c_str());
}

TEST(TRXInvoiceSales, QuoteBody)
{
    TRXInvoiceSales model;
    fill(model);
    model.variantType = TransactionVariantTypeQuote;
    model.type = TransactionTypeSalesQuote;
    // A quote goes to one address: the text up to the first comma, without the blanks and tab
    // around it. The invoice above sends the whole list as typed. The due date also changes its
    // key, to expiry_date.
    model.person->email = " \ta@maju.id , b@maju.id";
    model.quoteOrigin = withID<TransInvoice>(77);  // a quote sends no origin
    expectBody(model.toDictionary(), withLines(R"({
        "address": "Jl. Sudirman 1", "amount_receive": 2500, "customerRefNumber": "PO-77", "deposit": 10000,
        "deposit_to_id": "12", "discount_type_name": "Percent", "discount_unit": 5, "expiry_date": "31/03/2025",
        "email": "a@maju.id", "included_attachment_ids": [-1, 70], "is_shipped": true, "memo": "memo",
        "message": "Terima kasih", "person_id": 9007199254740993, "reference_no": "PO-77", "selected_po_id": null,
        "selected_pq_id": null, "ship_via": "JNE", "shipping_address": "Gudang", "shipping_date": "02/03/2025",
        "shipping_price": 12500, "source": "iOS", "tag_ids": [7], "tax_after_discount": true, "term_id": 4,
        "token": "TOKEN-1", "tracking_no": "JNE123", "transaction_date": "01/03/2025",
        "transaction_lines_attributes": LINES, "transaction_no": "DOC-0001", "warehouse_id": 3,
        "witholding_account_id": "33", "witholding_type": "percent", "witholding_value": 2})").c_str());
}

TEST(TRXInvoiceSales, NewInvoiceWithNothingSetSendsNullsAndDefaults)
{
    TRXInvoiceSales model;
    // The token and both dates are given by hand because the expected body contains them as fixed
    // text.
    model.UUIDString = "TOKEN-0";
    model.transactionDate = day(2025, 1, 5);
    model.dueDate = day(2025, 1, 5);
    // Unset fields do not all look alike. Memo, message and address are "", the shipping texts and
    // the number are null, the term and person are 0, and the deposit account is the text "0".
    // There is no warehouse_id key at all, since no warehouse was chosen.
    expectBody(model.toDictionary(), R"({
        "address": "", "amount_receive": 0, "customerRefNumber": "", "deposit": 0, "deposit_to_id": "0",
        "discount_type_name": "Value", "discount_unit": 0, "due_date": "05/01/2025", "email": "",
        "included_attachment_ids": [-1], "is_shipped": false, "memo": "", "message": "", "person_id": 0,
        "reference_no": "", "selected_po_id": null, "selected_pq_id": null, "ship_via": null,
        "shipping_address": null, "shipping_date": null, "shipping_price": 0, "source": "iOS", "tag_ids": [],
        "tax_after_discount": true, "term_id": 0, "token": "TOKEN-0", "tracking_no": null,
        "transaction_date": "05/01/2025", "transaction_lines_attributes": [], "transaction_no": null,
        "witholding_account_id": null, "witholding_type": null, "witholding_value": null})");
}

TEST(TRXInvoiceSales, InvoiceOriginsDecideTheDiscountKeys)
{
    TRXInvoiceSales fromOrder;
    // With both origins set, the order wins in a sales invoice: selected_po_id is 55 and
    // selected_pq_id is null. The discount keys are then absent, not null, so a test has to use
    // contains() for them.
    fromOrder.orderOrigin = withID<TransInvoice>(55);
    fromOrder.quoteOrigin = withID<TransInvoice>(77);
    const QJsonObject orderBody = fromOrder.toDictionary();
    EXPECT_EQ(orderBody.value("selected_po_id").toInteger(), 55);
    EXPECT_TRUE(orderBody.value("selected_pq_id").isNull());
    EXPECT_FALSE(orderBody.contains("discount_type_name"));
    EXPECT_FALSE(orderBody.contains("discount_unit"));

    TRXInvoiceSales fromQuote;
    // A quote alone as origin keeps the discount keys. The big ID checks that this identifier is
    // sent without loss too.
    fromQuote.quoteOrigin = withID<TransInvoice>(kBigID);
    const QJsonObject quoteBody = fromQuote.toDictionary();
    EXPECT_TRUE(quoteBody.value("selected_po_id").isNull());
    EXPECT_EQ(quoteBody.value("selected_pq_id").toInteger(), kBigID);
    EXPECT_TRUE(quoteBody.contains("discount_type_name"));
    EXPECT_TRUE(quoteBody.contains("discount_unit"));
}

// Type or variant alone is enough to make a document a quote. Code that changes one of them must
// expect the quote rules for the date key and for the single email address.
TEST(TRXInvoiceSales, TypeTwentyCountsAsAQuoteForDatesAndEmail)
{
    TRXInvoiceSales model;
    model.type = TransactionTypeSalesQuote;  // variant still invoice
    model.person = contact(1, "A");
    model.person->email = "a@x.id,b@x.id";
    const QJsonObject body = model.toDictionary();
    EXPECT_TRUE(body.contains("expiry_date"));
    EXPECT_FALSE(body.contains("due_date"));
    EXPECT_EQ(body.value("email").toString(), "a@x.id");
}

TEST(TRXInvoiceSales, BodyIsStableAndLeavesTheModelAlone)
{
    TRXInvoiceSales model;
    fill(model);
    const QJsonObject first = model.toDictionary();
    // Building the body twice gives the same result, token included, so a form may ask for it
    // again, for example to compare or to resend, without starting a new document.
    EXPECT_EQ(first, model.toDictionary());
    EXPECT_EQ(model.UUIDString, "TOKEN-1");
}

TEST(TRXInvoiceSales, CopyCarriesTheDocumentInfoOnly)
{
    TRXInvoiceSales model;
    fill(model);
    model.ID = 9;
    model.token = "stored";
    model.variantType = TransactionVariantTypeOrder;
    model.type = TransactionTypeSalesOrder;
    model.isAddShippingInfoActive = true;
    model.shippingStr = "12.500";
    model.isShippingAddressSameAsBilling = true;
    model.orderOrigin = withID<TransInvoice>(5);

    const auto copy = model.copy();
    EXPECT_EQ(copy->UUIDString, "TOKEN-1");
    EXPECT_EQ(copy->token, "stored");
    ASSERT_NE(copy->person, nullptr);
    // The person is a new object with the same ID, so editing it in the copy leaves the original
    // alone.
    EXPECT_NE(copy->person, model.person);
    EXPECT_EQ(copy->person->ID, kBigID);
    EXPECT_EQ(copy->shipVia, "JNE");
    EXPECT_EQ(copy->shippingStr, "12.500");
    EXPECT_TRUE(copy->isShippingAddressSameAsBilling);
    EXPECT_EQ(copy->shippingDate, model.shippingDate);
    EXPECT_EQ(copy->message, "Terima kasih");
    EXPECT_EQ(copy->customerRefNumber, "PO-77");
    // These lists hold pointers, so equality here means that the copy refers to the same tags and
    // attachments, in contrast to the person above.
    EXPECT_EQ(copy->tags, model.tags);
    EXPECT_EQ(copy->attachments, model.attachments);
    EXPECT_EQ(copy->variantType, TransactionVariantTypeOrder);
    EXPECT_EQ(copy->type, TransactionTypeSalesOrder);
    EXPECT_TRUE(copy->isAddShippingInfoActive);
    // Not carried.
    EXPECT_EQ(copy->ID, 0);
    // Lines, number, accounts, origins and amounts stay behind. Someone who needs them in the copy
    // has to set them afterwards, and a new field on the model needs a decision on which side it
    // belongs.
    EXPECT_TRUE(copy->items.isEmpty());
    EXPECT_TRUE(copy->transactionNo.isNull());
    EXPECT_EQ(copy->term, nullptr);
    EXPECT_EQ(copy->depositAccount, nullptr);
    EXPECT_EQ(copy->withholdingAccount, nullptr);
    EXPECT_EQ(copy->warehouse, nullptr);
    EXPECT_EQ(copy->orderOrigin, nullptr);
    EXPECT_EQ(copy->discount, 0);
    // Shows just that the due date is not taken over; it says nothing about which date the copy
    // has.
    EXPECT_NE(copy->dueDate, model.dueDate);
}

TEST(TRXPurchase, InvoiceFromOrderAndQuoteBody)
{
    TRXPurchase model;
    fill(model);
    model.type = TransactionTypePurchaseInvoice;
    // A purchase invoice sends both origins, 55 and 66, and keeps the discount keys. A sales
    // invoice with both sends the order alone and drops them.
    model.orderOrigin = withID<TransInvoice>(55);
    model.quoteOrigin = withID<TransInvoice>(66);
    model.warehouse = warehouse(QJsonValue(QJsonValue::Null));
    model.shippingDate = QDateTime();
    // The switch by itself makes is_shipped true, while shipping_date is still sent as null.
    model.isAddShippingInfoActive = true;  // switched on without a date
    expectBody(model.toDictionary(), withLines(R"({
        "address": "Jl. Sudirman 1", "amount_receive": 2500, "deposit": 10000, "refund_from_id": "12",
        "discount_type_name": "Percent", "discount_unit": 5, "due_date": "31/03/2025",
        "email": "a@maju.id, b@maju.id", "included_attachment_ids": [-1, 70], "is_shipped": true, "memo": "memo",
        "message": "Terima kasih", "person_id": 9007199254740993, "reference_no": "PO-77", "selected_po_id": 55,
        "selected_pq_id": 66, "ship_via": "JNE", "shipping_address": "Gudang", "shipping_date": null,
        "shipping_price": 12500, "source": "iOS", "tag_ids": [7], "tax_after_discount": true, "term_id": 4,
        "token": "TOKEN-1", "tracking_no": "JNE123", "transaction_date": "01/03/2025",
        "transaction_lines_attributes": LINES, "transaction_no": "DOC-0001", "warehouse_id": null,
        "witholding_account_id": "33", "witholding_type": "percent", "witholding_value": 2})").c_str());
}

TEST(TRXPurchase, OrderBodySendsNoWithholding)
{
    // fill() still sets account 33 and a value of 2, but a purchase order sends null for all three
    // withholding keys.
    auto model = TRXPurchase::initOrder();
    fill(*model);
    model->type = TransactionTypePurchaseOrder;
    // An origin with ID 0 counts as none. In this order selected_pq_id is then absent, whereas
    // selected_po_id is present as null, so the two keys are not handled alike.
    model->quoteOrigin = withID<TransInvoice>(0);  // no quote: the key is left out
    expectBody(model->toDictionary(), withLines(R"({
        "address": "Jl. Sudirman 1", "amount_receive": 2500, "deposit": 10000, "refund_from_id": "12",
        "discount_type_name": "Percent", "discount_unit": 5, "due_date": "31/03/2025",
        "email": "a@maju.id, b@maju.id", "included_attachment_ids": [-1, 70], "is_shipped": true, "memo": "memo",
        "message": "Terima kasih", "person_id": 9007199254740993, "reference_no": "PO-77", "selected_po_id": null,
        "ship_via": "JNE", "shipping_address": "Gudang", "shipping_date": "02/03/2025",
        "shipping_price": 12500, "source": "iOS", "tag_ids": [7], "tax_after_discount": true, "term_id": 4,
        "token": "TOKEN-1", "tracking_no": "JNE123", "transaction_date": "01/03/2025",
        "transaction_lines_attributes": LINES, "transaction_no": "DOC-0001", "warehouse_id": 3,
        "witholding_account_id": null, "witholding_type": null, "witholding_value": null})").c_str());
}

TEST(TRXPurchase, ShippedOnlyWithADateOrTheSwitch)
{
    TRXPurchase model;
    // For a purchase a price and a tracking number do not count as shipping; setting the date
    // below is what turns is_shipped on.
    model.shippingPrice = 10;
    model.trackingNo = "T-1";
    EXPECT_FALSE(model.isShippingInfoDefined());
    EXPECT_FALSE(model.toDictionary().value("is_shipped").toBool());
    model.shippingDate = day(2025, 1, 1);
    EXPECT_TRUE(model.toDictionary().value("is_shipped").toBool());

    TRXInvoiceSales sales;
    sales.shippingPrice = 10;
    // Sales follow another rule, where the price of 10 is enough without any date. The two models
    // therefore cannot share one shipping check.
    EXPECT_TRUE(sales.toDictionary().value("is_shipped").toBool());
}

TEST(TRXPurchase, WithholdingKindsAndAccountsBelowOne)
{
    TRXPurchase model;
    // An account with ID 0 is treated as no account, so the value 5 is not sent.
    model.withholdingAccount = account(0);
    model.withholding = 5;
    EXPECT_TRUE(model.toDictionary().value("witholding_value").isNull());

    model.withholdingAccount = account(kBigID);
    model.withholdingType = WithholdingTypeValue;
    const QJsonObject body = model.toDictionary();
    // The account goes out as text with every digit of 2^53 + 1 intact.
    EXPECT_EQ(body.value("witholding_account_id").toString(), "9007199254740993");
    EXPECT_EQ(body.value("witholding_type").toString(), "value");
    EXPECT_EQ(body.value("witholding_value").toDouble(), 5);

    // A kind that matches none of the known ones has no name to send, so the key is null rather
    // than an empty text.
    model.withholdingType = EnumUtil::kNotFound;  // no kind: null
    EXPECT_TRUE(model.toDictionary().value("witholding_type").isNull());
}
