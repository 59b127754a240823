// The report screens the report menus open, each pushed onto the caller's stack.
#include "screens/shell/router.h"

#include "screens/reports/report_routes.h"
#include "screens/shell/router_support.h"

using platform::ui::ViewController;

void Router::gotoCashFlowDetail(ViewController* caller)
{
    // The maker runs before push looks at the caller, so the screen is built even when there is no
    // stack, and push then drops it.
    RouterSupport::push(caller, ReportRoutes::makeCashFlowDetail());
}

void Router::gotoSalesByCustomer(ViewController* caller, const std::shared_ptr<Report>& report, bool isOpenTour)
{
    // The report is not checked here; a null one goes to the maker as it is.
    RouterSupport::push(caller, ReportRoutes::makeSalesByCustomer(report, isOpenTour));
}

void Router::gotoReportDetailController(ViewController* caller, const std::shared_ptr<Report>& report)
{
    RouterSupport::push(caller, ReportRoutes::makeReportDetailController(report));
}

void Router::gotoCashFlowDetailView(ViewController* caller)
{
    RouterSupport::push(caller, ReportRoutes::makeCashFlowDetailView());
}

void Router::gotoSalesByCustomerView(ViewController* caller, const std::shared_ptr<Report>& report, bool isOpenTour)
{
    // Same inputs as gotoSalesByCustomer but another maker, so the route chosen decides which of
    // the two screens opens.
    RouterSupport::push(caller, ReportRoutes::makeSalesByCustomerView(report, isOpenTour));
}

void Router::gotoReportDetail(ViewController* caller, const std::shared_ptr<Report>& report)
{
    RouterSupport::push(caller, ReportRoutes::makeReportDetail(report));
}
