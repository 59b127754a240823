/*
 * Checks how an invoice record classifies itself by its numeric type, renders its texts, sums up
 * its taxes and copies itself. The type tests walk through tables of cases and set only the type,
 * or the type and its flags, before asking the record. The text and tax tests fill one record step
 * by step, so their assertions depend on the assignments made before them. The copy test fills a
 * source, copies it once and then edits the copy to see what reaches the source.
 */
#include "models/account.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_status.h"
#include "models/trans_tax.h"
#include "models/warehouse.h"

#include "document_test_support.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <set>

namespace {

using Predicate = bool (TransInvoice::*)() const;

// The amount text is optional because both situations are needed: TaxSummaries gives one tax a
// ready text and leaves the other without one, so that its text has to be formed from the number.
std::shared_ptr<TransTax> tax(const char* name, double amount, const char* amountStr = "")
{
    auto t = std::make_shared<TransTax>();
    t->name = name;
    t->amount = amount;
    t->amountStr = amountStr;
    return t;
}

// DisplayTexts switches the shared language to "id" halfway through and does not switch it back in
// its own body, which is why it runs on a localization fixture while the other tests here use
// plain TEST.
class TransInvoiceRecord : public documenttest::LocalizedTest {};

}  // namespace

TEST(TransInvoice, KindPredicatesAnswerForExactlyTheirCodes)
{
    struct Case {
        const char* name;
        Predicate predicate;
        std::set<qint64> codes;
    };
    // The sets overlap, so the predicates do not exclude each other: 9 is an invoice, a purchase
    // and a sales/purchase code, while 10 and 17 are purchase and payment codes but not
    // sales/purchase ones. Codes 21 and 22 count as sales/purchase without being supported.
    const Case cases[] = {
        {"supported", &TransInvoice::isSupportedTransaction, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20}},
        {"sales/purchase", &TransInvoice::isTransactionTypeSalesPurchase, {1, 3, 20, 12, 21, 9, 16, 19, 18, 22}},
        {"invoice", &TransInvoice::isTransactionTypeInvoice, {1, 9}},
        {"order", &TransInvoice::isTransactionTypeOrder, {3, 16}},
        {"purchase", &TransInvoice::isTransactionTypePurchase, {9, 16, 19, 18, 10, 22, 17}},
        {"payment", &TransInvoice::isTransactionTypePayment, {2, 11, 17, 10}},
        {"account", &TransInvoice::isTransactionTypeAccount, {5, 6, 7}},
        {"expense", &TransInvoice::isTransactionTypeExpense, {4, 8}},
    };
    TransInvoice invoice;
    for (const Case& c : cases) {
        // The range goes past both ends of the sets, so a predicate that accepts too much fails
        // just like one that misses a code. Type 13, for example, is in none of the sets and must
        // give false throughout.
        for (qint64 type = -1; type <= 32; ++type) {
            invoice.type = type;
            EXPECT_EQ((invoice.*c.predicate)(), c.codes.count(type) == 1) << c.name << " " << type;
        }
        // The sentinel has its own check, so it is covered whether or not its value falls inside
        // the loop's range.
        invoice.type = EnumUtil::kNotFound;
        EXPECT_FALSE((invoice.*c.predicate)()) << c.name;
    }
}

TEST(TransInvoice, HistoryDependsOnTheKindAndItsFlags)
{
    struct Case {
        qint64 type;
        QMap<QString, bool> flags;
        bool expected;
    };
    // Which flags count depends on the type. Types 1 and 9 look at returns and payments and ignore
    // "has_histories"; types 3 and 16 do the reverse. Type 4 is shown by payments but not by
    // histories, and types 2 and 0 stay false with all three flags set.
    const Case cases[] = {
        {1, {{"has_returns", true}}, true},
        {1, {{"has_payments", true}}, true},  // no "has_returns" entry reads false
        {9, {{"has_returns", false}, {"has_payments", false}, {"has_histories", true}}, false},
        {3, {{"has_histories", true}}, true},
        {16, {{"has_returns", true}, {"has_payments", true}}, false},
        {4, {{"has_payments", true}}, true},
        {4, {{"has_histories", true}}, false},
        {2, {{"has_returns", true}, {"has_payments", true}, {"has_histories", true}}, false},
        {0, {{"has_returns", true}, {"has_payments", true}, {"has_histories", true}}, false},
        {1, {}, false},
    };
    for (const Case& c : cases) {
        TransInvoice invoice;
        invoice.type = c.type;
        invoice.hasDictionary = c.flags;
        EXPECT_EQ(invoice.shouldShowHistory(), c.expected) << c.type;
    }
}

