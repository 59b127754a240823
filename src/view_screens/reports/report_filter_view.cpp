/*
 * Lays out the report filter and turns taps into delegate calls. The two drop-downs ask this
 * object for their rows, which come from lists filled in initialization(), and each callback tells
 * the drop-downs apart by pointer. A pick does not retitle its drop-down here: it goes to the
 * delegate, which is expected to answer with setReportFilterPeriod() or
 * setReportFilterAccountDepth(), and those set title and tick together. Choosing Custom takes a
 * detour through the date picker, whose Done reports the period with its dates. The setters use
 * widgets without a null check, so initialization() must have run first.
 */
#include "view_screens/reports/report_filter_view.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "screens/reports/report_filter_ground.h"
#include "utils/constants_date_format.h"
#include "utils/date_ext.h"
#include "utils/nsstring_ext.h"
#include "utils/uiimage_ext.h"
#include "view_screens/reports/report_filter_view_parts.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A localization key, not the text shown: the Custom row is found by comparing its title with this
// key's localized text, wherever the row stands in the list.
const char* const kCustomKey = "Filter-Custom";

}  // namespace

ReportFilterView::ReportFilterView(QWidget* parent) : BaseScreenView(parent) {}

// The order matters: the lists are filled first, then the widgets are made, then the labels get
// their texts, and only then are the drop-downs connected to callbacks that read those lists.
void ReportFilterView::initialization()
{
    BaseScreenView::initialization();
    // Runs parallel to filterPeriod_ below: the same index gives a row's text here and its compare
    // type there, so a period must be added, moved or removed in both. Row 3, for example, is
    // "Filter-ThisMonth" here and ReportFilterCompareTypeThisMonth there.
    filterPeriodDisplay_ = {platform::localized("Filter-Custom"),    platform::localized("Filter-Today"),
                            platform::localized("Filter-ThisWeek"),  platform::localized("Filter-ThisMonth"),
                            platform::localized("Filter-ThisYear"),  platform::localized("Filter-Yesterday"),
                            platform::localized("Filter-LastWeek"),  platform::localized("Filter-LastMonth"),
                            platform::localized("Filter-LastYear")};
    filterPeriod_ = {ReportFilterCompareTypeCustom,    ReportFilterCompareTypeToday,     ReportFilterCompareTypeThisWeek,
                     ReportFilterCompareTypeThisMonth, ReportFilterCompareTypeThisYear,  ReportFilterCompareTypeYesterday,
                     ReportFilterCompareTypeLastWeek,  ReportFilterCompareTypeLastMonth, ReportFilterCompareTypeLastYear};
    // Parallel to filterAccountDepthDisplay_ in the same way. Depth 0 is the row titled "None".
    filterAccountDepth_ = {0, 1, 2, 3, 4};
    filterAccountDepthDisplay_ = {platform::localized("Common-None"), QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3"), QStringLiteral("4")};
    build();
    setupLocalization();
    for (LKPopoverView* list : {popoverPeriod_, popoverAccountDepth_}) {
        list->setDataSource(this);
        list->setDelegate(this);
    }
}

// Top to bottom: period, account depth, the tag section with its chips; Clear and Filter at the foot.
void ReportFilterView::build()
{
    const ReportFilterGround ground = ReportFilterGround::build(this);
    popoverPeriod_ = ReportFilterViewParts::addListRow(ground, QStringLiteral("containerPeriod"), lblPeriod_,
                                                       QStringLiteral("lblPeriod"), QStringLiteral("popoverPeriod"));
    popoverAccountDepth_ =
        ReportFilterViewParts::addListRow(ground, QStringLiteral("containerAccountDepth"), lblAccountDepth_,
                                          QStringLiteral("lblAccountDepth"), QStringLiteral("popoverAccountDepth"));
    const ReportFilterViewParts::TagSection tags =
        ReportFilterViewParts::addTagSection(ground, QStringLiteral("lblTagTitle"), [this] {
            // The delegate is fetched at the tap, not captured when the view is built, so it may
            // be set or replaced later, and a tap without one does nothing.
            if (ReportFilterViewDelegate* delegate = delegate_.get())
                delegate->reportFilterDidClickTag();
        });
    containerTag_ = tags.containerTag;
    lblTagTitle_ = tags.lblTitle;
    lblTagValue_ = tags.lblTagValue;
    collectionViewTag_ = tags.collectionViewTag;
    // The chips hold no tags of their own here: count and titles are asked from the data source
    // through these callbacks. Without a data source the count is 0 and a title is empty.
    chips_ = new ReportFilterTagChips(
        collectionViewTag_,
        [this] {
            ReportFilterViewDataSource* source = dataSource_.get();
            return source ? source->numberOfFilterTags() : 0;
        },
        [this](qint64 index) {
            ReportFilterViewDataSource* source = dataSource_.get();
            return source ? source->titleOfFilterTagAtIndex(index) : QString();
        },
        [this](qint64 index) {
            if (ReportFilterViewDelegate* delegate = delegate_.get())
                delegate->reportFilterDidClickDeleteTagAtIndex(index);
        });
    ground.column->addStretch(1);

    const ReportFilterViewParts::FootButtons foot = ReportFilterViewParts::addFootButtons(
        ground,
        [this] {
            if (ReportFilterViewDelegate* delegate = delegate_.get())
                delegate->reportFilterDidClickClear();
        },
        [this] {
            if (ReportFilterViewDelegate* delegate = delegate_.get())
                delegate->reportFilterDidClickSubmit();
        });
    containerClearFilter_ = foot.containerClearFilter;
    btnClearFilter_ = foot.btnClearFilter;
    btnFilter_ = foot.btnFilter;
}

// build() makes all the labels and buttons used here, so a missing lblPeriod_ stands for all of
// them and a call before build() returns without effect.
void ReportFilterView::setupLocalization()
{
    if (!lblPeriod_)
        return;
    // The period table's caption text is lower case ("period"); as a caption it starts upper case.
    lblPeriod_->setText(NSStringExt::capitalizedFirstLetterString(platform::localized("ReportFilter-Period")));
    lblAccountDepth_->setText(platform::localized("ReportFilter-AccountDepth"));
    lblTagTitle_->setText(platform::localized("ReportFilter-Tag"));
    btnClearFilter_->setText(platform::localized("ReportFilter-Clear"));
    btnFilter_->setText(platform::localized("ReportFilter-Filter"));
}

// Gives 0 until build() has made the chips.
int ReportFilterView::heightCollectionViewTag() const
{
    return chips_ ? chips_->heightCollectionViewTag() : 0;
}

void ReportFilterView::setReportFilterPeriod(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate)
{
    // indexOf() gives -1 for a type not in the list, and max() turns that into row 0, Custom. This
    // Month gives index 3, so the tick and the plain title both come from row 3.
    selectedFilterPeriodIndex_ = std::max<qint64>(filterPeriod_.indexOf(compareType), 0);
    startDate_ = startDate;
    endDate_ = endDate;
    const QString text = filterPeriodDisplay_.value(selectedFilterPeriodIndex_);
    QString title = text;
    // The branches test compareType itself, not the row, so an unknown type ticks row 0 but gets
    // its plain text and no dates. Custom with either date invalid keeps the plain text too.
    if (compareType == ReportFilterCompareTypeToday) {
        // Both values go through one arg() call, which fills the places in a single pass, so a
        // percent sign in the localized text is not taken for a place marker.
        title = QStringLiteral("%1 (%2)").arg(DateExt::formattedDate(platform::Clock::now(), kDateFormat1), text);
    } else if (compareType == ReportFilterCompareTypeCustom && startDate.isValid() && endDate.isValid()) {
        const QString start = DateExt::formattedDate(startDate, kDateFormat1);
        // One day, whatever the times the picker kept.
        title = startDate.date() == endDate.date()
                    ? QStringLiteral("%1 (Custom)").arg(start)
                    : QStringLiteral("%1 - %2").arg(start, DateExt::formattedDate(endDate, kDateFormat1));
    }
    popoverPeriod_->setTitle(title);
}

void ReportFilterView::setReportFilterAccountDepth(qint64 accountDepth)
{
    // Depth 3 is found at index 3 and titled "3"; a depth of 7 gives -1, is raised to 0 and shows
    // "None".
    selectedFilterAccountDepthIndex_ = std::max<qint64>(filterAccountDepth_.indexOf(accountDepth), 0);
    popoverAccountDepth_->setTitle(filterAccountDepthDisplay_.value(selectedFilterAccountDepthIndex_));
}

void ReportFilterView::setReportFilterMethod(const QString& text)
{
    lblTagValue_->setText(text);
}

void ReportFilterView::setClearFilterVisible(bool visible)
{
    containerClearFilter_->setVisible(visible);
}

// The chips are hidden through their parent widget, so whatever else that parent holds goes with
// them. Both widgets must change together, or one half of the tag section would stay on screen.
void ReportFilterView::setFilterTagVisible(bool visible)
{
    containerTag_->setVisible(visible);
    collectionViewTag_->parentWidget()->setVisible(visible);
}

// Call this after the data source's tags have changed, as the chips read count and titles from it.
void ReportFilterView::reloadTags()
{
    chips_->reloadData();
}

qint64 ReportFilterView::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    if (view == popoverPeriod_)
        return filterPeriodDisplay_.size();
    if (view == popoverAccountDepth_)
        return filterAccountDepthDisplay_.size();
    return 0;
}

