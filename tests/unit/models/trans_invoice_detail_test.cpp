/*
 * Feeds stored detail answers and short literals to setupDetailWithDictionary(), which fills a
 * TransInvoice that already exists, and passes register lists to three readers that make new rows.
 * A test first makes a record with a kind, or with 0, then applies the answer, because the kind
 * decides which keys are read for origins, deliveries, withholding and email. A valid kind in the
 * answer replaces the held one and then steers those choices. Terms of nested deliveries land in
 * the record store as a side effect.
 */
#include "models/account.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "session/realm_util.h"
#include "session/record_store.h"

#include "document_test_support.h"

#include <QTimeZone>
#include <QUuid>

#include <gtest/gtest.h>

using documenttest::parse;

namespace {

QJsonObject detailAnswer(const char* name)
{
    return testsupport::fixtureObject("models/document_details.json").value(QLatin1String(name)).toObject();
}

QDateTime day(int y, int m, int d)
{
    // Midnight in the system's zone, since the reader takes a bare date as local. A UTC value
    // would differ from it on a machine outside UTC.
    return QDateTime(QDate(y, m, d), QTime(0, 0), QTimeZone::systemTimeZone());
}

// A record as a screen holds it before it asks for the detail: the kind and the id.
std::shared_ptr<TransInvoice> held(qint64 type, const char* typeStr = "")
{
    auto invoice = std::make_shared<TransInvoice>();
    // With a kind of 0 the record brings nothing to the choice of keys, so the tests that pass 0
    // prove that the answer's own kind is used.
    invoice->type = type;
    invoice->typeStr = typeStr;
    return invoice;
}

class DocumentDetail : public documenttest::LocalizedTest {
protected:
    void SetUp() override
    {
        LocalizedTest::SetUp();
        // The detail reader saves the terms of origin deliveries, and the sales invoice test looks
        // them up, so the store has to be ready before an answer is read.
        RealmUtil::setupRealm();
    }
};

}  // namespace

