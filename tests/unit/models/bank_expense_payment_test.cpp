/*
 * Checks the request bodies, computed amounts and display texts of the expense, payment,
 * withdrawal, deposit and transfer models. The helpers build small related objects, a test sets
 * them on a model, and the resulting dictionary is compared with the expected JSON, mostly as a
 * whole. Payments build their body through toPaymentDictionary() and the other models through
 * toDictionary(). Account lines feed the subtotal and the taxes, from which withholding and the
 * remaining balance follow. One withdrawal test changes the shared localization language and has
 * to put it back before it ends.
 */
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/trans_attachment.h"
#include "models/transaction_tag.h"
#include "models/trx_deposit.h"
#include "models/trx_expense.h"
#include "models/trx_payment.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "session/term.h"
#include "platform/localization.h"

#include "form_model_support.h"

using namespace formmodels;

namespace {

// The day count matters only to the due date text, which adds it to the transaction date. The body
// sends just the term's ID.
std::shared_ptr<Term> term(qint64 id, const QString& name, qint64 days)
{
    auto t = std::make_shared<Term>();
    t->ID = id;
    t->name = name;
    t->longetivity = days;
    return t;
}

// The name is the same for each method because the bodies carry only the ID.
std::shared_ptr<PaymentMethod> method(qint64 id)
{
    auto m = std::make_shared<PaymentMethod>();
    m->ID = id;
    m->name = "Cash";
    return m;
}

// An account line with its account, description and stored ID.
std::shared_ptr<TransItem> line(qint64 id, qint64 accountID, const QString& desc, double amount,
                                std::shared_ptr<TransTax> lineTax = nullptr)
{
    auto l = accountLine(amount, lineTax);
    l->ID = id;
    l->itemID = accountID;
    l->desc = desc;
    return l;
}

// Tags, attachments, memo and token as the forms fill them.
void fillCommon(Transaction& model, const QString& token)
{
    // UUIDString is what the bodies send under "token". The model's own token field is separate,
    // and the copy tests set it on its own.
    model.UUIDString = token;
    model.transactionDate = day(2024, 1, 15);
    model.memo = "memo";
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = qint64(7);
    model.tags = {tag};
    auto attachment = std::make_shared<TransAttachment>();
    // This attachment turns the list in the body into [-1, 70]. The leading -1 is there even when
    // a model has no attachments.
    attachment->ID = 70;
    model.attachments = {attachment};
}

}  // namespace

// --- Expense ---

TEST(TRXExpense, Body)
{
    TRXExpense model;
    fillCommon(model, "TOKEN-EX");
    model.person = contact(kBigID, "PLN");
    model.dueDate = day(2024, 2, 14);
    // An expense sends this account's ID as the text "20", and its withholding account as "33",
    // whereas the withdrawal and the transfer send their source account as a number.
    model.payFromAccount = account(20);
    model.paymentMethod = method(2);
    model.term = term(4, "Net 30", 30);
    model.transactionNo = "EXP-1";
    model.billingAddress = "Jl. B";
    model.withholdingAccount = account(33);
    model.withholdingType = WithholdingTypePercent;
    model.withholdingAmount = 2;
    model.addTransactionItem(line(0, 600, "Listrik", 1000, tax(3, "PPN", 10)));
    // The null description has to go out as an empty text and the absent tax as a null
    // "line_tax_id", so both keys stay in the line. The big account ID must not pass through a
    // double, which would round it to 9007199254740992.
    model.addTransactionItem(line(77, kBigID, QString(), 250));
    expectBody(model.toDictionary(), R"({
        "refund_from_id": "20", "included_attachment_ids": [-1, 70], "person_id": 9007199254740993,
        "transaction_date": "15/01/2024", "due_date": "14/02/2024", "payment_method_id": 2, "term_id": 4,
        "transaction_account_lines_attributes": [
            {"description": "Listrik", "account_id": 600, "debit": 1000, "line_tax_id": 3},
            {"id": 77, "description": "", "account_id": 9007199254740993, "debit": 250, "line_tax_id": null}],
        "transaction_no": "EXP-1", "address": "Jl. B", "expense_payable": false, "memo": "memo",
        "token": "TOKEN-EX", "witholding_account_id": "33", "witholding_type": "percent", "witholding_value": 2,
        "tag_ids": [7], "source": "iOS"})");
}

