/*
 * Checks the converters that turn a stored document into an editable form: sales, purchase,
 * payment, expense, withdrawal, deposit and transfer. A test usually takes the common stored
 * document, changes a few fields, runs a converter and reads the form, and in some cases also the
 * body that would be sent. The main division is between an edit, which keeps the document's ID and
 * token, and a new document made from another one, which starts with ID 0 and its own token. The
 * sample values differ from field to field, so a value taken from the wrong source shows up.
 */
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction_tag.h"
#include "models/transaction_util.h"
#include "models/trx_deposit.h"
#include "models/trx_expense.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_payment.h"
#include "models/trx_purchase.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "models/warehouse.h"

#include "form_model_support.h"

#include <cmath>
#include <limits>

using namespace formmodels;

namespace {

// A qint64 maximum converted to double rounds up to exactly this value. It is a different limit
// from the largest double, which the edit test expects in maxAllowedQty.
constexpr double kNoStockLimit = 9223372036854775808.0;  // 2^63

// Builds a line as the service would deliver it. The "service ..." texts are markers: if one is
// still there after a conversion, the converter did not replace or drop it.
std::shared_ptr<TransItem> storedLine(qint64 id, double qty, double remaining, double rate, double discount,
                                      std::shared_ptr<TransTax> lineTax)
{
    auto line = productLine(qty, rate, discount, lineTax);
    line->ID = id;
    line->itemID = id + 1000;
    line->QTYString = QString::number(qty);
    line->remainingQTY = remaining;
    line->remainingQTYString = QString::number(remaining);
    line->rateStr = "service rate";
    line->amountStr = "service amount";
    line->discountStr = "service discount";
    // A line may have no tax. The texts are written into the tax object passed in, so give each
    // line a tax object of its own.
    if (lineTax) {
        lineTax->rateStr = "11";
        lineTax->amountStr = "Rp. 1";
    }
    return line;
}

// A stored sales or purchase document as its detail answer is read.
std::shared_ptr<TransInvoice> storedDocument(qint64 type)
{
    // Starts with a value in nearly every field a converter may read, and similar fields get
    // different numbers: deposit 150 against received amount 400, deposit account 12 against
    // refund account 14. Each call builds new objects, so a test can change its document freely.
    auto d = std::make_shared<TransInvoice>();
    d->type = type;
    d->ID = 300;
    d->token = "stored-token";
    d->transactionNo = "DOC-300";
    d->status = TransactionStatusPartial;
    d->personID = kBigID;
    d->personName = "PT Maju";
    d->personAddress = "Jl. Kantor";
    d->billingAddress = "Jl. Tagihan";
    d->email = "a@maju.id";
    d->subtotal = 1000;
    d->discountPerLine = 100;
    // Both forms of the discount are filled in: 10 as the percentage and 25000 as the money
    // amount. The discount type decides which of them a form takes.
    d->discountType = DiscountTypePercent;
    d->discount = 25000;
    d->discountUnit = 10;
    d->deposit = 150;
    d->depositAccount = account(12, "Bank");
    d->refundFromAccount = account(14, "Kas");
    d->amountReceived = 400;
    d->transactionDate = day(2025, 3, 1);
    d->dueDate = day(2025, 3, 31);
    // The first line has 3 of 5 left and carries an 11 percent tax. The second has nothing left of
    // 2, no discount and no tax, which covers the zero and null paths.
    d->items = {storedLine(1, 5, 3, 1500, 12.5, tax(3, "PPN", 11)), storedLine(2, 2, 0, 250, 0, nullptr)};
    auto attachment = std::make_shared<TransAttachment>();
    attachment->ID = 70;
    d->attachments = {attachment};
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = qint64(7);
    d->tagList = {tag};
    d->memo = "memo";
    d->message = "message";
    d->customerRefNumber = "ref";
    // The shipping texts are empty and not null, and the expected body further down sends them as
    // "".
    d->shippingVia = "";
    d->shippingAddress = "";
    d->shippingTrackNo = "";
    d->warehouse = std::make_shared<Warehouse>();
    d->warehouse->ID = qint64(3);
    // Account 0 means no withholding account, so the amount of 5 on the next line must not reach a
    // form.
    d->withholdingAccountID = 0;
    d->withholding = 5;
    d->term = std::make_shared<Term>();
    d->term->ID = 4;
    d->term->name = "Net 30";
    // Only the payments flag is present; a missing deliveries flag has to read as false.
    d->hasDictionary = {{"has_payments", true}};
    d->isTaxAfterDiscount = true;
    return d;
}

}  // namespace

