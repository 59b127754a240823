#pragma once

#include "components/base_scroll_screen_view.h"
#include "components/base_view_controller.h"
#include "view_screens/reports/report_detail_protocols.h"

#include <QString>

#include <memory>
#include <optional>

class QToolButton;
class Report;
class ReportAccountGroupsView;
class ReportViewModel;

namespace platform {
struct Notification;
}

// One balance sheet, profit and loss or cash flow of the selected company, shown in the report
// view of its type (ReportDetailBalanceSheetView, ReportDetailProfitLossView,
// ReportDetailCashFlowView). Setting the report makes the view and sends the first fetch. The
// view asks the screen for account rows; the screen fills the view's totals after each fetch,
// answers taps on accounts with the account's popup, and exports the report (the export
// address, then the file through the request layer, then the document viewer). A pull or a
// submitted filter fetches again; only the answer of the latest fetch fills the screen.
class ReportDetailViewController : public BaseViewController,
                                   public BaseScrollScreenViewDelegate,
                                   public ReportDetailDataSource,
                                   public ReportDetailDelegate {
    Q_OBJECT
public:
    explicit ReportDetailViewController(QWidget* parent = nullptr);
    ~ReportDetailViewController() override;

    // A test hands in its own before the report is set.
    void setViewModel(std::unique_ptr<ReportViewModel> viewModel);

    // The report shown: the one set, then the record of the latest answer (with the filter the
    // screen holds).
    std::shared_ptr<Report> report() const { return report_; }
    // Makes the view of the report's type (none for another type), logs the screen and fetches.
    void setReport(const std::shared_ptr<Report>& report);

    // The installed view, or null before a report (or for a type without one).
    ReportAccountGroupsView* mView() const { return mView_; }
    QToolButton* filterButton() const { return filterButton_; }
    // "Filter-Off" while the report's filter is the default one, "Filter-On" otherwise.
    QString filterImageName() const { return filterImageName_; }

    void getReportDetail();
    void setupFilterBarButton();
    void showReportFilter();

    // ReportDetailDataSource
    qint64 numberOfAccountsAtCOA(qint64 coa) override;
    QString titleOfAccountsAtCOA(qint64 coa, qint64 index) override;
    QString valueOfAccountsAtCOA(qint64 coa, qint64 index) override;
    qint64 indentOfAccountsAtCOA(qint64 coa, qint64 index) override;
    // ReportDetailDelegate
    void reportShouldExportWithType(qint64 reportExportType) override;
    void reportDidClickAccountAtCOA(qint64 coa, qint64 index) override;
    // BaseScrollScreenViewDelegate
    void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) override;

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void performAdditionalSetup();
    void reportFilterDidSubmit(const platform::Notification& notification);
    void reportDidLoad(const std::shared_ptr<Report>& loaded, const std::optional<platform::Error>& error);
    void setupNavigationTitle();
    void setupReportDetail();
    void getExportURLForReportWithType(qint64 reportExportType);
    void exportReportWithURL(const QString& url, qint64 reportExportType);
    void showFailure(const platform::Error& error, std::function<void()> retry);

    std::shared_ptr<Report> report_;
    std::unique_ptr<ReportViewModel> reportVM_;
    ReportAccountGroupsView* mView_ = nullptr;
    QToolButton* filterButton_ = nullptr;
    QString filterImageName_ = QStringLiteral("Filter-Off");
    // The number of the latest fetch: an answer to an earlier one is dropped.
    quint64 fetchNumber_ = 0;
    bool hasContent_ = false;

};
