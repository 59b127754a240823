#pragma once

#include "components/base_view_controller.h"
#include "view_screens/reports/report_cash_flow_filter_view.h"

#include <QList>

#include <memory>

class QToolButton;
class ReportCashFlow;
class ReportCashFlowFilter;
class ReportCashFlowLayout;
class ReportViewModel;

namespace platform {
struct Notification;
}

// The filter of the cash-flow report by layout, presented by that report in a navigation stack
// of its own with a copy of its report and its layouts: the layout, the period (custom, weekly,
// monthly, yearly: the fixed periods take the current week, month or year and lock the start
// date to it), the dates and the tags. Close drops the copy; Filter closes the screen and then
// posts "notificationSubmitFilter" with the copy's filter under "ReportFilter", changed or not.
class ReportCashFlowFilterViewController : public BaseViewController,
                                           public ReportCashFlowFilterViewDataSource,
                                           public ReportCashFlowFilterViewDelegate {
    Q_OBJECT
public:
    explicit ReportCashFlowFilterViewController(QWidget* parent = nullptr);
    ~ReportCashFlowFilterViewController() override;

    // A test hands in its own before the layouts are fetched.
    void setViewModel(std::unique_ptr<ReportViewModel> viewModel);

    // Keeps the report (the opener's copy) and the layouts offered, in their order, and fills
    // the view (logging the screen's event). A report without a cash-flow filter gets a new one.
    void updateData(const std::shared_ptr<ReportCashFlow>& report,
                    const QList<std::shared_ptr<ReportCashFlowLayout>>& layoutList);
    std::shared_ptr<ReportCashFlow> report() const { return report_; }
    const QList<std::shared_ptr<ReportCashFlowLayout>>& layoutList() const { return layoutList_; }
    std::shared_ptr<ReportCashFlowFilter> filter() const;

    ReportCashFlowFilterView* mView() const { return mView_; }
    QToolButton* btnClose() const { return btnClose_; }

    void setupReportFilter();
    void getCashFlowLayoutList();
    // The first layout marked selected, else the first, else a new blank one.
    std::shared_ptr<ReportCashFlowLayout> getActiveLayout() const;
    void configureSelectedReportLayout();

    // ReportCashFlowFilterViewDataSource
    qint64 numberOfReportLayout() override;
    QString nameOfReportLayoutAtIndex(qint64 index) override;
    bool shouldSelectReportLayoutAtIndex(qint64 index) override;
    qint64 numberOfFilterTags() override;
    QString titleOfFilterTagAtIndex(qint64 index) override;
    // ReportCashFlowFilterViewDelegate
    void reportFilterDidChangePeriod(qint64 compareType) override;
    void reportFilterDidChangeStartDate(const QDateTime& date) override;
    void reportFilterDidChangeEndDate(const QDateTime& date) override;
    void reportFilterDidChangeLayoutAtIndex(qint64 index) override;
    void reportFilterDidClickClear() override;
    void reportFilterDidClickSubmit() override;
    void reportFilterDidClickTag() override;
    void reportFilterDidClickDeleteTagAtIndex(qint64 index) override;

protected:
    void viewDidLoad() override;

private:
    void filterTagDidFinishWithNotification(const platform::Notification& notification);
    void updateClearFilterVisible();
    void showPeriod();

    std::shared_ptr<ReportCashFlow> report_;
    QList<std::shared_ptr<ReportCashFlowLayout>> layoutList_;
    std::unique_ptr<ReportViewModel> reportVM_;
    ReportCashFlowFilterView* mView_ = nullptr;
    QToolButton* btnClose_ = nullptr;
};
