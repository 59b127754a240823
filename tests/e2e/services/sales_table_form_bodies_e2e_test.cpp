// The sales quote, order and invoice drafts of the table form, saved against the sandbox's demo
// company: a new one of each kind, an edit of a stored quote, and conversions of a stored order
// into an invoice and of a stored quote into an order. The body the sandbox received is compared
// whole with the body written out below.
#include "catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_invoice_sales.h"
#include "models/warehouse.h"
#include "services/transaction_web_service.h"

#include <QJsonDocument>

namespace {

using testsupport::contact;
using testsupport::document;

// Takes the month first, then the day, always in 2026 and at ten in the morning, local time. The
// hour does not show in the bodies: onDay(3, 2) is sent as "02/03/2026", day first.
QDateTime onDay(int month, int day)
{
    return QDateTime(QDate(2026, month, day), QTime(10, 0));
}

// QJsonObject keeps its keys sorted, so two equal bodies give the same text in whatever order they
// were written. With one key to a line, a failed comparison shows which key differs. The order of
// array entries still counts.
std::string indented(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

// Wraps a body written as JSON text under the key that names its kind of document. A slip in the
// text is reported here as a parse error; otherwise it would leave an empty body and a puzzling
// difference in save().
QJsonObject bodyOf(const char* key, const char* json)
{
    QJsonParseError error;
    const QJsonObject body = QJsonDocument::fromJson(QByteArray(json), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return QJsonObject{{QString::fromUtf8(key), body}};
}

// A new draft of `variant` for customer `personID` on 2 March, due 1 April, with a fixed token
// and the term "Net 30" (3).
std::shared_ptr<TRXInvoiceSales> newDraft(qint64 variant, qint64 personID, const QString& token)
{
    // transactionNo is left empty, and that is what makes save() create the document instead of
    // editing one.
    auto draft = std::make_shared<TRXInvoiceSales>();
    draft->variantType = variant;
    // The token is part of the body, so it has to be known beforehand for the body to be compared
    // whole.
    draft->UUIDString = token;
    draft->person = contact(personID);
    draft->transactionDate = onDay(3, 2);
    // 2 March plus the 30 days of the term is 1 April. Both dates are set by hand here, so the
    // bodies do not depend on a due date being worked out from the term.
    draft->dueDate = onDay(4, 1);
    auto term = std::make_shared<Term>();
    // Of the term, the bodies carry just this number, as "term_id".
    term->ID = 3;
    term->name = "Net 30";
    term->longetivity = 30;
    draft->term = term;
    return draft;
}

// save() and stored() make the service's callback calls read like plain ones: each waits for its
// answer and gives back the document, or null when the request failed. A test can thus read a
// document, turn it into a draft and save that.
class SalesTableFormBodiesE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start("staging");
    }

    // Creates (no number) or edits (a number) the draft, compares the request whole and answers
    // the stored document.
    std::shared_ptr<TransInvoice> save(const std::shared_ptr<TRXInvoiceSales>& draft, const QString& path,
                                       const QJsonObject& expected)
    {
        // The number alone decides between edit and create. A converted draft has none, so it is
        // created as a new document although it comes from a stored one.
        const bool isEdit = !draft->transactionNo.isEmpty();
        // Drops what earlier reads and saves left behind, so that the count of one below covers
        // this save alone.
        sandbox.clearRequests();
        int calls = 0;
        std::shared_ptr<TransInvoice> stored;
        const auto onSuccess = [&](const std::shared_ptr<TransInvoice>& d, const QString&) {
            ++calls;
            stored = d;
        };
        // Counts the call as well as reporting it, so a refused save ends the wait at once and
        // shows the service's message. `stored` then stays null, which the tests check for.
        const auto onFailure = [&](const platform::Error& e, qint64) {
            ++calls;
            ADD_FAILURE() << e.message.toStdString();
        };
        if (isEdit)
            TransactionWebService::sharedInstance().editTransaction(draft, onSuccess, onFailure);
        else
            TransactionWebService::sharedInstance().createTransaction(draft, onSuccess, onFailure);
        EXPECT_TRUE(settle([&] { return calls > 0; }));
        const QJsonArray requests = sandbox.requests();
        // A save is a single request. A further read or a repeated send would show here, and would
        // also make lastRequest() the wrong one to compare.
        EXPECT_EQ(requests.size(), 1);
        const QJsonObject request = sandbox.lastRequest();
        EXPECT_EQ(request["method"].toString(), isEdit ? "PATCH" : "POST");
        EXPECT_EQ(request["path"].toString(), signedInPath(path));
        // Nothing may travel in the query: all the data of the draft belongs in the body.
        EXPECT_EQ(request["query"].toObject(), QJsonObject());
        // The whole text is compared, so a key too many fails just as a missing or wrong one does.
        EXPECT_EQ(indented(request["json"].toObject()), indented(expected));
        return stored;
    }

    // Reads a document from the service by its type and number. A failure is counted but not
    // reported here; the caller sees it as a null result.
    std::shared_ptr<TransInvoice> stored(qint64 type, qint64 id)
    {
        int calls = 0;
        std::shared_ptr<TransInvoice> read;
        TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
            document(type, id),
            [&](const std::shared_ptr<TransInvoice>& d) {
                ++calls;
                read = d;
            },
            [&](const platform::Error&, qint64) { ++calls; });
        EXPECT_TRUE(settle([&] { return calls > 0; }));
        return read;
    }
};

}  // namespace

