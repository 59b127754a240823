/*
 * Builds three expense screens through the shared ScreenFactory and gives each one its data and
 * its delegate before handing it back. A screen is asked for by storyboard name and identifier,
 * which are the same string here and match the pairs that ExpensesStoryboard::load registers.
 * Nothing is presented here; showing the returned screen is left to the caller.
 */
#include "screens/expenses/expenses_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/expenses/expenses_storyboard.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "screens/transaction/table/withholding_view_controller.h"
#include "view_screens/detail/expense/transaction_expenses_detail_vc.h"

namespace ExpensesRoutes {

platform::ui::ViewController* makeCreateExpenses(const std::shared_ptr<TRXExpense>& draft, bool isOpenTour,
                                                 QObject* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<CreateExpensesVC>(ExpensesStoryboard::kCreateExpensesVC,
                                                                              ExpensesStoryboard::kCreateExpensesVC);
    // A null from the factory is passed on, so the caller has to check the result before showing
    // it.
    if (!form)
        return nullptr;
    // The registered creators take no arguments, so the form gets its inputs here, before anyone
    // can show it.
    form->setTransaction(draft);
    form->setIsOpenTour(isOpenTour);
    form->setDelegate(delegate);
    return form;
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

// The delegate is typed as the interface itself, unlike the plain QObject of the other two, so the
// compiler checks that the opener adopts it.
platform::ui::ViewController* makeWithholdingSheet(const std::shared_ptr<TransMoreAmount>& withholding,
                                                   bool isHiddenRecycle, WithholdingViewControllerDelegate* delegate)
{
    auto* sheet = platform::ui::ScreenFactory::shared().make<WithholdingViewController>(
        ExpensesStoryboard::kWithholdingViewController, ExpensesStoryboard::kWithholdingViewController);
    if (!sheet)
        return nullptr;
    sheet->withholdingTrans = withholding;
    sheet->isHiddenRecycle = isHiddenRecycle;
    sheet->setDelegate(delegate);
    return sheet;
}

}  // namespace ExpensesRoutes
