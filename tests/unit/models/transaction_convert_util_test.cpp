/*
 * Checks how a stored document becomes the draft behind a form, either as an edit of itself, as a
 * follow-up document, or as a payment. Each test builds a TransInvoice, mostly through the local
 * document() helper, passes it to TransactionConvertUtil and compares the resulting draft field by
 * field; some also look at the request body the draft produces. The fixture gives related fields
 * different numbers, so an expectation shows which source field was used. Changing a number in
 * document() therefore shifts expectations in many tests at once.
 */
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction_convert_util.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"

#include "support/test_support.h"
#include "unit/models/draft_test_support.h"

#include <gtest/gtest.h>

using testsupport::account;
using testsupport::productLine;
using testsupport::tax;
using drafttest::wire;

namespace {

// Stands for "no limit" on a draft line. Sales order and edited invoice lines get it as
// currentProductStock, and edited lines also as maxAllowedQty. A power of two is held exactly by a
// double, so EXPECT_EQ can compare it without a tolerance.
constexpr double kUnbounded = 18446744073709551616.0;  // 2^64

QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(0, 0));
}

// The remaining quantity and its text are separate arguments because the conversion treats them
// separately: a line may have a remaining quantity of 0 and no text at all, and the draft must
// then still show "0".
std::shared_ptr<TransItem> orderLine(double qty, double remaining, const QString& remainingText, double rate,
                                     double discount, const std::shared_ptr<TransTax>& lineTax)
{
    auto item = productLine(qty, rate, discount, lineTax);
    item->QTYString = QString::number(qty);
    item->remainingQTY = remaining;
    item->remainingQTYString = remainingText;
    return item;
}

// A stored sales document as the detail request delivers it.
std::shared_ptr<TransInvoice> document(qint64 type)
{
    // Every call builds new objects, so a test can change its document without affecting another
    // one.
    auto d = std::make_shared<TransInvoice>();
    d->type = type;
    d->ID = 55;
    d->status = TransactionStatusPartial;
    d->token = "stored-token";
    d->transactionNo = "DOC-55";
    d->transactionDate = day(2024, 1, 10);
    d->dueDate = day(2024, 2, 9);
    d->personID = 12;
    d->personName = "Toko Budi";
    d->billingAddress = "Jl. Sudirman 5";
    d->email = "budi@toko.id";
    d->shippingAddress = "Jl. Gatot Subroto 1";
    d->term = std::make_shared<Term>();
    d->term->ID = 3;
    d->term->name = "Net 30";
    d->warehouse = std::make_shared<Warehouse>();
    d->warehouse->ID = QJsonValue(qint64(4));
    d->warehouse->name = "Gudang Utama";
    // The first line has 10 ordered and 4 remaining, which tells a partial conversion from a full
    // one. The second is the edge case: nothing remaining, no remaining text, rate 0 and a tax
    // with ID 0.
    d->items = {orderLine(10, 4, "4", 25000, 12.5, tax(1, "PPN", 10)), orderLine(3, 0, "", 0, 0, tax(0, "", 0))};
    d->discountType = DiscountTypePercent;
    // The unit is the percentage and discount is the resulting amount: 4 x 25,000 less 12.5 % is
    // 87,500, and 10 % of that is 8,750. A percent draft must pick up 10, not 8,750.
    d->discountUnit = 10;
    d->discount = 8750;
    d->isTaxAfterDiscount = true;
    // Differs from amountReceived (200) on purpose of comparison: a converted draft reports 500 as
    // received, an edited one 200.
    d->deposit = 500;
    // Accounts 7 and 8 tell the two sides apart: sales documents use the deposit account, purchase
    // documents the refund account.
    d->depositAccount = account(7, "Bank BCA");
    d->refundFromAccount = account(8, "Kas");
    d->amountReceived = 200;
    d->isUseTaxInclusive = true;
    d->customerRefNumber = "PO-77";
    d->message = "Terima kasih";
    d->memo = "Memo";
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = QJsonValue(qint64(3));
    d->tagList = {tag};
    auto file = std::make_shared<TransAttachment>();
    file->ID = 88;
    d->attachments = {file};
    return d;
}

