#include "screens/reports/report_routes.h"

#include "screens/shell/route_targets.h"

namespace ReportRoutes {

platform::ui::ViewController* makeReportDetail(const std::shared_ptr<Report>& report)
{
    Q_UNUSED(report);  // its `report`, once it is built
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportDetailViewController);
}

}  // namespace ReportRoutes
