/*
 * Fits the shared sales-by-customer list to the view-based screens: it supplies the view model,
 * the screens the list opens and the look of empty and failed answers. The base class runs the
 * flow and calls the overrides here. hasLoaded_ keeps the currency bar and the filter button
 * hidden until customersDidLoad has run once, and hasRows_ tells errorPresentation whether
 * customers are on show.
 */
#include "view_screens/reports/sales_by_customer_view_controller.h"

#include "components/base_screen_view.h"
#include "platform/ui/placement.h"
#include "platform/ui/table_view.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_web_view_model.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_routes.h"
#include "view_screens/reports/cells/approval_transaction_cell.h"

#include <QPushButton>

SalesByCustomerViewController::SalesByCustomerViewController(QWidget* parent) : SalesByCustomerController(parent)
{
    setObjectName(QStringLiteral("SalesByCustomerViewController"));
    setViewModel(std::make_unique<ReportWebViewModel>());
}

void SalesByCustomerViewController::barButtonTapped(BarButton button)
{
    switch (button) {
    case BarButton::Back:
        backAction();
        break;
    case BarButton::Filter:
        filterAction();
        break;
    case BarButton::Download:
        downloadCustomerReportAction();
        break;
    }
}

void SalesByCustomerViewController::viewDidLoad()
{
    SalesByCustomerController::viewDidLoad();
    tableView()->registerCell<ApprovalTransactionCell>(QStringLiteral("ApprovalTransactionCell"));
    // There is no currency to show and nothing to filter before the report has answered once.
    currencyView()->setVisible(hasLoaded_);
    // Follows the flag instead of always hiding, so an answer that arrived before this point keeps
    // the button on show.
    filterButton()->setVisible(hasLoaded_);
}

void SalesByCustomerViewController::setupFilterBarButton()
{
    filterButton()->show();
}

platform::ui::ViewController* SalesByCustomerViewController::makeTourStep()
{
    // This screen goes along as the overlay's delegate, so the overlay answers through backStep
    // and okAction.
    return TourRoutes::makeCustomerReportStep2View(Router::adoptingDelegate<TourCustomerReportVCDelegate>(this));
}

platform::ui::ViewController* SalesByCustomerViewController::makeFilterScreen()
{
    // The filter answers through filterCustomerReport, which fetches the report again.
    return ReportRoutes::makeCustomerFilterView(report(), this);
}

platform::ui::ViewController* SalesByCustomerViewController::makeDetailScreen(
    const std::shared_ptr<ReportCustomerData>& customer)
{
    return ReportRoutes::makeSalesByCustomerDetailView(report(), customer);
}

ErrorPresentation SalesByCustomerViewController::errorPresentation() const
{
    // Rows of an earlier answer stay: the failure is then told without covering them.
    // Over the list only: the bar with its back button stays within reach.
    return ErrorPresentation::inView(mainView(), !hasRows_, platform::ui::fillWidget(tableView()));
}

void SalesByCustomerViewController::customersDidLoad(qsizetype count)
{
    hasLoaded_ = true;
    currencyView()->show();
    setupFilterBarButton();
    // Set anew on each answer: 5 customers followed by a filtered answer of 0 swaps the rows for
    // the empty state, and a failure after that may cover the list.
    hasRows_ = count > 0;
    if (hasRows_)
        mainView()->hideEmptyView();
    else
        mainView()->showEmptyDataInView(tableView());
}