// Three drafts, each with other extras, so that together they show how a field is sent when it is
// set and when it is not: some keys turn null, "0" or empty, while "warehouse_id" is left out
// altogether.
TEST_F(SalesTableFormBodiesE2E, NewQuoteOrderAndInvoiceWithTheirExtraAmounts)
{
    // A quote with a percent discount taken before tax, shipping data and a customer with two
    // addresses: the quote sends its expiry date and the first address only.
    auto quote = newDraft(TransactionVariantTypeQuote, 203, "7B1C0D2E-0000-4000-8000-000000000001");
    quote->person->email = " sari@pelanggan.test , sari@kantor.test";
    quote->person->billingAddress = "Jl. Melati 5, Bandung";
    quote->message = "Penawaran berlaku 14 hari";
    // Sent twice, as "customerRefNumber" and as "reference_no".
    quote->customerRefNumber = "REF-9";
    // Type 1 goes out as "Percent" and type 0 as "Value". The unit is the figure as entered, 10
    // for ten percent, not the amount it comes to.
    quote->discountType = 1;
    quote->discount = 10;
    quote->isTaxAfterDiscount = true;
    // With the shipping data set, "is_shipped" is true. The other drafts in this test set none of
    // it and send false.
    quote->shipVia = "JNE";
    quote->shippingDate = onDay(3, 5);
    quote->shippingPrice = 15000;
    // Product 1, quantity 10, at a rate of 60000. The body repeats these three figures, but not
    // the line's total of 600000, nor any other total.
    quote->addTransactionItem(demoProductLine(1, 10, 60000));
    // The draft's due date is sent as "expiry_date" and there is no "due_date"; for the order and
    // the invoice below it is the other way round.
    ASSERT_TRUE(save(quote, "v1/sales_quotes", bodyOf("sales_quote", R"({
        "address": "Jl. Melati 5, Bandung",
        "amount_receive": 0,
        "customerRefNumber": "REF-9",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Percent",
        "discount_unit": 10,
        "email": "sari@pelanggan.test",
        "expiry_date": "01/04/2026",
        "included_attachment_ids": [-1],
        "is_shipped": true,
        "memo": "",
        "message": "Penawaran berlaku 14 hari",
        "person_id": 203,
        "reference_no": "REF-9",
        "selected_po_id": null,
        "selected_pq_id": null,
        "ship_via": "JNE",
        "shipping_address": null,
        "shipping_date": "05/03/2026",
        "shipping_price": 15000,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": true,
        "term_id": 3,
        "token": "7B1C0D2E-0000-4000-8000-000000000001",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "line_tax_id": null, "product_id": 1, "quantity": 10,
             "rate": 60000, "unit_id": 1}
        ],
        "transaction_no": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));

    // An order with a value discount, a deposit to a cash account and a warehouse.
    auto order = newDraft(TransactionVariantTypeOrder, 202, "7B1C0D2E-0000-4000-8000-000000000002");
    order->discountType = 0;
    order->discount = 5000;
    // The account's number is sent as text, "1", while person, term and warehouse go as numbers. A
    // draft without a deposit account sends "0", not null.
    order->depositAccount = Account::initWithDictionary(QJsonObject{{"id", 1}, {"name", "Kas"}});
    order->depositAmount = 20000;
    // Adds the "warehouse_id" key, which the quote above and the invoice below do not have at all.
    order->warehouse = Warehouse::initWithDictionary(QJsonObject{{"id", 1}, {"name", "Gudang Utama"}});
    order->addTransactionItem(demoProductLine(2, 3, 18000));
    // "tax_after_discount" is true although this draft never sets it, so a new draft starts out
    // that way. The stored documents in the later tests send false.
    ASSERT_TRUE(save(order, "v1/sales_orders", bodyOf("sales_order", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 20000,
        "deposit_to_id": "1",
        "discount_type_name": "Value",
        "discount_unit": 5000,
        "due_date": "01/04/2026",
        "email": "",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 202,
        "reference_no": "",
        "selected_po_id": null,
        "selected_pq_id": null,
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": true,
        "term_id": 3,
        "token": "7B1C0D2E-0000-4000-8000-000000000002",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "line_tax_id": null, "product_id": 2, "quantity": 3,
             "rate": 18000, "unit_id": 1}
        ],
        "transaction_no": null,
        "warehouse_id": 1,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));

    // An invoice with a percent withholding on an account.
    auto invoice = newDraft(TransactionVariantTypeInvoice, 201, "7B1C0D2E-0000-4000-8000-000000000003");
    invoice->withholdingAccount = Account::initWithDictionary(QJsonObject{{"id", 7}, {"name", "PPh 23"}});
    // Type 1 is sent here as "percent" in small letters, unlike the "Percent" of a discount.
    invoice->withholdingType = 1;
    // Sent as the rate, 2, and not as an amount: two at 65000 make 130000, and the 2600 that two
    // percent of it comes to is not in the body.
    invoice->withholding = 2;
    invoice->addTransactionItem(demoProductLine(1, 2, 65000));
    const auto created = save(invoice, "v1/sales_invoices", bodyOf("sales_invoice", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Value",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 201,
        "reference_no": "",
        "selected_po_id": null,
        "selected_pq_id": null,
        "ship_via": null,
        "shipping_address": null,
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": true,
        "term_id": 3,
        "token": "7B1C0D2E-0000-4000-8000-000000000003",
        "tracking_no": null,
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "line_tax_id": null, "product_id": 1, "quantity": 2,
             "rate": 65000, "unit_id": 1}
        ],
        "transaction_no": null,
        "witholding_account_id": "7",
        "witholding_type": "percent",
        "witholding_value": 2
    })"));
    ASSERT_TRUE(created);
    // Read from the service's answer, not from the draft, so it shows that the document was stored
    // as an invoice.
    EXPECT_EQ(created->type, TransactionTypeSalesInvoice);
}

