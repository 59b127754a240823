/*
 * Checks how a TransInvoice is built from service answers by its static readers. With one argument
 * initWithDictionary() is the full reader for create answers, with a kind as second argument it
 * reads a list row, and initWithArrayDic() reads approval rows of mixed kinds. They fill different
 * shares of the fields and leave the others at their defaults. The full reader also saves the
 * answer's term through the keeper set on Term, which is state shared by the whole process, so the
 * order of clearing and restoring it matters.
 */
#include "models/account.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_status.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/warehouse.h"
#include "session/realm_util.h"
#include "session/record_store.h"
#include "session/term_store.h"

#include "document_test_support.h"

#include <QJsonArray>
#include <QTimeZone>
#include <QUuid>

#include <gtest/gtest.h>

using documenttest::kBigID;
using documenttest::parse;

namespace {

QJsonObject answer(const char* name)
{
    // An unknown name gives an empty object, which the readers accept, so a misspelt one shows as
    // default values in the checks and not here.
    return testsupport::fixtureObject("models/document_answers.json").value(QLatin1String(name)).toObject();
}

QJsonValue list(const char* name)
{
    // Handed on as a raw value, since the list readers take a QJsonValue and decide themselves
    // what is not a list.
    return testsupport::fixtureObject("models/document_lists.json").value(QLatin1String(name));
}

QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), QTimeZone::systemTimeZone());
}

// Fails for a text field that is null or holds the word "(null)". The null test is separate
// because a null QString compares equal to "". declaredTextFields() hands out pointers to the
// record's own fields, so the record must live through the loop.
void expectNoTextAbsent(TransInvoice& invoice, const char* label)
{
    for (QString* text : invoice.declaredTextFields()) {
        EXPECT_FALSE(text->isNull()) << label;
        EXPECT_NE(*text, "(null)") << label;
    }
}

// Builds the complete map, so that comparing with it also catches a missing key or one too many,
// which a look-up by key would not.
QMap<QString, bool> flags(bool returns, bool payments, bool deliveries, bool histories)
{
    return {{"has_returns", returns}, {"has_payments", payments}, {"has_deliveries", deliveries},
            {"has_histories", histories}};
}

class DocumentReading : public documenttest::LocalizedTest {
protected:
    void SetUp() override
    {
        LocalizedTest::SetUp();
        // Tests below count stored terms, so the store is set up per test and not once for the
        // whole group.
        RealmUtil::setupRealm();
    }
};

}  // namespace

