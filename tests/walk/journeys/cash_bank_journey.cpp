// The cash and bank jobs, walked to their outcome: a deposit, a withdrawal and a transfer are
// made from the section's create menu by taps and keys, each saved, and each found in the
// register of the account it moved money in or out of.

#include "journey.h"

#include "models/account.h"
#include "models/trans_invoice.h"
#include "models/trx_deposit.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/ui/detail_table_view_cell.h"
#include "screens/cashbank/cash_bank_controller.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "screens/cashbank/create_bank_deposit_view.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_transfer_view.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/cashbank/create_bank_withdrawal_view.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "screens/pickers/table_select_view_controller.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QLineEdit>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class CashBankJourney : public walk::Journey {
protected:
    // What each saved document was: its number, its amount as typed, and its account's name.
    struct Saved {
        QString number;
        QString amount;
        QString account;
        // The other side of a transfer, looked in when `account` holds sub-accounts (such a row
        // unfolds instead of opening a register).
        QString otherAccount;
    };
    static inline Saved deposit;
    static inline Saved withdrawal;
    static inline Saved transfer;

    // Add Account on a bank form: the first account of the picker, then the amount typed into the
    // line editor and Done, which closes both over the form.
    static void addAccountLine(QWidget* addRow, const QString& amount, const QString& shownAmount)
    {
        ASSERT_TRUE(waitFor([&] { return walk::reachable(addRow); })) << where();
        click(addRow);
        auto* accounts = waitForScreen<TableSelectViewController>();
        ASSERT_TRUE(accounts) << where();
        platform::ui::TableViewCell* first = nullptr;
        ASSERT_TRUE(waitFor([&] {
            return walk::reachable(
                first = accounts->mView()->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
        })) << where();
        click(first);
        auto* line = waitForScreen<CTAccountDetailViewController>();
        ASSERT_TRUE(line) << where();
        auto* typed = line->cellAmount()->txtAmount();
        ASSERT_TRUE(waitFor([&] { return walk::reachable(typed); })) << where();
        click(typed);
        typed->selectAll();
        QTest::keyClicks(typed, amount);
        ASSERT_TRUE(waitFor([&] { return typed->text() == shownAmount; })) << where();
        click(waitForShown<QWidget>(QStringLiteral("btnSave")));
    }

    // The form's Create, then the detail of the saved document that the section opens; answers
    // its number and goes back to the section.
    static QString createAndLeaveDetail(const QString& pictureName)
    {
        click(waitForShown<QWidget>(QStringLiteral("btnSubmit")));
        TransactionDetailViewController* detail = nullptr;
        const bool opened = waitFor([&] {
            detail = topScreen<TransactionDetailViewController>();
            return detail && detail->invoice() && !detail->invoice()->transactionNo.isEmpty();
        }, 30000);
        if (!opened) {
            ADD_FAILURE() << "no detail of the saved document\n" << where();
            return QString();
        }
        const QString number = detail->invoice()->transactionNo;
        picture(pictureName);
        backToSection();
        return number;
    }

    // The register of the account named `account` (a first-level row of the accounts tab), with
    // the row of the document numbered `number` showing `amount`.
    static void expectInRegister(const Saved& saved, const QString& pictureName)
    {
        ASSERT_FALSE(saved.number.isEmpty());
        auto* section = waitForScreen<CashBankController>();
        ASSERT_TRUE(section) << where();
        click(section->btnCashBank());
        auto* accounts = qobject_cast<CashBankListController*>(section->pages().at(1));
        ASSERT_TRUE(accounts) << where();
        ASSERT_TRUE(waitFor([&] { return !accounts->listAccount().isEmpty(); })) << where();
        QString name = saved.account;
        for (const std::shared_ptr<Account>& row : accounts->listAccount()) {
            if (row && row->name == saved.account && !row->children.isEmpty() && !saved.otherAccount.isEmpty())
                name = saved.otherAccount;
        }
        ASSERT_TRUE(waitFor([&] { return walk::reachable(walk::shownLabel(name)); })) << where();
        click(walk::shownLabel(name));
        auto* account = waitForScreen<CashBankTransactionListController>();
        ASSERT_TRUE(account) << where();
        EXPECT_EQ(account->nameStr(), name);
        // The row the user sees: its total as typed, and behind it the document saved.
        ASSERT_TRUE(waitFor([&] {
            for (QLabel* label : account->tableview()->findChildren<QLabel*>()) {
                if (label->text().contains(saved.amount) && walk::reachable(label))
                    return true;
            }
            return false;
        })) << "no row of " << saved.amount.toStdString() << "\n" << where();
        const QList<std::shared_ptr<TransInvoice>>& rows = account->currentListTransaction();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::shared_ptr<TransInvoice>& row) {
            return row && row->transactionNo == saved.number;
        })) << saved.number.toStdString();
        picture(pictureName);
        backToSection();
    }
};

}  // namespace