// Holds for a draft that will be stored as a new document: nothing that identifies the source may
// carry over, neither its ID, number, token, status nor attachments. The token must be a fresh
// UUID in text form without braces, which is 32 hex digits and 4 hyphens, hence 36 characters.
void expectNewIdentity(const TRXCreateNormal& draft, const TransInvoice& from)
{
    EXPECT_EQ(draft.id, 0);
    EXPECT_EQ(draft.status, TransactionStatusOpen);
    EXPECT_EQ(draft.transactionNo, "");
    EXPECT_TRUE(draft.attachments.isEmpty());
    EXPECT_NE(draft.uuidString, from.token);
    EXPECT_EQ(draft.uuidString.size(), 36);
}

}  // namespace

// An order is invoiced for what is still open, so quantity, quantity text and upper limit all come
// from the remaining quantity instead of the ordered one.
TEST(TransactionConvertUtil, SalesOrderToInvoiceTakesWhatRemains)
{
    const auto order = document(TransactionTypeSalesOrder);
    const auto draft = TransactionConvertUtil::convertToUpdateTransaction(*order, ConvertToType::invoice);

    EXPECT_EQ(draft->type, TransactionTypeSalesInvoice);
    expectNewIdentity(*draft, *order);
    ASSERT_NE(draft->orderOrigin, nullptr);
    EXPECT_NE(draft->orderOrigin, order);  // the working copy
    EXPECT_EQ(draft->orderOrigin->ID, 55);
    EXPECT_EQ(draft->quoteOrigin, nullptr);
    EXPECT_TRUE(draft->isConvertFromOrder());
    EXPECT_EQ(draft->transactionDate, order->transactionDate);
    EXPECT_EQ(draft->dueDate, order->dueDate);
    EXPECT_EQ(draft->term->ID, 3);
    // The source's tax-inclusive setting is remembered in createdWithTaxInclusive, while the
    // draft's own isUseTaxInclusive starts as false. Mixing up the two flags would change how the
    // draft is treated.
    EXPECT_TRUE(draft->createdWithTaxInclusive);
    EXPECT_FALSE(draft->isUseTaxInclusive);
    EXPECT_FALSE(draft->isEdit);

    // The lines are copies, adjusted for the form; the caller's document keeps its own values, so
    // a draft that is dropped (an edit cancelled) leaves the detail screen's document as it was.
    ASSERT_EQ(draft->items.size(), 2);
    EXPECT_NE(draft->items[0], order->items[0]);
    EXPECT_EQ(order->items[0]->QTY, 10);
    EXPECT_EQ(order->items[0]->rateStr, QString());
    EXPECT_EQ(order->items[0]->currentProductStock, 0);
    EXPECT_EQ(order->items[0]->tax->rateStr, QString());
    const TransItem& first = *draft->items[0];
    EXPECT_EQ(first.QTY, 4);
    EXPECT_EQ(first.QTYString, "4");
    // The limit equals the remaining 4, so the form cannot invoice more than the order has left,
    // while the stock figure is set to unbounded.
    EXPECT_EQ(first.maxAllowedQty, 4);
    EXPECT_EQ(first.currentProductStock, kUnbounded);
    // Number texts use a dot for thousands and a comma for decimals. Rates have two decimals, a
    // discount drops trailing zeros ("12,5"), and a discount of 0 becomes an empty text although a
    // rate of 0 reads "0,00".
    EXPECT_EQ(first.rateStr, "25.000,00");
    EXPECT_EQ(first.amountStr, "");
    EXPECT_EQ(first.discountStr, "12,5");
    EXPECT_EQ(first.tax->rateStr, "10,00");
    EXPECT_EQ(first.tax->amountStr, "");
    const TransItem& second = *draft->items[1];
    EXPECT_EQ(second.QTY, 0);
    EXPECT_EQ(second.QTYString, "0");  // no remaining quantity text
    EXPECT_EQ(second.maxAllowedQty, 0);
    EXPECT_EQ(second.rateStr, "0,00");
    EXPECT_EQ(second.discountStr, "");

    // The origin's deposit is only an amount already received.
    EXPECT_EQ(draft->amountReceive, 500);
    EXPECT_FALSE(draft->depositTrans.has_value());
    EXPECT_FALSE(draft->isShowDeposit);
    EXPECT_EQ(draft->discountTrans.type, ValueDataType::percent);
    EXPECT_EQ(draft->discountTrans.amount, 10);
    EXPECT_TRUE(draft->isShowDiscount);
    // The summary is built from the adjusted lines: (100,000 - 12,500) less 10 %, taxed at 10 %.
    ASSERT_EQ(draft->taxDetails.size(), 1);
    // 4 x 25,000 = 100,000; less 12.5 % is 87,500; less 10 % is 78,750; 10 % tax is 7,875. With
    // the ordered 10 units it would be 19,687.5, so this also proves that the summary is computed
    // after the quantities were reduced. The second line, with rate 0 and tax ID 0, adds no entry
    // of its own.
    EXPECT_DOUBLE_EQ(draft->taxDetails[0]->amount, 7875);
}