QString ReportFilterView::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverPeriod_)
        return filterPeriodDisplay_.value(index);
    if (view == popoverAccountDepth_)
        return filterAccountDepthDisplay_.value(index);
    return QString();
}

// The tick follows the stored index, which the setters move, so a picked named period is ticked
// only once the delegate has called back.
bool ReportFilterView::popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverPeriod_)
        return index == selectedFilterPeriodIndex_;
    if (view == popoverAccountDepth_)
        return index == selectedFilterAccountDepthIndex_;
    return false;
}

QIcon ReportFilterView::popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverPeriod_ && filterPeriodDisplay_.value(index) == platform::localized(kCustomKey))
        return UIImageExt::imageNamed(QStringLiteral("Filter-Custom"));
    return QIcon();
}

void ReportFilterView::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    ReportFilterViewDelegate* delegate = delegate_.get();
    // The bounds are checked before at(), which needs a valid index. An index outside the list, or
    // an unknown drop-down, is ignored.
    if (view == popoverPeriod_ && index >= 0 && index < filterPeriod_.size()) {
        if (filterPeriodDisplay_.at(index) == platform::localized(kCustomKey)) {
            // Nothing changes until the picker's Done.
            selectedFilterPeriodIndex_ = index;
            presentDatePicker();
            return;
        }
        // A named period goes out with two invalid dates: row 5 sends
        // ReportFilterCompareTypeYesterday and nothing more.
        if (delegate)
            delegate->reportFilterDidChangePeriod(filterPeriod_.at(index), QDateTime(), QDateTime());
    } else if (view == popoverAccountDepth_ && index >= 0 && index < filterAccountDepth_.size()) {
        if (delegate)
            delegate->reportFilterDidChangeAccountDepth(filterAccountDepth_.at(index));
    }
}