TEST(TransactionUtil, SalesOrderToInvoiceStartsAtTheRemainingQuantities)
{
    // The order has status partial and a line with 3 of 5 remaining, the case in which ordered and
    // remaining quantity differ.
    const auto order = storedDocument(TransactionTypeSalesOrder);
    const auto form = TransactionUtil::convertSale(order, TransactionVariantTypeInvoice);

    // A new document: no identifier of its own yet (saving it creates; it never edits the order).
    EXPECT_EQ(form->ID, 0);
    EXPECT_EQ(form->variantType, TransactionVariantTypeInvoice);
    // The form keeps a link to the order through orderOrigin while its own ID stays 0. That link
    // supplies selected_po_id 300 in the body.
    ASSERT_NE(form->orderOrigin, nullptr);
    EXPECT_EQ(form->orderOrigin->ID, 300);
    EXPECT_TRUE(form->isConvertFromOrder());
    EXPECT_EQ(form->quoteOrigin, nullptr);
    // The order's deposit of 150 counts as the money received. The stored received amount of 400
    // is not used in a conversion.
    EXPECT_DOUBLE_EQ(form->amountReceive, 150);
    EXPECT_DOUBLE_EQ(form->depositAmount, 150);
    EXPECT_EQ(form->depositAmountStr, "150");
    EXPECT_EQ(form->depositAccount->ID, 12);
    EXPECT_DOUBLE_EQ(form->discount, 10);  // percent: the value as entered
    EXPECT_EQ(form->discountStr, "10");
    // 1000 subtotal minus 100 of line discounts gives 900.
    EXPECT_DOUBLE_EQ(form->previousSubtotalMinusDiscountPerLine, 900);
    EXPECT_TRUE(form->transactionNo.isNull());
    EXPECT_TRUE(form->token.isNull());
    EXPECT_TRUE(form->attachments.isEmpty());
    // The new document needs its own token, because the order's token already belongs to a saved
    // document.
    EXPECT_NE(form->UUIDString, order->token);
    EXPECT_EQ(form->UUIDString.size(), 36);
    EXPECT_TRUE(form->hasReceivedPayment);
    EXPECT_FALSE(form->isAddShippingInfoActive);
    EXPECT_EQ(form->person->ID, kBigID);
    EXPECT_EQ(form->person->billingAddress, "Jl. Tagihan");
    EXPECT_TRUE(form->person->shippingAddress.isEmpty());  // only an edit takes the contact's address
    EXPECT_EQ(form->withholdingAccount, nullptr);  // withholding account 0: nothing taken
    EXPECT_DOUBLE_EQ(form->withholding, 0);

    ASSERT_EQ(form->items.size(), 2);
    const TransItem& first = *form->items[0];
    // Ordered 5, remaining 3: the invoice starts at 3 and may not go above it, so what was already
    // handled is not invoiced again.
    EXPECT_DOUBLE_EQ(first.QTY, 3);
    EXPECT_EQ(first.QTYString, "3");
    EXPECT_DOUBLE_EQ(first.maxAllowedQty, 3);
    EXPECT_DOUBLE_EQ(first.currentProductStock, kNoStockLimit);
    // Texts use a dot for thousands and a comma for decimals. The rate 1500 becomes "1.500,00",
    // built from the number and not from the marker text on the stored line.
    EXPECT_EQ(first.rateStr, "1.500,00");
    EXPECT_EQ(first.discountStr, "12,5");
    // The stored amount text belonged to a quantity of 5 and no longer fits the new quantity of 3,
    // so it is dropped.
    EXPECT_TRUE(first.amountStr.isNull());
    EXPECT_EQ(first.tax->rateStr, "11,00");
    EXPECT_TRUE(first.tax->amountStr.isNull());
    // A discount of 0 becomes an empty text and not "0".
    EXPECT_EQ(form->items[1]->discountStr, "");
    // The line with nothing remaining stays in the form with a limit of 0; it is not filtered out.
    EXPECT_DOUBLE_EQ(form->items[1]->maxAllowedQty, 0);

    // The caller's document keeps its own lines.
    EXPECT_DOUBLE_EQ(order->items[0]->QTY, 5);
    // Checks that lines were copied before their texts changed. The tax is an object of its own
    // behind a pointer, so it needs a copy too, or the stored "11" would turn into "11,00".
    EXPECT_EQ(order->items[0]->rateStr, "service rate");
    EXPECT_EQ(order->items[0]->tax->rateStr, "11");

    // The token is random, so it is replaced with a fixed one before the whole body is compared.
    form->UUIDString = "NEW-TOKEN";
    // Ties the form fields to what is sent. The person ID keeps all its digits, deposit_to_id is a
    // string while most other IDs are numbers, and the order link appears as selected_po_id with
    // selected_pq_id null. The three withholding keys are null because no account was taken.
    expectBody(form->toDictionary(), R"({
        "address": "Jl. Tagihan", "amount_receive": 150, "customerRefNumber": "ref", "deposit": 150,
        "deposit_to_id": "12", "due_date": "31/03/2025", "email": "a@maju.id", "included_attachment_ids": [-1],
        "is_shipped": false, "memo": "memo", "message": "message", "person_id": 9007199254740993,
        "reference_no": "ref", "selected_po_id": 300, "selected_pq_id": null, "ship_via": "",
        "shipping_address": "", "shipping_date": null, "shipping_price": 0, "source": "iOS", "tag_ids": [7],
        "tax_after_discount": true, "term_id": 4, "token": "NEW-TOKEN", "tracking_no": "",
        "transaction_date": "01/03/2025",
        "transaction_lines_attributes": [
            {"id": 1, "description": "", "discount": 12.5, "line_tax_id": 3, "product_id": 1001, "quantity": 3,
             "rate": 1500, "unit_id": 0},
            {"id": 2, "description": "", "discount": 0, "line_tax_id": null, "product_id": 1002, "quantity": 0,
             "rate": 250, "unit_id": 0}],
        "transaction_no": null, "warehouse_id": 3,
        "witholding_account_id": null, "witholding_type": null, "witholding_value": null})");
}

