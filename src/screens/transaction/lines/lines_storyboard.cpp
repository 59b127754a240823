#include "screens/transaction/lines/lines_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/lines/deposit_controller.h"
#include "screens/transaction/lines/discount_controller.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/payment_amount_view_controller.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"

namespace LinesStoryboard {

namespace {

// Registers `identifier` of `storyboard` unless a screen is already registered there.
void add(const QString& storyboard, const QString& identifier, platform::ui::ScreenFactory::Creator creator)
{
    auto& factory = platform::ui::ScreenFactory::shared();
    if (!factory.contains(storyboard, identifier))
        factory.registerScreen(storyboard, identifier, std::move(creator));
}

}  // namespace

void load()
{
    add(kProduct, QStringLiteral("SelectProductListController"), [] { return new SelectProductListController; });
    add(kCommon, QStringLiteral("DiscountController"), [] { return new DiscountController; });
    add(kCommon, QStringLiteral("DepositController"), [] { return new DepositController; });
    // Screens kept in an interface file of their own: their class name is storyboard and identifier.
    add(QStringLiteral("PaymentAmountViewController"), QStringLiteral("PaymentAmountViewController"),
        [] { return new PaymentAmountViewController; });
    add(QStringLiteral("SelectEditProductViewController"), QStringLiteral("SelectEditProductViewController"),
        [] { return new SelectEditProductViewController; });
    add(QStringLiteral("EditExpensesItemViewController"), QStringLiteral("EditExpensesItemViewController"),
        [] { return new EditExpensesItemViewController; });
}

}  // namespace LinesStoryboard