// Purchase orders follow the same path as sales orders: remaining quantities, the deposit counted
// as received and no deposit row. The order's ID reaches the request body as selected_po_id.
TEST(TransactionConvertUtil, PurchaseOrderToPurchaseInvoice)
{
    const auto order = document(TransactionTypePurchaseOrder);
    const auto draft = TransactionConvertUtil::convertToUpdateTransaction(*order, ConvertToType::invoice);
    EXPECT_EQ(draft->type, TransactionTypePurchaseInvoice);
    EXPECT_EQ(draft->orderOrigin->ID, 55);
    EXPECT_EQ(draft->items[0]->QTY, 4);
    EXPECT_EQ(draft->amountReceive, 500);
    EXPECT_FALSE(draft->depositTrans.has_value());
    EXPECT_EQ(draft->getParamForCreate().value("selected_po_id"), QJsonValue(qint64(55)));
}

// Quotes ignore the remaining quantity. The fixture still says 4 of 10 and 0 of 3 remain, yet the
// draft takes 10 and allows up to 10 and 3, for an order and an invoice alike.
TEST(TransactionConvertUtil, QuoteConvertsInFull)
{
    for (const ConvertToType target : {ConvertToType::order, ConvertToType::invoice}) {
        const auto quote = document(TransactionTypeSalesQuote);
        const auto draft = TransactionConvertUtil::convertToUpdateTransaction(*quote, target);
        EXPECT_EQ(draft->type, target == ConvertToType::order ? TransactionTypeSalesOrder : TransactionTypeSalesInvoice);
        expectNewIdentity(*draft, *quote);
        ASSERT_NE(draft->quoteOrigin, nullptr);
        EXPECT_EQ(draft->quoteOrigin->ID, 55);
        EXPECT_EQ(draft->orderOrigin, nullptr);
        EXPECT_EQ(draft->items[0]->QTY, 10);
        EXPECT_EQ(draft->items[0]->maxAllowedQty, 10);
        EXPECT_EQ(draft->items[1]->maxAllowedQty, 3);
        EXPECT_EQ(draft->amountReceive, 500);
        const QJsonObject body = draft->getParamForCreate();
        // The source is named by a different key for each kind: selected_pq_id for a quote,
        // selected_po_id for an order. A quote's body must not contain the order key.
        EXPECT_EQ(body.value("selected_pq_id"), QJsonValue(qint64(55)));
        EXPECT_FALSE(body.contains("selected_po_id"));
    }
}

