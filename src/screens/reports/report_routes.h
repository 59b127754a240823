#pragma once

#include <memory>

class Report;

namespace platform::ui {
class ViewController;
}

// The reports area's screens as other screens open them. The report detail is not built yet:
// its maker takes the report and, until the screen is built, makes it through
// RouteTargets::makeNotBuilt without it (in the app: nothing).
namespace ReportRoutes {

// The detail of `report` ("ReportDetailViewController", its own interface file).
platform::ui::ViewController* makeReportDetail(const std::shared_ptr<Report>& report);

}  // namespace ReportRoutes
