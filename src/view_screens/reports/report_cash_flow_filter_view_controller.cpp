/*
 * Edits the filter of the report it holds, in place, as the view reports each choice, then pushes
 * the result back through the view's setters. It is both data source and delegate of the view, so
 * the chips and layout rows are read straight from that filter and from layoutList_. The methods
 * use filter() without a null check, which holds because the constructor and updateData() both
 * make sure a filter exists. Tags are chosen on another screen, whose answer comes back as a
 * notification and replaces the filter object.
 */
#include "view_screens/reports/report_cash_flow_filter_view_controller.h"

#include "models/enum_util.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_setting.h"
#include "models/transaction_tag.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "screens/reports/report_filter_ground.h"
#include "screens/reports/report_period_dates.h"
#include "screens/reports/report_submission.h"
#include "screens/reports/report_web_view_model.h"
#include "utils/notification_names.h"

#include <QToolButton>
#include <QVBoxLayout>

ReportCashFlowFilterViewController::ReportCashFlowFilterViewController(QWidget* parent)
    : BaseViewController(parent), report_(std::make_shared<ReportCashFlow>()),
      reportVM_(std::make_unique<ReportWebViewModel>())
{
    setObjectName(QStringLiteral("ReportCashFlowFilterViewController"));
    // Created before the view gets this object as its data source, since questions about tags and
    // layouts read filter() at once, even before updateData().
    report_->filter = std::make_shared<ReportCashFlowFilter>();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ReportCashFlowFilterView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    root->addWidget(mView_);
}

// Defined here because the header only forward-declares ReportViewModel, and a unique_ptr needs
// the complete type to delete it.
ReportCashFlowFilterViewController::~ReportCashFlowFilterViewController() = default;

// A null argument keeps the present model, so getCashFlowLayoutList() has one to call.
void ReportCashFlowFilterViewController::setViewModel(std::unique_ptr<ReportViewModel> viewModel)
{
    if (viewModel)
        reportVM_ = std::move(viewModel);
}

// The report is shared, not copied: later edits change the caller's object, so the caller must
// pass one it is willing to have changed. The layouts are stored before the view is filled,
// because choosing a default layout reads them.
void ReportCashFlowFilterViewController::updateData(const std::shared_ptr<ReportCashFlow>& report,
                                                    const QList<std::shared_ptr<ReportCashFlowLayout>>& layoutList)
{
    report_ = report ? report : std::make_shared<ReportCashFlow>();
    if (!report_->filter)
        report_->filter = std::make_shared<ReportCashFlowFilter>();
    layoutList_ = layoutList;
    setupReportFilter();
}

std::shared_ptr<ReportCashFlowFilter> ReportCashFlowFilterViewController::filter() const
{
    return report_->filter;
}

void ReportCashFlowFilterViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The report name is read once, at load, and is empty if the report has no setting. The
    // callback is how the tag screen's answer reaches this object.
    btnClose_ = ReportFilterGround::setupBar(this, report_->setting ? report_->setting->reportName : QString(),
                                             [this](const platform::Notification& notification) {
                                                 filterTagDidFinishWithNotification(notification);
                                             });
    mView_->performAdditionalSetup();
}

// Has to follow each change to the filter, as nothing watches the filter for changes.
void ReportCashFlowFilterViewController::updateClearFilterVisible()
{
    mView_->setClearFilterVisible(!filter()->isDefaultFilter());
}

void ReportCashFlowFilterViewController::showPeriod()
{
    mView_->setReportFilterPeriod(filter()->compareType, filter()->startDate, filter()->endDate);
}

// Sends the whole filter to the view, both when a report is handed in and after Clear.
void ReportCashFlowFilterViewController::setupReportFilter()
{
    // The clear button is decided before a missing layout is filled in.
    updateClearFilterVisible();
    showPeriod();
    mView_->setStartDateEnable(filter()->compareType == ReportFilterCompareTypeCustom);
    mView_->setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(filter()->method));
    mView_->reloadTags();
    configureSelectedReportLayout();
    setContentView(QStringLiteral("Profit Loss Filter"));
}

std::shared_ptr<ReportCashFlowLayout> ReportCashFlowFilterViewController::getActiveLayout() const
{
    return ReportCashFlowLayout::activeIn(layoutList_);
}

void ReportCashFlowFilterViewController::configureSelectedReportLayout()
{
    // A layout with an empty ID counts as none chosen, so it gives way once a list with a real
    // layout arrives. One that has an ID is kept, even if layoutList_ doesn't contain it.
    if (!filter()->cashFlowLayout || filter()->cashFlowLayout->ID.isEmpty())
        filter()->cashFlowLayout = getActiveLayout();
    mView_->setReportFilterLayout(filter()->cashFlowLayout ? filter()->cashFlowLayout->templateName : QString());
}

// On an error the present list and selection stay as they are, and the message gets a callback
// that runs the fetch again. An answer without a value counts as an empty list.
void ReportCashFlowFilterViewController::getCashFlowLayoutList()
{
    reportVM_->getReportCashFlowLayout(platform::ui::guarded(
        this, [this](const ReportViewModel::CashFlowLayouts& layouts, const std::optional<platform::Error>& error) {
            if (error) {
                // A failure without any answer (code 0) reads as no connection too.
                ErrorPresentation presentation = ErrorPresentation::toast();
                presentation.noAnswerIsNoConnection = true;
                showErrorMessage(*error, [this] { getCashFlowLayoutList(); }, presentation);
                return;
            }
            layoutList_ = layouts.value_or(QList<std::shared_ptr<ReportCashFlowLayout>>());
            configureSelectedReportLayout();
        }));
}