TEST(TRXExpense, EmptyExpenseBodyAndPayLater)
{
    TRXExpense model;
    model.UUIDString = "T";
    model.transactionDate = day(2024, 1, 15);
    // A null date is sent as null, not as an empty or formatted text.
    model.dueDate = QDateTime();
    // This flag alone turns "expense_payable" to true, while the expense in the test above sends
    // false.
    model.isPayLater = true;
    // A contact with ID 0 counts as no person and is sent as null. The unset account, payment
    // method and term are sent as zeros instead.
    model.person = contact(0, "");
    expectBody(model.toDictionary(), R"({
        "refund_from_id": "0", "included_attachment_ids": [-1], "person_id": null,
        "transaction_date": "15/01/2024", "due_date": null, "payment_method_id": 0, "term_id": 0,
        "transaction_account_lines_attributes": [], "transaction_no": null, "address": "",
        "expense_payable": true, "memo": "", "token": "T", "witholding_account_id": null,
        "witholding_type": null, "witholding_value": null, "tag_ids": [], "source": "iOS"})");
}

TEST(TRXExpense, TotalsWithWithholdingAndAmountPaid)
{
    TRXExpense model;
    model.updateAll({accountLine(1000, tax(3, "PPN", 10))});
    model.withholdingType = WithholdingTypePercent;
    model.withholdingAmount = 2;
    model.amountReceive = 300;
    EXPECT_DOUBLE_EQ(model.subtotal(), 1000);
    EXPECT_DOUBLE_EQ(model.totalTax(), 100);
    EXPECT_DOUBLE_EQ(model.total(), 1100);
    // The percentage applies to the subtotal before tax: 2 % of 1,000 is 20, where the total of
    // 1,100 would give 22.
    EXPECT_DOUBLE_EQ(model.withholding(), 20);
    // The balance takes both the withholding and the amount already received off the total: 1,100
    // - 20 - 300 = 780.
    EXPECT_DOUBLE_EQ(model.balanceDue(), 780);
    // The amount texts have two spaces after the prefix, dots between thousands and a comma before
    // the decimals, and they are compared exactly.
    EXPECT_EQ(model.formatMoreAmount(), "Rp.  220,00");
    EXPECT_EQ(model.formattedBalanceDue(), "Rp.  780,00");
    EXPECT_EQ(model.formattedAmountReceived(), "Rp.  300,00");
    EXPECT_EQ(model.formattedWithholding(), "Rp.  20,00");
    EXPECT_EQ(model.formattedTaxDetail(), QStringList{"Rp.  100,00"});

    // With the value type the amount is taken as it is, whatever the subtotal: 50 stays 50.
    model.withholdingType = WithholdingTypeValue;
    model.withholdingAmount = 50;
    EXPECT_DOUBLE_EQ(model.withholding(), 50);
}

TEST(TRXExpense, DueDateTextComesFromTheTerm)
{
    TRXExpense model;
    model.transactionDate = day(2024, 1, 15);
    model.dueDate = day(2024, 2, 15);
    // Without a term the stored due date is shown and labelled as custom.
    EXPECT_EQ(model.formattedDueDate(), "15/02/2024 (Custom)");
    model.term = term(9, "Custom", 45);
    // A term named "Custom" also keeps the stored date. Its 45 days would otherwise lead from 15
    // January to 29 February 2024.
    EXPECT_EQ(model.formattedDueDate(), "15/02/2024 (Custom)");
    model.term = term(4, "Net 30", 30);
    // A real term overrides the stored date: 15 January plus 30 days is 14 February.
    EXPECT_EQ(model.formattedDueDate(), "14/02/2024 (Net 30)");
    model.term = term(-1, "Net 30", 30);
    // An ID of -1 marks a placeholder, so its name and its 30 days are ignored and the stored date
    // returns.
    EXPECT_EQ(model.formattedDueDate(), "15/02/2024 (Custom)");
}