TEST_F(DocumentReading, CreateAnswerOfASalesInvoice)
{
    const auto invoice = TransInvoice::initWithDictionary(answer("sales_invoice"));
    TransInvoice& d = *invoice;
    expectNoTextAbsent(d, "sales invoice");

    EXPECT_EQ(d.type, TransactionTypeSalesInvoice);
    EXPECT_EQ(d.typeStr, "Sales Invoice");
    EXPECT_EQ(d.token, "c0ffee00-1111-2222-3333-444455556666");
    EXPECT_EQ(d.ID, kBigID);
    EXPECT_EQ(d.transactionNo, "10021");
    EXPECT_EQ(d.personID, 41);
    EXPECT_EQ(d.personName, "Toko Maju");
    EXPECT_EQ(d.email, "maju@example.test");
    EXPECT_EQ(d.balanceDueStr, "Rp. 5.550.000,50");
    EXPECT_DOUBLE_EQ(d.balanceDue, 5550000.5);
    EXPECT_EQ(d.status, TransactionStatusPartial);
    EXPECT_FALSE(d.transactionStatus);  // only the list reader makes one
    EXPECT_EQ(d.dueDateStr, "01/02/2024");
    EXPECT_EQ(d.dueDate, day(2024, 2, 1));
    EXPECT_EQ(d.transactionDateStr, "02/01/2024");
    EXPECT_EQ(d.transactionDate, day(2024, 1, 2));

    ASSERT_EQ(d.items.size(), 2);  // product lines win over the account lines
    EXPECT_EQ(d.items[0]->itemName, "Kopi Arabika");
    ASSERT_EQ(d.attachments.size(), 1);
    EXPECT_EQ(d.attachments[0]->name, "receipt.jpg");

    EXPECT_DOUBLE_EQ(d.subtotal, 7000000);
    EXPECT_EQ(d.subtotalStr, "Rp. 7.000.000,00");
    EXPECT_DOUBLE_EQ(d.discountPerLine, 100000);
    EXPECT_EQ(d.discountPerLineStr, "Rp. 100.000,00");
    EXPECT_DOUBLE_EQ(d.discount, 70000);
    EXPECT_EQ(d.discountStr, "Rp. 70.000,00");
    // The unit is the rate and discount the amount: 1 percent of the subtotal 7.000.000 is 70.000.
    // The withholding below has the same two numbers for the same reason.
    EXPECT_DOUBLE_EQ(d.discountUnit, 1);
    EXPECT_EQ(d.discountType, DiscountTypePercent);
    ASSERT_EQ(d.arrTax.size(), 2);
    // The separator follows each name, the last one included, so a caller who does not want it at
    // the end has to cut it off.
    EXPECT_EQ(d.taxNameAll("|"), "PPN|PPh 23|");
    EXPECT_DOUBLE_EQ(d.shippingFee, 150000);
    EXPECT_EQ(d.shippingFeeStr, "Rp. 150.000,00");
    EXPECT_DOUBLE_EQ(d.withholding, 70000);
    EXPECT_EQ(d.withholdingStr, "Rp. 70.000,00");
    EXPECT_DOUBLE_EQ(d.withholdingUnit, 1);
    EXPECT_EQ(d.withholdingType, WithholdingTypePercent);  // "Percent" in lower case
    EXPECT_EQ(d.withholdingAccount, "Prepaid Tax");
    EXPECT_EQ(d.withholdingAccountDisplay, "(1-10500) Prepaid Tax");
    EXPECT_EQ(d.withholdingAccountID, 0);  // the detail reader's
    EXPECT_DOUBLE_EQ(d.deposit, 1000000);
    EXPECT_EQ(d.depositStr, "Rp. 1.000.000,00");
    ASSERT_TRUE(d.depositAccount);
    EXPECT_EQ(d.depositAccount->ID, 10);
    EXPECT_FALSE(d.disableLink);
    EXPECT_DOUBLE_EQ(d.amountReceived, 1220000);
    EXPECT_EQ(d.amountReceivedStr, "Rp. 1.220.000,00");
    // The figures fit together: 7.770.000,50 less the deposit of 1.000.000 and the 1.220.000
    // received leaves the balance due of 5.550.000,50.
    EXPECT_DOUBLE_EQ(d.total, 7770000.5);
    EXPECT_EQ(d.totalStr, "Rp. 7.770.000,50");

    EXPECT_EQ(d.billingAddress, "Jl. Merdeka 2, Bandung");
    EXPECT_EQ(d.shippingAddress, "Gudang Maju, Cimahi");
    EXPECT_EQ(d.shippingDate, day(2024, 1, 3));
    EXPECT_EQ(d.shippingVia, "JNE");
    EXPECT_EQ(d.shippingTrackNo, "JNE-0001");
    // The full reader writes the date alone into this text, although carrier and tracking number
    // are known; the detail reader adds their lines.
    EXPECT_EQ(d.shippingDetail, "Shipping date : 03/01/2024");
    EXPECT_EQ(d.customerRefNumber, "PO-778");
    EXPECT_EQ(d.currency, "IDR");
    ASSERT_TRUE(d.warehouse);
    EXPECT_EQ(d.warehouse->name, "Gudang Utama");
    ASSERT_EQ(d.tagList.size(), 2);
    EXPECT_EQ(d.tagList[1]->name, "Bandung");
    EXPECT_EQ(d.tags, "Retail, Bandung");
    EXPECT_EQ(d.message, "Thank you for your business");
    EXPECT_EQ(d.memo, "");  // "(null)"
    EXPECT_EQ(d.desc, "");  // null
    EXPECT_EQ(d.paymentMethod, "Transfer Bank");
    EXPECT_EQ(d.paymentMethodID, 3);
    EXPECT_EQ(d.category, "");
    EXPECT_EQ(d.hasDictionary, flags(true, true, false, false));
    // Returns and payments are enough to show the history, as the histories flag itself is false.
    // For the purchase order below that flag alone is enough.
    EXPECT_TRUE(d.shouldShowHistory());
    EXPECT_TRUE(d.isEditable);
    EXPECT_TRUE(d.isDeletable);
    EXPECT_TRUE(d.isShipped);
    EXPECT_FALSE(d.isUseTaxInclusive);
    EXPECT_TRUE(d.records.isEmpty());  // not a payment, although the answer carries "records"

    // Left to the detail reader.
    EXPECT_EQ(d.personAddress, "");
    EXPECT_FALSE(d.updatedAt.isValid());
    // The origin stays null here, whereas the detail reader sets a blank one. Code that takes
    // records from both has to test the pointer before it looks at the ID.
    EXPECT_FALSE(d.orderOrigin);
    EXPECT_FALSE(d.payFromAccount);
}

