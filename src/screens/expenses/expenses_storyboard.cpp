/*
 * Registers four expense screens with the shared ScreenFactory, each as a lambda that makes a new
 * instance when it is called, so no screen is built while registering.
 */
#include "screens/expenses/expenses_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "screens/transaction/table/withholding_view_controller.h"
#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"

namespace ExpensesStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // The section is filed under the storyboard's name, the other three under their own name
    // twice; ExpensesRoutes has to ask with the same pair.
    factory.registerScreen(kName, kExpensesController, [] { return new ExpensesController; });
    factory.registerScreen(kTransactionExpensesDetailVC, kTransactionExpensesDetailVC,
                           [] { return new TransactionExpensesDetailVC; });
    factory.registerScreen(kCreateExpensesVC, kCreateExpensesVC, [] { return new CreateExpensesVC; });
    factory.registerScreen(kWithholdingViewController, kWithholdingViewController,
                           [] { return new WithholdingViewController; });
}

}  // namespace ExpensesStoryboard
