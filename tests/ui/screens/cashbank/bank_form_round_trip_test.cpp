// The bank forms' edits as round trips (see round_trip.h): a stored deposit, withdrawal or
// transfer through its converter into the form that edits it, saved at once, every field the form
// shows read back from the body it would send.
#include "../transaction/round_trip.h"

#include "models/transaction_util.h"
#include "models/trx_deposit.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "components/lk_label.h"
#include "platform/ui/detail_table_view_cell.h"
#include "utils/amount_format.h"

namespace {

using roundtrip::expectFields;
using roundtrip::Fields;
using roundtrip::kContact;
using roundtrip::kEveryForm;
using roundtrip::storedDocument;

using BankFormRoundTripTest = roundtrip::RoundTripTest;

// Serves the deposit and the withdrawal form alike, since both take their draft through
// initWithTransaction. The transfer form takes its draft through setTransaction, so its test
// brings its own lambda.
const auto byInit = [](auto* form, const auto& draft) { form->initWithTransaction(draft); };

// The account line every bank form edits.
const Fields kAccountLine{{"line: its identifier", "transaction_account_lines_attributes/0/id", 5112},
                          {"line: description", "transaction_account_lines_attributes/0/description", "Kopi Arabika"}};

TEST_F(BankFormRoundTripTest, ADepositEditSendsEveryFieldItShows)
{
    // The path under test starts here: a stored document goes through the converter, and the draft
    // that comes out is what the form opens on. A field lost in the conversion therefore fails
    // below just as one lost by the form does.
    const auto draft = TransactionUtil::depositFromTransaction(storedDocument(TransactionTypeBankDeposit, true));
    const auto saved = editedDraft<CreateBankDepositViewController>(draft, byInit);
    ASSERT_NE(saved, nullptr);
    // The deposit's line carries its amount under "credit", where the withdrawal's carries the
    // same 185250 under "debit". The "0" in each path picks the first line of the body.
    expectFields(saved->toDictionary(),
                 kEveryForm + kContact + kAccountLine +
                     Fields{{"deposit to", "deposit_to_id", 5105},
                            {"line: account", "transaction_account_lines_attributes/0/account_id", 5113},
                            {"line: amount", "transaction_account_lines_attributes/0/credit", 185250},
                            {"line: tax", "transaction_account_lines_attributes/0/line_tax_id", 5111}});
}

TEST_F(BankFormRoundTripTest, AWithdrawalEditSendsEveryFieldItShows)
{
    // One form writes its line under two different keys: with paysExpenses false the identifier
    // 5113 is expected as account_id, with true the same 5113 as expense_id, and pay_bill repeats
    // the flag.
    for (const bool paysExpenses : {false, true}) {
        SCOPED_TRACE(paysExpenses ? "paying expenses" : "paying accounts");
        auto stored = storedDocument(TransactionTypeBankWithdrawal, true);
        // Set before the conversion below, because the stored document is what carries the choice
        // into the draft. The document is asked for again in each pass, ahead of this assignment.
        stored->isItemTypeExpense = paysExpenses;
        const auto saved =
            editedDraft<CreateBankWithdrawalViewController>(TransactionUtil::withdrawalFromTransaction(stored), byInit);
        ASSERT_NE(saved, nullptr);
        expectFields(saved->toDictionary(),
                     kEveryForm + kContact + kAccountLine + roundtrip::kWithholding +
                         Fields{{"pay from", "refund_from_id", 5115},
                                {"pay for", "pay_bill", paysExpenses},
                                {"line: account or expense",
                                 paysExpenses ? "transaction_account_lines_attributes/0/expense_id"
                                              : "transaction_account_lines_attributes/0/account_id",
                                 5113},
                                {"line: amount", "transaction_account_lines_attributes/0/debit", 185250}});
    }
}

// A withdrawal that pays a stored expense is a new document: it names the expense by its line
// and its contact, and pays what is left of it.
TEST_F(BankFormRoundTripTest, AWithdrawalThatPaysAnExpenseSendsTheExpenseItPays)
{
    const auto draft = TransactionUtil::withdrawalFromTransaction(storedDocument(TransactionTypeExpense, true));
    // Uses saveThrough instead of editedDraft because the test also needs the edit flag of the
    // result, which has to be false here.
    const Save save = saveThrough<CreateBankWithdrawalViewController>([&](auto* form) { byInit(form, draft); });
    ASSERT_NE(save.draft, nullptr);
    EXPECT_FALSE(save.edit) << "the expense itself is not edited";
    // The cast is unchecked and holds because the form above is the withdrawal form. The expected
    // line names the expense by 5101, not by the 5113 an edited withdrawal sends, and pays 98000
    // rather than the line's full 185250.
    expectFields(std::static_pointer_cast<TRXWithdrawal>(save.draft)->toDictionary(),
                 kContact + Fields{{"date", "transaction_date", "03/04/2025"},
                                   {"pay for", "pay_bill", true},
                                   {"line: the expense", "transaction_account_lines_attributes/0/expense_id", 5101},
                                   {"line: what is left to pay", "transaction_account_lines_attributes/0/debit", 98000}});
}

// The edit forms open on the stored line's tax worked out, as a line edit works it out: the tax
// row names it with its amount, and subtotal and tax add up to the total shown.
TEST_F(BankFormRoundTripTest, TheDepositAndWithdrawalEditsShowTheirLinesTaxes)
{
    // Expected amounts are given as numbers and formatted here, so the checks do not depend on a
    // currency format written out by hand.
    const auto money = [](double amount) { return NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(amount); };
    const QStringList taxRow{QStringLiteral("PPN ") + money(20377.5)};  // 11 % of 185.250
    // Generic, as saveThrough hands it a deposit form in one call and a withdrawal form in the
    // other.
    const auto expectShown = [&](auto* form) {
        QStringList rows;
        // A row may come without an amount label. It then reads as its name and a trailing space,
        // which fails the comparison instead of dereferencing null.
        for (const auto& [name, amount] : form->mView()->cellTax()->detailRows())
            rows << name->text() + QLatin1Char(' ') + (amount ? amount->text() : QString());
        // Comparing whole lists also catches a second tax row or a missing one.
        EXPECT_EQ(rows, taxRow);
        EXPECT_EQ(form->mView()->cellSubtotal()->detailTextLabel()->text(), money(185250));
        // The subtotal and the tax row add up to this: 185250 + 20377.5 = 205627.5.
        EXPECT_EQ(form->mView()->cellTotal()->detailTextLabel()->text(), money(205627.5));
    };
    const auto withdrawal = TransactionUtil::withdrawalFromTransaction(storedDocument(TransactionTypeBankWithdrawal, true));
    const auto deposit = TransactionUtil::depositFromTransaction(storedDocument(TransactionTypeBankDeposit, true));
    {
        SCOPED_TRACE("deposit");
        saveThrough<CreateBankDepositViewController>([&](auto* form) { byInit(form, deposit); }, expectShown);
    }
    {
        SCOPED_TRACE("withdrawal");
        saveThrough<CreateBankWithdrawalViewController>([&](auto* form) { byInit(form, withdrawal); }, expectShown);
    }
}

TEST_F(BankFormRoundTripTest, ATransferEditSendsEveryFieldItShows)
{
    // A transfer has no account line and no contact to compare, so its own three fields join the
    // common ones: the two accounts, 5115 and 5105, and the amount, 98000.
    const auto saved = editedDraft<CreateBankTransferViewController>(
        TransactionUtil::transferFromTransaction(storedDocument(TransactionTypeBankTransfer)),
        [](auto* form, const auto& draft) { form->setTransaction(draft); });
    ASSERT_NE(saved, nullptr);
    expectFields(saved->toDictionary(), kEveryForm + Fields{{"transfer from", "refund_from_id", 5115},
                                                            {"deposit to", "deposit_to_id", 5105},
                                                            {"amount", "transfer_amount", 98000}});
}

}  // namespace
