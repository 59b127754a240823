/*
 * Registers a creator for each table form screen, so that the makers in TableRoutes can ask for it
 * by storyboard and identifier. Registering builds no screen: each creator makes a new one when it
 * is run, so two requests do not share state. This has to happen before the first maker is used,
 * or that maker answers null.
 */
#include "screens/transaction/table/table_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/table/create_sale_quote_view_controller.h"
#include "screens/transaction/table/create_new_purchase_view_controller.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/other_info_payment_view_controller.h"
#include "screens/transaction/table/other_info_view_controller.h"

namespace TableStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kTableForms, kOtherInfoViewController, [] { return new OtherInfoViewController; });
    factory.registerScreen(kTableForms, kOtherInfoPaymentViewController, [] { return new OtherInfoPaymentViewController; });
    factory.registerScreen(kTableForms, kCreateSaleQuoteViewController, [] { return new CreateSaleQuoteViewController; });
    factory.registerScreen(kTableForms, kCreateNewPurchaseViewController, [] { return new CreateNewPurchaseViewController; });
    factory.registerScreen(kTableForms, kDiscountViewController, [] { return new DiscountViewController; });
    factory.registerScreen(kTableForms, kDepositViewController, [] { return new DepositViewController; });
    // This form is registered under its own name twice and not under kTableForms;
    // makeCreateSalesReceive has to ask with the same pair.
    factory.registerScreen(kCreateSalesReceiveViewController, kCreateSalesReceiveViewController,
                           [] { return new CreateSalesReceiveViewController; });
}

}  // namespace TableStoryboard
