#pragma once

#include "platform/ui/table_view.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/reports/sales_customer/customer_report_tour.h"
#include "screens/tour/tour_customer_report_delegates.h"

#include <QList>

#include <memory>

class BaseScreenView;
class Report;
class ReportGroup;
class ReportViewModel;

// The root screen of the reports section: the groups of the service's report menu, each a
// section of the reports the app shows, with a note under the last one that the other reports
// are on the web. One menu request at a time: a pull or a retry while one runs asks for nothing.
// A tap resets the report's filter, logs its event and opens its screen: the balance-sheet and
// profit-and-loss screen, the cash-flow screen or the sales-by-customer screen.
//
// The customer-report tour: on the first visit (until its first step has been shown once), or
// when the opener asks for it (`isOpenTour`), and never for test accounts, each load looks for
// the sales-by-customer row and shows the tour's first step over the menu; its next button opens
// the sales-by-customer screen with the second step, without resetting the filter. Back from the
// second step (which sets `isOpenTour` again), the next appearance shows the first step again.
class ReportsController : public BaseCenterViewController,
                          public platform::ui::TableViewDataSource,
                          public platform::ui::TableViewDelegate,
                          public TourCustomerReport1ControllerDelegate,
                          public CustomerReportTourStep1Return {
    Q_OBJECT
    Q_INTERFACES(TourCustomerReport1ControllerDelegate)
public:
    using ReportGroups = QList<std::shared_ptr<ReportGroup>>;

    explicit ReportsController(QWidget* parent = nullptr);
    ~ReportsController() override;

    void setViewModel(std::unique_ptr<ReportViewModel> viewModel);
    bool isOpenTour() const { return isOpenTour_; }
    // Also set by the tour's second step when the user goes back to the first.
    void setIsOpenTour(bool isOpenTour) override { isOpenTour_ = isOpenTour; }
    bool isHasCustomerReport() const { return isHasCustomerReport_; }
    bool isCallingApi() const { return isCallingApi_; }
    const ReportGroups& reportGroups() const { return reportGroups_; }
    int sectionIndex() const { return sectionIndex_; }
    int customerReportIndex() const { return customerReportIndex_; }

    BaseScreenView* vMain() const { return vMain_; }
    platform::ui::TableView* tableView() const { return tableView_; }
    // The located sales-by-customer row and its group's header, for the customer-report tour.
    QWidget* tourPart(TourPart part) const override;

    // Asks for the menu unless a request runs.
    void getReportGroup();
    // Shows the tour's first step over the menu (not for test accounts).
    void openTourCustomerReport();

    // TourCustomerReport1ControllerDelegate: the located sales-by-customer report with the
    // tour's second step.
    void nextStepTourCustomerReport1() override;

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupUI();
    void setupTableView();
    void setupObserver();
    void getSalesCustomerSection();
    std::shared_ptr<Report> reportAt(int section, int row) const;

    std::unique_ptr<ReportViewModel> reportVM_;
    ReportGroups reportGroups_;
    int sectionIndex_ = 0;
    int customerReportIndex_ = 0;
    bool isCallingApi_ = false;
    bool isOpenTour_ = false;
    bool isHasCustomerReport_ = false;

    BaseScreenView* vMain_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
};