TEST_F(CashBankJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

TEST_F(CashBankJourney, AReceiveMoneyFormTakesAnAccountLineAndSavesTheDeposit)
{
    auto* form = openNewBankForm<CreateBankDepositViewController>(QStringLiteral("itemBankDeposit"));
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([&] { return form->transaction()->depositToAccount != nullptr; })) << where();
    deposit.account = form->transaction()->depositToAccount->name;

    addAccountLine(form->mView()->cellAddItem(), QStringLiteral("123456"), QStringLiteral("123.456"));
    // Done closes the editor and the account list: the form shows the line and its total.
    ASSERT_TRUE(waitFor([&] {
        return topScreen<CreateBankDepositViewController>() == form && form->transaction()->items.size() == 1 &&
               form->mView()->cellTotal()->detailTextLabel()->text().contains(QStringLiteral("123.456"));
    })) << where();
    picture(QStringLiteral("deposit-filled"));

    deposit.amount = QStringLiteral("123.456");
    deposit.number = createAndLeaveDetail(QStringLiteral("deposit-saved"));
    ASSERT_FALSE(deposit.number.isEmpty());
}

TEST_F(CashBankJourney, TheDepositStandsInItsAccountsRegister)
{
    expectInRegister(deposit, QStringLiteral("deposit-in-register"));
}

TEST_F(CashBankJourney, APayMoneyFormTakesAnAccountLineAndSavesTheWithdrawal)
{
    auto* form = openNewBankForm<CreateBankWithdrawalViewController>(QStringLiteral("itemBankWithdrawal"));
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([&] { return form->transaction()->payFromAccount != nullptr; })) << where();
    withdrawal.account = form->transaction()->payFromAccount->name;

    addAccountLine(form->mView()->cellAddItem(), QStringLiteral("76543"), QStringLiteral("76.543"));
    ASSERT_TRUE(waitFor([&] {
        return topScreen<CreateBankWithdrawalViewController>() == form && form->transaction()->items.size() == 1 &&
               form->mView()->cellTotal()->detailTextLabel()->text().contains(QStringLiteral("76.543"));
    })) << where();
    picture(QStringLiteral("withdrawal-filled"));

    withdrawal.amount = QStringLiteral("76.543");
    withdrawal.number = createAndLeaveDetail(QStringLiteral("withdrawal-saved"));
    ASSERT_FALSE(withdrawal.number.isEmpty());
}

TEST_F(CashBankJourney, TheWithdrawalStandsInItsAccountsRegister)
{
    expectInRegister(withdrawal, QStringLiteral("withdrawal-in-register"));
}

TEST_F(CashBankJourney, ATransferFormMovesAnAmountAndSavesTheTransfer)
{
    auto* form = openNewBankForm<CreateBankTransferViewController>(QStringLiteral("itemBankTransfer"));
    ASSERT_TRUE(form) << where();
    ASSERT_TRUE(waitFor([&] {
        return form->transaction()->transferFromAccount != nullptr && form->transaction()->depositToAccount != nullptr;
    })) << where();
    transfer.account = form->transaction()->depositToAccount->name;
    transfer.otherAccount = form->transaction()->transferFromAccount->name;

    click(form->mView()->cellTransferAmount());
    ASSERT_TRUE(waitFor([&] { return form->mView()->cellTransferAmount()->txtSubtitle()->hasFocus(); })) << where();
    QTest::keyClicks(form->mView()->cellTransferAmount()->txtSubtitle(), QStringLiteral("45678"));
    ASSERT_TRUE(waitFor([&] { return form->transaction()->transferAmount == 45678; })) << where();
    picture(QStringLiteral("transfer-filled"));

    transfer.amount = QStringLiteral("45.678");
    transfer.number = createAndLeaveDetail(QStringLiteral("transfer-saved"));
    ASSERT_FALSE(transfer.number.isEmpty());
}

TEST_F(CashBankJourney, TheTransferStandsInTheRegisterOfAnAccountItMoved)
{
    expectInRegister(transfer, QStringLiteral("transfer-in-register"));
}
