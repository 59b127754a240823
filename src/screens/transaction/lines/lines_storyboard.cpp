#include "screens/transaction/lines/lines_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/lines/deposit_controller.h"
#include "screens/transaction/lines/discount_controller.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/payment_amount_view_controller.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"

namespace LinesStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    if (factory.contains(kProduct, QStringLiteral("SelectProductListController")))
        return;
    factory.registerScreen(kProduct, QStringLiteral("SelectProductListController"),
                           [] { return new SelectProductListController; });
    factory.registerScreen(kCommon, QStringLiteral("DiscountController"), [] { return new DiscountController; });
    factory.registerScreen(kCommon, QStringLiteral("DepositController"), [] { return new DepositController; });
    factory.registerScreen(QStringLiteral("PaymentAmountViewController"), QStringLiteral("PaymentAmountViewController"),
                           [] { return new PaymentAmountViewController; });
    factory.registerScreen(QStringLiteral("SelectEditProductViewController"), QStringLiteral("SelectEditProductViewController"),
                           [] { return new SelectEditProductViewController; });
    factory.registerScreen(QStringLiteral("EditExpensesItemViewController"), QStringLiteral("EditExpensesItemViewController"),
                           [] { return new EditExpensesItemViewController; });
}

}  // namespace LinesStoryboard
