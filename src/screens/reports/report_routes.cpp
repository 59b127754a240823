#include "screens/reports/report_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/reports/cash_flow/cash_flow_storyboard.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/detail/report_detail_storyboard.h"
#include "screens/reports/drill_down/report_account_detail_view_controller.h"
#include "screens/reports/drill_down/report_data_detail_view_controller.h"
#include "screens/shell/route_targets.h"

// Not built yet: the inputs are dropped here, and only here, until the screens exist.
namespace ReportRoutes {

platform::ui::ViewController* makeReportDetail(const std::shared_ptr<Report>& report)
{
    Q_UNUSED(report);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kReportDetailViewController);
}

platform::ui::ViewController* makeReportDetailController(const std::shared_ptr<Report>& report)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<ReportDetailController>(
        ReportDetailStoryboard::kName, ReportDetailStoryboard::kReportDetailController);
    // The report is set as the screen is made: its first load goes out at once.
    if (screen)
        screen->setReport(report);
    return screen;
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

// The drill-downs.

platform::ui::ViewController* makeReportDataDetail(const QString& title, const std::shared_ptr<ReportData>& line,
                                                   const QString& currency, const QString& period)
{
    auto* detail = platform::ui::ScreenFactory::shared().make<ReportDataDetailViewController>(
        CashFlowStoryboard::kReportDataDetailViewController, CashFlowStoryboard::kReportDataDetailViewController);
    if (detail)
        detail->updateData(title, line, currency, period);
    return detail;
}

platform::ui::ViewController* makeAccountDetail(const std::shared_ptr<Account>& account)
{
    auto* popup = platform::ui::ScreenFactory::shared().make<ReportAccountDetailViewController>(
        CashFlowStoryboard::kReportAccountDetailViewController, CashFlowStoryboard::kReportAccountDetailViewController);
    if (popup)
        popup->setAccount(account);
    return popup;
}

}  // namespace ReportRoutes