// Without a target the conversion produces an edit: ID, number, token, status and attachments
// stay, so that the draft still refers to the stored document.
TEST(TransactionConvertUtil, EditKeepsTheDocumentsIdentityAndDeposit)
{
    const auto invoice = document(TransactionTypeSalesInvoice);
    // An invoice that was itself made from an order keeps that link; the edited invoice does not
    // become its own origin.
    invoice->orderOrigin = std::make_shared<TransInvoice>();
    invoice->orderOrigin->ID = 40;
    const auto draft = TransactionConvertUtil::convertToUpdateTransaction(*invoice);

    EXPECT_EQ(draft->id, 55);
    EXPECT_EQ(draft->status, TransactionStatusPartial);
    EXPECT_EQ(draft->type, TransactionTypeSalesInvoice);
    EXPECT_EQ(draft->transactionNo, "DOC-55");
    EXPECT_EQ(draft->uuidString, "stored-token");
    ASSERT_EQ(draft->attachments.size(), 1);
    EXPECT_EQ(draft->attachments[0]->ID, 88);
    // The conversion leaves isEdit false even here; what marks the draft as an existing document
    // at this point is its non-zero id.
    EXPECT_FALSE(draft->isEdit);
    EXPECT_EQ(draft->orderOrigin->ID, 40);
    ASSERT_NE(draft->warehouse, nullptr);
    EXPECT_EQ(draft->warehouse->ID, QJsonValue(qint64(4)));
    EXPECT_EQ(draft->items[0]->QTY, 10);
    // An edit keeps the full quantity of 10 and has no upper limit, unlike a draft made from an
    // order or a quote.
    EXPECT_EQ(draft->items[0]->maxAllowedQty, kUnbounded);
    EXPECT_EQ(draft->items[0]->currentProductStock, kUnbounded);
    // In an edit the received amount comes from amountReceived (200) and the deposit of 500 gets a
    // row of its own. In a conversion the deposit itself becomes the received amount and there is
    // no row.
    EXPECT_EQ(draft->amountReceive, 200);
    ASSERT_TRUE(draft->depositTrans.has_value());
    EXPECT_EQ(draft->depositTrans->type, ValueDataType::value);
    EXPECT_EQ(draft->depositTrans->amount, 500);
    EXPECT_EQ(draft->depositTrans->account->ID, 7);
    EXPECT_TRUE(draft->isShowDeposit);

    // A purchase document's deposit account is its refund account; an ID of 0 gives no row.
    const auto purchase = document(TransactionTypePurchaseInvoice);
    EXPECT_EQ(TransactionConvertUtil::convertToUpdateTransaction(*purchase)->depositTrans->account->ID, 8);
    // The account keeps a name but has ID 0, which shows that the ID decides whether there is a
    // deposit row, even though the deposit is still 500.
    purchase->refundFromAccount = account(0, "Bank BCA");
    const auto withoutAccount = TransactionConvertUtil::convertToUpdateTransaction(*purchase);
    EXPECT_FALSE(withoutAccount->depositTrans.has_value());
    EXPECT_FALSE(withoutAccount->isShowDeposit);
}

