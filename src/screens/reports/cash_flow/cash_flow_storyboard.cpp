/*
 * Registers makers for the two drill-down screens, using one constant as both storyboard name and
 * identifier, so a lookup has to give the same string twice. The makers pass nothing in; a
 * screen's data must be handed over after it is made.
 */
#include "screens/reports/cash_flow/cash_flow_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/reports/drill_down/report_account_detail_view_controller.h"
#include "screens/reports/drill_down/report_data_detail_view_controller.h"

namespace CashFlowStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kReportDataDetailViewController, kReportDataDetailViewController,
                           [] { return new ReportDataDetailViewController; });
    factory.registerScreen(kReportAccountDetailViewController, kReportAccountDetailViewController,
                           [] { return new ReportAccountDetailViewController; });
}

}  // namespace CashFlowStoryboard
