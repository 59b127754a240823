#include "screens/expenses/expenses_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/expenses/expenses_storyboard.h"
#include "screens/shell/route_targets.h"
#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"

namespace ExpensesRoutes {

// Not built yet: the inputs are dropped here, and only here, until the screen exists.

platform::ui::ViewController* makeCreateExpenses(const std::shared_ptr<TRXExpense>& draft, bool isOpenTour,
                                                 QObject* delegate)
{
    Q_UNUSED(draft);
    Q_UNUSED(isOpenTour);
    Q_UNUSED(delegate);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kCreateExpensesVC);
}

platform::ui::ViewController* makeExpenseDetail(const std::shared_ptr<TransInvoice>& invoice, QObject* delegate)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<TransactionExpensesDetailVC>(
        ExpensesStoryboard::kTransactionExpensesDetailVC, ExpensesStoryboard::kTransactionExpensesDetailVC);
    if (!screen)
        return nullptr;
    screen->setInvoice(invoice);
    screen->setDelegate(delegate);
    return screen;
}

}  // namespace ExpensesRoutes