// Covers the optional rows of an edited invoice. The discount always has a value with a type, and
// an amount of 0 only hides its row; withholding has no value at all when its account ID is 0.
TEST(TransactionConvertUtil, DiscountWithholdingAndShipping)
{
    auto invoice = document(TransactionTypeSalesInvoice);
    invoice->discountType = DiscountTypeValue;
    invoice->discount = 0;
    invoice->withholdingAccountID = 0;
    auto draft = TransactionConvertUtil::convertToUpdateTransaction(*invoice);
    EXPECT_EQ(draft->discountTrans.type, ValueDataType::value);
    EXPECT_EQ(draft->discountTrans.amount, 0);
    EXPECT_FALSE(draft->isShowDiscount);
    EXPECT_FALSE(draft->withholdingTrans.has_value());
    EXPECT_FALSE(draft->isShowWithholding);
    // Not shipped: the shipping fields keep their defaults, the contact keeps its address.
    EXPECT_FALSE(draft->isShipped);
    // The document does have a shipping address, but isShipped is false, so the address goes to
    // the contact and the draft's own shipping field stays empty.
    EXPECT_EQ(draft->shippingAddress, "");
    EXPECT_EQ(draft->person->shippingAddress, "Jl. Gatot Subroto 1");
    EXPECT_EQ(draft->person->ID, 12);
    EXPECT_EQ(draft->person->displayName, "Toko Budi");
    EXPECT_EQ(draft->person->billingAddress, "Jl. Sudirman 5");
    EXPECT_EQ(draft->person->email, "budi@toko.id");

    invoice = document(TransactionTypeSalesInvoice);
    invoice->withholdingAccountID = 31;
    invoice->withholdingAccount = "PPh 23";
    invoice->withholdingType = WithholdingTypeValue;
    // Amount and unit are both filled, and the type selects one: a value withholding takes 3,330,
    // a percentage takes 2.
    invoice->withholding = 3330;
    invoice->withholdingUnit = 2;
    invoice->isShipped = true;
    invoice->shippingVia = "JNE";
    invoice->shippingFee = 15000;
    invoice->shippingDate = day(2024, 1, 11);
    draft = TransactionConvertUtil::convertToUpdateTransaction(*invoice);
    ASSERT_TRUE(draft->withholdingTrans.has_value());
    EXPECT_EQ(draft->withholdingTrans->type, ValueDataType::value);
    EXPECT_EQ(draft->withholdingTrans->amount, 3330);
    EXPECT_EQ(draft->withholdingTrans->account->ID, 31);
    EXPECT_EQ(draft->withholdingTrans->account->name, "PPh 23");
    EXPECT_TRUE(draft->isShowWithholding);
    EXPECT_TRUE(draft->isShipped);
    EXPECT_EQ(draft->shippingAddress, "Jl. Gatot Subroto 1");
    // The flag results from comparing the two addresses: they differ here, and further down the
    // shipping address is set to the billing address to turn it to true.
    EXPECT_FALSE(draft->isShippingAddressSameAsBilling);
    EXPECT_EQ(draft->shipVia, "JNE");
    EXPECT_EQ(draft->trackingNo, "");
    EXPECT_EQ(draft->shippingPrice, 15000);
    EXPECT_EQ(draft->shippingDate, day(2024, 1, 11));

    invoice->withholdingType = EnumUtil::kNotFound;  // any other kind reads as a percentage
    invoice->shippingAddress = "Jl. Sudirman 5";
    draft = TransactionConvertUtil::convertToUpdateTransaction(*invoice);
    EXPECT_EQ(draft->withholdingTrans->type, ValueDataType::percent);
    EXPECT_EQ(draft->withholdingTrans->amount, 2);
    EXPECT_TRUE(draft->isShippingAddressSameAsBilling);
}

// QJsonValue keeps Null and Undefined apart. An explicit null drops the warehouse while an
// undefined identifier does not, so code using draft->warehouse must be ready for an ID without a
// value.
TEST(TransactionConvertUtil, WarehouseWithNullIdentifierIsLeftOut)
{
    auto order = document(TransactionTypeSalesOrder);
    order->warehouse->ID = QJsonValue(QJsonValue::Null);
    EXPECT_EQ(TransactionConvertUtil::convertToUpdateTransaction(*order, ConvertToType::invoice)->warehouse, nullptr);
    order->warehouse->ID = QJsonValue(QJsonValue::Undefined);  // a missing identifier passes
    EXPECT_NE(TransactionConvertUtil::convertToUpdateTransaction(*order, ConvertToType::invoice)->warehouse, nullptr);
}

