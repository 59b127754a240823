/*
 * Registers with the shared screen factory a maker that builds a new ReportsController each time
 * it is called.
 */
#include "screens/reports/menu/report_menu_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/reports/menu/reports_controller.h"

namespace ReportMenuStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kReports, kReportsController, [] { return new ReportsController; });
}

}  // namespace ReportMenuStoryboard
