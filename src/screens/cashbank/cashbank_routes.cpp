/*
 * Makes the cash and bank screens through the shared screen factory and fills in their inputs
 * before the caller gets them. A screen is looked up by storyboard name and identifier, so
 * CashBankStoryboard::load() must have registered it first. Where there are inputs, they are set
 * only on a screen that was made, and a null result goes back to the caller as it is. An opener
 * comes in as a plain QObject and is tested here for the delegate interface the screen expects.
 */
#include "screens/cashbank/cashbank_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_overview_controller.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "screens/cashbank/cashbank_storyboard.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

namespace CashBankRoutes {

namespace {

// The same shared instance that CashBankStoryboard::load() fills.
const platform::ui::ScreenFactory& factory()
{
    return platform::ui::ScreenFactory::shared();
}

}  // namespace

CashBankOverviewController* makeOverviewPage()
{
    return factory().make<CashBankOverviewController>(CashBankStoryboard::kName,
                                                      CashBankStoryboard::kCashBankOverviewController);
}

CashBankListController* makeListPage(qint64 category, bool canShowMainBalance)
{
    auto* page = factory().make<CashBankListController>(CashBankStoryboard::kName,
                                                        CashBankStoryboard::kCashBankListController);
    if (page) {
        // Set right after making the page, before the caller can show it.
        page->setTypeOfCashBank(category);
        page->setCanShowMainBalance(canShowMainBalance);
    }
    return page;
}

CashBankTransactionListController* makeTransactionList(const std::shared_ptr<Account>& account, bool canShowMainBalance,
                                                       QObject* delegate)
{
    auto* screen = factory().make<CashBankTransactionListController>(
        CashBankStoryboard::kName, CashBankStoryboard::kCashBankTransactionListController);
    if (screen) {
        screen->setAccount(account);
        screen->setCanShowMainBalance(canShowMainBalance);
        // The register's setter takes a QObject and holds it weakly, so the cast serves only as a
        // test here: the object itself is passed, or null when it does not adopt the interface.
        screen->setDelegate(qobject_cast<CashBankTransactionListControllerDelegate*>(delegate) ? delegate : nullptr);
    }
    return screen;
}

CreateBankTransferViewController* makeCreateBankTransfer(const std::shared_ptr<TRXTransfer>& draft, QObject* delegate)
{
    // The name is given twice on purpose: this form is registered with one string as both its
    // storyboard and its identifier.
    auto* form = factory().make<CreateBankTransferViewController>(CashBankStoryboard::kCreateBankTransferViewController,
                                                                  CashBankStoryboard::kCreateBankTransferViewController);
    if (form) {
        form->setTransaction(draft);
        // Here the cast result itself is passed, which is null for an opener that does not adopt
        // the interface.
        form->setDelegate(qobject_cast<CreateBankTransferViewControllerDelegate*>(delegate));
    }
    return form;
}

CreateBankDepositViewController* makeCreateBankDeposit(const std::shared_ptr<TRXDeposit>& draft, QObject* delegate)
{
    auto* form = factory().make<CreateBankDepositViewController>(CashBankStoryboard::kCreateBankDepositViewController,
                                                                 CashBankStoryboard::kCreateBankDepositViewController);
    if (form) {
        // The draft is handed on unchecked, null included; null stands for a new deposit.
        form->initWithTransaction(draft);
        form->setDelegate(qobject_cast<CreateBankDepositViewControllerDelegate*>(delegate));
    }
    return form;
}

CreateBankWithdrawalViewController* makeCreateBankWithdrawal(const std::shared_ptr<TRXWithdrawal>& draft,
                                                             QObject* delegate)
{
    auto* form = factory().make<CreateBankWithdrawalViewController>(
        CashBankStoryboard::kCreateBankWithdrawalViewController, CashBankStoryboard::kCreateBankWithdrawalViewController);
    if (form) {
        form->initWithTransaction(draft);
        form->setDelegate(qobject_cast<CreateBankWithdrawalViewControllerDelegate*>(delegate));
    }
    return form;
}

}  // namespace CashBankRoutes