// Expense lines keep their stored quantity limit and stock figure (6 and 0) instead of the
// unbounded values of invoice lines. The warehouse is left out even though the document has one.
TEST(TransactionConvertUtil, EditOfAnExpenseCopiesItsLinesUnadjusted)
{
    auto expense = std::make_shared<TransInvoice>();
    expense->type = TransactionTypeExpense;
    expense->ID = 90;
    expense->token = "expense-token";
    expense->transactionNo = "EXP-9";
    expense->transactionDate = day(2024, 2, 1);
    expense->isPayable = true;
    expense->payFromAccount = account(12, "Kas");
    expense->paymentMethodID = 0;
    expense->amountReceived = 50;
    auto electricity = productLine(2, 0, 0, tax(1, "PPN", 10), 450000);
    electricity->maxAllowedQty = 6;
    expense->items = {electricity};
    expense->warehouse = std::make_shared<Warehouse>();
    expense->warehouse->ID = QJsonValue(qint64(4));
    expense->warehouse->name = "Gudang";

    auto draft = TransactionConvertUtil::convertToUpdateTransaction(*expense);
    EXPECT_EQ(draft->type, TransactionTypeExpense);
    EXPECT_EQ(draft->id, 90);
    EXPECT_TRUE(draft->isPayLater);
    EXPECT_EQ(draft->payFromAccount->ID, 12);
    EXPECT_EQ(draft->paymentMethod, nullptr);
    EXPECT_EQ(draft->amountReceive, 50);
    EXPECT_EQ(draft->warehouse, nullptr);
    ASSERT_EQ(draft->items.size(), 1);
    // The stored rate is 0 and the line carries 450,000 as its amount, so the draft takes the
    // amount as its rate.
    EXPECT_EQ(draft->items[0]->rate, 450000);
    EXPECT_EQ(draft->items[0]->QTY, 2);
    EXPECT_EQ(draft->items[0]->maxAllowedQty, 6);
    EXPECT_EQ(draft->items[0]->currentProductStock, 0);
    EXPECT_EQ(draft->items[0]->tax->rateStr, "10,00");
    ASSERT_EQ(draft->taxDetails.size(), 1);
    // 10 % of 450,000, not of 2 x 450,000: the quantity of 2 does not multiply an expense line's
    // amount.
    EXPECT_EQ(draft->taxDetails[0]->amount, 45000);
    // The stored expense keeps its own line values.
    EXPECT_EQ(expense->items[0]->rate, 0);
    EXPECT_EQ(expense->items[0]->tax->rateStr, QString());

    // A method ID of 0 gave no payment method above; a non-zero ID gives one built from the
    // document's ID and name fields.
    expense->paymentMethodID = 2;
    expense->paymentMethod = "Transfer";
    draft = TransactionConvertUtil::convertToUpdateTransaction(*expense);
    ASSERT_NE(draft->paymentMethod, nullptr);
    EXPECT_EQ(draft->paymentMethod->ID, 2);
    EXPECT_EQ(draft->paymentMethod->name, "Transfer");
}

TEST(TransactionConvertUtil, MissingDatesBecomeNow)
{
    auto order = document(TransactionTypeSalesOrder);
    order->transactionDate = QDateTime();
    order->dueDate = QDateTime();
    // Taken before the conversion, so a date filled in during it can be equal or later but not
    // earlier. A default-constructed QDateTime is invalid, which is how a missing date looks here.
    const QDateTime before = QDateTime::currentDateTime();
    const auto draft = TransactionConvertUtil::convertToUpdateTransaction(*order);
    EXPECT_GE(draft->transactionDate, before);
    EXPECT_GE(draft->dueDate, before);
}

