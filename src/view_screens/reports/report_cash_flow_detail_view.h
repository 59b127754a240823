#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

class QLabel;
class QVBoxLayout;

namespace platform::ui {
class ScrollView;
}

// What the cash-flow layout view asks its screen. An activity type is 0 operating, 1 investing,
// 2 financing; every amount is the service's text.
class ReportCashFlowDetailViewDataSource {
public:
    virtual ~ReportCashFlowDetailViewDataSource() = default;
    virtual QString balanceOfOperatingActivities() = 0;
    virtual QString balanceOfInvestingActivities() = 0;
    virtual QString balanceOfFinancingActivities() = 0;
    virtual QString balanceOfNetCashMovement() = 0;
    virtual QString balanceOfNetBankRevaluation() = 0;
    virtual QString balanceOfOpeningBalance() = 0;
    virtual QString balanceOfClosingBalance() = 0;
    virtual qint64 numberOfOperatingActivitiesData() = 0;
    virtual qint64 numberOfInvestingActivitiesData() = 0;
    virtual qint64 numberOfFinancingActivitiesData() = 0;
    virtual QString nameOfReportDataForType(qint64 type, qint64 row) = 0;
    virtual QString valueOfReportDataForType(qint64 type, qint64 row) = 0;
    virtual bool isClickableDataForType(qint64 type, qint64 row) = 0;
    virtual QString nameOfReport() = 0;
    virtual QString currencyIdentifierOfReport() = 0;
    virtual QString periodOfReport() = 0;
};

// What the cash-flow layout view tells its screen.
class ReportCashFlowDetailViewDelegate {
public:
    virtual ~ReportCashFlowDetailViewDelegate() = default;
    // A ReportExportType: 0 CSV, 1 spreadsheet, 2 PDF.
    virtual void reportShouldExportWithType(qint64 reportExportType) = 0;
    // Any row, clickable or not.
    virtual void didSelectAccountForActivityType(qint64 type, qint64 row) = 0;
    // The page was pulled down.
    virtual void scrollScreenShouldRefresh() = 0;
};

// The cash-flow report by layout on one scrolling page: the header (report name, currency,
// period), the column caption, the operating, investing and financing activities (each a table
// of 32-point rows exactly as tall as its rows, then its net cash), the net cash movement, the
// net bank revaluation, the opening and closing balances, and an end-of-page marker shown once
// the page is at least as tall as the view. The view keeps no report: it asks its data source
// for every text. A floating button offers the spreadsheet, CSV and PDF exports.
class ReportCashFlowDetailView : public BaseScreenView,
                                 public platform::ui::TableViewDataSource,
                                 public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 32;

    explicit ReportCashFlowDetailView(QWidget* parent = nullptr);

    ReportCashFlowDetailViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ReportCashFlowDetailViewDataSource* dataSource) { dataSource_ = dataSource; }
    ReportCashFlowDetailViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ReportCashFlowDetailViewDelegate* delegate) { delegate_ = delegate; }

    // Hides the activity indicator and ends a running pull to refresh.
    void endLoading();
    void reloadData();
    void reloadHeader();
    void reloadTotal();

    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    // The table of an activity type (0 to 2), or null.
    platform::ui::TableView* tableOfType(qint64 type) const;
    QWidget* containerEndOfPage() const { return containerEndOfPage_; }
    platform::ui::FloatingActionButton* btnDownload() const { return btnDownload_; }

    // TableViewDataSource
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    int heightForRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // TableViewDelegate
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Activity {
        platform::ui::TableView* table = nullptr;
        QLabel* balance = nullptr;
    };

    void addActivity(QWidget* content, QVBoxLayout* column, int type, const QString& name, const char* titleKey,
                     const char* balanceKey);
    QLabel* addSummaryRow(QWidget* content, QVBoxLayout* column, const QString& name, const char* titleKey);
    qint64 typeOf(const platform::ui::TableView* table) const;
    void updateEndOfPage();

    platform::ui::ScrollView* scrollView_ = nullptr;
    QLabel* lblReportName_ = nullptr;
    QLabel* lblCurrencyIdentifier_ = nullptr;
    QLabel* lblReportDate_ = nullptr;
    Activity activities_[3];
    QLabel* lblNetCashMovement_ = nullptr;
    QLabel* lblNetBankRevaluation_ = nullptr;
    QLabel* lblOpeningBalance_ = nullptr;
    QLabel* lblClosingBalance_ = nullptr;
    QWidget* containerEndOfPage_ = nullptr;
    platform::ui::FloatingActionButton* btnDownload_ = nullptr;
    platform::ui::WeakDelegate<ReportCashFlowDetailViewDataSource> dataSource_;
    platform::ui::WeakDelegate<ReportCashFlowDetailViewDelegate> delegate_;
};