TEST(TRXExpense, CopyCarriesIdentityButNoLines)
{
    TRXExpense model;
    fillCommon(model, "TOKEN-EX");
    model.token = "stored";
    model.type = TransactionTypeExpense;
    model.person = contact(5, "PLN");
    model.billingAddress = "Jl. B";
    model.updateAll({accountLine(1000)});
    model.isPayLater = true;
    const auto copy = model.copy();
    EXPECT_EQ(copy->UUIDString, "TOKEN-EX");
    EXPECT_EQ(copy->token, "stored");
    EXPECT_EQ(copy->memo, "memo");
    EXPECT_EQ(copy->billingAddress, "Jl. B");
    EXPECT_EQ(copy->type, TransactionTypeExpense);
    // The person is a new object with the same ID, so replacing or editing the copy's contact
    // leaves the original's alone.
    EXPECT_NE(copy->person, model.person);
    EXPECT_EQ(copy->person->ID, 5);
    // Tags and attachments are compared pointer by pointer, so the copy's lists hold the very same
    // objects as the original's.
    EXPECT_EQ(copy->tags, model.tags);
    EXPECT_EQ(copy->attachments, model.attachments);
    // The lines stay behind, which leaves the copy with nothing to sum and a balance of 0.
    EXPECT_TRUE(copy->items.isEmpty());
    EXPECT_DOUBLE_EQ(copy->balanceDue(), 0);
    // The pay later choice is not carried over either and falls back to its default.
    EXPECT_FALSE(copy->isPayLater);
}

// --- Payment ---

TEST(TRXPayment, ReceivedPaymentBody)
{
    TRXPayment model;
    model.UUIDString = "TOKEN-RP";
    model.paymentDate = day(2025, 3, 1);
    model.depositAccount = account(kBigID);
    model.paymentMethod = method(2);
    model.person = contact(9, "PT Maju");
    model.paymentAmount = 1000;
    // The original amount only feeds balanceDue(). The body sends the payment amount of 1,000.
    model.originalAmount = 1500;
    // The paid transaction goes into the single entry of "records_attributes", whose "id" is null
    // because no recordID is set.
    model.transactionToPayID = 555;
    // This number is for display only and gets its "#" in the text. The "transaction_no" of the
    // body belongs to the payment itself and stays null.
    model.transactionToPayNo = "10023";
    model.withholdingAccount = account(33);
    model.withholdingType = WithholdingTypePercent;
    model.withholdingAmount = 2;
    expectBody(model.toPaymentDictionary(), R"({
        "transaction_no": null, "transaction_date": "01/03/2025", "payment_method_id": 2,
        "deposit_to_id": 9007199254740993, "person_id": 9, "memo": "", "included_attachment_ids": [-1],
        "witholding_account_id": "33", "witholding_type": "percent", "witholding_value": 2,
        "records_attributes": [{"id": null, "transaction_id": 555, "amount": 1000}],
        "token": "TOKEN-RP", "tag_ids": [], "source": "iOS"})");

    // Withholding is a share of the payment, 2 % of 1,000 = 20, and the total is what is left:
    // 1,000 - 20 = 980.
    EXPECT_DOUBLE_EQ(model.withholding(), 20);
    EXPECT_DOUBLE_EQ(model.total(), 980);
    // The balance is the original amount unchanged: neither the payment nor the withholding is
    // taken off 1,500.
    EXPECT_DOUBLE_EQ(model.balanceDue(), 1500);
    EXPECT_EQ(model.formattedTotal(), "Rp.  980,00");
    EXPECT_EQ(model.formattedBalanceDue(), "Rp.  1.500,00");
    EXPECT_EQ(model.formattedTransactionToPayNo(), "#10023");
    EXPECT_EQ(model.formattedPaymentDate(), "01/03/2025");
    EXPECT_TRUE(model.toDictionary().isEmpty());  // a payment has its own body
}

TEST(TRXPayment, SentPaymentUsesTheRefundKeyAndZeroWithholdingIsAPercentage)
{
    TRXPayment model;
    // Payment type 1 moves the same depositAccount from the key "deposit_to_id" to
    // "refund_from_id". Just one of the two keys may be in the body.
    model.paymentType = 1;
    model.depositAccount = account(14);
    model.withholdingAccount = account(33);
    model.withholdingType = WithholdingTypeValue;
    // A zero amount overrides the value type set above: the body says "percent" with 0. The
    // withholding account is still needed for either to be sent.
    model.withholdingAmount = 0;
    // The recordID fills the "id" of the record entry, while "transaction_id" is null because no
    // transaction to pay is set.
    model.recordID = 501;
    const QJsonObject body = model.toPaymentDictionary();
    EXPECT_EQ(body.value("refund_from_id").toInteger(), 14);
    EXPECT_FALSE(body.contains("deposit_to_id"));
    EXPECT_EQ(body.value("witholding_type").toString(), "percent");
    EXPECT_EQ(body.value("witholding_value").toDouble(), 0);
    EXPECT_EQ(body.value("person_id").toInteger(), 0);  // never null
    EXPECT_EQ(body.value("records_attributes")[0]["id"].toInteger(), 501);
    EXPECT_TRUE(body.value("records_attributes")[0]["transaction_id"].isNull());

    // The account decides whether withholding is sent at all: without it the type and the amount
    // go out as null too, even though the amount is now 5.
    model.withholdingAccount.reset();
    model.withholdingAmount = 5;
    const QJsonObject noAccount = model.toPaymentDictionary();
    EXPECT_TRUE(noAccount.value("witholding_account_id").isNull());
    EXPECT_TRUE(noAccount.value("witholding_type").isNull());
    EXPECT_TRUE(noAccount.value("witholding_value").isNull());
}