TEST_F(DocumentReading, CreateAnswersStoreTheTermTheyCarryAndNoOther)
{
    const auto invoice = TransInvoice::initWithDictionary(answer("sales_invoice"));
    ASSERT_TRUE(invoice->term);
    EXPECT_EQ(invoice->term->ID, 5);
    const auto stored = RecordStore::objectForPrimaryKey<Term>(qint64(5));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Net 30");
    EXPECT_EQ(stored->longetivity, 30);

    // No "term", a null one, or one without an id: an unsaved term with ID 0, nothing stored.
    for (const char* json : {R"({"id": 1})", R"({"id": 1, "term": null})", R"({"id": 1, "term": {"name": "Net 9"}})",
                             R"({"id": 1, "term": [5]})"}) {
        const auto read = TransInvoice::initWithDictionary(parse(json));
        ASSERT_TRUE(read->term) << json;
        EXPECT_EQ(read->term->ID, 0) << json;
    }
    EXPECT_FALSE(RecordStore::objectForPrimaryKey<Term>(qint64(0)));
    EXPECT_EQ(RecordStore::objects<Term>().size(), 1);

    // List rows never store their terms.
    const auto rows = TransInvoice::initWithArray(list("sales_invoices"), TransactionTypeSalesInvoice);
    EXPECT_EQ(rows[0]->term->ID, 5);
    EXPECT_EQ(RecordStore::objects<Term>().size(), 1);
}

TEST_F(DocumentReading, WithoutAKeeperTheTermIsReadButNotStored)
{
    // The keeper belongs to the class, so clearing it affects the terms read from here on, in
    // later tests too.
    Term::setKeeper(nullptr);
    const auto invoice = TransInvoice::initWithDictionary(answer("sales_invoice"));
    const auto direct = Term::initWithDictionary(QJsonObject{{"id", 6}, {"name", "Net 7"}});
    // Put back before the first check, because a failed ASSERT_TRUE leaves the test at once and
    // would let the tests after it run without a keeper.
    TermStore::install();

    ASSERT_TRUE(invoice->term);
    EXPECT_EQ(invoice->term->ID, 5);
    EXPECT_EQ(invoice->term->name, "Net 30");
    EXPECT_EQ(invoice->term->longetivity, 30);
    // Term's own reader gives nothing without a keeper, while the document's reader still supplies
    // an unsaved term. The two must not be taken as interchangeable.
    EXPECT_FALSE(direct);
    EXPECT_TRUE(RecordStore::objects<Term>().isEmpty());
}