// A new payment starts with the whole balance due: 750 is both the amount offered and the original
// amount. Contact, tags and date come from the invoice, while memo, attachments, lines and term do
// not, although the fixture fills them all.
TEST(TransactionConvertUtil, NewPaymentOfAnInvoice)
{
    auto invoice = document(TransactionTypeSalesInvoice);
    invoice->balanceDue = 750;
    auto draft = TransactionConvertUtil::convertToPayment(*invoice, false);
    EXPECT_EQ(draft->type, TransactionTypeReceivePayment);
    EXPECT_EQ(draft->id, 0);
    EXPECT_NE(draft->uuidString, invoice->token);
    EXPECT_EQ(draft->paymentAmount, 750);
    EXPECT_EQ(draft->originalAmount, 750);
    EXPECT_EQ(draft->transactionToPayID, 55);
    EXPECT_EQ(draft->transactionToPayNo, "DOC-55");
    EXPECT_EQ(draft->depositAccount->ID, 7);
    EXPECT_EQ(draft->transactionDate, invoice->transactionDate);
    EXPECT_EQ(draft->person->ID, 12);
    EXPECT_EQ(draft->tags.size(), 1);
    EXPECT_EQ(draft->memo, "");
    EXPECT_TRUE(draft->attachments.isEmpty());
    EXPECT_FALSE(draft->withholdingTrans.has_value());
    EXPECT_TRUE(draft->items.isEmpty());
    EXPECT_EQ(draft->term, nullptr);
    EXPECT_EQ(draft->balanceDueAmount(), 750);

    auto purchase = document(TransactionTypePurchaseInvoice);
    draft = TransactionConvertUtil::convertToPayment(*purchase, false);
    EXPECT_EQ(draft->type, TransactionTypePurchasePayment);
    // A purchase is paid from account 8, the refund account. Account 7 is also set on the document
    // but must not appear as a deposit account.
    EXPECT_EQ(draft->payFromAccount->ID, 8);
    EXPECT_EQ(draft->depositAccount, nullptr);
}

// A stored payment spreads its data over two levels: the payment has its own identity, account and
// amount, and its first record describes the document being paid.
TEST(TransactionConvertUtil, EditOfAStoredPayment)
{
    auto payment = std::make_shared<TransInvoice>();
    payment->type = TransactionTypeReceivePayment;
    payment->ID = 880;
    payment->token = "payment-token";
    payment->transactionNo = "RP-8";
    payment->transactionDate = day(2023, 11, 20);
    payment->depositAccount = account(21, "Bank BCA");
    payment->paymentMethodID = 3;
    payment->paymentMethod = "Transfer";
    payment->balanceDue = 154000;
    payment->memo = "Pelunasan";
    payment->withholdingAccountID = 31;
    payment->withholdingType = WithholdingTypePercent;
    payment->withholdingUnit = 2;
    auto paid = std::make_shared<TransInvoice>();
    // recordID identifies the payment line and ID the paid document. They must not be swapped:
    // 4455 goes into the request as the line's id, 310 becomes transactionToPayID.
    paid->recordID = 4455;
    paid->ID = 310;
    paid->transactionNo = "SI-310";
    paid->balanceDue = 200000;
    payment->records = {paid};

    auto draft = TransactionConvertUtil::convertToPayment(*payment, true);
    EXPECT_EQ(draft->type, TransactionTypeReceivePayment);
    EXPECT_EQ(draft->id, 880);
    EXPECT_EQ(draft->uuidString, "payment-token");
    EXPECT_EQ(draft->transactionNo, "RP-8");
    EXPECT_EQ(draft->depositAccount->ID, 21);
    EXPECT_EQ(draft->paymentMethod->ID, 3);
    // 200,000 is the balanceDue of the record, whereas paymentAmount is the 154,000 held by the
    // payment itself.
    EXPECT_EQ(draft->originalAmount, 200000);
    EXPECT_EQ(draft->transactionToPayID, 310);
    EXPECT_EQ(draft->transactionToPayNo, "SI-310");
    EXPECT_EQ(draft->recordID, 4455);
    EXPECT_EQ(draft->paymentAmount, 154000);
    EXPECT_EQ(draft->memo, "Pelunasan");
    ASSERT_TRUE(draft->withholdingTrans.has_value());
    EXPECT_EQ(draft->withholdingTrans->amount, 2);
    // The Qt conversions return empty values when the shape is wrong, so a missing record shows up
    // as a failed comparison on the next line, not as a crash.
    const QJsonObject record = draft->createParamForPayment().value("records_attributes").toArray().at(0).toObject();
    EXPECT_EQ(record.value("id"), QJsonValue(qint64(4455)));

    // A purchase payment without a method and without payment lines.
    payment->type = TransactionTypePurchasePayment;
    payment->refundFromAccount = account(12, "Kas");
    payment->paymentMethodID = 0;
    payment->paymentMethod = "";
    // With no records to read, the paid document's fields fall back to 0 and an empty number; the
    // conversion must not access a first record here.
    payment->records.clear();
    draft = TransactionConvertUtil::convertToPayment(*payment, true);
    EXPECT_EQ(draft->type, TransactionTypePurchasePayment);
    EXPECT_EQ(draft->payFromAccount->ID, 12);
    EXPECT_EQ(draft->depositAccount, nullptr);
    // Differs from an expense: a payment gets a payment method object even when the ID is 0.
    ASSERT_NE(draft->paymentMethod, nullptr);
    EXPECT_EQ(draft->paymentMethod->ID, 0);
    EXPECT_EQ(draft->originalAmount, 0);
    EXPECT_EQ(draft->transactionToPayID, 0);
    EXPECT_EQ(draft->recordID, 0);
    EXPECT_EQ(draft->transactionToPayNo, "");
}

