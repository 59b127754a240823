#pragma once

#include "components/base_view.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

#include <memory>
#include <optional>

class BaseScreenView;
class QLabel;
class ReportCashFlow;
class ReportData;

namespace platform::ui {
class ScrollView;
}

// The three activities of a cash-flow report; the value is the activity's place in the report's
// data list and the tag of its table.
enum class ReportCashFlowActivityType : int {
    ReportCashFlowTypeOperating = 0,
    ReportCashFlowTypeInvesting = 1,
    ReportCashFlowTypeFinancing = 2,
};
// The activity of a raw value; none outside 0 to 2.
std::optional<ReportCashFlowActivityType> reportCashFlowActivityType(int rawValue);

// Told what the user does on the cash-flow view.
class ReportCashFlowDetailViewNewDelgate {
public:
    virtual ~ReportCashFlowDetailViewNewDelgate() = default;
    // The report was pulled down; the answer ends with reloadData or hideLoading.
    virtual void pullToRefresh() = 0;
    // A line was tapped: the title of its screen, the line, the report's currency and period.
    virtual void showDetailScreen(const QString& title, const std::shared_ptr<ReportData>& data,
                                  const QString& currency, const QString& period) = 0;
    // An item of the download menu was picked (a ReportExportType: 1 spreadsheet, 0 CSV, 2 PDF).
    virtual void exportFile(qint64 reportExportType) = 0;
};

// One cash-flow report on one scrolling page: the header (report name, currency, period), the
// column heading, the three activities (operating, investing, financing), each a table of
// 32-point lines that is exactly as tall as its lines and its net cash, the four summary
// balances and the end-of-page marker. Every text is the record's own, unformatted; an activity
// the report lacks has no lines and an empty net cash. The floating download button over the
// page offers the spreadsheet, CSV and PDF exports; pull-to-refresh and a loading view complete
// it. The view sends no request: it tells its delegate.
class ReportCashFlowDetailViewNew : public BaseView,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate,
                                    public platform::ui::FloatingActionButtonDelegate {
    Q_OBJECT
public:
    static constexpr int kCommonCellHeight = 32;

    explicit ReportCashFlowDetailViewNew(QWidget* parent = nullptr);

    ReportCashFlowDetailViewNewDelgate* delegate() const { return delegate_.get(); }
    void setDelegate(ReportCashFlowDetailViewNewDelgate* delegate) { delegate_ = delegate; }
    std::shared_ptr<ReportCashFlow> report() const { return report_; }

    // Draws `report` (kept until the next call) and hides the loading view.
    void reloadData(const std::shared_ptr<ReportCashFlow>& report);
    // The loading view over the page, the download button away. Hiding brings the button back;
    // hideLoading also ends a running pull-to-refresh, hideLoadingFile leaves it alone.
    void showLoading();
    void hideLoading();
    void showLoadingFile();
    void hideLoadingFile();

    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    QLabel* lblCurrencyIdentifier() const { return lblCurrencyIdentifier_; }
    QLabel* lblReportName() const { return lblReportName_; }
    QLabel* lblReportDate() const { return lblReportDate_; }
    QLabel* lblAccountAndCategories() const { return lblAccountAndCategories_; }
    QLabel* activityTitle(ReportCashFlowActivityType type) const;
    QLabel* balanceTitle(ReportCashFlowActivityType type) const;
    QLabel* balance(ReportCashFlowActivityType type) const;
    platform::ui::TableView* table(ReportCashFlowActivityType type) const;
    QLabel* lblNetCashMovement() const { return lblNetCashMovement_; }
    QLabel* lblNetBankRevaluation() const { return lblNetBankRevaluation_; }
    QLabel* lblOpeningBalance() const { return lblOpeningBalance_; }
    QLabel* lblClosingBalance() const { return lblClosingBalance_; }
    QLabel* lblEndOfPage() const { return lblEndOfPage_; }
    QWidget* endOfPageView() const { return endOfPageView_; }
    BaseScreenView* loadingView() const { return loadingView_; }
    platform::ui::FloatingActionButton* btnDownload() const { return btnDownload_; }
    platform::ui::FloatingActionButtonItem* itemExcel() const { return itemExcel_; }
    platform::ui::FloatingActionButtonItem* itemCSV() const { return itemCSV_; }
    platform::ui::FloatingActionButtonItem* itemPDF() const { return itemPDF_; }

    // TableViewDataSource
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // TableViewDelegate
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // FloatingActionButtonDelegate
    void floatingButtonOpened(platform::ui::FloatingActionButton* button) override;
    void floatingButtonClosed(platform::ui::FloatingActionButton* button) override;

protected:
    void initialization() override;

private:
    struct Activity {
        QLabel* title = nullptr;
        platform::ui::TableView* table = nullptr;
        QLabel* balanceTitle = nullptr;
        QLabel* balance = nullptr;
    };

    void build();
    void addActivity(QWidget* content, class QVBoxLayout* column, ReportCashFlowActivityType type, const char* name);
    QLabel* addSummaryRow(QWidget* content, class QVBoxLayout* column, const char* name, QLabel*& title);
    void setupActionButton();
    platform::ui::FloatingActionButtonItem* setupFloatingItem(const char* name, const QString& title,
                                                              const QString& icon, qint64 reportExportType);
    void setupLocalization();
    void reloadHeader(const ReportCashFlow& report);
    void reloadTotal(const ReportCashFlow& report);
    void setLoadingVisible(bool visible);
    // The activity at `type`'s place in the report; none when the report holds fewer.
    std::shared_ptr<ReportData> activity(int tag) const;
    int tagOf(const platform::ui::TableView* tableView) const;

    platform::ui::ScrollView* scrollView_ = nullptr;
    QLabel* lblCurrencyIdentifier_ = nullptr;
    QLabel* lblReportName_ = nullptr;
    QLabel* lblReportDate_ = nullptr;
    QLabel* lblAccountAndCategories_ = nullptr;
    Activity activities_[3];
    QLabel* lblNetCashMovement_ = nullptr;
    QLabel* lblNetBankRevaluation_ = nullptr;
    QLabel* lblOpeningBalance_ = nullptr;
    QLabel* lblClosingBalance_ = nullptr;
    QLabel* lblNetCashMovementTitle_ = nullptr;
    QLabel* lblNetBankRevaluationTitle_ = nullptr;
    QLabel* lblOpeningBalanceTitle_ = nullptr;
    QLabel* lblClosingBalanceTitle_ = nullptr;
    QLabel* lblEndOfPage_ = nullptr;
    QWidget* endOfPageView_ = nullptr;
    BaseScreenView* loadingView_ = nullptr;
    platform::ui::FloatingActionButton* btnDownload_ = nullptr;
    platform::ui::FloatingActionButtonItem* itemPDF_ = nullptr;
    platform::ui::FloatingActionButtonItem* itemCSV_ = nullptr;
    platform::ui::FloatingActionButtonItem* itemExcel_ = nullptr;
    platform::ui::WeakDelegate<ReportCashFlowDetailViewNewDelgate> delegate_;
    std::shared_ptr<ReportCashFlow> report_;
};
