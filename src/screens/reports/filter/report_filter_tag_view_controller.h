#pragma once

#include "components/base_view_controller.h"
#include "screens/reports/filter/report_filter_tag_view.h"

#include <QMap>

#include <memory>

class ReportFilter;
struct PickerItem;

// The tag part of a report filter, pushed by the report and cash-flow filter screens onto their
// own stack: the chosen tags as chips, the tag picker (several at once) and the method. Every
// change goes straight into the opener's filter, the same object; the back button posts
// "notificationReportFilterTagFinish" with that filter under "Filter" and goes back.
class ReportFilterTagViewController : public BaseViewController,
                                      public ReportFilterTagViewDataSource,
                                      public ReportFilterTagViewDelegate {
    Q_OBJECT
public:
    explicit ReportFilterTagViewController(QWidget* parent = nullptr);

    // A new screen filled from `filter`.
    static ReportFilterTagViewController* initWithFilter(const std::shared_ptr<ReportFilter>& filter);
    // Keeps `filter` (not a copy) and shows its tags, their count and its method.
    void updateData(const std::shared_ptr<ReportFilter>& filter);

    const std::shared_ptr<ReportFilter>& filter() const { return filter_; }
    ReportFilterTagView* mView() const { return mView_; }

    // Posts the finish notification, then goes back.
    void navigateBack();
    bool navigationShouldPopOnBackButton() override;

    // ReportFilterTagViewDataSource / ReportFilterTagViewDelegate.
    qint64 numberOfFilterTags() override;
    QString titleOfFilterTagAtIndex(qint64 index) override;
    void reportFilterDidClickSelectTags() override;
    void reportFilterDidClickDeleteTagAtIndex(qint64 index) override;
    void reportFilterDidClickFilterMethod(qint64 method) override;

    // The picker's Done: its choice becomes the filter's tags.
    void tableSelectViewControllerDidSaveResources(const QMap<qint64, PickerItem>& resources);

protected:
    void viewDidLoad() override;

private:
    void filterTagDidSelectWithNotification(const QVariantMap& userInfo);
    void tagsDidChange();

    ReportFilterTagView* mView_ = nullptr;
    std::shared_ptr<ReportFilter> filter_;
};