TEST_F(DocumentReading, CreateAnswersOfOtherFamilies)
{
    // Purchase order: the person's name from the document, the balance text from "amount".
    const auto order = TransInvoice::initWithDictionary(answer("purchase_order"));
    EXPECT_EQ(order->type, TransactionTypePurchaseOrder);
    EXPECT_EQ(order->personID, 52);
    EXPECT_EQ(order->personName, "CV Sumber");
    EXPECT_EQ(order->email, "sumber@example.test");
    EXPECT_EQ(order->balanceDueStr, "Rp. 3.330.000,00");
    EXPECT_DOUBLE_EQ(order->balanceDue, 3330000);  // "original_amount"
    EXPECT_EQ(order->totalStr, "Rp. 3.330.000,00");
    EXPECT_EQ(order->discountType, DiscountTypeValue);
    EXPECT_EQ(order->withholdingType, EnumUtil::kNotFound);
    EXPECT_EQ(order->hasDictionary, flags(false, false, false, true));  // "deliveries" has an element
    EXPECT_TRUE(order->shouldShowHistory());
    EXPECT_EQ(order->shippingDetail, "Shipping date : ");  // also without a shipping date
    EXPECT_FALSE(order->shippingDate.isValid());

    // Expense: account lines from "transaction_account_lines" first; an unreadable due date.
    const auto expense = TransInvoice::initWithDictionary(answer("expense"));
    EXPECT_EQ(expense->type, TransactionTypeExpense);
    ASSERT_EQ(expense->items.size(), 2);
    EXPECT_EQ(expense->items[0]->itemName, "Beban Listrik");
    EXPECT_EQ(expense->items[1]->amountStr, "-Rp. 250.000,00");
    EXPECT_EQ(expense->dueDateStr, "not a date");
    // The text is kept as it came even when no date can be read from it, so a caller must ask the
    // date whether it is valid and not go by the text.
    EXPECT_FALSE(expense->dueDate.isValid());
    EXPECT_EQ(expense->balanceDueStr, "Rp. 0,00");
    EXPECT_DOUBLE_EQ(expense->total, 1250000);  // "original_amount" 0 gives "total"
    EXPECT_EQ(expense->totalStr, "Rp. 1.250.000,00");
    EXPECT_EQ(expense->withholdingType, WithholdingTypeValue);
    EXPECT_DOUBLE_EQ(expense->withholdingUnit, 25000);
    EXPECT_EQ(expense->category, "Utilities");
    EXPECT_EQ(expense->paymentMethod, "Cash");
    EXPECT_TRUE(expense->records.isEmpty());
    EXPECT_EQ(expense->hasDictionary, flags(false, true, false, true));
    EXPECT_TRUE(expense->shouldShowHistory());

    // Received payment: its payment lines; elements that are not objects are skipped.
    const auto payment = TransInvoice::initWithDictionary(answer("receive_payment"));
    EXPECT_EQ(payment->personName, "Toko Maju");  // "name" when "display_name" is missing
    ASSERT_EQ(payment->records.size(), 2);
    const TransInvoice& line = *payment->records[0];
    // A payment line has two ids. recordID is the line's own, while ID and transactionNo belong to
    // the document being paid, here the invoice 10021 of the first test.
    EXPECT_EQ(line.recordID, 88001);
    EXPECT_EQ(line.ID, kBigID);
    EXPECT_EQ(line.transactionNo, "10021");
    EXPECT_EQ(line.dueDateStr, "01/02/2024");
    EXPECT_EQ(line.dueDate, day(2024, 2, 1));
    EXPECT_EQ(line.balanceDueStr, "Rp. 5.550.000,50");
    EXPECT_DOUBLE_EQ(line.balanceDue, 5550000.5);
    EXPECT_EQ(line.type, TransactionTypeSalesInvoice);
    EXPECT_EQ(line.typeStr, "Sales Invoice");
    EXPECT_EQ(line.desc, "Cicilan 1");
    EXPECT_EQ(line.memo, "Cicilan 1");
    EXPECT_DOUBLE_EQ(line.total, 1500000);
    EXPECT_EQ(line.totalStr, "Rp. 1.500.000,00");
    EXPECT_FALSE(line.transactionDate.isValid());
    EXPECT_TRUE(line.hasDictionary.isEmpty());
    const TransInvoice& second = *payment->records[1];
    EXPECT_EQ(second.ID, 1010);
    EXPECT_EQ(second.transactionNo, "10022");
    EXPECT_EQ(second.type, 1);
    EXPECT_EQ(second.desc, "");
    EXPECT_FALSE(second.dueDate.isValid());

    // Bank transfer: flags as numbers and texts.
    const auto transfer = TransInvoice::initWithDictionary(answer("bank_transfer"));
    EXPECT_TRUE(transfer->isTransactionTypeAccount());
    EXPECT_EQ(transfer->memo, "Pindah dana");
    EXPECT_TRUE(transfer->isEditable);
    EXPECT_FALSE(transfer->isDeletable);
    EXPECT_EQ(transfer->depositAccount->longName(), "(1-10002) Bank BCA");
    // Its detail names the account the money leaves.
    TransInvoice transferDetail;
    // The same answer goes to the detail reader on a blank record, because refundFrom is among the
    // fields that reader fills.
    transferDetail.setupDetailWithDictionary(answer("bank_transfer"));
    EXPECT_EQ(transferDetail.refundFrom, "(1-10001) Kas");
    EXPECT_EQ(transfer->withholdingAccountDisplay, "() ");
    EXPECT_TRUE(transfer->items.isEmpty());
    EXPECT_EQ(transfer->hasDictionary, flags(false, false, false, false));

    // Sales quote: "expiry_date" is its due date; a negative "original_amount" gives "total".
    const auto quote = TransInvoice::initWithDictionary(answer("sales_quote"));
    EXPECT_EQ(quote->dueDateStr, "15/04/2024");
    EXPECT_EQ(quote->dueDate, day(2024, 4, 15));
    EXPECT_DOUBLE_EQ(quote->total, 800000);
    // Number and text are chosen apart from each other: the number falls back to 800000, but the
    // text still shows the -5 of the original amount. Neither may be derived from the other.
    EXPECT_EQ(quote->totalStr, "Rp. -5,00");
}