TEST_F(DocumentDetail, SalesInvoice)
{
    auto invoice = held(TransactionTypeSalesInvoice);
    // These three values are set beforehand to show at the end that the reader leaves them alone.
    invoice->recordID = 9;
    invoice->quantity = "3";
    invoice->isReconciled = true;
    invoice->setupDetailWithDictionary(detailAnswer("sales_invoice"));
    const TransInvoice& d = *invoice;

    EXPECT_FALSE(QUuid::fromString(d.token).isNull());
    EXPECT_EQ(d.ID, 3001);
    EXPECT_EQ(d.typeStr, "Sales Invoice");
    EXPECT_EQ(d.personID, 41);
    EXPECT_EQ(d.personAddress, "Jl. Merdeka 1");
    EXPECT_EQ(d.personName, "Toko Maju");
    EXPECT_EQ(d.email, "");  // no fallback to the person's for an invoice
    EXPECT_EQ(d.balanceDueStr, "Rp. 500.000,00");
    EXPECT_EQ(d.status, TransactionStatusOpen);
    ASSERT_TRUE(d.term);
    EXPECT_EQ(d.term->ID, 5);
    EXPECT_EQ(d.dueDateStr, "01/02/2024");  // "expiry_date" when "due_date" is empty
    // Dates are written day first: "01/02/2024" is 1 February, not 2 January.
    EXPECT_EQ(d.dueDate, day(2024, 2, 1));
    EXPECT_EQ(d.invoiceDateStr, "02/01/2024");
    EXPECT_EQ(d.createdAt, QDateTime(QDate(2024, 1, 2), QTime(8, 30, 15), QTimeZone::systemTimeZone()));
    EXPECT_FALSE(d.updatedAt.isValid());  // milliseconds other than 000

    EXPECT_DOUBLE_EQ(d.discountPerLine, 20000);
    EXPECT_EQ(d.discountPerLineStr, "Rp. 20.000,00");
    EXPECT_DOUBLE_EQ(d.discount, 10000);
    EXPECT_EQ(d.discountStr, "Rp. 10.000,00");
    // For a discount by value the unit is the amount itself. The withholding further down is by
    // percent, so its unit is the rate, 2, and its amount 20000.
    EXPECT_DOUBLE_EQ(d.discountUnit, 10000);
    EXPECT_EQ(d.discountType, DiscountTypeValue);
    EXPECT_TRUE(d.isTaxAfterDiscount);
    ASSERT_EQ(d.arrTax.size(), 1);

    EXPECT_EQ(d.withholdingAccountID, 77);
    EXPECT_EQ(d.withholdingAccount, "Prepaid Tax");
    EXPECT_EQ(d.withholdingCategory, "Other Current Assets");
    EXPECT_EQ(d.withholdingAccountDisplay, "(1-10500) Prepaid Tax");
    EXPECT_DOUBLE_EQ(d.withholdingUnit, 2);
    EXPECT_DOUBLE_EQ(d.withholding, 20000);
    EXPECT_EQ(d.withholdingType, WithholdingTypePercent);  // from the account's "type"

    EXPECT_DOUBLE_EQ(d.amountReceived, 610000);
    EXPECT_EQ(d.amountReceivedStr, "Rp. 610.000,00");
    // The figures fit together: 610.000 received and 500.000 still due make 1.110.000.
    EXPECT_DOUBLE_EQ(d.total, 1110000);
    EXPECT_EQ(d.totalStr, "Rp. 1.110.000,00");

    ASSERT_TRUE(d.orderOrigin);  // no "id": present, read as 0
    EXPECT_EQ(d.orderOrigin->ID, 0);
    EXPECT_EQ(d.orderOrigin->transactionNo, "SO-5");
    // The origin's kind follows from the held document's: a sales invoice has a sales order, a
    // purchase invoice a purchase order.
    EXPECT_EQ(d.orderOrigin->type, TransactionTypeSalesOrder);
    ASSERT_TRUE(d.quoteOrigin);  // "id" null: a blank origin
    EXPECT_EQ(d.quoteOrigin->ID, 0);
    EXPECT_EQ(d.quoteOrigin->transactionNo, "");
    // A blank origin is told from a real one by its kind of 0. Its ID does not help, because the
    // order above has ID 0 as well and is still present. The pointer is set in both cases, so a
    // null test does not help either.
    EXPECT_EQ(d.quoteOrigin->type, 0);
    ASSERT_EQ(d.deliveryOriginList.size(), 1);
    EXPECT_EQ(d.deliveryOriginList[0]->ID, 4001);
    EXPECT_EQ(d.deliveryOriginList[0]->type, TransactionTypeSalesDelivery);

    EXPECT_FALSE(d.shippingDate.isValid());
    // The carrier and tracking parts each bring their own line break in front. Without a date
    // nothing stands before the first one, so the text opens with an empty line.
    EXPECT_EQ(d.shippingDetail, "\nShip via : JNE\nTracking number : JNE-9");
    EXPECT_FALSE(d.isPayable);
    EXPECT_TRUE(d.hasCreditMemos);
    EXPECT_DOUBLE_EQ(d.creditMemoBalance, 5000);
    EXPECT_EQ(d.creditMemoBalanceStr, "Rp. 5.000,00");
    EXPECT_FALSE(d.isItemTypeExpense);
    EXPECT_EQ(d.hasDictionary.value("has_returns"), true);
    EXPECT_EQ(d.hasDictionary.value("has_payments"), false);
    EXPECT_EQ(d.hasDictionary.value("has_histories"), true);
    EXPECT_TRUE(d.shouldShowHistory());

    // Not touched by the detail reader.
    EXPECT_EQ(d.recordID, 9);
    EXPECT_EQ(d.quantity, "3");
    EXPECT_TRUE(d.isReconciled);

    // The detail's own term is not stored; the origin deliveries' terms are (full reader).
    EXPECT_FALSE(RecordStore::objectForPrimaryKey<Term>(qint64(5)));
    // A detail call can therefore write to the store: term 15 arrives inside a delivery, which
    // goes through the same reader as a create answer and saves its term.
    EXPECT_TRUE(RecordStore::objectForPrimaryKey<Term>(qint64(15)));
}