TEST_F(TransInvoiceRecord, DisplayTexts)
{
    TransInvoice invoice;
    EXPECT_EQ(invoice.personName, "");  // a new record holds empty texts, not absent ones
    EXPECT_FALSE(invoice.personName.isNull());
    EXPECT_FALSE(invoice.token.isNull());

    invoice.type = 1;
    invoice.transactionNo = "10021";
    EXPECT_EQ(invoice.displayTypeTransactionNumber(), "Sales Invoice #10021");
    // A type without a label keeps the separating space, so the text starts with a blank.
    invoice.type = 0;
    EXPECT_EQ(invoice.displayTypeTransactionNumber(), " #10021");

    invoice.personName = "Toko Maju";
    EXPECT_EQ(invoice.formattedPersonNameDetail(), "Toko Maju");
    invoice.email = "maju@example.test";
    EXPECT_EQ(invoice.formattedPersonNameDetail(), "Toko Maju (maju@example.test)");

    // A date that was never set gives a null text, which isNull() tells apart from one that is
    // merely empty.
    EXPECT_TRUE(invoice.transactionDateDisplay().isNull());
    EXPECT_TRUE(invoice.dueDateDisplay().isNull());
    // Midnight in the system time zone keeps the calendar day when the date is shown in local
    // time. Midnight in another zone could come out as 1 January.
    invoice.transactionDate = QDateTime(QDate(2024, 1, 2), QTime(0, 0), QTimeZone::systemTimeZone());
    invoice.dueDate = QDateTime(QDate(2024, 8, 17), QTime(0, 0), QTimeZone::systemTimeZone());
    EXPECT_EQ(invoice.transactionDateDisplay(), "Jan, 02 2024");
    EXPECT_EQ(invoice.dueDateDisplay(), "Aug, 17 2024");
    // The month name is chosen at the time of the call: the same dueDate changes from "Aug" to
    // "Agu" without being set again.
    platform::Localization::shared().setCurrentLanguage("id");
    EXPECT_EQ(invoice.dueDateDisplay(), "Agu, 17 2024");

    EXPECT_TRUE(invoice.toCustomEventDictionary().isEmpty());
}

TEST(TransInvoice, TaxSummaries)
{
    TransInvoice invoice;
    EXPECT_EQ(invoice.taxName(), "");
    EXPECT_EQ(invoice.taxAmount(), "");
    EXPECT_EQ(invoice.taxNameAll(", "), "");
    EXPECT_DOUBLE_EQ(invoice.totalTaxAmount(), 0.0);

    invoice.arrTax = {tax("PPN", 110000.5, "Rp. 110.000,50"), tax("PPh 23", -2000)};
    // The separator follows each name, the last one included, so a caller gets a trailing newline
    // or ", ".
    EXPECT_EQ(invoice.taxName(), "PPN\nPPh 23\n");
    // The first tax shows the text it was given. The second has only the number -2000, which is
    // formatted here and put in parentheses instead of carrying a minus sign.
    EXPECT_EQ(invoice.taxAmount(), "Rp. 110.000,50\n(Rp.  2.000,00)\n");
    EXPECT_EQ(invoice.taxNameAll(", "), "PPN, PPh 23, ");
    // The total adds the signed numbers and not the texts: 110000.5 - 2000 = 108000.5.
    EXPECT_DOUBLE_EQ(invoice.totalTaxAmount(), 108000.5);
}

