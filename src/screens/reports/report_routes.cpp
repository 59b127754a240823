#include "screens/reports/report_routes.h"

#include "screens/shell/route_targets.h"

// Not built yet: the inputs are dropped here, and only here, until the screens exist.
namespace ReportRoutes {

platform::ui::ViewController* makeReportDetail(const std::shared_ptr<Report>& report)
{
    Q_UNUSED(report);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportDetailViewController);
}

platform::ui::ViewController* makeCashFlowDetailView()
{
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportCashFlowDetailViewController);
}

platform::ui::ViewController* makeSalesByCustomerView(const std::shared_ptr<Report>& report, bool isOpenTour)
{
    Q_UNUSED(report);
    Q_UNUSED(isOpenTour);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kSalesByCustomerViewController);
}

platform::ui::ViewController* makeReportDetailController(const std::shared_ptr<Report>& report)
{
    Q_UNUSED(report);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportDetailController);
}

platform::ui::ViewController* makeCashFlowDetail()
{
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportCashFlowDetailController);
}

platform::ui::ViewController* makeSalesByCustomer(const std::shared_ptr<Report>& report, bool isOpenTour)
{
    Q_UNUSED(report);
    Q_UNUSED(isOpenTour);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kSalesByCustomerController);
}

platform::ui::ViewController* makeReportFilter(const std::shared_ptr<Report>& report)
{
    Q_UNUSED(report);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportFilterController);
}

platform::ui::ViewController* makeCashFlowFilter(const std::shared_ptr<ReportCashFlow>& report,
                                                 const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts)
{
    Q_UNUSED(report);
    Q_UNUSED(layouts);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportCashFlowFilterController);
}

platform::ui::ViewController* makeCustomerFilter(const std::shared_ptr<Report>& report,
                                                 ReportCustomerFilterControllerDelegate* delegate)
{
    Q_UNUSED(report);
    Q_UNUSED(delegate);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportCustomerFilterController);
}

platform::ui::ViewController* makeReportTagFilter(const std::shared_ptr<ReportFilter>& filter)
{
    Q_UNUSED(filter);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportFilterTagViewController);
}

platform::ui::ViewController* makeReportDataDetail(const QString& title, const std::shared_ptr<ReportData>& line,
                                                   const QString& currency, const QString& period)
{
    Q_UNUSED(title);
    Q_UNUSED(line);
    Q_UNUSED(currency);
    Q_UNUSED(period);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportDataDetailViewController);
}

platform::ui::ViewController* makeAccountDetail(const std::shared_ptr<Account>& account)
{
    Q_UNUSED(account);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportAccountDetailViewController);
}

}  // namespace ReportRoutes