TEST(TransactionUtil, OtherSaleConversionsKeepTheQuantities)
{
    // The stored line has 5 ordered and 3 remaining. An order turned into another order keeps 5 as
    // both quantity and limit, so the remaining quantity matters for an order that becomes an
    // invoice.
    const auto toOrder = TransactionUtil::convertSale(storedDocument(TransactionTypeSalesOrder),
                                                      TransactionVariantTypeOrder);
    EXPECT_DOUBLE_EQ(toOrder->items[0]->QTY, 5);
    EXPECT_DOUBLE_EQ(toOrder->items[0]->maxAllowedQty, 5);
    EXPECT_NE(toOrder->orderOrigin, nullptr);

    const auto quoteToInvoice = TransactionUtil::convertSale(storedDocument(TransactionTypeSalesQuote),
                                                             TransactionVariantTypeInvoice);
    // A quote is linked through quoteOrigin, and orderOrigin stays null so that the body cannot
    // point to an order that does not exist.
    EXPECT_EQ(quoteToInvoice->orderOrigin, nullptr);
    ASSERT_NE(quoteToInvoice->quoteOrigin, nullptr);
    EXPECT_EQ(quoteToInvoice->quoteOrigin->ID, 300);
    EXPECT_DOUBLE_EQ(quoteToInvoice->items[0]->QTY, 5);
    EXPECT_DOUBLE_EQ(quoteToInvoice->items[0]->maxAllowedQty, 5);

    // A document of another kind gets no origin link.
    const auto fromInvoice = TransactionUtil::convertSale(storedDocument(TransactionTypeSalesInvoice),
                                                          TransactionVariantTypeQuote);
    EXPECT_EQ(fromInvoice->orderOrigin, nullptr);
    EXPECT_EQ(fromInvoice->quoteOrigin, nullptr);
    EXPECT_EQ(fromInvoice->variantType, TransactionVariantTypeQuote);
}

TEST(TransactionUtil, PurchaseOrderToInvoiceTakesNoDeposit)
{
    auto order = storedDocument(TransactionTypePurchaseOrder);
    order->deposit = 80;
    const auto form = TransactionUtil::purchaseInvoiceFromPurchaseOrder(order);
    EXPECT_EQ(form->variantType, TransactionVariantTypeInvoice);
    EXPECT_EQ(form->orderOrigin->ID, 300);
    // The deposit of 80 shows up as amountReceive, but depositAmount stays 0 and no account is
    // set, although the document holds accounts 12 and 14. A sales conversion fills all three.
    EXPECT_DOUBLE_EQ(form->amountReceive, 80);
    EXPECT_DOUBLE_EQ(form->depositAmount, 0);
    EXPECT_EQ(form->depositAccount, nullptr);
    // The same stored has_payments flag goes into a different field on the purchase side, and the
    // sales field stays false.
    EXPECT_TRUE(form->hasPurchasePayment);
    EXPECT_FALSE(form->hasReceivedPayment);
    EXPECT_DOUBLE_EQ(form->items[0]->QTY, 3);
    EXPECT_DOUBLE_EQ(form->items[0]->maxAllowedQty, 3);
    EXPECT_TRUE(form->transactionNo.isNull());
    // The order's partial status describes the order and must not be carried into the new invoice.
    EXPECT_EQ(form->status, 0);
    EXPECT_EQ(form->ID, 0);
    EXPECT_NE(form->UUIDString, order->token);
}

