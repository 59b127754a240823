#pragma once

#include "components/base_scroll_screen_view.h"
#include "screens/reports/menu/report_view.h"
#include "screens/reports/sales_customer/customer_report_tour.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/tour/tour_customer_report_delegates.h"
#include "services/base_web_service.h"

#include <QList>

#include <functional>
#include <memory>

class Report;
class ReportGroup;

// The view-based report list: the same groups and reports as the report menu, asked of the older
// request layer, opening the view-based report screens, with the older customer-report tour. An
// empty menu shows a text at the bottom whose "User Privilege" part opens the help page on user
// privileges in the in-app browser. Without a connection the no-connection view offers another
// try; a time-out asks whether to try again; any other failure is a toast. The table keeps what
// it showed on a failure.
class ReportsViewController : public BaseCenterViewController,
                              public BaseScrollScreenViewDelegate,
                              public ReportViewDelegate,
                              public ReportViewDataSource,
                              public TourCustomerReportVCDelegate,
                              public CustomerReportTourStep1Return {
    Q_OBJECT
    Q_INTERFACES(TourCustomerReportVCDelegate)
public:
    using ReportGroups = QList<std::shared_ptr<ReportGroup>>;
    using GroupsBlock = std::function<void(const ReportGroups& groups)>;
    // Asks for the menu and answers exactly one of the blocks (the older layer's call shape).
    using MenuRequest = std::function<void(GroupsBlock onSuccess, BaseWebService::FailureBlock onFailure)>;

    explicit ReportsViewController(QWidget* parent = nullptr);
    ~ReportsViewController() override;

    // Where the menu comes from (a test's stand-in); the report web service by default.
    void setMenuRequest(MenuRequest request);
    ReportView* mView() const { return mView_; }
    bool isOpenTour() const { return isOpenTour_; }
    void setIsOpenTour(bool isOpenTour) override { isOpenTour_ = isOpenTour; }
    const ReportGroups& reportGroups() const { return reportGroups_; }
    int sectionIndex() const { return sectionIndex_; }
    int customerReportIndex() const { return customerReportIndex_; }
    // The located sales-by-customer row and its group's header, for the customer-report tour.
    QWidget* tourPart(TourPart part) const override;

    void getReportGroup();
    void openTourCustomerReport();

    // TourCustomerReportVCDelegate.
    void nextStep() override;
    // BaseScrollScreenViewDelegate.
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;
    // ReportViewDelegate.
    void reportDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    void reportShouldOpenURL(const QUrl& url) override;
    // ReportViewDataSource.
    int numberOfReportGroups() override;
    int numberOfReportAtGroupIndex(int groupIndex) override;
    QString titleOfHeaderReportAtGroupIndex(int groupIndex) override;
    QString titleOfFooterReportAtGroupIndex(int groupIndex) override;
    QString titleOfReportAtIndexPath(const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<Report> reportAt(int section, int row) const;
    void getSalesCustomerSection();

    MenuRequest menuRequest_;
    ReportView* mView_ = nullptr;
    ReportGroups reportGroups_;
    int sectionIndex_ = 0;
    int customerReportIndex_ = 0;
    bool isOpenTour_ = false;
    bool isHasCustomerReport_ = false;
};
