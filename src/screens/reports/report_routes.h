#pragma once

#include <QList>
#include <QString>

#include <memory>

class Account;
class Report;
class ReportCashFlow;
class ReportCashFlowLayout;
class ReportCustomerFilterControllerDelegate;
class ReportCustomerFilterViewControllerDelegate;
class ReportCustomerData;
class ReportData;
class ReportFilter;

namespace platform::ui {
class ViewController;
}

// The reports area's screens as other screens open them. A maker whose screen is not built yet
// takes the screen's inputs and, until the screen is built, makes it through
// RouteTargets::makeNotBuilt without them (in the app: nothing); the area that builds one gives
// its maker the body that sets the inputs.
namespace ReportRoutes {

// The view-based detail of `report` ("ReportDetailViewController", its own interface file).
platform::ui::ViewController* makeReportDetail(const std::shared_ptr<Report>& report);

// The view-based cash-flow screen ("ReportCashFlowDetailViewController", its own interface file);
// it builds its own report.
platform::ui::ViewController* makeCashFlowDetailView();

// The view-based sales-by-customer screen ("SalesByCustomerViewController", its own interface
// file) of the type-3 `report`; `isOpenTour` runs the older customer-report tour's second step.
platform::ui::ViewController* makeSalesByCustomerView(const std::shared_ptr<Report>& report, bool isOpenTour);

// One customer of the view-based sales-by-customer `report` ("SalesByCustomerDetailViewController",
// its own interface file): `customer` is the opener's copy; the report is shared.
platform::ui::ViewController* makeSalesByCustomerDetailView(const std::shared_ptr<Report>& report,
                                                            const std::shared_ptr<ReportCustomerData>& customer);

// The view-based sales-by-customer filter ("ReportCustomerFilterViewController", its own interface
// file) on `report`; `delegate` (held weakly) is handed the report after a submit.
platform::ui::ViewController* makeCustomerFilterView(const std::shared_ptr<Report>& report,
                                                     ReportCustomerFilterViewControllerDelegate* delegate);

// The balance-sheet or profit-and-loss screen of `report` ("Reports", "ReportDetailController"),
// which shares the record (and its filter) with the opener.
platform::ui::ViewController* makeReportDetailController(const std::shared_ptr<Report>& report);

// The cash-flow screen ("ReportCashFlowDetailController"); it builds its own report and filter.
platform::ui::ViewController* makeCashFlowDetail();

// The sales-by-customer screen ("Reports", "SalesByCustomerController") of the type-3 `report`;
// `isOpenTour` runs the customer-report tour's second step.
platform::ui::ViewController* makeSalesByCustomer(const std::shared_ptr<Report>& report, bool isOpenTour);

// One customer of the sales-by-customer `report` ("SalesByCustomerDetail",
// "SalesByCustomerDetailController"): `customer` is the opener's copy; the report is shared.
platform::ui::ViewController* makeSalesByCustomerDetail(const std::shared_ptr<Report>& report,
                                                        const std::shared_ptr<ReportCustomerData>& customer);

// The view-based filter of a balance sheet, profit and loss or cash flow
// ("ReportFilterViewController", its own interface file): it edits a copy of `report`'s filter
// and posts the copy on submit.
platform::ui::ViewController* makeReportFilterView(const std::shared_ptr<Report>& report);

// The view-based cash-flow filter ("ReportCashFlowFilterViewController", its own interface file)
// on `report` (the opener's copy) and its list of `layouts`.
platform::ui::ViewController* makeCashFlowFilterView(const std::shared_ptr<ReportCashFlow>& report,
                                                     const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts);

// The balance-sheet and profit-and-loss filter ("Reports", "ReportFilterController"), editing
// `report`'s filter in place.
platform::ui::ViewController* makeReportFilter(const std::shared_ptr<Report>& report);

// The cash-flow filter ("ReportCashFlowFilter", "ReportCashFlowFilterController") on the report
// screen's own `report` (the same object) and its list of `layouts`.
platform::ui::ViewController* makeCashFlowFilter(const std::shared_ptr<ReportCashFlow>& report,
                                                 const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts);

// The sales-by-customer filter ("Reports", "ReportCustomerFilterController") on `report`;
// `delegate` (held weakly) is handed the report after a submit.
platform::ui::ViewController* makeCustomerFilter(const std::shared_ptr<Report>& report,
                                                 ReportCustomerFilterControllerDelegate* delegate);

// The tag part of `filter` ("ReportFilterTagViewController", its own interface file), edited in
// place and pushed by the report and cash-flow filter screens.
platform::ui::ViewController* makeReportTagFilter(const std::shared_ptr<ReportFilter>& filter);

// The accounts of one cash-flow `line` ("ReportDataDetailViewController"), titled `title`, with
// the report's `currency` and `period` texts.
platform::ui::ViewController* makeReportDataDetail(const QString& title, const std::shared_ptr<ReportData>& line,
                                                   const QString& currency, const QString& period);

// The card with the code and name of `account` ("ReportAccountDetailViewController"), presented
// over the opener.
platform::ui::ViewController* makeAccountDetail(const std::shared_ptr<Account>& account);

}  // namespace ReportRoutes