TEST(TransactionUtil, SalesAndPurchaseEditsKeepTheIdentity)
{
    auto invoice = storedDocument(TransactionTypeSalesInvoice);
    // Changes the discount from percent to value, so the form should now take 25000 in place of
    // 10.
    invoice->discountType = DiscountTypeValue;
    // Replaces the whole map, so has_payments is now missing and is expected to read as false
    // below.
    invoice->hasDictionary = {{"has_deliveries", true}};
    const auto sales = TransactionUtil::salesDetailFromTransaction(invoice);
    // An edit carries the stored token in both fields and keeps number and attachments, the
    // opposite of the conversion above, where number, token and attachments start empty.
    EXPECT_EQ(sales->token, "stored-token");
    EXPECT_EQ(sales->UUIDString, "stored-token");
    EXPECT_EQ(sales->transactionNo, "DOC-300");
    EXPECT_EQ(sales->attachments.size(), 1);
    EXPECT_EQ(sales->variantType, TransactionVariantTypeInvoice);
    EXPECT_DOUBLE_EQ(sales->discount, 25000);  // value: the money amount
    EXPECT_EQ(sales->discountStr, "25.000");
    // An edit takes the stored received amount of 400, where a conversion used the deposit of 150.
    EXPECT_DOUBLE_EQ(sales->amountReceive, 400);
    EXPECT_EQ(sales->depositAccount->ID, 12);
    EXPECT_EQ(sales->person->shippingAddress, "Jl. Kantor");
    EXPECT_FALSE(sales->hasReceivedPayment);
    EXPECT_TRUE(sales->isConvertFromDelivery);
    EXPECT_TRUE(sales->isConverted());
    // The sales form leaves the status at 0, while the purchase form below keeps the stored one.
    // The two converters differ here.
    EXPECT_EQ(sales->status, 0);
    for (const auto& line : sales->items) {
        // An edit has no upper limit on the quantity, and the largest double stands for that. The
        // line also keeps its quantity of 5, whatever remains.
        EXPECT_DOUBLE_EQ(line->maxAllowedQty, std::numeric_limits<double>::max());
        EXPECT_DOUBLE_EQ(line->currentProductStock, kNoStockLimit);
        EXPECT_TRUE(line->amountStr.isNull());
    }
    EXPECT_DOUBLE_EQ(sales->items[0]->QTY, 5);

    const auto purchase = TransactionUtil::purchaseDetailFromTransaction(storedDocument(TransactionTypePurchaseOrder));
    EXPECT_EQ(purchase->variantType, TransactionVariantTypeOrder);
    // Unlike a sales edit, a purchase edit leaves token null and carries the stored token in
    // UUIDString alone.
    EXPECT_TRUE(purchase->token.isNull());
    EXPECT_EQ(purchase->UUIDString, "stored-token");
    EXPECT_EQ(purchase->status, TransactionStatusPartial);
    // Money for a purchase goes out, so the account comes from refundFromAccount, 14, and not from
    // the deposit account, 12.
    EXPECT_EQ(purchase->depositAccount->ID, 14);  // the refund-from account
    EXPECT_TRUE(purchase->hasPurchasePayment);
    EXPECT_TRUE(purchase->person->shippingAddress.isEmpty());
    EXPECT_FALSE(purchase->isShipped);
    auto shipped = storedDocument(TransactionTypePurchaseInvoice);
    shipped->isShipped = true;
    EXPECT_TRUE(TransactionUtil::purchaseDetailFromTransaction(shipped)->isShipped);
}

// The stored document's flags (payments made against it, deliveries it was made from) reach every
// sales and purchase form made from it, whichever way each is set.
TEST(TransactionUtil, EditsAndConversionsTakeTheStoredDocumentsFlags)
{
    // All four combinations are run, because a test with equal flags would not notice that the two
    // had been swapped.
    for (const bool payments : {false, true}) {
        for (const bool deliveries : {false, true}) {
            SCOPED_TRACE(testing::Message() << "payments " << payments << ", deliveries " << deliveries);
            const QMap<QString, bool> flags{{"has_payments", payments}, {"has_deliveries", deliveries}};
            auto invoice = storedDocument(TransactionTypeSalesInvoice);
            invoice->hasDictionary = flags;
            const auto sales = TransactionUtil::salesDetailFromTransaction(invoice);
            EXPECT_EQ(sales->hasReceivedPayment, payments);
            EXPECT_EQ(sales->isConvertFromDelivery, deliveries);
            auto order = storedDocument(TransactionTypeSalesOrder);
            order->hasDictionary = flags;
            // For conversions, just the payments flag is checked here; the deliveries flag is
            // checked on edits.
            EXPECT_EQ(TransactionUtil::convertSale(order, TransactionVariantTypeInvoice)->hasReceivedPayment, payments);

            auto bill = storedDocument(TransactionTypePurchaseInvoice);
            bill->hasDictionary = flags;
            const auto purchase = TransactionUtil::purchaseDetailFromTransaction(bill);
            EXPECT_EQ(purchase->hasPurchasePayment, payments);
            EXPECT_EQ(purchase->isConvertFromDelivery, deliveries);
            auto purchaseOrder = storedDocument(TransactionTypePurchaseOrder);
            purchaseOrder->hasDictionary = flags;
            EXPECT_EQ(TransactionUtil::purchaseInvoiceFromPurchaseOrder(purchaseOrder)->hasPurchasePayment, payments);
        }
    }
}

TEST(TransactionUtil, NumberTexts)
{
    using FormModelValues::amountText;
    using FormModelValues::rateText;
    // Zero, negative and NaN amounts all give an empty text, so an unset number shows as an empty
    // field.
    EXPECT_EQ(amountText(0), "");
    EXPECT_EQ(amountText(-3), "");
    EXPECT_EQ(amountText(std::nan("")), "");
    // Decimals appear as far as needed, with trailing zeros left out, and are rounded at six
    // places: 0.1234567 becomes "0,123457".
    EXPECT_EQ(amountText(12500.5), "12.500,5");
    EXPECT_EQ(amountText(0.1234567), "0,123457");
    // A rate text has two decimals in all three cases, so zero reads "0,00" where amountText gives
    // an empty text. A negative rate is shown in parentheses.
    EXPECT_EQ(rateText(1500), "1.500,00");
    EXPECT_EQ(rateText(0), "0,00");
    EXPECT_EQ(rateText(-2.5), "(2,50)");
}