TEST(TransInvoice, CopiesAreIndependentButShareTheirListElements)
{
    auto source = std::make_shared<TransInvoice>();
    source->ID = 5;
    source->type = 1;
    source->personName = "Toko Maju";
    source->transactionDate = QDateTime(QDate(2024, 1, 2), QTime(0, 0));
    // The status, the withholding category and the credit memo fields are filled so that the
    // checks below can show that copy() leaves them at their defaults.
    source->transactionStatus = std::make_shared<TransStatus>();
    source->withholdingCategory = "Other Current Assets";
    source->hasCreditMemos = true;
    source->creditMemoBalance = 5000;
    source->creditMemoBalanceStr = "Rp. 5.000,00";
    source->term = Term::initSimpleTermWithTermName("Net 30");
    source->depositAccount = Account::initSimpleAccountWithAccountName("Kas");
    source->payFromAccount = Account::initSimpleAccountWithAccountName("Bank");
    source->refundFromAccount = Account::initSimpleAccountWithAccountName("Kas Kecil");
    source->orderOrigin = std::make_shared<TransInvoice>();
    source->orderOrigin->ID = 77;
    source->quoteOrigin = std::make_shared<TransInvoice>();
    source->warehouse = std::make_shared<Warehouse>();
    source->warehouse->name = "Gudang";
    source->items = {std::make_shared<TransItem>()};
    source->arrTax = {tax("PPN", 1)};
    source->records = {std::make_shared<TransInvoice>()};
    source->deliveryOriginList = {std::make_shared<TransInvoice>()};
    source->hasDictionary = {{"has_payments", true}};

    // Only the pointer is const here; the record behind it can still be edited, which the later
    // steps rely on.
    const auto copy = source->copy();
    EXPECT_EQ(copy->ID, 5);
    EXPECT_EQ(copy->personName, "Toko Maju");
    EXPECT_EQ(copy->transactionDate, source->transactionDate);
    EXPECT_FALSE(copy->transactionStatus);
    EXPECT_EQ(copy->withholdingCategory, "");
    EXPECT_FALSE(copy->hasCreditMemos);
    EXPECT_DOUBLE_EQ(copy->creditMemoBalance, 0.0);
    EXPECT_EQ(copy->creditMemoBalanceStr, "");

    // Nested records are copies of their own.
    for (const auto& [a, b] : {std::pair<const void*, const void*>{copy->term.get(), source->term.get()},
                               {copy->depositAccount.get(), source->depositAccount.get()},
                               {copy->payFromAccount.get(), source->payFromAccount.get()},
                               {copy->refundFromAccount.get(), source->refundFromAccount.get()},
                               {copy->orderOrigin.get(), source->orderOrigin.get()},
                               {copy->quoteOrigin.get(), source->quoteOrigin.get()},
                               {copy->warehouse.get(), source->warehouse.get()}}) {
        // Without this check a copy that dropped a nested record would pass, since a null pointer
        // also differs from the source's pointer.
        EXPECT_TRUE(a != nullptr);
        EXPECT_NE(a, b);
    }
    EXPECT_EQ(copy->orderOrigin->ID, 77);
    EXPECT_EQ(copy->term->name, "Net 30");
    // Writing through the copy proves the separation by effect, not just by address: the source
    // must keep "Gudang" and "Kas".
    copy->warehouse->name = "Other";
    copy->depositAccount->name = "Other";
    EXPECT_EQ(source->warehouse->name, "Gudang");
    EXPECT_EQ(source->depositAccount->name, "Kas");

    // Lists are new lists of the same elements.
    EXPECT_EQ(copy->items.first(), source->items.first());
    // These compare shared pointers, so equality means the same object. A change made to a tax or
    // an item through the copy is therefore visible in the source.
    EXPECT_EQ(copy->arrTax.first(), source->arrTax.first());
    EXPECT_EQ(copy->records.first(), source->records.first());
    EXPECT_EQ(copy->deliveryOriginList.first(), source->deliveryOriginList.first());
    // The containers themselves are separate: the copy now holds two items while the source still
    // has one, and the added flag stays out of the source's map.
    copy->items.append(std::make_shared<TransItem>());
    copy->hasDictionary["has_returns"] = true;
    copy->personName = "Other";
    EXPECT_EQ(source->items.size(), 1);
    EXPECT_FALSE(source->hasDictionary.contains("has_returns"));
    EXPECT_EQ(source->personName, "Toko Maju");
}