TEST(TRXPayment, EditableAmountAndCopy)
{
    TRXPayment model;
    fillCommon(model, "TOKEN-P");
    model.token = "stored";
    model.paymentAmount = 1250.5;
    model.depositAccount = account(3);
    // The editable text drops the prefix and the padding zero but keeps the separators, so 1250.5
    // reads "1.250,5". The display text pads it to two decimals.
    EXPECT_EQ(model.formattedEditablePaymentAmount(), "1.250,5");
    EXPECT_EQ(model.formattedPaymentAmount(), "Rp.  1.250,50");

    const auto copy = model.copy();
    EXPECT_EQ(copy->UUIDString, "TOKEN-P");
    EXPECT_EQ(copy->token, "stored");
    EXPECT_EQ(copy->memo, "memo");
    EXPECT_EQ(copy->tags, model.tags);
    EXPECT_EQ(copy->attachments, model.attachments);
    // Only the common fields are carried over. The amount and the deposit account start again from
    // their defaults, so a caller that needs them must set them on the copy.
    EXPECT_DOUBLE_EQ(copy->paymentAmount, 0);
    EXPECT_EQ(copy->depositAccount, nullptr);
}

// --- Withdrawal ---

TEST(TRXWithdrawal, AccountLinesBody)
{
    TRXWithdrawal model;
    fillCommon(model, "TOKEN-BW");
    model.person = contact(kBigID, "Toko");
    // Here the source account is sent as a number, so the big ID also checks that it stays exact.
    model.payFromAccount = account(kBigID, "Bank");
    model.transactionNo = "BW-1";
    model.withholdingAccount = account(33);
    model.withholdingType = WithholdingTypePercent;
    model.withholdingAmount = 2;
    // No payForType is set, so the line goes out under "account_id" and "pay_bill" is false.
    model.addTransactionItem(line(0, 600, "Sewa", 1000, tax(3, "PPN", 10)));
    expectBody(model.toDictionary(), R"({
        "refund_from_id": 9007199254740993, "person_id": 9007199254740993, "transaction_date": "15/01/2024",
        "transaction_no": "BW-1", "memo": "memo", "token": "TOKEN-BW", "pay_bill": false,
        "witholding_account_id": "33", "witholding_type": "percent", "witholding_value": 2,
        "transaction_account_lines_attributes": [
            {"description": "Sewa", "account_id": 600, "debit": 1000, "line_tax_id": 3}],
        "included_attachment_ids": [-1, 70], "tag_ids": [7], "source": "iOS"})");
    EXPECT_DOUBLE_EQ(model.withholding(), 20);
    // The balance is subtotal plus tax minus withholding: 1,000 + 100 - 20 = 1,080.
    EXPECT_DOUBLE_EQ(model.balanceDue(), 1080);
}