TEST(TransactionUtil, ShippingFlagFollowsTheShippingData)
{
    // The function pointer sets one shipping field on a fresh document; the lambdas below capture
    // nothing, so they convert to it.
    struct Case {
        const char* name;
        void (*apply)(TransInvoice&);
        bool expected;
    };
    // The first two rows show that an empty text counts as no data. Each later row fills a single
    // field, so every one of the five is shown to be enough by itself.
    const Case cases[] = {
        {"nothing", [](TransInvoice&) {}, false},
        {"empty ship-via", [](TransInvoice& d) { d.shippingVia = ""; }, false},
        {"tracking number", [](TransInvoice& d) { d.shippingTrackNo = "T-1"; }, true},
        {"shipping date", [](TransInvoice& d) { d.shippingDate = day(2025, 3, 2); }, true},
        {"ship-via", [](TransInvoice& d) { d.shippingVia = "JNE"; }, true},
        {"address", [](TransInvoice& d) { d.shippingAddress = "Gudang"; }, true},
        {"fee", [](TransInvoice& d) { d.shippingFee = 12500.5; }, true},
    };
    for (const Case& c : cases) {
        auto document = storedDocument(TransactionTypeSalesInvoice);
        c.apply(*document);
        // The same sales document goes through both converters, so the flag is shown to depend on
        // the shipping fields and not on the document type.
        EXPECT_EQ(TransactionUtil::salesDetailFromTransaction(document)->isAddShippingInfoActive, c.expected) << c.name;
        EXPECT_EQ(TransactionUtil::purchaseDetailFromTransaction(document)->isAddShippingInfoActive, c.expected)
            << c.name;
    }
    auto withFee = storedDocument(TransactionTypeSalesInvoice);
    withFee->shippingFee = 12500.5;
    EXPECT_EQ(TransactionUtil::salesDetailFromTransaction(withFee)->shippingStr, "12.500,5");
}

TEST(TransactionUtil, WarehouseWithNullIDIsNotTaken)
{
    auto document = storedDocument(TransactionTypeSalesInvoice);
    EXPECT_EQ(TransactionUtil::salesDetailFromTransaction(document)->warehouse->ID.toInteger(), 3);
    // QJsonValue tells null from undefined. A null ID means the document has no warehouse, and the
    // whole object is dropped even though it exists.
    document->warehouse->ID = QJsonValue(QJsonValue::Null);
    EXPECT_EQ(TransactionUtil::salesDetailFromTransaction(document)->warehouse, nullptr);
    document->warehouse->ID = QJsonValue(QJsonValue::Undefined);  // missing: taken, and the body leaves the key out
    const auto form = TransactionUtil::salesDetailFromTransaction(document);
    EXPECT_NE(form->warehouse, nullptr);
    EXPECT_FALSE(form->toDictionary().contains("warehouse_id"));
}

TEST(TransactionUtil, WithholdingIsTakenOnlyWithAnAccount)
{
    auto document = storedDocument(TransactionTypePurchaseInvoice);
    document->withholdingAccountID = 33;
    // The account's name is stored beside its ID in a separate field, and the converter joins the
    // two into one account object.
    document->withholdingAccount = "PPh 23";
    document->withholdingType = WithholdingTypePercent;
    // The unit holds the percentage, 2, and the withholding field on the next line holds the money
    // amount, 5000. The type picks one, in the same way as for discounts.
    document->withholdingUnit = 2;
    document->withholding = 5000;
    const auto form = TransactionUtil::purchaseDetailFromTransaction(document);
    EXPECT_EQ(form->withholdingAccount->ID, 33);
    EXPECT_EQ(form->withholdingAccount->name, "PPh 23");
    EXPECT_EQ(form->withholdingType, WithholdingTypePercent);
    EXPECT_DOUBLE_EQ(form->withholding, 2);
    EXPECT_EQ(form->withholdingStr, "2");

    document->withholdingType = WithholdingTypeValue;
    // With the same document and just the type changed, the money amount of 5000 is taken.
    EXPECT_DOUBLE_EQ(TransactionUtil::purchaseDetailFromTransaction(document)->withholding, 5000);
}