// Reads a stored quote, turns it into a draft, changes the memo and saves it. All the other values
// in the expected body come from the stored quote, so one that gets lost on the way through the
// draft shows as a difference.
TEST_F(SalesTableFormBodiesE2E, EditOfAStoredQuoteKeepsItsNumberTokenAndLineIdentifiers)
{
    const auto quote = stored(TransactionTypeSalesQuote, 3302);
    ASSERT_TRUE(quote);
    const auto draft = TransactionUtil::salesDetailFromTransaction(quote);
    // The number has to survive the step into a draft: without it save() would send a POST and
    // make a second quote instead of a PATCH to this one.
    ASSERT_EQ(draft->transactionNo, "SQ/00001");
    ASSERT_EQ(draft->variantType, TransactionVariantTypeQuote);
    draft->memo = "Harga khusus";
    // The stored quote's token is the sandbox's own; the edit sends it back unchanged.
    ASSERT_FALSE(quote->token.isEmpty());
    // The line keeps its own "id", 902001, which the lines of new drafts do not have. The dates,
    // 10 and 24 January 2024, are the stored ones as well.
    QJsonObject expected = bodyOf("sales_quote", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Value",
        "discount_unit": 0,
        "email": "budi@pelanggan.test",
        "expiry_date": "24/01/2024",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "Harga khusus",
        "message": "",
        "person_id": 201,
        "reference_no": "",
        "selected_po_id": null,
        "selected_pq_id": null,
        "ship_via": "",
        "shipping_address": "",
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": false,
        "term_id": 0,
        "token": "",
        "tracking_no": "",
        "transaction_date": "10/01/2024",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "id": 902001, "line_tax_id": null, "product_id": 12,
             "quantity": 2, "rate": 85000, "unit_id": 1}
        ],
        "transaction_no": "SQ/00001",
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })");
    // toObject() gives a copy, so the token is set on that copy, which then has to be put back
    // into the wrapped body. Setting it on the copy alone would leave `expected` as it was.
    QJsonObject body = expected["sales_quote"].toObject();
    body["token"] = quote->token;
    expected["sales_quote"] = body;
    const auto edited = save(draft, "v1/sales_quotes/3302", expected);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->type, TransactionTypeSalesQuote);
    // The memo is read from the service's answer, which shows that the change was taken over and
    // not merely sent.
    EXPECT_EQ(edited->memo, "Harga khusus");
}