TEST_F(DocumentReading, TokensAreTheServicesOrNewUUIDs)
{
    const QJsonObject noToken = parse(R"({"id": 1, "token": ""})");
    const auto first = TransInvoice::initWithDictionary(noToken);
    const auto second = TransInvoice::initWithDictionary(noToken);
    // 36 is 32 digits and four hyphens; the form with braces would have 38.
    EXPECT_EQ(first->token.size(), 36);
    EXPECT_FALSE(QUuid::fromString(first->token).isNull());
    EXPECT_NE(first->token, second->token);
    // A token from the service is kept as text, whatever its form, so it need not be a UUID.
    EXPECT_EQ(TransInvoice::initWithDictionary(parse(R"({"token": 12})"))->token, "12");
}

TEST_F(DocumentReading, ListRows)
{
    const auto rows = TransInvoice::initWithArray(list("sales_invoices"), TransactionTypeSalesInvoice);
    ASSERT_EQ(rows.size(), 2);  // the three elements that are not objects are skipped
    const TransInvoice& row = *rows[0];
    expectNoTextAbsent(*rows[0], "row");
    EXPECT_EQ(row.type, TransactionTypeSalesInvoice);
    EXPECT_EQ(row.typeStr, "Sales Invoice");
    EXPECT_EQ(row.token, "");  // not read by the list reader
    EXPECT_EQ(row.personID, 0);
    EXPECT_EQ(row.personName, "Toko Maju");
    EXPECT_EQ(row.email, "maju@example.test");
    EXPECT_EQ(row.status, TransactionStatusOverdue);
    ASSERT_TRUE(row.transactionStatus);
    EXPECT_EQ(row.transactionStatus->ID, 5);
    EXPECT_EQ(row.transactionStatus->nameEN, "Overdue");
    EXPECT_EQ(row.transactionStatus->nameID, "Jatuh Tempo");
    EXPECT_EQ(row.dueDateStr, "04/02/2024");  // "due_date" only
    EXPECT_EQ(row.dueDate, day(2024, 2, 4));
    EXPECT_EQ(row.transactionDate, day(2024, 1, 5));
    EXPECT_DOUBLE_EQ(row.withholding, 3000);
    EXPECT_DOUBLE_EQ(row.withholdingUnit, 1);
    EXPECT_EQ(row.withholdingStr, "Rp. 3.000,00");
    EXPECT_EQ(row.withholdingAccountDisplay, "(1-10500) Prepaid Tax");
    // 0 is the field's initial value and says that this reader did not look; the full reader sets
    // kNotFound when it finds no known word.
    EXPECT_EQ(row.withholdingType, 0);  // not read
    EXPECT_EQ(row.discountType, 0);     // not read
    EXPECT_TRUE(row.disableLink);       // 2 is not 0
    EXPECT_FALSE(row.shippingDate.isValid());
    EXPECT_EQ(row.shippingVia, "");
    EXPECT_EQ(row.shippingTrackNo, "");
    // This text is filled although the date, carrier and tracking fields above stay unset, so it
    // cannot be rebuilt from them for a list row.
    EXPECT_EQ(row.shippingDetail, "Shipping date : 06/01/2024");
    EXPECT_EQ(row.paymentMethod, "Transfer Bank");
    EXPECT_EQ(row.paymentMethodID, 0);
    EXPECT_TRUE(row.tagList.isEmpty());
    EXPECT_EQ(row.balanceDueStr, "Rp. 100.000,00");
    EXPECT_EQ(row.totalStr, "Rp. 300.000,00");
    EXPECT_EQ(row.hasDictionary, flags(false, false, false, true));  // "invoices" has an element
    ASSERT_TRUE(row.term);
    EXPECT_EQ(row.term->name, "Net 30");

    // An empty kind name takes the given code even when the id is not 0.
    const TransInvoice& other = *rows[1];
    EXPECT_EQ(other.type, TransactionTypeSalesInvoice);
    EXPECT_EQ(other.typeStr, "");
    EXPECT_EQ(other.personName, "Toko Baru");
    EXPECT_FALSE(other.disableLink);  // "yes" reads as the number 0
    EXPECT_EQ(other.balanceDueStr, "4500");
    ASSERT_TRUE(other.transactionStatus);
    // The list reader makes a status object even when its id and names end up blank, so a null
    // test does not tell whether the row has a status.
    EXPECT_EQ(other.transactionStatus->ID, 0);
    EXPECT_EQ(other.transactionStatus->nameEN, "");
    EXPECT_EQ(other.hasDictionary.size(), 4);

    // Returns show the returned amount as balance and total.
    const auto returns = TransInvoice::initWithArray(list("sales_returns"), TransactionTypeSalesReturn);
    ASSERT_EQ(returns.size(), 1);
    EXPECT_EQ(returns[0]->balanceDueStr, "Rp. 250.000,00");
    EXPECT_EQ(returns[0]->totalStr, "Rp. 250.000,00");

    // Expense rows show the first line's name when they have lines.
    const auto expenses = TransInvoice::initWithArray(list("expenses"), TransactionTypeExpense);
    ASSERT_EQ(expenses.size(), 2);
    EXPECT_EQ(expenses[0]->personName, "Beban Listrik");
    EXPECT_EQ(expenses[1]->personName, "PDAM");
    EXPECT_EQ(expenses[1]->type, TransactionTypeExpense);
}

