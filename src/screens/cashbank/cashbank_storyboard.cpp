/*
 * Tells the shared screen factory how to build the cash and bank screens, pairing a storyboard
 * name and identifier with a function that creates the screen. The makers in CashBankRoutes look
 * screens up by the same constants, so load() has to run before them.
 */
#include "screens/cashbank/cashbank_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/cashbank/cash_bank_controller.h"
#include "screens/cashbank/cash_bank_list_controller.h"
#include "screens/cashbank/cash_bank_overview_controller.h"
#include "screens/cashbank/cash_bank_transaction_list_controller.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "screens/cashbank/create_bank_transfer_view_controller.h"

namespace CashBankStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // The function captures nothing and creates a new screen without a parent at each call, so no
    // state passes from one opening to the next.
    factory.registerScreen(kName, kCashBankController, [] { return new CashBankController; });
    factory.registerScreen(kName, kCashBankOverviewController, [] { return new CashBankOverviewController; });
    factory.registerScreen(kName, kCashBankListController, [] { return new CashBankListController; });
    factory.registerScreen(kName, kCashBankTransactionListController, [] { return new CashBankTransactionListController; });
    // A form's own name fills both places here; registered under kName, it would not match the
    // lookup in CashBankRoutes.
    factory.registerScreen(kCreateBankDepositViewController, kCreateBankDepositViewController,
                           [] { return new CreateBankDepositViewController; });
    factory.registerScreen(kCreateBankTransferViewController, kCreateBankTransferViewController,
                           [] { return new CreateBankTransferViewController; });
}

}  // namespace CashBankStoryboard
