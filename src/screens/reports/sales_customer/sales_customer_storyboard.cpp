/*
 * Hands the screen factory two makers, one for the report and one for a customer's detail, each
 * under its own storyboard name and screen name; a maker builds a new screen whenever it is run.
 */
#include "screens/reports/sales_customer/sales_customer_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/reports/sales_customer/sales_by_customer_detail_controller.h"

namespace SalesCustomerStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kReports, kSalesByCustomerController, [] { return new SalesByCustomerController; });
    factory.registerScreen(kSalesByCustomerDetail, kSalesByCustomerDetailController,
                           [] { return new SalesByCustomerDetailController; });
}

}  // namespace SalesCustomerStoryboard
