/*
 * Makes the report screens and hands them back ready to show, so that callers need neither the
 * concrete classes nor the storyboard names. Nearly all functions follow one path: ask the shared
 * factory for a screen by storyboard and identifier, give it its inputs if one came back, and
 * return it as a plain view controller. A null from the factory is passed on, so callers check
 * before they push or present. Reports and filters go in by shared pointer, so a screen works on
 * the caller's own object. The templates serve screens that exist in two forms with the same
 * inputs.
 */
#include "screens/reports/report_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/reports/sales_customer/sales_by_customer_detail_controller.h"
#include "screens/reports/sales_customer/sales_customer_storyboard.h"
#include "screens/reports/cash_flow/cash_flow_storyboard.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_controller.h"
#include "screens/reports/cash_flow_filter/report_cash_flow_filter_controller.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/detail/report_detail_storyboard.h"
#include "screens/reports/drill_down/report_account_detail_view_controller.h"
#include "screens/reports/drill_down/report_data_detail_view_controller.h"
#include "screens/reports/filter/report_filter_controller.h"
#include "screens/reports/filter/report_filter_storyboard.h"
#include "screens/reports/filter/report_filter_tag_view_controller.h"
#include "view_screens/reports/report_cash_flow_detail_view_controller.h"
#include "view_screens/reports/report_cash_flow_filter_view_controller.h"
#include "view_screens/reports/report_detail_view_controller.h"
#include "view_screens/reports/report_filter_view_controller.h"
#include "view_screens/reports/report_customer_filter_view_controller.h"
#include "view_screens/reports/sales_by_customer_detail_view_controller.h"
#include "view_screens/reports/sales_by_customer_view_controller.h"
#include "view_screens/reports/report_views_storyboard.h"

namespace {

// The sales-by-customer screens come in two forms (older and view-based) that take the same inputs.
template <class Screen>
Screen* makeSalesByCustomerList(const QString& storyboard, const QString& identifier,
                                const std::shared_ptr<Report>& report, bool isOpenTour)
{
    // Screen is the concrete class, which lets the setters below be called without a cast; each
    // form must offer both of them under these names.
    auto* screen = platform::ui::ScreenFactory::shared().make<Screen>(storyboard, identifier);
    if (screen) {
        screen->setReport(report);
        screen->setIsOpenTour(isOpenTour);
    }
    return screen;
}

// Report and customer go in through one call, so the screen never has one without the other
// between two setters. Each form's updateData must take them in this order.
template <class Screen>
Screen* makeCustomerDetail(const QString& storyboard, const QString& identifier, const std::shared_ptr<Report>& report,
                           const std::shared_ptr<ReportCustomerData>& customer)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<Screen>(storyboard, identifier);
    if (screen)
        screen->updateData(report, customer);
    return screen;
}

// Delegate is a parameter of its own because the two forms answer through unrelated interfaces.
// The pointer is handed on as it is, and this function takes no ownership of it.
template <class Screen, class Delegate>
Screen* makeCustomerFilterOf(const QString& storyboard, const QString& identifier,
                             const std::shared_ptr<Report>& report, Delegate* delegate)
{
    auto* filter = platform::ui::ScreenFactory::shared().make<Screen>(storyboard, identifier);
    if (filter) {
        // Both inputs are in place before the filter is returned, so it cannot be shown without
        // its report or without someone to answer.
        filter->setReport(report);
        filter->setDelegate(delegate);
    }
    return filter;
}

}  // namespace

namespace ReportRoutes {

// Because setting the report already starts work, call this when the screen is about to be shown,
// not to keep one in reserve.
platform::ui::ViewController* makeReportDetail(const std::shared_ptr<Report>& report)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<ReportDetailViewController>(
        ReportViewsStoryboard::kReportDetailViewController, ReportViewsStoryboard::kReportDetailViewController);
    // Setting the report makes the view of its type and sends the first fetch.
    if (screen)
        screen->setReport(report);
    return screen;
}

// Takes no report and sets nothing on the screen, unlike the makers around it. The same constant
// serves as storyboard and as identifier, since this storyboard is named after its one screen.
platform::ui::ViewController* makeCashFlowDetailView()
{
    return platform::ui::ScreenFactory::shared().make<ReportCashFlowDetailViewController>(
        ReportViewsStoryboard::kReportCashFlowDetailViewController,
        ReportViewsStoryboard::kReportCashFlowDetailViewController);
}

// The view-based form; makeSalesByCustomer gives the older one from the same inputs, so a change
// to the shared inputs belongs in the template and reaches both.
platform::ui::ViewController* makeSalesByCustomerView(const std::shared_ptr<Report>& report, bool isOpenTour)
{
    return makeSalesByCustomerList<SalesByCustomerViewController>(
        ReportViewsStoryboard::kSalesByCustomerViewController, ReportViewsStoryboard::kSalesByCustomerViewController,
        report, isOpenTour);
}

// The customer is one line of the report's data, passed beside the report because the detail needs
// both.
platform::ui::ViewController* makeSalesByCustomerDetailView(const std::shared_ptr<Report>& report,
                                                            const std::shared_ptr<ReportCustomerData>& customer)
{
    return makeCustomerDetail<SalesByCustomerDetailViewController>(
        ReportViewsStoryboard::kSalesByCustomerDetailViewController,
        ReportViewsStoryboard::kSalesByCustomerDetailViewController, report, customer);
}

