#pragma once

#include "components/base_view_controller.h"
#include "components/error_presentation.h"
#include "components/tour_parts_source.h"
#include "platform/ui/table_view.h"
#include "screens/reports/report_customer_filter_delegate.h"
#include "screens/reports/sales_customer/customer_report_tour.h"
#include "screens/shell/csat_special_view_controller_delegate.h"

#include <memory>

class BaseScreenView;
class LKLabel;
class QPushButton;
class Report;
class ReportCustomerData;
class ReportViewModel;

namespace platform::ui {
class ActivityIndicator;
class ViewController;
}

// The sales-by-customer report: for the report's period and filter, every customer with the
// number of their transactions and their subtotal under a header with the grand total, and the
// report's currency above the list. It opens its filter (handed back by delegate, then loaded
// again) and, on a tap, a copy of the customer in the customer detail. It always opens on
// today's figures. Run as the customer-report tour's second step, it lays the tour's overlay
// over itself, feeds it the first customer of each answer and counts no survey use.
class SalesByCustomerController : public BaseViewController,
                                  public platform::ui::TableViewDataSource,
                                  public platform::ui::TableViewDelegate,
                                  public ReportCustomerFilterControllerDelegate,
                                  public TourCustomerReport2ControllerDelegate,
                                  public CSATSpecialViewControllerDelegate,
                                  public TourPartsSource {
    Q_OBJECT
    Q_INTERFACES(ReportCustomerFilterControllerDelegate TourCustomerReport2ControllerDelegate
                     CSATSpecialViewControllerDelegate TourPartsSource)
public:
    explicit SalesByCustomerController(QWidget* parent = nullptr);
    ~SalesByCustomerController() override;

    // A test hands in a fake before the screen loads.
    void setViewModel(std::unique_ptr<ReportViewModel> viewModel);

    // The report shown (shared with the menu, the filter and the detail); set before the view loads.
    std::shared_ptr<Report> report() const { return report_; }
    void setReport(const std::shared_ptr<Report>& report) { report_ = report; }
    bool isOpenTour() const { return isOpenTour_; }
    void setIsOpenTour(bool isOpenTour) { isOpenTour_ = isOpenTour; }

    platform::ui::TableView* tableView() const { return tableView_; }
    // The first customer's row, for the customer-report tour.
    QWidget* tourPart(TourPart part) const override;
    platform::ui::ActivityIndicator* loadingActivity() const { return loadingActivity_; }
    QWidget* currencyView() const { return currencyView_; }

    // Actions.
    void backButtonTouchUpInside();
    void filterButtonTouchUpInside();
    void downloadCustomerButtonTouchUpInside() {}

    // ReportCustomerFilterControllerDelegate
    void filterSaleByCustomerWithReport(const std::shared_ptr<Report>& report) override;
    // TourCustomerReport2ControllerDelegate
    void backStepTourCustomerReport2() override;
    void okActionTourCustomerReport2() override;
    // The satisfaction popup of a feature (CSATType) over the screen, which it tells when it
    // closes; false when none opens. The screen goes on as it is after the popup.
    bool openCSAT(qint64 type);
    // CSATSpecialViewControllerDelegate
    void closeCSATScreen(bool isSent) override { Q_UNUSED(isSent); }

    // TableViewDataSource / TableViewDelegate
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // What a sibling form of this screen changes: the tour step laid over it, the filter and
    // the detail it opens, whether the (inert) download button shows, where a failure is told
    // and what an answer without customers shows.
    virtual platform::ui::ViewController* makeTourStep();
    virtual platform::ui::ViewController* makeFilterScreen();
    virtual platform::ui::ViewController* makeDetailScreen(const std::shared_ptr<ReportCustomerData>& customer);
    // A tap on a bar button or a customer's row; the sibling answers with actions of its own over
    // the same steps. A row hands over a copy of its customer, whose detail opens over the screen.
    enum class BarButton { Back, Filter, Download };
    virtual void barButtonTapped(BarButton button);
    virtual void customerTapped(const std::shared_ptr<ReportCustomerData>& customer);
    virtual bool showsDownloadButton() const { return false; }
    virtual ErrorPresentation errorPresentation() const { return ErrorPresentation::toast(); }
    virtual void customersDidLoad(qsizetype count) { Q_UNUSED(count); }
    // Points the top bar adds to the top inset and 44 (6 on a tablet here).
    virtual int extraBarHeight() const;
    BaseScreenView* mainView() const { return vMain_; }
    QPushButton* filterButton() const { return filterButton_; }

    // The steps of the screen's loading, in their order: the titles and today's period, the
    // customers' table, the report's load; after an answer, the currency bar and the first
    // customer handed to the tour's overlay (when there is one).
    void initData();
    void initUI();
    void getSalesCustomer();
    void updateCurrencyView(const std::shared_ptr<Report>& report);
    void sendDataToStep2Tour(const std::shared_ptr<Report>& report);

private:
    void build();
    void openTourIfAsked();
    void loadReport(const std::shared_ptr<Report>& report);
    void reportDidLoad(const std::shared_ptr<Report>& report);
    qsizetype customerCount() const;

    std::unique_ptr<ReportViewModel> reportVM_;
    bool once_ = false;
    std::shared_ptr<Report> report_;
    bool isOpenTour_ = false;

    BaseScreenView* vMain_ = nullptr;
    QWidget* topBar_ = nullptr;  // headerHeightConstraint: the top inset + 44 (+ 6 on a tablet)
    QPushButton* backButton_ = nullptr;
    LKLabel* titleLabel_ = nullptr;
    QPushButton* filterButton_ = nullptr;
    QPushButton* downloadCustomerButton_ = nullptr;  // downloadCustomerReportButton
    QWidget* currencyView_ = nullptr;
    LKLabel* reportTitleLabel_ = nullptr;
    LKLabel* currencyLabel_ = nullptr;
    platform::ui::TableView* tableView_ = nullptr;
    platform::ui::ActivityIndicator* loadingActivity_ = nullptr;
};