TEST(TRXWithdrawal, PayBillBodyAndEmptyWithdrawal)
{
    TRXWithdrawal model;
    model.UUIDString = "T";
    model.transactionDate = day(2024, 1, 15);
    model.person = contact(0, "");
    model.withholdingAmount = 50;  // no account: not sent
    expectBody(model.toDictionary(), R"({
        "refund_from_id": 0, "person_id": null, "transaction_date": "15/01/2024", "transaction_no": null,
        "memo": "", "token": "T", "pay_bill": false, "witholding_account_id": null, "witholding_type": null,
        "witholding_value": null, "transaction_account_lines_attributes": [], "included_attachment_ids": [-1],
        "tag_ids": [], "source": "iOS"})");
    EXPECT_DOUBLE_EQ(model.subtotal(), 0);
    EXPECT_DOUBLE_EQ(model.totalTax(), 0);
    EXPECT_TRUE(model.taxDetails.isEmpty());
    // The withholding still counts in the balance although the body leaves it out: 0 + 0 - 50 =
    // -50. The text shows a negative amount in brackets instead of with a minus sign.
    EXPECT_DOUBLE_EQ(model.balanceDue(), -50);
    EXPECT_EQ(model.formattedBalanceDue(), "(Rp.  50,00)");

    // Paying an expense changes the shape of each line: the item's ID goes out as "expense_id"
    // instead of "account_id", and there is no "line_tax_id".
    model.payForType = BankWithdrawalPaymentForTypeExpense;
    model.addTransactionItem(line(12, kBigID, "Expense #1", 300));
    const QJsonObject body = model.toDictionary();
    EXPECT_TRUE(body.value("pay_bill").toBool());
    // QJsonObject keeps its keys sorted, so the compact text has a fixed order. Comparing text
    // also shows that the big ID is written out digit by digit.
    EXPECT_EQ(QJsonDocument(body.value("transaction_account_lines_attributes").toArray()).toJson(QJsonDocument::Compact),
              R"([{"debit":300,"description":"Expense #1","expense_id":9007199254740993,"id":12}])");
    // The localization object is shared by the whole process, so the language is remembered here
    // and restored at the end. The checks between use EXPECT, which does not leave the test early
    // and skip that restore.
    auto& localization = platform::Localization::shared();
    const QString language = localization.currentLanguage();
    localization.loadBundledTables();
    localization.setCurrentLanguage("en");
    EXPECT_EQ(model.formattedPaymentFor(), "Expense");
    model.payForType = BankWithdrawalPaymentForTypeAccount;
    EXPECT_EQ(model.formattedPaymentFor(), "Account");
    // A type outside the known ones yields an empty text.
    model.payForType = 5;
    EXPECT_EQ(model.formattedPaymentFor(), "");
    localization.setCurrentLanguage(language);
}

TEST(TRXWithdrawal, TaxDetailsOfAccountLines)
{
    TRXWithdrawal model;
    const auto vat = tax(3, "VAT", 10);
    model.addTransactionItem(accountLine(200, vat));
    model.addTransactionItem(accountLine(300, tax(3, "VAT", 10)));
    model.addTransactionItem(accountLine(400, tax(-1, "None", 0)));
    model.addTransactionItem(accountLine(100));
    // Lines with the same tax ID are merged, although the second one holds a separate tax object.
    // The tax with ID -1 and the line without a tax add no entry.
    ASSERT_EQ(model.taxDetails.size(), 1);
    // The entry is the first line's own tax object and not a copy, so the summed amount is stored
    // in an object the line shares.
    EXPECT_EQ(model.taxDetails[0], vat);
    // Both taxed lines count: 10 % of 200 + 300 is 50.
    EXPECT_DOUBLE_EQ(model.taxDetails[0]->amount, 50);
    EXPECT_DOUBLE_EQ(model.subtotal(), 1000);

    // Removing the lines has to clear the tax details with them, or old taxes would remain in the
    // total.
    model.removeAllTransactionItems();
    EXPECT_TRUE(model.items.isEmpty());
    EXPECT_TRUE(model.taxDetails.isEmpty());

    // A group of two: 10 % plain then 5 % compound on 1,000.
    model.addTransactionItem(accountLine(1000, tax(10, "Group", 15, false, {tax(11, "A", 10), tax(12, "B", 5, true)})));
    // The group is split into its members. The first gives 10 % of 1,000 = 100, and the compound
    // one works on the amount including that tax: 5 % of 1,100 = 55. The group's own 15 % would
    // give 150.
    ASSERT_EQ(model.taxDetails.size(), 2);
    EXPECT_DOUBLE_EQ(model.taxDetails[0]->amount, 100);
    EXPECT_DOUBLE_EQ(model.taxDetails[1]->amount, 55);
    EXPECT_DOUBLE_EQ(model.total(), 1155);
    EXPECT_EQ(model.formattedTaxDetail(), (QStringList{"Rp.  100,00", "Rp.  55,00"}));

    // A group of one: the group's own rate under the group's ID.
    model.updateTransactionItem(accountLine(1000, tax(20, "Single", 7, false, {tax(21, "Child", 99)})), 0);
    ASSERT_EQ(model.taxDetails.size(), 1);
    EXPECT_EQ(model.taxDetails[0]->ID, 20);
    // 7 % of 1,000 is 70, while the child's 99 % would have given 990.
    EXPECT_DOUBLE_EQ(model.totalTax(), 70);

    model.removeTransactionItemAtIndex(0);
    EXPECT_DOUBLE_EQ(model.total(), 0);
}