TEST_F(DocumentDetail, SalesReturnAddsItsReturnedTaxAndWithholding)
{
    auto invoice = held(0);
    invoice->setupDetailWithDictionary(detailAnswer("sales_return"));
    const TransInvoice& d = *invoice;
    EXPECT_EQ(d.type, TransactionTypeSalesReturn);
    EXPECT_EQ(d.balanceDueStr, "Rp. 222.000,00");
    ASSERT_EQ(d.items.size(), 3);  // return lines
    EXPECT_EQ(d.items[1]->itemName, "Kopi Arabika");
    ASSERT_EQ(d.arrTax.size(), 2);
    EXPECT_EQ(d.arrTax[0]->name, "PPN");
    EXPECT_EQ(d.arrTax[1]->name, "Returned Tax");
    EXPECT_DOUBLE_EQ(d.arrTax[1]->amount, 22000);
    EXPECT_EQ(d.arrTax[1]->amountStr, "Rp. 22.000,00");
    // Each tax adds its text and a line break, the last one too. The first is formatted from its
    // number, which puts two spaces after "Rp."; the returned tax brings its own text with one.
    EXPECT_EQ(d.taxAmount(), "Rp.  22.000,00\nRp. 22.000,00\n");
    EXPECT_DOUBLE_EQ(d.withholding, 4000);
    EXPECT_EQ(d.withholdingStr, "Rp. 4.000,00");
    EXPECT_EQ(d.withholdingType, WithholdingTypeValue);
    EXPECT_FALSE(d.shippingDate.isValid());  // not "dd/MM/yyyy"
    EXPECT_EQ(d.shippingDetail, "");
    EXPECT_EQ(d.orderOrigin->type, 0);
    // The pattern is the number in brackets, a space and the name, and it is applied even when
    // both are empty. A test for an empty text would thus not find a missing account.
    EXPECT_EQ(d.withholdingAccountDisplay, "() ");
    EXPECT_EQ(d.refundFrom, "() ");
}

TEST_F(DocumentDetail, PaymentsTakeTheirTotalsWithholdingAndEmail)
{
    auto payment = held(0);
    payment->setupDetailWithDictionary(detailAnswer("receive_payment"));
    const TransInvoice& p = *payment;
    // An empty address is filled from the person here, whereas a sales invoice and kind 11 leave
    // it empty. An empty email therefore does not mean that the person has none.
    EXPECT_EQ(p.email, "maju@example.test");  // falls back to the person's
    EXPECT_DOUBLE_EQ(p.total, 880000);
    EXPECT_EQ(p.totalStr, "Rp. 880.000,00");
    EXPECT_EQ(p.withholdingAccountID, 78);
    EXPECT_EQ(p.withholdingAccount, "PPh 23 Prepaid");
    EXPECT_EQ(p.withholdingAccountDisplay, "(1-10600) PPh 23 Prepaid");
    EXPECT_EQ(p.withholdingCategory, "Other Current Assets");
    EXPECT_EQ(p.withholdingStr, "Rp. 20.000,00");
    EXPECT_DOUBLE_EQ(p.withholding, 20000);
    EXPECT_DOUBLE_EQ(p.withholdingUnit, 2);
    EXPECT_EQ(p.withholdingType, WithholdingTypePercent);
    EXPECT_DOUBLE_EQ(p.amountReceived, 880000);
    ASSERT_EQ(p.records.size(), 1);
    EXPECT_EQ(p.records[0]->recordID, 88003);
    EXPECT_EQ(p.shippingDate, day(2024, 2, 11));
    EXPECT_EQ(p.shippingDetail, "Shipping date : 11/02/2024");

    auto orderPayment = held(0);
    orderPayment->setupDetailWithDictionary(detailAnswer("sales_order_payment"));
    EXPECT_EQ(orderPayment->email, "");  // no fallback for kind 11
    EXPECT_DOUBLE_EQ(orderPayment->total, 700000);
    EXPECT_EQ(orderPayment->totalStr, "Rp. 700.000,00");
}

TEST_F(DocumentDetail, PurchaseOrderOriginsAndAccounts)
{
    auto order = held(0);
    order->setupDetailWithDictionary(detailAnswer("purchase_order"));
    const TransInvoice& d = *order;
    EXPECT_EQ(d.personName, "CV Sumber");
    EXPECT_EQ(d.personID, 52);
    EXPECT_EQ(d.quoteOrigin->ID, 3399);
    EXPECT_EQ(d.quoteOrigin->transactionNo, "PQ-3");
    EXPECT_EQ(d.quoteOrigin->type, TransactionTypePurchaseQuote);
    EXPECT_EQ(d.orderOrigin->ID, 0);  // an order has no order origin: "sales_order" is missing
    EXPECT_EQ(d.orderOrigin->type, 0);
    EXPECT_EQ(d.payFrom, "Bank Mandiri");
    ASSERT_TRUE(d.payFromAccount);
    EXPECT_EQ(d.payFromAccount->ID, 12);
    EXPECT_EQ(d.refundFromName, "Kas Kecil");
    // payFrom above is the bare name, but refundFrom has the number in front, with the bare name
    // in refundFromName; the similar field names do not hold the same form.
    EXPECT_EQ(d.refundFrom, "(1-10004) Kas Kecil");
    EXPECT_EQ(d.refundFromAccount->ID, 13);
    EXPECT_DOUBLE_EQ(d.debit, 10);
    EXPECT_EQ(d.debitStr, "Rp. 10,00");
    EXPECT_DOUBLE_EQ(d.credit, 20);
    EXPECT_EQ(d.creditStr, "Rp. 20,00");
    EXPECT_TRUE(d.isPayable);
    EXPECT_EQ(d.shippingDetail, "Shipping date : 16/03/2024\nTracking number : T-1");
    EXPECT_TRUE(d.shouldShowHistory());

    // A sales order's quote comes from "sales_quote".
    auto salesOrder = held(TransactionTypeSalesOrder);
    salesOrder->setupDetailWithDictionary(parse(R"({"sales_quote": {"id": 5, "transaction_no": "SQ-5"},
                                                   "purchase_quote": {"id": 6}})"));
    EXPECT_EQ(salesOrder->quoteOrigin->ID, 5);
    EXPECT_EQ(salesOrder->quoteOrigin->type, TransactionTypeSalesQuote);
}

