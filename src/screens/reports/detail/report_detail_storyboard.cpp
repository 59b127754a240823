/*
 * Registers a lambda under kName and kReportDetailController, so that each run of the lambda makes
 * a new ReportDetailController.
 */
#include "screens/reports/detail/report_detail_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/reports/detail/report_detail_controller.h"

namespace ReportDetailStoryboard {

void load()
{
    platform::ui::ScreenFactory::shared().registerScreen(kName, kReportDetailController,
                                                         [] { return new ReportDetailController; });
}

}  // namespace ReportDetailStoryboard
