// The bank forms' edits as round trips: a stored deposit, withdrawal or transfer goes through its
// converter into the form that edits it, the form saves at once, and every field the form shows
// arrives in the body it would send as the stored document had it (a field the converter dropped
// would be saved over with an empty one).
#include "support/screen_test.h"
#include "../transaction/fake_create_form_view_model.h"
#include "../transaction/round_trip.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_util.h"
#include "models/trx_deposit.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "platform/ui/navigation_controller.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "support/records.h"

#include <QTest>
#include <QToolButton>

namespace {

using formtest::FakeCreateFormViewModel;
using roundtrip::day;
using roundtrip::expectFields;

// An account line as a stored bank document holds it: its own identifier, the account, the
// description, the amount and the tax.
std::shared_ptr<TransItem> storedLine(qint64 id, qint64 accountID, const QString& description, double amount,
                                      qint64 taxID)
{
    auto line = testsupport::accountLine(amount, testsupport::tax(taxID, "PPN", 11));
    line->ID = id;
    line->itemID = accountID;
    line->desc = description;
    line->rate = 1;  // the stored rate is not the amount the form edits
    return line;
}

// A stored bank document of `type` with a distinct value in every field the bank forms show.
std::shared_ptr<TransInvoice> storedBankDocument(qint64 type)
{
    auto d = std::make_shared<TransInvoice>();
    d->type = type;
    d->ID = 4101;
    d->token = "stored-token-4101";
    d->transactionNo = "BANK/04101";
    d->personID = 4102;
    d->personName = "Toko Sumber";
    d->transactionDate = day(2025, 4, 3);
    d->depositAccount = testsupport::account(4103, "Bank Mandiri");
    d->refundFromAccount = testsupport::account(4104, "Kas Kecil");
    d->items = {storedLine(4105, 4106, "Jasa servis", 125000, 4107)};
    d->tagList = {roundtrip::tag(4108)};
    d->memo = "Catatan bank";
    d->attachments = {roundtrip::attachment(4109)};
    d->withholdingAccountID = 4110;
    d->withholdingAccount = "PPh 23";
    d->withholdingType = WithholdingTypePercent;
    d->withholding = 2500;
    d->withholdingUnit = 2;
    d->balanceDue = 98000;
    return d;
}

class BankFormRoundTripTest : public testsupport::ScreenTest {
protected:
    // Opens `Form` on its draft (handed in by `hand`), saves at once and answers what it would send.
    template <class Form, class Hand>
    FakeCreateFormViewModel::Save saveThrough(Hand hand)
    {
        show(new platform::ui::ViewController, Container::Navigation);
        auto* form = new Form;
        auto requests = std::make_unique<FakeCreateFormViewModel>();
        FakeCreateFormViewModel* fake = requests.get();
        form->setViewModel(std::move(requests));
        hand(form);
        navigationController()->pushViewController(form, false);
        processEvents();
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        processEvents();
        EXPECT_EQ(fake->saves.size(), 1);
        FakeCreateFormViewModel::Save save = fake->saves.value(0);
        close();
        return save;
    }
    // The body of the save of `draft` from `Form`, which edits the stored document 4101.
    template <class Form, class Draft, class Hand>
    QJsonObject editedBody(const std::shared_ptr<Draft>& draft, Hand hand)
    {
        const FakeCreateFormViewModel::Save save = saveThrough<Form>([&](Form* form) { hand(form, draft); });
        if (!save.draft) {
            ADD_FAILURE() << "nothing saved";
            return {};
        }
        EXPECT_TRUE(save.edit);
        EXPECT_EQ(save.draft->ID, 4101) << "the stored document is the one edited";
        return std::static_pointer_cast<Draft>(save.draft)->toDictionary();
    }
};

const auto byInit = [](auto* form, const auto& draft) { form->initWithTransaction(draft); };

// The rows every bank form shows of a stored document.
const roundtrip::Fields kEveryBankForm{{"number", "transaction_no", "BANK/04101"},
                                       {"date", "transaction_date", "03/04/2025"},
                                       {"tags", "tag_ids", QJsonArray{4108}},
                                       {"memo", "memo", "Catatan bank"},
                                       {"attachments", "included_attachment_ids", QJsonArray{-1, 4109}},
                                       {"the document's token", "token", "stored-token-4101"}};

TEST_F(BankFormRoundTripTest, ADepositEditSendsEveryFieldItShows)
{
    const auto draft = TransactionUtil::depositFromTransaction(storedBankDocument(TransactionTypeBankDeposit));
    expectFields(editedBody<CreateBankDepositViewController>(draft, byInit),
                 kEveryBankForm + roundtrip::Fields{
                  {"contact", "person_id", 4102},
                  {"deposit to", "deposit_to_id", 4103},
                  {"line: its identifier", "transaction_account_lines_attributes/0/id", 4105},
                  {"line: account", "transaction_account_lines_attributes/0/account_id", 4106},
                  {"line: description", "transaction_account_lines_attributes/0/description", "Jasa servis"},
                  {"line: amount", "transaction_account_lines_attributes/0/credit", 125000},
                  {"line: tax", "transaction_account_lines_attributes/0/line_tax_id", 4107}});
}

TEST_F(BankFormRoundTripTest, AWithdrawalEditSendsEveryFieldItShows)
{
    for (const bool paysExpenses : {false, true}) {
        SCOPED_TRACE(paysExpenses ? "paying expenses" : "paying accounts");
        auto stored = storedBankDocument(TransactionTypeBankWithdrawal);
        stored->isItemTypeExpense = paysExpenses;
        const auto draft = TransactionUtil::withdrawalFromTransaction(stored);
        const char* const item = paysExpenses ? "transaction_account_lines_attributes/0/expense_id"
                                              : "transaction_account_lines_attributes/0/account_id";
        expectFields(editedBody<CreateBankWithdrawalViewController>(draft, byInit),
                     kEveryBankForm + roundtrip::Fields{
                      {"contact", "person_id", 4102},
                      {"pay from", "refund_from_id", 4104},
                      {"pay for", "pay_bill", paysExpenses},
                      {"line: its identifier", "transaction_account_lines_attributes/0/id", 4105},
                      {"line: account or expense", item, 4106},
                      {"line: description", "transaction_account_lines_attributes/0/description", "Jasa servis"},
                      {"line: amount", "transaction_account_lines_attributes/0/debit", 125000},
                      {"withholding account", "witholding_account_id", "4110"},
                      {"withholding kind", "witholding_type", "percent"},
                      {"withholding as entered", "witholding_value", 2}});
    }
}

// A withdrawal that pays a stored expense is a new document: it names the expense by its line
// and its contact, and pays what is left of it.
TEST_F(BankFormRoundTripTest, AWithdrawalThatPaysAnExpenseSendsTheExpenseItPays)
{
    auto expense = storedBankDocument(TransactionTypeExpense);
    expense->transactionNo = "EXP/04101";
    const auto draft = TransactionUtil::withdrawalFromTransaction(expense);
    const auto save = saveThrough<CreateBankWithdrawalViewController>([&](auto* form) { byInit(form, draft); });
    ASSERT_NE(save.draft, nullptr);
    EXPECT_FALSE(save.edit) << "the expense itself is not edited";
    expectFields(std::static_pointer_cast<TRXWithdrawal>(save.draft)->toDictionary(),
                 {{"date", "transaction_date", "03/04/2025"},
                  {"contact", "person_id", 4102},
                  {"pay for", "pay_bill", true},
                  {"line: the expense", "transaction_account_lines_attributes/0/expense_id", 4101},
                  {"line: what is left to pay", "transaction_account_lines_attributes/0/debit", 98000}});
}

TEST_F(BankFormRoundTripTest, ATransferEditSendsEveryFieldItShows)
{
    const auto draft = TransactionUtil::transferFromTransaction(storedBankDocument(TransactionTypeBankTransfer));
    expectFields(editedBody<CreateBankTransferViewController>(
                     draft, [](auto* form, const auto& transfer) { form->setTransaction(transfer); }),
                 kEveryBankForm + roundtrip::Fields{
                  {"transfer from", "refund_from_id", 4104},
                  {"deposit to", "deposit_to_id", 4103},
                  {"amount", "transfer_amount", 98000}});
}

}  // namespace