TEST_F(DocumentDetail, AnAnswerWithoutKindKeepsTheHeldOne)
{
    auto expense = held(TransactionTypeExpense, "Expense");
    expense->setupDetailWithDictionary(detailAnswer("expense"));
    EXPECT_EQ(expense->type, TransactionTypeExpense);
    EXPECT_EQ(expense->typeStr, "Expense");
    EXPECT_TRUE(expense->isItemTypeExpense);
    ASSERT_EQ(expense->items.size(), 1);
    EXPECT_EQ(expense->items[0]->itemName, "Expense #EXP-7");
    EXPECT_TRUE(expense->shouldShowHistory() == false);

    // Choices by kind use the held kind: a purchase invoice reads "purchase_order" and "purchase_deliveries".
    auto purchase = held(TransactionTypePurchaseInvoice, "Purchase Invoice");
    // Each pair of keys carries different values, so the result names its source: order 70 against
    // 71, one delivery against two, and 5 against 6 for the amount received, where
    // "payment_received_amount" wins.
    purchase->setupDetailWithDictionary(parse(R"({"purchase_order": {"id": 70, "transaction_no": "PO-70"},
        "sales_order": {"id": 71}, "purchase_deliveries": [{"id": 72}], "sales_deliveries": [{"id": 73}, {"id": 74}],
        "payment_received_amount": 5, "amount_receive": 6})"));
    EXPECT_EQ(purchase->type, TransactionTypePurchaseInvoice);
    EXPECT_EQ(purchase->orderOrigin->ID, 70);
    EXPECT_EQ(purchase->orderOrigin->type, TransactionTypePurchaseOrder);
    ASSERT_EQ(purchase->deliveryOriginList.size(), 1);
    EXPECT_EQ(purchase->deliveryOriginList[0]->ID, 72);
    EXPECT_DOUBLE_EQ(purchase->amountReceived, 5);

    // A zero or negative kind in the answer leaves the held one.
    purchase->setupDetailWithDictionary(parse(R"({"transaction_type": {"id": -3, "name": ""}})"));
    EXPECT_EQ(purchase->type, TransactionTypePurchaseInvoice);
    EXPECT_EQ(purchase->typeStr, "Purchase Invoice");
    EXPECT_EQ(purchase->ID, 0);  // every named field is overwritten
}

TEST_F(DocumentDetail, TimeStampsAndWithholdingKinds)
{
    struct Case {
        const char* text;
        QDateTime expected;
    };
    // The stamp must have this exact shape, with ".000Z" at its end. The Z is not taken as UTC:
    // 08:30:15 in the text is 08:30:15 on the local clock, whatever the zone. An offset, other
    // milliseconds or a blank in place of the T gives an invalid date. The 20:30 case shows that
    // hours are read on the 24-hour clock.
    const Case stamps[] = {
        {"2024-01-02T08:30:15.000Z", QDateTime(QDate(2024, 1, 2), QTime(8, 30, 15), QTimeZone::systemTimeZone())},
        {"2024-01-02T20:30:15.000Z", QDateTime(QDate(2024, 1, 2), QTime(20, 30, 15), QTimeZone::systemTimeZone())},
        {"2024-01-02T08:30:15.500Z", QDateTime()},
        {"2024-01-02T08:30:15.000+07:00", QDateTime()},
        {"2024-01-02 08:30:15", QDateTime()},
        {"", QDateTime()},
    };
    for (const Case& c : stamps) {
        TransInvoice invoice;
        invoice.setupDetailWithDictionary(QJsonObject{{"updated_at", c.text}, {"created_at", c.text}});
        EXPECT_EQ(invoice.updatedAt, c.expected) << c.text;
        EXPECT_EQ(invoice.createdAt, c.expected) << c.text;
    }

    struct Kind {
        const char* json;
        qint64 expected;
    };
    // The document's own "witholding_type" is tried first and the account's "type" after it, also
    // when the first holds an unknown word such as "other". Case does not matter. Kind 10 takes
    // the "type" inside "witholding" ahead of the account's. With no usable word the result is
    // kNotFound. The keys have to match letter for letter as spelled here.
    const Kind kinds[] = {
        {R"({"witholding_type": "percent", "witholding_account": {"type": "value"}})", WithholdingTypePercent},
        {R"({"witholding_type": "PERCENT"})", WithholdingTypePercent},
        {R"({"witholding_type": "other", "witholding_account": {"type": "Value"}})", WithholdingTypeValue},
        {R"({"witholding_account": {"type": "percent"}})", WithholdingTypePercent},
        {R"({})", EnumUtil::kNotFound},
        {R"({"transaction_type": {"id": 10}, "witholding": {"type": "value"}, "witholding_account": {"type": "percent"}})",
         WithholdingTypeValue},
    };
    for (const Kind& k : kinds) {
        TransInvoice invoice;
        invoice.setupDetailWithDictionary(parse(k.json));
        EXPECT_EQ(invoice.withholdingType, k.expected) << k.json;
    }
}