void ReportFilterView::presentDatePicker()
{
    // One picker at a time: the earlier one is released through the event loop, since deleting it
    // at once could pull it away under one of its own handlers. datePickerView_ is a QPointer, so
    // it is null if that picker is already gone.
    if (datePickerView_)
        datePickerView_->deleteLater();
    auto* picker = BaseView::create<LKDatePickerView>(this);
    picker->setObjectName(QStringLiteral("datePickerView"));
    // The picker is set up in full, with its mode, the dates last kept and the delegate, before it
    // is presented.
    picker->setHasMultipleDatePicker(hasMultipleDatePicker_);
    picker->setStartDateAndEndDate(startDate_, endDate_);
    picker->setDelegate(this);
    datePickerView_ = picker;
    picker->presentPicker();
}

// Keeps the dates so the next picker opens on them, then reports them. The type is read through
// the index stored when Custom was chosen, and falls back to Custom if that index is outside the
// list.
void ReportFilterView::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*, const QDateTime& startDate,
                                                                     const QDateTime& endDate)
{
    startDate_ = startDate;
    endDate_ = endDate;
    if (ReportFilterViewDelegate* delegate = delegate_.get())
        delegate->reportFilterDidChangePeriod(filterPeriod_.value(selectedFilterPeriodIndex_, ReportFilterCompareTypeCustom),
                                              startDate, endDate);
}