TEST(TransactionUtil, NewPaymentOfAPurchaseInvoice)
{
    auto invoice = storedDocument(TransactionTypePurchaseInvoice);
    // What is still owed, 1200, is both the proposed payment and the original amount, so a new
    // payment starts as payment in full.
    invoice->balanceDue = 1200;
    const auto form = TransactionUtil::paymentFromTransaction(invoice);
    // 1 marks a payment for a purchase and 0 one for a sale, as the last check in this test shows.
    EXPECT_EQ(form->paymentType, 1);
    EXPECT_DOUBLE_EQ(form->paymentAmount, 1200);
    EXPECT_DOUBLE_EQ(form->originalAmount, 1200);
    EXPECT_EQ(form->transactionToPayID, 300);
    EXPECT_EQ(form->transactionToPayNo, "DOC-300");
    // The record ID identifies a saved payment line. A new payment has none, so the optional stays
    // empty and is not set to 0.
    EXPECT_FALSE(form->recordID.has_value());
    // The invoice does hold accounts, a memo and an attachment, but they belong to the invoice, so
    // the payment starts without them. The person and the tags are carried over.
    EXPECT_EQ(form->depositAccount, nullptr);
    EXPECT_EQ(form->paymentMethod, nullptr);
    EXPECT_TRUE(form->memo.isNull());
    EXPECT_TRUE(form->attachments.isEmpty());
    EXPECT_TRUE(form->transactionNo.isNull());
    // A new document: no identifier and a token of its own, not the invoice's.
    EXPECT_EQ(form->ID, 0);
    EXPECT_NE(form->UUIDString, "stored-token");
    EXPECT_EQ(form->UUIDString.size(), 36);
    // A payment form holds its new token in both fields, while a converted sales form leaves token
    // null.
    EXPECT_EQ(form->token, form->UUIDString);
    EXPECT_EQ(form->person->email, "a@maju.id");
    EXPECT_EQ(form->tags.size(), 1);

    EXPECT_EQ(TransactionUtil::paymentFromTransaction(storedDocument(TransactionTypeSalesInvoice))->paymentType, 0);
}

TEST(TransactionUtil, EditedPurchasePaymentReadsItsFirstRecord)
{
    auto payment = storedDocument(TransactionTypePurchasePayment);
    payment->transactionNo = "PP-9";
    payment->paymentMethodID = 6;
    payment->paymentMethod = "Transfer";
    // The payment's own balance becomes the amount in the body, 0 here, while the paid invoice's
    // balance of 900 becomes originalAmount. The two different values show which one was read.
    payment->balanceDue = 0;
    payment->withholdingAccountID = 33;
    payment->withholdingType = WithholdingTypeValue;
    payment->withholding = 10;
    // The paid invoice has two identifiers: ID is the invoice, and recordID, 501, is the line that
    // links it to this payment.
    auto paid = std::make_shared<TransInvoice>();
    paid->ID = kBigID;
    paid->recordID = 501;
    paid->transactionNo = "PI-1";
    paid->balanceDue = 900;
    payment->records = {paid};

    const auto form = TransactionUtil::paymentFromTransaction(payment);
    EXPECT_EQ(form->paymentType, 1);
    EXPECT_EQ(form->depositAccount->ID, 14);  // the refund-from account
    EXPECT_DOUBLE_EQ(form->originalAmount, 900);
    // The invoice to pay comes from the first record and not from the payment's own ID of 300.
    EXPECT_EQ(form->transactionToPayID, kBigID);
    EXPECT_EQ(form->recordID, 501);
    EXPECT_EQ(form->transactionToPayNo, "PI-1");
    EXPECT_EQ(form->paymentDate, day(2025, 3, 1));
    EXPECT_EQ(form->paymentMethod->ID, 6);
    EXPECT_EQ(form->paymentMethod->name, "Transfer");
    // The withholding type is a value, so the money amount of 10 is taken.
    EXPECT_DOUBLE_EQ(form->withholdingAmount, 10);
    EXPECT_EQ(form->withholdingAmountStr, "10");

    // A purchase payment names its account refund_from_id. In the record, id is the saved link,
    // 501, and transaction_id the paid invoice. The withholding account is sent as the string
    // "33", and the attachment list starts with -1 before the stored 70.
    expectBody(form->toPaymentDictionary(), R"({
        "transaction_no": "PP-9", "transaction_date": "01/03/2025", "payment_method_id": 6, "refund_from_id": 14,
        "person_id": 9007199254740993, "memo": "memo", "included_attachment_ids": [-1, 70],
        "witholding_account_id": "33", "witholding_type": "value", "witholding_value": 10,
        "records_attributes": [{"id": 501, "transaction_id": 9007199254740993, "amount": 0}],
        "token": "stored-token", "tag_ids": [7], "source": "iOS"})");
}

TEST(TransactionUtil, EditedSalesOrderPaymentAndAPaymentWithoutRecords)
{
    auto payment = storedDocument(TransactionTypeSalesOrderPayment);
    // The stored document has an ID of 300 and now a balance of 300 too. Neither may be mistaken
    // for data of an invoice to pay when the list of records is empty.
    payment->balanceDue = 300;
    const auto form = TransactionUtil::paymentFromTransaction(payment);
    EXPECT_EQ(form->paymentType, 0);
    EXPECT_EQ(form->depositAccount->ID, 12);
    EXPECT_EQ(form->ID, 300);
    EXPECT_EQ(form->UUIDString, "stored-token");
    // No paid document: no invoice to pay (the payment's own identifier and balance are not one).
    EXPECT_DOUBLE_EQ(form->originalAmount, 0);
    EXPECT_FALSE(form->transactionToPayID.has_value());
    EXPECT_TRUE(form->transactionToPayNo.isEmpty());
    EXPECT_FALSE(form->recordID.has_value());
    EXPECT_EQ(form->transactionNo, "DOC-300");
    const QJsonArray records = form->toPaymentDictionary().value("records_attributes").toArray();
    // The body still has one record, with a null transaction_id, so code that reads it cannot take
    // the presence of a record as proof of a paid invoice.
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].toObject().value("transaction_id").isNull());
}