TEST(TRXWithdrawal, OtherItemOfAPayBill)
{
    TRXWithdrawal model;
    // Both lines have the stored ID 0, so only the item IDs 41 and 42 tell the results apart.
    auto a = line(0, 41, "A", 1);
    auto b = line(0, 42, "B", 1);
    model.addTransactionItem(a);
    // With no other line to find, the result is 0.
    EXPECT_EQ(model.getOtherItemIDExclude(a), 0);
    model.addTransactionItem(b);
    EXPECT_EQ(model.getOtherItemIDExclude(a), 42);
    EXPECT_EQ(model.getOtherItemIDExclude(b), 41);
    // A line that is not in the list excludes nothing, so the first line's item is returned.
    EXPECT_EQ(model.getOtherItemIDExclude(line(0, 43, "C", 1)), 41);
}

// --- Deposit and transfer ---

TEST(TRXDeposit, Body)
{
    TRXDeposit model;
    fillCommon(model, "TOKEN-BD");
    model.person = contact(9, "Payer");
    model.depositToAccount = account(kBigID, "Bank");
    model.transactionNo = "BD-1";
    // A deposit books its lines under "credit", where the expense and the withdrawal use "debit".
    model.addTransactionItem(line(0, 400, "Pendapatan", 500, tax(3, "PPN", 10)));
    model.addTransactionItem(line(88, 401, "Lain", 250));
    expectBody(model.toDictionary(), R"({
        "deposit_to_id": 9007199254740993, "person_id": 9, "transaction_date": "15/01/2024",
        "transaction_no": "BD-1", "memo": "memo", "token": "TOKEN-BD",
        "transaction_account_lines_attributes": [
            {"description": "Pendapatan", "account_id": 400, "credit": 500, "line_tax_id": 3},
            {"id": 88, "description": "Lain", "account_id": 401, "credit": 250, "line_tax_id": null}],
        "included_attachment_ids": [-1, 70], "tag_ids": [7], "source": "iOS"})");
    EXPECT_DOUBLE_EQ(model.totalTax(), 50);
    // Only the first line is taxed: 500 + 250 + 50 = 800.
    EXPECT_DOUBLE_EQ(model.total(), 800);
    EXPECT_EQ(model.formattedTotal(), "Rp.  800,00");
}

TEST(TRXDeposit, EmptyDeposit)
{
    TRXDeposit model;
    model.UUIDString = "T";
    model.transactionDate = day(2024, 1, 15);
    // A missing account is sent as 0 but a missing person as null, and the two must not be
    // swapped.
    expectBody(model.toDictionary(), R"({
        "deposit_to_id": 0, "person_id": null, "transaction_date": "15/01/2024", "transaction_no": null,
        "memo": "", "token": "T", "transaction_account_lines_attributes": [], "included_attachment_ids": [-1],
        "tag_ids": [], "source": "iOS"})");
    EXPECT_DOUBLE_EQ(model.total(), 0);
    model.items = {accountLine(100, tax(3, "PPN", 10))};  // set directly: computed when read
    EXPECT_DOUBLE_EQ(model.totalTax(), 10);
}

TEST(TRXTransfer, BodyAndTexts)
{
    TRXTransfer model;
    fillCommon(model, "TOKEN-BT");
    // A transfer has two accounts and one amount, so its body holds no person, lines or
    // withholding.
    model.transferFromAccount = account(kBigID, "Kas");
    model.depositToAccount = account(12, "Bank");
    model.transactionNo = "BT-1";
    model.transferAmount = 1250.5;
    expectBody(model.toDictionary(), R"({
        "refund_from_id": 9007199254740993, "deposit_to_id": 12, "transaction_date": "15/01/2024",
        "transaction_no": "BT-1", "memo": "memo", "token": "TOKEN-BT", "transfer_amount": 1250.5,
        "included_attachment_ids": [-1, 70], "tag_ids": [7], "source": "iOS"})");
    EXPECT_EQ(model.formattedEditableTransferAmount(), "1.250,5");
    EXPECT_EQ(model.formattedTransferAmount(), "Rp.  1.250,50");
    EXPECT_EQ(model.formattedTransactionDate(), "15/01/2024");

    // The body has to be built without either account, and both IDs then read as 0.
    model.transferFromAccount.reset();
    model.depositToAccount.reset();
    const QJsonObject body = model.toDictionary();
    EXPECT_EQ(body.value("refund_from_id").toInteger(), 0);
    EXPECT_EQ(body.value("deposit_to_id").toInteger(), 0);
}
