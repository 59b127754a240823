#pragma once

#include "components/base_view_controller.h"
#include "view_screens/reports/report_filter_view.h"

#include <memory>

class QToolButton;
class Report;
class ReportFilter;

namespace platform {
struct Notification;
}

// The filter of a balance sheet, profit and loss or cash flow, presented by the report detail
// screen in a navigation stack of its own. It edits a copy of the report's filter: Close drops
// the edits, Filter closes the screen and then posts "notificationSubmitFilter" with the edited
// copy under "ReportFilter" (changed or not), which the report takes over and fetches again. The
// named periods keep only their code (the request computes their dates); a custom period keeps
// its dates, one date for a balance sheet. The tags open the tag filter on the copy.
class ReportFilterViewController : public BaseViewController,
                                   public ReportFilterViewDelegate,
                                   public ReportFilterViewDataSource {
    Q_OBJECT
public:
    explicit ReportFilterViewController(QWidget* parent = nullptr);

    // Keeps the report (its type and name), takes a copy of its filter (a new default filter
    // when it has none) and fills the view, logging the screen's event.
    void setReport(const std::shared_ptr<Report>& report);
    std::shared_ptr<Report> report() const { return report_; }
    // The copy the screen edits.
    std::shared_ptr<ReportFilter> filter() const { return filter_; }

    ReportFilterView* mView() const { return mView_; }
    QToolButton* btnClose() const { return btnClose_; }

    void setupReportFilter();

    // ReportFilterViewDelegate
    void reportFilterDidChangePeriod(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate) override;
    void reportFilterDidChangeAccountDepth(qint64 accountDepth) override;
    void reportFilterDidClickClear() override;
    void reportFilterDidClickSubmit() override;
    void reportFilterDidClickTag() override;
    void reportFilterDidClickDeleteTagAtIndex(qint64 index) override;
    // ReportFilterViewDataSource
    qint64 numberOfFilterTags() override;
    QString titleOfFilterTagAtIndex(qint64 index) override;

protected:
    void viewDidLoad() override;

private:
    void filterTagDidFinishWithNotification(const platform::Notification& notification);
    void updateClearFilterVisible();

    std::shared_ptr<Report> report_;
    std::shared_ptr<ReportFilter> filter_;
    ReportFilterView* mView_ = nullptr;
    QToolButton* btnClose_ = nullptr;
};
