#pragma once

#include <memory>

class QObject;
class TRXExpense;
class TransInvoice;

namespace platform::ui {
class ViewController;
}

// The older expense screens as the expenses list opens them, each from its own interface file. The
// form is not built yet: its maker takes the inputs it will take and, until then, makes it through
// RouteTargets::makeNotBuilt without them (in the app: nothing). A delegate is the opener when it
// adopts the screen's delegate interface, else null.
namespace ExpensesRoutes {

// The older expense form ("CreateExpensesVC") on `draft`, in tour mode with `isOpenTour`.
platform::ui::ViewController* makeCreateExpenses(const std::shared_ptr<TRXExpense>& draft, bool isOpenTour,
                                                 QObject* delegate);
// The detail of an expense ("TransactionExpensesDetailVC") given the expense and its opener.
platform::ui::ViewController* makeExpenseDetail(const std::shared_ptr<TransInvoice>& invoice, QObject* delegate);

}  // namespace ExpensesRoutes