TEST(TransactionUtil, ExpenseEdit)
{
    auto expense = storedDocument(TransactionTypeExpense);
    expense->isPayable = false;
    // Set although the expense is not payable, to show that the form ignores it: amountReceive is
    // 0 below.
    expense->amountReceived = 500;
    expense->payFromAccount = account(20, "Kas Kecil");
    expense->paymentMethodID = 2;
    expense->paymentMethod = "Cash";
    expense->items = {accountLine(700, tax(3, "PPN", 11)), accountLine(300)};
    // An amount text from the service must be dropped, since the form's amounts can change while
    // it is edited.
    expense->items[0]->tax->amountStr = "Rp. 77";
    const auto form = TransactionUtil::expenseFromTransaction(expense);
    EXPECT_FALSE(form->isPayLater);
    EXPECT_DOUBLE_EQ(form->amountReceive, 0);
    EXPECT_EQ(form->payFromAccount->ID, 20);
    EXPECT_EQ(form->paymentMethod->ID, 2);
    EXPECT_EQ(form->billingAddress, "Jl. Tagihan");
    EXPECT_EQ(form->UUIDString, "stored-token");
    EXPECT_EQ(form->dueDate, day(2025, 3, 31));
    EXPECT_EQ(form->term->ID, 4);
    // The first line's rate is its amount of 700, because an account line has no quantity and
    // price to multiply.
    EXPECT_DOUBLE_EQ(form->items[0]->rate, 700);
    EXPECT_DOUBLE_EQ(form->items[1]->rate, 300);
    EXPECT_EQ(form->items[0]->tax->rateStr, "11,00");
    EXPECT_TRUE(form->items[0]->tax->amountStr.isNull());
    // 700 plus 11 percent tax of 77, plus 300 without tax, gives 1077.
    EXPECT_DOUBLE_EQ(form->total(), 1077);

    // Once the expense is payable, the same stored 500 is taken, so the flag alone decides between
    // 0 and 500.
    expense->isPayable = true;
    const auto payable = TransactionUtil::expenseFromTransaction(expense);
    EXPECT_TRUE(payable->isPayLater);
    EXPECT_DOUBLE_EQ(payable->amountReceive, 500);
}

TEST(TransactionUtil, WithdrawalThatPaysAnExpense)
{
    auto expense = storedDocument(TransactionTypeExpense);
    expense->transactionNo = "10023";
    // The total and the open balance differ, so the checks below can show that the line's rate is
    // the full 1000 and its amount the unpaid 700.
    expense->total = 1000;
    expense->balanceDue = 700;
    const auto form = TransactionUtil::withdrawalFromTransaction(expense);
    EXPECT_TRUE(form->isFromExpense);
    EXPECT_EQ(form->payForType, BankWithdrawalPaymentForTypeExpense);
    EXPECT_EQ(form->ID, 0);  // a new document: saved with POST, never as a change of the expense
    EXPECT_EQ(form->transactionDate, day(2025, 3, 1));
    EXPECT_EQ(form->person->ID, kBigID);
    // The person is taken over with ID and name but without the billing address, which the stored
    // document does have.
    EXPECT_TRUE(form->person->billingAddress.isNull());
    ASSERT_EQ(form->items.size(), 1);
    const TransItem& line = *form->items[0];
    // The expense becomes the single line of the withdrawal: its ID of 300 is the item ID. The
    // expense's own lines are not copied.
    EXPECT_EQ(line.itemID, 300);
    EXPECT_EQ(line.itemName, "Expense #10023");
    EXPECT_DOUBLE_EQ(line.rate, 1000);
    EXPECT_DOUBLE_EQ(line.amount, 700);
    EXPECT_EQ(line.person->displayName, "PT Maju");
    // The account, number, tags, memo and attachments of the expense are left out, so the user
    // begins with an otherwise empty withdrawal.
    EXPECT_EQ(form->payFromAccount, nullptr);
    EXPECT_TRUE(form->transactionNo.isNull());
    EXPECT_TRUE(form->tags.isEmpty());
    EXPECT_TRUE(form->memo.isNull());
    EXPECT_TRUE(form->attachments.isEmpty());
    EXPECT_NE(form->UUIDString, "stored-token");

    // A number that already starts with "Expense #" is used as it stands, so the prefix is not
    // added twice.
    expense->transactionNo = "Expense #12";
    EXPECT_EQ(TransactionUtil::withdrawalFromTransaction(expense)->items[0]->itemName, "Expense #12");
}