TEST_F(DocumentReading, ApprovalRows)
{
    // No kind is passed in, since the rows name their own; the first is a sales quote and the
    // second a purchase order.
    const auto rows = TransInvoice::initWithArrayDic(list("approvals"));
    ASSERT_EQ(rows.size(), 2);
    const TransInvoice& quote = *rows[0];
    EXPECT_EQ(quote.transactionNo, "SQ-77");
    EXPECT_EQ(quote.ID, kBigID);
    EXPECT_EQ(quote.type, TransactionTypeSalesQuote);
    EXPECT_EQ(quote.personName, "Toko Maju");
    EXPECT_EQ(quote.dueDateStr, "20/05/2024");  // a quote's expiry date
    EXPECT_FALSE(quote.dueDate.isValid());      // text only
    EXPECT_EQ(quote.transactionDate, day(2024, 5, 10));
    EXPECT_EQ(quote.balanceDueStr, "Rp. 1.000,00");
    EXPECT_DOUBLE_EQ(quote.balanceDue, 0);  // the text holds no plain number
    EXPECT_EQ(quote.totalStr, "1500.5");
    EXPECT_DOUBLE_EQ(quote.total, 1500.5);
    EXPECT_TRUE(quote.hasDictionary.isEmpty());
    // An approval row gets neither flags nor a term, so term is null here and not a blank one with
    // ID 0.
    EXPECT_FALSE(quote.term);

    const TransInvoice& order = *rows[1];
    EXPECT_EQ(order.ID, 55);
    EXPECT_EQ(order.type, TransactionTypePurchaseOrder);
    EXPECT_EQ(order.personName, "");
    EXPECT_EQ(order.dueDateStr, "01/06/2024");
    EXPECT_EQ(order.transactionDateStr, "31/02/2024");
    EXPECT_FALSE(order.transactionDate.isValid());  // no such day
    EXPECT_EQ(order.balanceDueStr, "2500");
    // The number is read from the text itself: "2500" is a plain number, while "Rp. 1.000,00" in
    // the first row gave 0. A sum over balanceDue would leave out rows with formatted text.
    EXPECT_DOUBLE_EQ(order.balanceDue, 2500);
}

