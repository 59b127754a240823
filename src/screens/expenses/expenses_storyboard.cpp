#include "screens/expenses/expenses_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/expenses/expenses_controller.h"
#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"

namespace ExpensesStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kName, kExpensesController, [] { return new ExpensesController; });
    factory.registerScreen(kTransactionExpensesDetailVC, kTransactionExpensesDetailVC,
                           [] { return new TransactionExpensesDetailVC; });
}

}  // namespace ExpensesStoryboard