TEST_F(DocumentDetail, RegisterRows)
{
    const QJsonObject registers = testsupport::fixtureObject("models/registers.json");

    const auto products = TransInvoice::initProductTransactionsWithArray(registers.value("product_transactions"));
    ASSERT_EQ(products.size(), 3);
    EXPECT_EQ(products[0]->ID, 1);
    EXPECT_EQ(products[0]->transactionNo, "10021");
    EXPECT_EQ(products[0]->status, TransactionStatusPaid);  // compared in lower case
    EXPECT_EQ(products[0]->type, TransactionTypeSalesInvoice);
    EXPECT_EQ(products[0]->typeStr, "Sales Invoice");
    // A product row's quantity is text and keeps its sign; the account row below has none and
    // leaves it empty.
    EXPECT_EQ(products[0]->quantity, "-2");
    EXPECT_EQ(products[0]->transactionDate, day(2024, 1, 2));
    EXPECT_EQ(products[1]->status, EnumUtil::kNotFound);  // "shipped" is no status
    EXPECT_EQ(products[1]->type, TransactionTypePurchaseInvoice);
    EXPECT_EQ(products[1]->quantity, "10");

    const auto accounts = TransInvoice::initAccountTransactionsWithArray(registers.value("account_page_1"));
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_EQ(accounts[0]->personName, "Toko Maju");
    EXPECT_EQ(accounts[0]->memo, "Cicilan");
    EXPECT_TRUE(accounts[0]->isReconciled);
    EXPECT_EQ(accounts[0]->type, TransactionTypeReceivePayment);
    EXPECT_EQ(accounts[0]->typeStr, "Receive Payment");
    EXPECT_EQ(accounts[0]->quantity, "");
    EXPECT_EQ(accounts[0]->totalStr, "Rp. 150.000,00");
    EXPECT_EQ(accounts[1]->totalStr, "-Rp. 50.000,00");
    EXPECT_FALSE(accounts[1]->isReconciled);

    const auto contacts = TransInvoice::initContactTransactionsWithArray(registers.value("contact_transactions"));
    ASSERT_EQ(contacts.size(), 3);
    const TransInvoice& c = *contacts[0];
    EXPECT_EQ(c.ID, 21);
    EXPECT_EQ(c.transactionNo, "10021");
    EXPECT_EQ(c.type, TransactionTypeSalesInvoice);
    EXPECT_EQ(c.typeStr, "Sales Invoice");
    EXPECT_EQ(c.status, TransactionStatusPartial);
    EXPECT_EQ(c.totalStr, "Rp. 7.770.000,50");
    EXPECT_EQ(c.balanceDueStr, "Rp. 5.550.000,50");
    EXPECT_EQ(c.desc, "");
    EXPECT_EQ(c.transactionDate, day(2024, 1, 2));
    EXPECT_EQ(c.dueDate, day(2024, 2, 1));
    // The amount is passed on as plain digits here, so a total's text is not bound to have the
    // currency form.
    EXPECT_EQ(contacts[1]->totalStr, "1500000");
    // Contact rows carry no flags, while the create and list readers fill four, so a look-up in
    // this map has to allow for a missing key.
    EXPECT_TRUE(contacts[1]->hasDictionary.isEmpty());
}