// The delegate type ties this filter to the view-based list; the older list implements the other
// interface and goes through makeCustomerFilter.
platform::ui::ViewController* makeCustomerFilterView(const std::shared_ptr<Report>& report,
                                                     ReportCustomerFilterViewControllerDelegate* delegate)
{
    return makeCustomerFilterOf<ReportCustomerFilterViewController>(
        ReportViewsStoryboard::kReportCustomerFilterViewController,
        ReportViewsStoryboard::kReportCustomerFilterViewController, report, delegate);
}

// The older form's counterpart of makeReportDetail: same input, but another class and another
// storyboard.
platform::ui::ViewController* makeReportDetailController(const std::shared_ptr<Report>& report)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<ReportDetailController>(
        ReportDetailStoryboard::kName, ReportDetailStoryboard::kReportDetailController);
    // The report is set as the screen is made: its first load goes out at once.
    if (screen)
        screen->setReport(report);
    return screen;
}

// Built directly and not through the factory, so no registration is needed and the result is not
// null. It starts with its constructor's defaults, since nothing is set on it here.
platform::ui::ViewController* makeCashFlowDetail()
{
    return new ReportCashFlowDetailController;
}

// Here storyboard and identifier differ: the list is one entry in a storyboard, so swapping the
// two arguments would compile, both being strings, yet look up the wrong screen.
platform::ui::ViewController* makeSalesByCustomer(const std::shared_ptr<Report>& report, bool isOpenTour)
{
    return makeSalesByCustomerList<SalesByCustomerController>(
        SalesCustomerStoryboard::kReports, SalesCustomerStoryboard::kSalesByCustomerController, report, isOpenTour);
}

platform::ui::ViewController* makeSalesByCustomerDetail(const std::shared_ptr<Report>& report,
                                                        const std::shared_ptr<ReportCustomerData>& customer)
{
    return makeCustomerDetail<SalesByCustomerDetailController>(
        SalesCustomerStoryboard::kSalesByCustomerDetail, SalesCustomerStoryboard::kSalesByCustomerDetailController,
        report, customer);
}

// The filter screen gets the caller's report itself, not a copy, so what it writes into the report
// is seen by the screen that opened it.
platform::ui::ViewController* makeReportFilterView(const std::shared_ptr<Report>& report)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<ReportFilterViewController>(
        ReportViewsStoryboard::kReportFilterViewController, ReportViewsStoryboard::kReportFilterViewController);
    if (screen)
        screen->setReport(report);
    return screen;
}

// The layouts travel with the report because the filter gets its choices from the caller; the list
// is passed by const reference, and its entries are shared objects.
platform::ui::ViewController* makeCashFlowFilterView(const std::shared_ptr<ReportCashFlow>& report,
                                                     const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<ReportCashFlowFilterViewController>(
        ReportViewsStoryboard::kReportCashFlowFilterViewController,
        ReportViewsStoryboard::kReportCashFlowFilterViewController);
    if (screen)
        screen->updateData(report, layouts);
    return screen;
}

platform::ui::ViewController* makeReportFilter(const std::shared_ptr<Report>& report)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<ReportFilterController>(
        ReportFilterStoryboard::kReports, ReportFilterStoryboard::kReportFilterController);
    if (screen)
        screen->setReport(report);
    return screen;
}

// Takes the same two inputs as makeCashFlowFilterView, so a caller can change from one form to the
// other without preparing anything else.
platform::ui::ViewController* makeCashFlowFilter(const std::shared_ptr<ReportCashFlow>& report,
                                                 const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts)
{
    auto* filter = platform::ui::ScreenFactory::shared().make<ReportCashFlowFilterController>(
        ReportFilterStoryboard::kReportCashFlowFilter, ReportFilterStoryboard::kReportCashFlowFilterController);
    if (filter)
        filter->updateData(report, layouts);
    return filter;
}

// Only the screen class, the names and the delegate interface differ from makeCustomerFilterView;
// the wiring is the template's.
platform::ui::ViewController* makeCustomerFilter(const std::shared_ptr<Report>& report,
                                                 ReportCustomerFilterControllerDelegate* delegate)
{
    return makeCustomerFilterOf<ReportCustomerFilterController>(
        ReportFilterStoryboard::kReports, ReportFilterStoryboard::kReportCustomerFilterController, report, delegate);
}

// Takes the filter alone, without its report. ReportFilterGround::openTagFilter calls this and
// skips the push when the answer is null.
platform::ui::ViewController* makeReportTagFilter(const std::shared_ptr<ReportFilter>& filter)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<ReportFilterTagViewController>(
        ReportFilterStoryboard::kReportFilterTagViewController, ReportFilterStoryboard::kReportFilterTagViewController);
    if (screen)
        screen->updateData(filter);
    return screen;
}

// The drill-downs.

platform::ui::ViewController* makeReportDataDetail(const QString& title, const std::shared_ptr<ReportData>& line,
                                                   const QString& currency, const QString& period)
{
    // Title, currency and period are passed as ready strings, so the detail need not have the
    // report they came from.
    auto* detail = platform::ui::ScreenFactory::shared().make<ReportDataDetailViewController>(
        CashFlowStoryboard::kReportDataDetailViewController, CashFlowStoryboard::kReportDataDetailViewController);
    if (detail)
        detail->updateData(title, line, currency, period);
    return detail;
}

// Gives the popup its account before it is returned; presenting it is left to the caller, as with
// the other screens made here.
platform::ui::ViewController* makeAccountDetail(const std::shared_ptr<Account>& account)
{
    auto* popup = platform::ui::ScreenFactory::shared().make<ReportAccountDetailViewController>(
        CashFlowStoryboard::kReportAccountDetailViewController, CashFlowStoryboard::kReportAccountDetailViewController);
    if (popup)
        popup->setAccount(account);
    return popup;
}

}  // namespace ReportRoutes