TEST(TransactionUtil, WithdrawalEdits)
{
    auto bills = storedDocument(TransactionTypeBankWithdrawal);
    // For a stored withdrawal this flag decides whether the lines are expenses or accounts. Being
    // of expense type does not make the form isFromExpense, which is set when the source document
    // is an expense itself.
    bills->isItemTypeExpense = true;
    bills->items = {accountLine(100, tax(3, "PPN", 11)), accountLine(200)};
    bills->items[0]->tax->rateStr = "11";
    const auto billForm = TransactionUtil::withdrawalFromTransaction(bills);
    EXPECT_FALSE(billForm->isFromExpense);
    EXPECT_EQ(billForm->payForType, BankWithdrawalPaymentForTypeExpense);
    EXPECT_EQ(billForm->payFromAccount->ID, 14);
    EXPECT_EQ(billForm->transactionNo, "DOC-300");
    EXPECT_EQ(billForm->UUIDString, "stored-token");
    for (const auto& line : billForm->items) {
        ASSERT_NE(line->person, nullptr);
        // The line's person is equal in ID but is a separate object, so a change to the form's
        // person does not reach the line.
        EXPECT_NE(line->person, billForm->person);
        EXPECT_EQ(line->person->ID, kBigID);
    }
    // Tax texts on expense lines stay as delivered, "11", while the account lines further down are
    // formatted to "11,00".
    EXPECT_EQ(billForm->items[0]->tax->rateStr, "11");  // untouched

    auto accounts = storedDocument(TransactionTypeBankWithdrawal);
    // The expense flag is left unset here, so the lines are read as accounts and get no person.
    accounts->items = {accountLine(100, tax(3, "PPN", 11))};
    accounts->withholdingAccountID = 33;
    accounts->withholdingType = WithholdingTypePercent;
    accounts->withholdingUnit = 2;
    const auto accountForm = TransactionUtil::withdrawalFromTransaction(accounts);
    EXPECT_EQ(accountForm->payForType, BankWithdrawalPaymentForTypeAccount);
    EXPECT_EQ(accountForm->items[0]->person, nullptr);
    EXPECT_EQ(accountForm->items[0]->tax->rateStr, "11,00");
    EXPECT_EQ(accountForm->withholdingAccount->ID, 33);
    // The percent type takes the unit, 2, and not the 5 that the common document holds as its
    // money amount.
    EXPECT_DOUBLE_EQ(accountForm->withholdingAmount, 2);
    EXPECT_EQ(accountForm->memo, "memo");
    EXPECT_EQ(accountForm->tags.size(), 1);
}

TEST(TransactionUtil, DepositAndTransferEdits)
{
    auto deposit = storedDocument(TransactionTypeBankDeposit);
    deposit->items = {accountLine(500, tax(3, "PPN", 10))};
    const auto depositForm = TransactionUtil::depositFromTransaction(deposit);
    EXPECT_EQ(depositForm->depositToAccount->ID, 12);
    EXPECT_EQ(depositForm->person->displayName, "PT Maju");
    EXPECT_DOUBLE_EQ(depositForm->items[0]->rate, 500);
    // 500 plus 10 percent tax of 50 gives 550.
    EXPECT_DOUBLE_EQ(depositForm->total(), 550);
    EXPECT_EQ(depositForm->UUIDString, "stored-token");
    // An account object with ID 0 counts as no account, so the form gets a null pointer and not an
    // account that cannot be saved.
    deposit->depositAccount = account(0);
    EXPECT_EQ(TransactionUtil::depositFromTransaction(deposit)->depositToAccount, nullptr);

    auto transfer = storedDocument(TransactionTypeBankTransfer);
    // A transfer has no lines of its own to add up here; its amount is read from the balance
    // field.
    transfer->balanceDue = 1250.5;
    // Removes the source account, to show that a missing one gives a null field and leaves the
    // rest of the conversion intact.
    transfer->refundFromAccount.reset();
    const auto transferForm = TransactionUtil::transferFromTransaction(transfer);
    EXPECT_EQ(transferForm->transferFromAccount, nullptr);
    EXPECT_EQ(transferForm->depositToAccount->ID, 12);
    EXPECT_DOUBLE_EQ(transferForm->transferAmount, 1250.5);
    // The stored document does name a person, but a transfer form does not take one.
    EXPECT_EQ(transferForm->person, nullptr);
    EXPECT_EQ(transferForm->transactionNo, "DOC-300");
    EXPECT_EQ(transferForm->UUIDString, "stored-token");
}

TEST(TransactionUtil, NoDocumentGivesNewForms)
{
    // An empty pointer must still lead to a usable form with ID 0 from all nine converters, so
    // callers can open a blank form without a check of their own. The result is dereferenced
    // directly, so a null return would crash the test.
    const std::shared_ptr<TransInvoice> none;
    EXPECT_EQ(TransactionUtil::salesDetailFromTransaction(none)->ID, 0);
    EXPECT_EQ(TransactionUtil::convertSale(none, 0)->ID, 0);
    EXPECT_EQ(TransactionUtil::purchaseDetailFromTransaction(none)->ID, 0);
    EXPECT_EQ(TransactionUtil::purchaseInvoiceFromPurchaseOrder(none)->ID, 0);
    EXPECT_EQ(TransactionUtil::paymentFromTransaction(none)->ID, 0);
    EXPECT_EQ(TransactionUtil::expenseFromTransaction(none)->ID, 0);
    EXPECT_EQ(TransactionUtil::withdrawalFromTransaction(none)->ID, 0);
    EXPECT_EQ(TransactionUtil::depositFromTransaction(none)->ID, 0);
    EXPECT_EQ(TransactionUtil::transferFromTransaction(none)->ID, 0);
}
