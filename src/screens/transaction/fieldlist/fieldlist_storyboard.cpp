/*
 * Gives the screen factory a creation function for the expense and the payment form, under the
 * same constant pair that the makers in fieldlist_routes.cpp ask for, so it has to run before
 * them.
 */
#include "screens/transaction/fieldlist/fieldlist_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/fieldlist/create_expense_view_controller.h"
#include "screens/transaction/fieldlist/create_payment_view_controller.h"

namespace FieldListStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kCreateExpenseViewController, kCreateExpenseViewController,
                           [] { return new CreateExpenseViewController; });
    factory.registerScreen(kCreatePaymentViewController, kCreatePaymentViewController,
                           [] { return new CreatePaymentViewController; });
}

}  // namespace FieldListStoryboard