// --- Data source ---

qint64 ReportCashFlowFilterViewController::numberOfReportLayout()
{
    return layoutList_.size();
}

QString ReportCashFlowFilterViewController::nameOfReportLayoutAtIndex(qint64 index)
{
    // value() gives a null pointer for an index out of range, which ends up as an empty name.
    const std::shared_ptr<ReportCashFlowLayout> layout = layoutList_.value(index);
    return layout ? layout->templateName : QString();
}

bool ReportCashFlowFilterViewController::shouldSelectReportLayoutAtIndex(qint64 index)
{
    const std::shared_ptr<ReportCashFlowLayout> layout = layoutList_.value(index);
    // Compared by ID, not by pointer, because the filter's layout and the list's entry can be
    // separate objects for the same layout, for example after the list has been fetched again.
    return layout && filter()->cashFlowLayout && filter()->cashFlowLayout->ID == layout->ID;
}

qint64 ReportCashFlowFilterViewController::numberOfFilterTags()
{
    return filter()->tags.size();
}

QString ReportCashFlowFilterViewController::titleOfFilterTagAtIndex(qint64 index)
{
    const std::shared_ptr<TransactionTag> tag = filter()->tags.value(index);
    return tag ? tag->name : QString();
}

// --- Delegate ---

void ReportCashFlowFilterViewController::reportFilterDidChangePeriod(qint64 compareType)
{
    filter()->compareType = compareType;
    // The end date is worked out first because the start is derived from it. Custom leaves both
    // dates alone, so going from monthly to custom starts from the month's dates.
    if (compareType != ReportFilterCompareTypeCustom) {
        filter()->endDate = ReportPeriodDates::endDateWithPeriod(compareType);
        filter()->startDate = ReportPeriodDates::startDateFromSpecifiedDate(filter()->endDate, compareType);
    }
    mView_->setStartDateEnable(compareType == ReportFilterCompareTypeCustom);
    updateClearFilterVisible();
    showPeriod();
}

void ReportCashFlowFilterViewController::reportFilterDidChangeStartDate(const QDateTime& date)
{
    filter()->startDate = date;
    // Keeps the range from running backwards: with an end of 3 May, picking 10 May as the start
    // moves the end to 10 May too.
    if (filter()->endDate < filter()->startDate)
        filter()->endDate = filter()->startDate;
    updateClearFilterVisible();
    showPeriod();
}

void ReportCashFlowFilterViewController::reportFilterDidChangeEndDate(const QDateTime& date)
{
    filter()->endDate = date;
    // Under a fixed period the start follows the picked end, so it is recomputed before the order
    // is checked.
    if (filter()->compareType != ReportFilterCompareTypeCustom)
        filter()->startDate = ReportPeriodDates::startDateFromSpecifiedDate(date, filter()->compareType);
    // Here the start gives way, as the end was just picked: 10 May to 20 May with a new end of 3
    // May becomes 3 May to 3 May.
    if (filter()->endDate < filter()->startDate)
        filter()->startDate = filter()->endDate;
    updateClearFilterVisible();
    showPeriod();
}

void ReportCashFlowFilterViewController::reportFilterDidChangeLayoutAtIndex(qint64 index)
{
    // An index outside the list gives null and leaves the filter unchanged.
    const std::shared_ptr<ReportCashFlowLayout> layout = layoutList_.value(index);
    if (!layout)
        return;
    filter()->cashFlowLayout = layout;
    updateClearFilterVisible();
    mView_->setReportFilterLayout(layout->templateName);
}

void ReportCashFlowFilterViewController::reportFilterDidClickClear()
{
    filter()->resetFilter();
    // Set before the refresh, so the Clear button is decided with the active layout already in
    // place.
    filter()->cashFlowLayout = getActiveLayout();
    setupReportFilter();
}

void ReportCashFlowFilterViewController::reportFilterDidClickSubmit()
{
    ReportFilterGround::submit(this, filter());
}

// Only opens the tag screen; the result comes later, in filterTagDidFinishWithNotification().
void ReportCashFlowFilterViewController::reportFilterDidClickTag()
{
    ReportFilterGround::openTagFilter(this, filter());
}

void ReportCashFlowFilterViewController::filterTagDidFinishWithNotification(const platform::Notification& notification)
{
    const std::shared_ptr<ReportCashFlowFilter> answered =
        ReportSubmission::cashFlowFilterIn(notification.userInfo.value(NotificationKey::kFilter));
    // A notification that yields no cash-flow filter is ignored and the present filter stays.
    if (!answered)
        return;
    // The whole object is swapped, so a pointer taken earlier from filter() no longer follows this
    // screen. Only the tag section and the Clear button are refreshed below, which presumes the
    // answer carries the same period, dates and layout.
    report_->filter = answered;
    mView_->setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(answered->method));
    mView_->reloadTags();
    updateClearFilterVisible();
}

void ReportCashFlowFilterViewController::reportFilterDidClickDeleteTagAtIndex(qint64 index)
{
    // removeAt() needs a valid index: with two tags, 0 and 1 pass and 2 is ignored.
    if (index < 0 || index >= filter()->tags.size())
        return;
    filter()->tags.removeAt(index);
    // Removing a tag shifts the later ones down by one, so the chips must be reloaded for their
    // indexes to match the list again.
    mView_->reloadTags();
    updateClearFilterVisible();
}
