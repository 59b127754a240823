#pragma once

#include "components/base_view_controller.h"
#include "view_screens/reports/report_cash_flow_detail_view.h"

#include <QList>
#include <QString>

#include <memory>

class QToolButton;
class ReportCashFlow;
class ReportCashFlowLayout;
class ReportData;
class ReportViewModel;

namespace platform {
struct Notification;
}

// The cash-flow report by the company's layout, opened from the report menu with nothing handed
// in. It starts with a custom filter of today and a blank selected layout, fetches the layouts,
// takes the active one (the first marked selected, else the first, else a blank one) and fetches
// the report for it. The view asks it for every text; an activity the answer lacks shows no
// rows and an empty net cash. A row with accounts opens their list; the download menu exports
// the report (the answer's path downloaded through the request layer) into the document
// viewer; a pull or a submitted cash-flow filter fetches the report again.
class ReportCashFlowDetailViewController : public BaseViewController,
                                           public ReportCashFlowDetailViewDataSource,
                                           public ReportCashFlowDetailViewDelegate {
    Q_OBJECT
public:
    explicit ReportCashFlowDetailViewController(QWidget* parent = nullptr);
    ~ReportCashFlowDetailViewController() override;

    // A test hands in its own before the screen loads.
    void setViewModel(std::unique_ptr<ReportViewModel> viewModel);

    ReportCashFlowDetailView* mView() const { return mView_; }
    std::shared_ptr<ReportCashFlow> report() const { return report_; }
    const QList<std::shared_ptr<ReportCashFlowLayout>>& layoutList() const { return layoutList_; }
    bool isLoading() const { return isLoading_; }
    QToolButton* filterButton() const { return filterButton_; }
    // "Filter-Off" while the filter is the default one, "Filter-On" otherwise.
    QString filterImageName() const { return filterImageName_; }

    void setupFilterBarButton();
    void showReportFilter();
    void getCashFlowLayoutList();
    void getCashFlowReportData();
    std::shared_ptr<ReportCashFlowLayout> getActiveLayout() const;
    void exportReportWithType(qint64 reportExportType);

    // ReportCashFlowDetailViewDataSource
    QString balanceOfOperatingActivities() override;
    QString balanceOfInvestingActivities() override;
    QString balanceOfFinancingActivities() override;
    QString balanceOfNetCashMovement() override;
    QString balanceOfNetBankRevaluation() override;
    QString balanceOfOpeningBalance() override;
    QString balanceOfClosingBalance() override;
    qint64 numberOfOperatingActivitiesData() override;
    qint64 numberOfInvestingActivitiesData() override;
    qint64 numberOfFinancingActivitiesData() override;
    QString nameOfReportDataForType(qint64 type, qint64 row) override;
    QString valueOfReportDataForType(qint64 type, qint64 row) override;
    bool isClickableDataForType(qint64 type, qint64 row) override;
    QString nameOfReport() override;
    QString currencyIdentifierOfReport() override;
    QString periodOfReport() override;
    // ReportCashFlowDetailViewDelegate
    void reportShouldExportWithType(qint64 reportExportType) override;
    void didSelectAccountForActivityType(qint64 type, qint64 row) override;
    void scrollScreenShouldRefresh() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void performAdditionalSetup();
    void reportFilterDidSubmit(const platform::Notification& notification);
    // The activity at `type` (0 operating, 1 investing, 2 financing), or none when the answer
    // has fewer activities.
    std::shared_ptr<ReportData> activity(qint64 type) const;
    std::shared_ptr<ReportData> rowOf(qint64 type, qint64 row) const;
    QString balanceOf(const QString& key) const;

    std::shared_ptr<ReportCashFlow> report_;
    QList<std::shared_ptr<ReportCashFlowLayout>> layoutList_;
    std::unique_ptr<ReportViewModel> reportVM_;
    ReportCashFlowDetailView* mView_ = nullptr;
    QToolButton* filterButton_ = nullptr;
    QString filterImageName_ = QStringLiteral("Filter-Off");
    bool isLoading_ = false;
    bool hasContent_ = false;
};
