/*
 * Binds each filter screen's storyboard and identifier pair to a lambda that makes a new screen,
 * so that the shared factory can build it by name.
 */
#include "screens/reports/filter/report_filter_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/reports/cash_flow_filter/report_cash_flow_filter_controller.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"
#include "screens/reports/filter/report_filter_controller.h"
#include "screens/reports/filter/report_filter_tag_view_controller.h"

namespace ReportFilterStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kReports, kReportFilterController, [] { return new ReportFilterController; });
    // The first argument is the storyboard and the second the screen within it; here one constant
    // fills both places, so this screen is asked for with the same name twice.
    factory.registerScreen(kReportFilterTagViewController, kReportFilterTagViewController,
                           [] { return new ReportFilterTagViewController; });
    factory.registerScreen(kReportCashFlowFilter, kReportCashFlowFilterController,
                           [] { return new ReportCashFlowFilterController; });
    factory.registerScreen(kReports, kReportCustomerFilterController, [] { return new ReportCustomerFilterController; });
}

}  // namespace ReportFilterStoryboard