// Runs the whole path in one go: the service's answer is parsed, converted to an invoice draft and
// written out as a request body.
TEST(TransactionConvertUtil, StoredSalesOrderAnswerToInvoiceBody)
{
    auto order = std::make_shared<TransInvoice>();
    order->setupDetailWithDictionary(testsupport::fixtureObject("models/sales_order_detail.json").value("sales_order").toObject());
    const auto draft = TransactionConvertUtil::convertToUpdateTransaction(*order, ConvertToType::invoice);

    // Quantities are the remaining ones (4 and 0), and the order's deposit appears as
    // amount_receive while deposit is 0. The selected_po_id is 2^53 + 1, which a double cannot
    // hold, so the ID has to stay an integer from parsing to output.
    QJsonObject expected = QJsonDocument::fromJson(R"({
        "token": "",
        "transaction_no": null,
        "source": "iOS",
        "person_id": 12,
        "address": "Jl. Sudirman 5",
        "transaction_date": "10/01/2024",
        "amount_receive": 500000,
        "email": "budi@toko.id",
        "term_id": 3,
        "due_date": "09/02/2024",
        "warehouse_id": 4,
        "tax_after_discount": true,
        "discount_type_name": "Percent",
        "discount_unit": 10,
        "deposit": 0,
        "deposit_to_id": "0",
        "is_shipped": true,
        "customerRefNumber": "PO-77",
        "reference_no": "PO-77",
        "shipping_address": "Jl. Sudirman 5",
        "ship_via": "JNE",
        "shipping_date": "11/01/2024",
        "tracking_no": null,
        "shipping_price": 15000,
        "selected_po_id": 9007199254740993,
        "transaction_lines_attributes": [
            {"id": 701, "description": "Kopi Arabika", "discount": 12.5, "line_tax_id": 1, "product_id": 101,
             "quantity": 4, "rate": 25000, "unit_id": 2},
            {"id": 702, "description": "Gula", "discount": 0, "line_tax_id": null, "product_id": 102,
             "quantity": 0, "rate": 0, "unit_id": 2}
        ],
        "witholding_account_id": 31,
        "witholding_type": "percent",
        "witholding_value": 2,
        "memo": "Kirim pagi",
        "message": "Terima kasih",
        "tag_ids": [3],
        "included_attachment_ids": [-1],
        "use_tax_inclusive": false
    })").object();
    // The draft's token is generated anew on each run, so the placeholder in the expected body is
    // replaced before comparing.
    expected.insert("token", draft->uuidString);
    EXPECT_EQ(wire(draft->getParamForCreate()), wire(expected));
    EXPECT_TRUE(draft->isShippingAddressSameAsBilling);
}
