/*
 * Fills the shared screen factory with a maker for each of the two filters; a maker builds a new
 * controller on each call and sets no report, so whoever asks for one supplies it.
 */
#include "screens/reports/report_filter_storyboards.h"

#include "platform/ui/screen_factory.h"
#include "screens/reports/cash_flow_filter/report_cash_flow_filter_controller.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"

namespace ReportFilterStoryboards {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kReportCashFlowFilter, kReportCashFlowFilterController,
                           [] { return new ReportCashFlowFilterController; });
    factory.registerScreen(kReports, kReportCustomerFilterController, [] { return new ReportCustomerFilterController; });
}

}  // namespace ReportFilterStoryboards