TEST_F(SalesTableFormBodiesE2E, ConversionsNameTheirOriginAndAnInvoiceFromAnOrderSendsNoDiscount)
{
    // The stored order SO/00003 into an invoice: the open quantities, "selected_po_id", a fresh
    // token, no number, and no discount keys.
    const auto order = stored(TransactionTypeSalesOrder, 3201);
    // The conversion reads the stored document, so a failed read has to end the test here.
    ASSERT_TRUE(order);
    const auto invoice = TransactionUtil::convertSale(order, TransactionVariantTypeInvoice);
    // The draft remembers what it was made from. An order as origin goes with "selected_po_id", a
    // quote with "selected_pq_id", and the other key is null.
    ASSERT_TRUE(invoice->isConvertFromOrder());
    // Replaces the fresh token of the conversion, which cannot be known beforehand, with a fixed
    // one. The two dates below are fixed for the same comparison.
    invoice->UUIDString = "7B1C0D2E-0000-4000-8000-000000000011";
    invoice->transactionDate = onDay(3, 2);
    invoice->dueDate = onDay(4, 1);
    // The customer, email, term 4 and warehouse 1 come from the order, and its lines keep their
    // numbers 900201 and 900202, with the tax on the first alone. "transaction_no" is null, so the
    // order's own number is not passed on.
    ASSERT_TRUE(save(invoice, "v1/sales_invoices", bodyOf("sales_invoice", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "due_date": "01/04/2026",
        "email": "keuangan@majujaya.test",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 203,
        "reference_no": "",
        "selected_po_id": 3201,
        "selected_pq_id": null,
        "ship_via": "",
        "shipping_address": "",
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": false,
        "term_id": 4,
        "token": "7B1C0D2E-0000-4000-8000-000000000011",
        "tracking_no": "",
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "id": 900201, "line_tax_id": 1, "product_id": 3,
             "quantity": 10, "rate": 12000, "unit_id": 1},
            {"description": "", "discount": 0, "id": 900202, "line_tax_id": null, "product_id": 10,
             "quantity": 3, "rate": 16500, "unit_id": 3}
        ],
        "transaction_no": null,
        "warehouse_id": 1,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })")));

    // The stored quote SQ/00001 into an order: "selected_pq_id" and its discount.
    const auto quote = stored(TransactionTypeSalesQuote, 3302);
    ASSERT_TRUE(quote);
    // The same call with another target: the origin is read from the document, and the second
    // argument says what it becomes.
    const auto fromQuote = TransactionUtil::convertSale(quote, TransactionVariantTypeOrder);
    ASSERT_TRUE(fromQuote->isConvertFromQuote());
    fromQuote->UUIDString = "7B1C0D2E-0000-4000-8000-000000000012";
    fromQuote->transactionDate = onDay(3, 2);
    fromQuote->dueDate = onDay(4, 1);
    // The discount keys are present here even at "Value" and 0; it is the invoice made from an
    // order that leaves them out. As an order the document sends "due_date", where the quote it
    // came from sent "expiry_date".
    const auto created = save(fromQuote, "v1/sales_orders", bodyOf("sales_order", R"({
        "address": "",
        "amount_receive": 0,
        "customerRefNumber": "",
        "deposit": 0,
        "deposit_to_id": "0",
        "discount_type_name": "Value",
        "discount_unit": 0,
        "due_date": "01/04/2026",
        "email": "budi@pelanggan.test",
        "included_attachment_ids": [-1],
        "is_shipped": false,
        "memo": "",
        "message": "",
        "person_id": 201,
        "reference_no": "",
        "selected_po_id": null,
        "selected_pq_id": 3302,
        "ship_via": "",
        "shipping_address": "",
        "shipping_date": null,
        "shipping_price": 0,
        "source": "iOS",
        "tag_ids": [],
        "tax_after_discount": false,
        "term_id": 0,
        "token": "7B1C0D2E-0000-4000-8000-000000000012",
        "tracking_no": "",
        "transaction_date": "02/03/2026",
        "transaction_lines_attributes": [
            {"description": "", "discount": 0, "id": 902001, "line_tax_id": null, "product_id": 12,
             "quantity": 2, "rate": 85000, "unit_id": 1}
        ],
        "transaction_no": null,
        "witholding_account_id": null,
        "witholding_type": null,
        "witholding_value": null
    })"));
    ASSERT_TRUE(created);
    // The service's answer has to be an order, not the quote that was converted.
    EXPECT_EQ(created->type, TransactionTypeSalesOrder);
}
