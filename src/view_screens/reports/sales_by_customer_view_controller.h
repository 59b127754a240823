#pragma once

#include "screens/reports/report_customer_filter_delegate.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/tour/tour_customer_report_delegates.h"

// The view-based sales-by-customer report, opened from the view-based report list: the list of
// the older screen, whose failures cover the list (no connection, or the error view while
// nothing is shown), whose answer without customers shows the empty state, with the inert
// download button in its bar, and the currency bar and the filter button from the first answer
// on. Its top bar is the top inset and 44 points on every device. It opens the view-based filter
// and customer detail, and as the older tour's second step lays TourCustomerReportStep2VC over
// itself.
class SalesByCustomerViewController : public SalesByCustomerController,
                                      public ReportCustomerFilterViewControllerDelegate,
                                      public TourCustomerReportVCDelegate {
    Q_OBJECT
    Q_INTERFACES(ReportCustomerFilterViewControllerDelegate TourCustomerReportVCDelegate)
public:
    explicit SalesByCustomerViewController(QWidget* parent = nullptr);

    BaseScreenView* mView() const { return mainView(); }

    // The bar's actions and a row's link, over the steps of the older screen.
    void backAction() { backButtonTouchUpInside(); }
    void filterAction() { filterButtonTouchUpInside(); }
    void downloadCustomerReportAction() { downloadCustomerButtonTouchUpInside(); }
    void linkDetailCustomer(const std::shared_ptr<ReportCustomerData>& customer)
    {
        SalesByCustomerController::customerTapped(customer);
    }

    // ReportCustomerFilterViewControllerDelegate: the filtered report is fetched again, as the
    // older filter's answer does.
    void filterCustomerReport(const std::shared_ptr<Report>& report) override { filterSaleByCustomerWithReport(report); }

    // TourCustomerReportVCDelegate: the overlay's Back and OK, once it has gone.
    void backStep() override { backStepTourCustomerReport2(); }
    void okAction() override { okActionTourCustomerReport2(); }

protected:
    void viewDidLoad() override;
    void barButtonTapped(BarButton button) override;
    void customerTapped(const std::shared_ptr<ReportCustomerData>& customer) override { linkDetailCustomer(customer); }
    platform::ui::ViewController* makeTourStep() override;
    platform::ui::ViewController* makeFilterScreen() override;
    platform::ui::ViewController* makeDetailScreen(const std::shared_ptr<ReportCustomerData>& customer) override;
    bool showsDownloadButton() const override { return true; }
    ErrorPresentation errorPresentation() const override;
    void customersDidLoad(qsizetype count) override;
    // The filter button, from the first answer on.
    void setupFilterBarButton();
    // The bar is the top inset and 44 points on a tablet too.
    int extraBarHeight() const override { return 0; }

private:
    bool hasLoaded_ = false;
    bool hasRows_ = false;
};