TEST_F(DocumentReading, BadAnswersGiveDefaults)
{
    const char* answers[] = {
        R"({})",
        R"({"id": null, "transaction_type": [], "person": "Budi", "term": 5, "transaction_lines_attributes": {"a": 1},
            "records": {"id": 1}, "payments": "yes", "tax_details": {"id": 1}, "tags": "a,b", "warehouse": [],
            "deposit_to": [1], "discount_type": 1, "witholding_account": null})",
        R"({"id": 1e300, "transaction_type": {"id": -9223372036854775808, "name": 12},
            "transaction_date": "32/13/2024", "remaining": "abc", "original_amount": 1.7e308, "total": -1.7e308,
            "has_payments": "maybe", "transaction_lines_attributes": [null, 1, "x", {"has_return_line": "1"}]})",
        R"({"transaction_type": {"id": 2}, "records": [[], {"transaction_id": -1}, {"id": 18446744073709551616}]})",
    };
    // Each answer goes through five readers, because they pick the same keys apart in different
    // ways and one may cope where another does not. The checks ask for no particular value, just
    // that no text is left null and that the full reader makes its four flags, even from {}.
    for (const char* json : answers) {
        const QJsonObject object = parse(json);
        auto full = TransInvoice::initWithDictionary(object);
        expectNoTextAbsent(*full, json);
        EXPECT_EQ(full->hasDictionary.size(), 4) << json;
        auto row = TransInvoice::initWithDictionary(object, TransactionTypeExpense);
        expectNoTextAbsent(*row, json);
        expectNoTextAbsent(*TransInvoice::initWithSalesDictionary(object), json);
        expectNoTextAbsent(*TransInvoice::initRecordsWithDictionary(object), json);
        TransInvoice detail;
        detail.setupDetailWithDictionary(object);
        expectNoTextAbsent(detail, json);
    }

    const auto odd = TransInvoice::initWithDictionary(parse(answers[2]));
    // 1e300 lies far above the range of qint64 and ends at its maximum instead of wrapping around.
    EXPECT_EQ(odd->ID, std::numeric_limits<qint64>::max());
    // The full reader takes a negative kind as it is. The detail reader would ignore it and keep
    // the kind already held.
    EXPECT_EQ(odd->type, std::numeric_limits<qint64>::min());
    EXPECT_EQ(odd->typeStr, "12");
    EXPECT_FALSE(odd->transactionDate.isValid());
    // The flag comes from a line: three of the four elements are not objects and are passed over,
    // and the "1" under "has_return_line" in the last counts as true.
    EXPECT_EQ(odd->hasDictionary.value("has_returns"), true);

    const auto payment = TransInvoice::initWithDictionary(parse(answers[3]));
    // Kind 2 makes this a payment, so "records" is read. An id of -1 or one beyond the range does
    // not drop a line; out of three elements the empty list alone is left out.
    EXPECT_EQ(payment->records.size(), 2);  // the list element is skipped

    // An account key that is missing, null or not an object gives no account, so that a form
    // made from the document picks its own default instead of keeping a blank one.
    for (const char* json : {R"({"deposit_to": null, "pay_from": null, "refund_from": null})", R"({})",
                             R"({"deposit_to": [1], "pay_from": "Kas", "refund_from": 3})"}) {
        TransInvoice detail;
        detail.setupDetailWithDictionary(parse(json));
        EXPECT_FALSE(detail.depositAccount) << json;
        EXPECT_FALSE(detail.payFromAccount) << json;
        EXPECT_FALSE(detail.refundFromAccount) << json;
        EXPECT_FALSE(TransInvoice::initWithDictionary(parse(json))->depositAccount) << json;
    }
    // An object is not read as a list of one, and null gives an empty list as well; the two calls
    // cover both forms of initWithArray().
    EXPECT_TRUE(TransInvoice::initWithArray(QJsonValue(QJsonObject{{"id", 1}})).isEmpty());
    EXPECT_TRUE(TransInvoice::initWithArray(QJsonValue::Null, 1).isEmpty());
}
