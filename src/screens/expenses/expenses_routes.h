#pragma once

#include <memory>

class QObject;
class TRXExpense;
class TransInvoice;

namespace platform::ui {
class ViewController;
}

// The older expense screens as the expenses list opens them, each from its own interface file.
// Neither is built yet: each maker takes the inputs its screen will take and, until the screen is
// built, makes it through RouteTargets::makeNotBuilt without them (in the app: nothing). A
// delegate is the opener when it adopts the screen's delegate interface, else null.
namespace ExpensesRoutes {

// The older expense form ("CreateExpensesVC") on `draft`, in tour mode with `isOpenTour`.
platform::ui::ViewController* makeCreateExpenses(const std::shared_ptr<TRXExpense>& draft, bool isOpenTour,
                                                 QObject* delegate);
// The older detail of an expense ("TransactionExpensesDetailVC").
platform::ui::ViewController* makeExpenseDetail(const std::shared_ptr<TransInvoice>& invoice, QObject* delegate);

}  // namespace ExpensesRoutes
