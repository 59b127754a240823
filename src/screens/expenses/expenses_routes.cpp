#include "screens/expenses/expenses_routes.h"

#include "screens/shell/route_targets.h"

// Not built yet: the inputs are dropped here, and only here, until the screens exist.
namespace ExpensesRoutes {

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
    Q_UNUSED(invoice);
    Q_UNUSED(delegate);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kTransactionExpensesDetailVC);
}

}  // namespace ExpensesRoutes
