#pragma once

#include <memory>

class QObject;
class TRXExpense;
class TransInvoice;
class TransMoreAmount;
class WithholdingViewControllerDelegate;

namespace platform::ui {
class ViewController;
}

// The older expense screens as the expenses list opens them, each from its own interface file. A
// delegate is the opener when it adopts the screen's delegate interface, else null.
namespace ExpensesRoutes {

// The table expense form ("CreateExpensesVC") on `draft` (none: a new expense; one with a number:
// its edit), in tour mode with `isOpenTour`.
platform::ui::ViewController* makeCreateExpenses(const std::shared_ptr<TRXExpense>& draft, bool isOpenTour,
                                                 QObject* delegate);
// The detail of an expense ("TransactionExpensesDetailVC") given the expense and its opener.
platform::ui::ViewController* makeExpenseDetail(const std::shared_ptr<TransInvoice>& invoice, QObject* delegate);

// The table forms' withholding sheet on `withholding`, without its remove button when
// `isHiddenRecycle`, telling `delegate` of Add.
platform::ui::ViewController* makeWithholdingSheet(const std::shared_ptr<TransMoreAmount>& withholding,
                                                   bool isHiddenRecycle, WithholdingViewControllerDelegate* delegate);

}  // namespace ExpensesRoutes
