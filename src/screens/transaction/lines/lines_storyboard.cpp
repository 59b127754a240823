/*
 * Ties each line screen to the storyboard and identifier it is made by. load() hands the shared
 * ScreenFactory one creator per screen, and the makers in LinesRoutes later ask for the same
 * pairs, so load() has to run before them.
 */
#include "screens/transaction/lines/lines_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/lines/deposit_controller.h"
#include "screens/transaction/lines/discount_controller.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/payment_amount_view_controller.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"

namespace LinesStoryboard {

namespace {

// Takes the creator by value and moves it into the factory, which avoids a second copy of the
// function object.
void add(const QString& storyboard, const QString& identifier, platform::ui::ScreenFactory::Creator creator)
{
    platform::ui::ScreenFactory::shared().registerScreen(storyboard, identifier, std::move(creator));
}

}  // namespace

void load()
{
    // Every creator builds a new screen without a parent, so two requests never share an instance.
    add(kProduct, kSelectProductListController, [] { return new SelectProductListController; });
    add(kCommon, kDiscountController, [] { return new DiscountController; });
    add(kCommon, kDepositController, [] { return new DepositController; });
    // From here on one name serves as both storyboard and identifier.
    add(kPaymentAmountViewController, kPaymentAmountViewController,
        [] { return new PaymentAmountViewController; });
    add(kSelectEditProductViewController, kSelectEditProductViewController,
        [] { return new SelectEditProductViewController; });
    add(kSelectProductionListViewController, kSelectProductionListViewController,
        [] { return new SelectProductionListViewController; });
    add(kEditExpensesItemViewController, kEditExpensesItemViewController,
        [] { return new EditExpensesItemViewController; });
}

}  // namespace LinesStoryboard
