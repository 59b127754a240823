/*
 * Holds the filter being edited for one report and keeps the view in step with it. Each choice
 * made in the view arrives as a delegate call, changes filter_, and is then written back to the
 * view, which also asks this object for its chips. The tag screen answers by notification with a
 * filter that replaces filter_. The handlers use filter_ without a null check, so it must always
 * point to a filter, with or without a report.
 */
#include "view_screens/reports/report_filter_view_controller.h"

#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/transaction_tag.h"
#include "platform/notification_center.h"
#include "screens/reports/report_filter_ground.h"
#include "screens/reports/report_submission.h"
#include "utils/notification_names.h"

#include <QToolButton>
#include <QVBoxLayout>

ReportFilterViewController::ReportFilterViewController(QWidget* parent)
    : BaseViewController(parent), filter_(std::make_shared<ReportFilter>())
{
    setObjectName(QStringLiteral("ReportFilterViewController"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ReportFilterView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    mView_->setDataSource(this);
    root->addWidget(mView_);
}

// The edits go to what copy() returns, not to report->filter itself. A null report, or one without
// a filter, starts from a new ReportFilter.
void ReportFilterViewController::setReport(const std::shared_ptr<Report>& report)
{
    report_ = report;
    filter_ = report && report->filter ? report->filter->copy() : std::make_shared<ReportFilter>();
    setupReportFilter();
}

void ReportFilterViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The report's name is read once, here, so setReport() must come before the view loads for the
    // bar to get it; otherwise the title is empty.
    btnClose_ = ReportFilterGround::setupBar(this, report_ ? report_->name() : QString(),
                                             [this](const platform::Notification& notification) {
                                                 filterTagDidFinishWithNotification(notification);
                                             });
}

// Has to follow each change to filter_, as Clear is shown only while the filter differs from the
// default.
void ReportFilterViewController::updateClearFilterVisible()
{
    mView_->setClearFilterVisible(!filter_->isDefaultFilter());
}

void ReportFilterViewController::setupReportFilter()
{
    updateClearFilterVisible();
    // A depth that was never set is shown as 0, the "None" row.
    mView_->setReportFilterAccountDepth(filter_->accountDepth.value_or(0));
    mView_->setReportFilterPeriod(filter_->compareType, filter_->startDate, filter_->endDate);
    mView_->setStartDate(filter_->startDate);
    mView_->setEndDate(filter_->endDate);
    // Without a report the period and depth are still shown, but the tag section and the picker's
    // mode stay as they were.
    if (!report_)
        return;
    // The event names of the profit and loss and the cash flow are each other's, as the
    // analytics reports have always counted them.
    switch (report_->type) {
    case ReportTypeBalanceSheet:
        mView_->setFilterTagVisible(false);
        mView_->setHasMultipleDatePicker(false);
        setContentView(QStringLiteral("Balance Sheet Filter"));
        break;
    case ReportTypeProfitLoss:
    case ReportTypeCashFlow:
        mView_->setFilterTagVisible(true);
        mView_->setHasMultipleDatePicker(true);
        mView_->setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(filter_->method));
        mView_->reloadTags();
        setContentView(report_->type == ReportTypeProfitLoss ? QStringLiteral("Cash Flow Filter")
                                                             : QStringLiteral("Profit Loss Filter"));
        break;
    default:
        break;
    }
}

void ReportFilterViewController::reportFilterDidChangePeriod(qint64 compareType, const QDateTime& startDate,
                                                             const QDateTime& endDate)
{
    // Named periods come with invalid dates, which overwrite any custom range kept before. For a
    // balance sheet the start is used twice, so a pick of 5 March gives 5 March for both ends and
    // the view titles it as a single date.
    filter_->compareType = compareType;
    filter_->startDate = startDate;
    // A balance sheet stands on one date.
    filter_->endDate = report_ && report_->type == ReportTypeBalanceSheet ? startDate : endDate;
    updateClearFilterVisible();
    mView_->setReportFilterPeriod(compareType, filter_->startDate, filter_->endDate);
}

void ReportFilterViewController::reportFilterDidChangeAccountDepth(qint64 accountDepth)
{
    // Picking "None" stores a 0 here, which is not the same as leaving the optional empty.
    filter_->accountDepth = accountDepth;
    updateClearFilterVisible();
    mView_->setReportFilterAccountDepth(accountDepth);
}

void ReportFilterViewController::reportFilterDidClickClear()
{
    // Resets the object in place, so whoever shares this pointer sees the reset too.
    filter_->resetFilter();
    setupReportFilter();
    updateClearFilterVisible();
    // setupReportFilter() sets the method and chips only for profit and loss and cash flow; these
    // two calls do it whatever the report, even with none.
    mView_->setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(filter_->method));
    mView_->reloadTags();
}

void ReportFilterViewController::reportFilterDidClickSubmit()
{
    ReportFilterGround::submit(this, filter_);
}

// The answer does not come back from this call but through the callback that viewDidLoad()
// registers.
void ReportFilterViewController::reportFilterDidClickTag()
{
    ReportFilterGround::openTagFilter(this, filter_);
}

void ReportFilterViewController::filterTagDidFinishWithNotification(const platform::Notification& notification)
{
    const std::shared_ptr<ReportFilter> answered =
        ReportSubmission::filterIn(notification.userInfo.value(NotificationKey::kFilter));
    // A notification without a readable filter leaves the current one untouched.
    if (!answered)
        return;
    // The whole filter is replaced, not just its tags and method, so later edits and the submit
    // work on the answered object.
    filter_ = answered;
    mView_->setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(filter_->method));
    mView_->reloadTags();
    updateClearFilterVisible();
}

void ReportFilterViewController::reportFilterDidClickDeleteTagAtIndex(qint64 index)
{
    // removeAt() needs a valid index: with three tags, 0 to 2 pass and 3 is ignored. The tag is
    // removed before the reload because the chips then ask for count and titles again.
    if (index < 0 || index >= filter_->tags.size())
        return;
    filter_->tags.removeAt(index);
    mView_->reloadTags();
    updateClearFilterVisible();
}

qint64 ReportFilterViewController::numberOfFilterTags()
{
    return filter_->tags.size();
}

QString ReportFilterViewController::titleOfFilterTagAtIndex(qint64 index)
{
    // value() gives a null pointer for an index outside the list, so that case and a null tag both
    // end in an empty title.
    const std::shared_ptr<TransactionTag> tag = filter_->tags.value(index);
    return tag ? tag->name : QString();
}
