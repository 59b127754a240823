/*
 * Builds an entry form through the screen factory and prepares it for pushing. The draft is loaded
 * first and the delegate is attached after it, and a null form from the factory is passed on to
 * the caller untouched.
 */
#include "screens/transaction/fieldlist/fieldlist_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/fieldlist/create_expense_view_controller.h"
#include "screens/transaction/fieldlist/create_payment_view_controller.h"
#include "screens/transaction/fieldlist/fieldlist_storyboard.h"
#include "screens/transaction/transaction_detail_delegates.h"

namespace FieldListRoutes {

CreateExpenseViewController* makeCreateExpense(const std::shared_ptr<TRXExpense>& draft, QObject* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<CreateExpenseViewController>(
        FieldListStoryboard::kCreateExpenseViewController, FieldListStoryboard::kCreateExpenseViewController);
    if (form) {
        form->initWithTransaction(draft);
        // The cast answers null when the object is null or does not adopt the interface, so the
        // form then simply has no delegate.
        form->setDelegate(qobject_cast<CreateExpenseViewControllerDelegate*>(delegate));
    }
    return form;
}

CreatePaymentViewController* makeCreatePayment(const std::shared_ptr<TRXPayment>& draft, QObject* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<CreatePaymentViewController>(
        FieldListStoryboard::kCreatePaymentViewController, FieldListStoryboard::kCreatePaymentViewController);
    if (form) {
        form->initWithTransaction(draft);
        form->setDelegate(qobject_cast<CreatePaymentViewControllerDelegate*>(delegate));
    }
    return form;
}

}  // namespace FieldListRoutes
