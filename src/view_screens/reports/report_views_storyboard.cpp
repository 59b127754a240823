/*
 * Registers a creator for each view-based report screen with the shared screen factory, so a
 * screen can be made by name without its caller knowing the class. Registering builds no screen; a
 * creator makes one when it is run. load therefore has to run before the first of these names is
 * asked for.
 */
#include "view_screens/reports/report_views_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "view_screens/reports/report_cash_flow_detail_view_controller.h"
#include "view_screens/reports/report_cash_flow_filter_view_controller.h"
#include "view_screens/reports/report_detail_view_controller.h"
#include "view_screens/reports/report_filter_select_tag_view_controller.h"
#include "view_screens/reports/report_filter_view_controller.h"
#include "view_screens/reports/report_customer_filter_view_controller.h"
#include "view_screens/reports/sales_by_customer_detail_view_controller.h"
#include "view_screens/reports/sales_by_customer_view_controller.h"

namespace ReportViewsStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // The one constant serves as storyboard name and as identifier, so a lookup has to use it for
    // both. The screen is created without a parent, so no widget owns it until it is given one.
    factory.registerScreen(kReportDetailViewController, kReportDetailViewController,
                           [] { return new ReportDetailViewController; });
    factory.registerScreen(kReportCashFlowDetailViewController, kReportCashFlowDetailViewController,
                           [] { return new ReportCashFlowDetailViewController; });
    factory.registerScreen(kReportFilterViewController, kReportFilterViewController,
                           [] { return new ReportFilterViewController; });
    factory.registerScreen(kReportCashFlowFilterViewController, kReportCashFlowFilterViewController,
                           [] { return new ReportCashFlowFilterViewController; });
    factory.registerScreen(kReportFilterSelectTagViewController, kReportFilterSelectTagViewController,
                           [] { return new ReportFilterSelectTagViewController; });
    // Like the others, this creator captures nothing: it stays valid after load returns, and each
    // run gives a new screen with its own state.
    factory.registerScreen(kSalesByCustomerViewController, kSalesByCustomerViewController,
                           [] { return new SalesByCustomerViewController; });
    factory.registerScreen(kSalesByCustomerDetailViewController, kSalesByCustomerDetailViewController,
                           [] { return new SalesByCustomerDetailViewController; });
    factory.registerScreen(kReportCustomerFilterViewController, kReportCustomerFilterViewController,
                           [] { return new ReportCustomerFilterViewController; });
}

}  // namespace ReportViewsStoryboard
