/*
 * Lays out the cash-flow filter and answers its two popovers and its date picker. Layout names and
 * tag titles are asked of the data source on demand, while the period rows come from two parallel
 * lists filled here. A choice only goes out through the delegate; the titles and dates on show
 * change when the screen calls the setters in reply. initialization() has to run before those
 * setters, because they use the widgets made in build() without a null check.
 */
#include "view_screens/reports/report_cash_flow_filter_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "platform/localization.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/report_filter_ground.h"
#include "utils/constants_date_format.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"
#include "view_screens/reports/report_filter_view_parts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Doubles as the means of recognising the custom row, whose translated text is compared in
// popoverViewIconOfItemAtIndex().
const char* const kCustomKey = "Filter-Custom";

}  // namespace

// Only the base is constructed here; the widget pointers stay null until initialization() runs.
ReportCashFlowFilterView::ReportCashFlowFilterView(QWidget* parent) : BaseScreenView(parent) {}

// The order matters: build() makes the popovers wired up in the loop below, and
// setupLocalization() does nothing until the labels exist.
void ReportCashFlowFilterView::initialization()
{
    BaseScreenView::initialization();
    // Entry i here is the text for entry i of filterPeriod_, so row 1 shows the weekly text and
    // reports ReportFilterCompareTypeThisWeek. A period added, removed or moved in one list needs
    // the same change in the other.
    filterPeriodDisplay_ = {platform::localized(kCustomKey), platform::localized("Filter-Weekly"),
                            platform::localized("Filter-Monthly"), platform::localized("Filter-Yearly")};
    filterPeriod_ = {ReportFilterCompareTypeCustom, ReportFilterCompareTypeThisWeek, ReportFilterCompareTypeThisMonth,
                     ReportFilterCompareTypeThisYear};
    build();
    setupLocalization();
    // Both popovers share the same handlers, which is why each handler first compares the view
    // pointer it is given.
    for (LKPopoverView* list : {popoverLayout_, popoverPeriod_}) {
        list->setDataSource(this);
        list->setDelegate(this);
    }
    // One picker, one date at a time.
    datePickerView_ = BaseView::create<LKDatePickerView>(this);
    datePickerView_->setObjectName(QStringLiteral("datePickerView"));
    // With a single date to pick, the submit handler reads just the first date it receives, for
    // the start and the end alike.
    datePickerView_->setHasMultipleDatePicker(false);
    datePickerView_->setDelegate(this);
    datePickerView_->hide();
}

// Top to bottom: layout, period, start date, end date, the tag section with its chips; Clear and
// Filter at the foot.
void ReportCashFlowFilterView::build()
{
    const ReportFilterGround ground = ReportFilterGround::build(this);
    // This filter stands on the solitude blue of its own set-up, not on the forms' page ground.
    for (QWidget* surface : {static_cast<QWidget*>(this), ground.content})
        platform::ui::setBackgroundColor(surface, UIColorExt::solitudeBlueColor());
    // One call yields two widgets: the popover is returned and the caption label is stored in the
    // member passed in.
    popoverLayout_ = ReportFilterViewParts::addListRow(ground, QStringLiteral("containerLayout"), lblSelectLayoutTitle_,
                                                       QStringLiteral("lblSelectLayoutTitle"), QStringLiteral("popoverLayout"));
    popoverPeriod_ = ReportFilterViewParts::addListRow(ground, QStringLiteral("containerPeriod"), lblPeriodTitle_,
                                                       QStringLiteral("lblPeriodTitle"), QStringLiteral("popoverPeriod"));

    // Builds one date row and hands both labels back through the reference parameters, which are
    // bound to members. The returned line lets the caller append widgets to the right of the date:
    // the start row adds its edit button there, the end row ignores it.
    const auto dateRow = [&](const QString& rowName, LKLabel*& caption, const QString& captionName, LKLabel*& date,
                             const QString& dateName) {
        QWidget* row = ReportFilterGround::row(ground.content, rowName);
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
        column->setSpacing(0);
        caption = ReportFilterGround::label(row, captionName, UIColorExt::greyTextColor(), ReportFilterGround::kCaptionSize);
        column->addWidget(caption);
        auto* line = new QHBoxLayout;
        line->setSpacing(kPaddingSmall);
        date = ReportFilterGround::label(row, dateName, UIColorExt::mediumGreyColor());
        date->setMinimumHeight(kButtonHeight);
        date->setCursor(Qt::PointingHandCursor);
        // The stretch gives the date label the spare width, so most of the line takes taps and a
        // button added later keeps its own size beside it.
        line->addWidget(date, 1);
        column->addLayout(line);
        ground.column->addWidget(row);
        return line;
    };
    QHBoxLayout* startLine = dateRow(QStringLiteral("containerStartDate"), lblStartDateTitle_,
                                     QStringLiteral("lblStartDateTitle"), lblStartDate_, QStringLiteral("lblStartDate"));
    // Qt parents a widget to the one that owns its layout, so the label's parent is the row
    // itself, which also becomes the button's parent.
    containerStartDate_ = lblStartDate_->parentWidget();
    btnStartDate_ = new QToolButton(containerStartDate_);
    btnStartDate_->setObjectName(QStringLiteral("btnStartDate"));
    btnStartDate_->setIcon(UIImageExt::imageNamed(QStringLiteral("Edit")));
    btnStartDate_->setIconSize(QSize(20, 20));
    KitStyles::iconButton(btnStartDate_);
    // No check of startDateEnabled_ is needed here, since setStartDateEnable(false) hides the
    // button.
    connect(btnStartDate_, &QToolButton::clicked, this, [this] { startDateDidSelect(); });
    startLine->addWidget(btnStartDate_);
    dateRow(QStringLiteral("containerEndDate"), lblEndDateTitle_, QStringLiteral("lblEndDateTitle"), lblEndDate_,
            QStringLiteral("lblEndDate"));
    // The flag is read at the moment of the tap, so one recognizer serves both states. The end
    // date has no such check because it can be picked under a fixed period too.
    platform::ui::addTapRecognizer(lblStartDate_, [this] {
        if (startDateEnabled_)
            startDateDidSelect();
    });
    platform::ui::addTapRecognizer(lblEndDate_, [this] { endDateDidSelect(); });

    // The callbacks in this method look up the delegate or data source when they run, not now. The
    // screen sets both after the view has been created, so a pointer captured here would still be
    // null.
    const ReportFilterViewParts::TagSection tags =
        ReportFilterViewParts::addTagSection(ground, QStringLiteral("lblFilterByTitle"), [this] {
            if (ReportCashFlowFilterViewDelegate* delegate = delegate_.get())
                delegate->reportFilterDidClickTag();
        });
    containerTag_ = tags.containerTag;
    lblFilterByTitle_ = tags.lblTitle;
    lblTagValue_ = tags.lblTagValue;
    collectionViewTag_ = tags.collectionViewTag;
    // The chips hold no tag list of this view's; they get count and titles through these
    // callbacks. Without a data source the count is 0 and a title is empty.
    chips_ = new ReportFilterTagChips(
        collectionViewTag_,
        [this] {
            ReportCashFlowFilterViewDataSource* source = dataSource_.get();
            return source ? source->numberOfFilterTags() : 0;
        },
        [this](qint64 index) {
            ReportCashFlowFilterViewDataSource* source = dataSource_.get();
            return source ? source->titleOfFilterTagAtIndex(index) : QString();
        },
        [this](qint64 index) {
            if (ReportCashFlowFilterViewDelegate* delegate = delegate_.get())
                delegate->reportFilterDidClickDeleteTagAtIndex(index);
        });
    // Takes up the leftover height under the tags, so the rows stay together at the top instead of
    // spreading out.
    ground.column->addStretch(1);

    const ReportFilterViewParts::FootButtons foot = ReportFilterViewParts::addFootButtons(
        ground,
        [this] {
            if (ReportCashFlowFilterViewDelegate* delegate = delegate_.get())
                delegate->reportFilterDidClickClear();
        },
        [this] {
            if (ReportCashFlowFilterViewDelegate* delegate = delegate_.get())
                delegate->reportFilterDidClickSubmit();
        });
    containerClearFilter_ = foot.containerClearFilter;
    btnClearFilter_ = foot.btnClearFilter;
    btnFilter_ = foot.btnFilter;
}

void ReportCashFlowFilterView::setupLocalization()
{
    // One label stands for all of them: build() creates the whole set in one pass, so a null here
    // means nothing is built yet.
    if (!lblSelectLayoutTitle_)
        return;
    lblSelectLayoutTitle_->setText(platform::localized("CashFlowFilter-SelectLayout"));
    lblPeriodTitle_->setText(platform::localized("CashFlowFilter-Period"));
    lblStartDateTitle_->setText(platform::localized("CashFlowFilter-StartDate"));
    lblEndDateTitle_->setText(platform::localized("CashFlowFilter-EndDate"));
    lblFilterByTitle_->setText(platform::localized("ReportFilter-Tag"));
    btnClearFilter_->setText(platform::localized("ReportFilter-Clear"));
    btnFilter_->setText(platform::localized("ReportFilter-Filter"));
}

void ReportCashFlowFilterView::performAdditionalSetup()
{
    const QFont titleFont = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 17);
    popoverLayout_->setTitleFont(titleFont);
    popoverPeriod_->setTitleFont(titleFont);
}

// Gives 0 until build() has created the chips.
int ReportCashFlowFilterView::heightCollectionViewTag() const
{
    return chips_ ? chips_->heightCollectionViewTag() : 0;
}

void ReportCashFlowFilterView::setReportFilterLayout(const QString& name)
{
    popoverLayout_->setTitle(name);
}

// Makes no delegate call itself, so the screen can call it from inside a delegate callback without
// starting a loop.
void ReportCashFlowFilterView::setReportFilterPeriod(qint64 compareType, const QDateTime& startDate,
                                                     const QDateTime& endDate)
{
    // indexOf() gives -1 for a type that isn't listed, and max() turns that into row 0.
    // ReportFilterCompareTypeThisMonth gives 2; an unlisted type gives 0 and shows the custom
    // title.
    selectedFilterPeriodIndex_ = std::max<qint64>(filterPeriod_.indexOf(compareType), 0);
    startDate_ = startDate;
    endDate_ = endDate;
    lblStartDate_->setText(DateExt::formattedDate(startDate, kDateFormat1));
    lblEndDate_->setText(DateExt::formattedDate(endDate, kDateFormat1));
    popoverPeriod_->setTitle(filterPeriodDisplay_.value(selectedFilterPeriodIndex_));
}

// Under a fixed period only the end date can be picked.
void ReportCashFlowFilterView::setStartDateEnable(bool enable)
{
    // The flag, the mouse attribute, the colour and the button have to change together, or the
    // date would look tappable and not react, or the reverse.
    startDateEnabled_ = enable;
    lblStartDate_->setAttribute(Qt::WA_TransparentForMouseEvents, !enable);
    lblStartDate_->applyStyle(LKLabelStyle::forSizeCode(ReportFilterGround::kTextSize, LabelWeight::Regular,
                                                        enable ? UIColorExt::mediumGreyColor()
                                                               : UIColorExt::lightGreyColor()));
    btnStartDate_->setVisible(enable);
}

void ReportCashFlowFilterView::setReportFilterMethod(const QString& text)
{
    lblTagValue_->setText(text);
}

void ReportCashFlowFilterView::setClearFilterVisible(bool visible)
{
    containerClearFilter_->setVisible(visible);
}

// Call it after the tags behind the data source have changed; the view doesn't notice that on its
// own.
void ReportCashFlowFilterView::reloadTags()
{
    chips_->reloadData();
}

void ReportCashFlowFilterView::startDateDidSelect()
{
    presentDatePicker(kStartDateTag);
}

void ReportCashFlowFilterView::endDateDidSelect()
{
    presentDatePicker(kEndDateTag);
}

void ReportCashFlowFilterView::presentDatePicker(qint64 tag)
{
    // Stored before the picker opens, because the submit callback doesn't say which date was being
    // edited.
    datePickerTag_ = tag;
    if (tag == kStartDateTag) {
        datePickerView_->setStartDateAndEndDate(startDate_, endDate_);
        datePickerView_->setStartDateText(platform::localized("CashFlowFilter-StartDate"));
    } else {
        // The edited date goes first in both branches, to match the submit handler. With 1 March
        // to 31 March, editing the end passes 31 March first and 1 March second.
        datePickerView_->setStartDateAndEndDate(endDate_, startDate_);
        datePickerView_->setStartDateText(platform::localized("CashFlowFilter-EndDate"));
    }
    datePickerView_->presentPicker();
}

// The first date is the picked one, whichever end is being edited; the second is ignored. The
// labels aren't touched here: the screen may move the other date as well, and then shows both
// through setReportFilterPeriod().
void ReportCashFlowFilterView::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*,
                                                                             const QDateTime& startDate,
                                                                             const QDateTime&)
{
    ReportCashFlowFilterViewDelegate* delegate = delegate_.get();
    if (datePickerTag_ == kStartDateTag) {
        startDate_ = startDate;
        if (delegate)
            delegate->reportFilterDidChangeStartDate(startDate);
    } else if (datePickerTag_ == kEndDateTag) {
        endDate_ = startDate;
        if (delegate)
            delegate->reportFilterDidChangeEndDate(startDate);
    }
}

qint64 ReportCashFlowFilterView::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    if (view == popoverLayout_) {
        ReportCashFlowFilterViewDataSource* source = dataSource_.get();
        return source ? source->numberOfReportLayout() : 0;
    }
    // The count comes from the display list, so the popover gets one row per period text.
    if (view == popoverPeriod_)
        return filterPeriodDisplay_.size();
    return 0;
}

QString ReportCashFlowFilterView::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverLayout_) {
        ReportCashFlowFilterViewDataSource* source = dataSource_.get();
        return source ? source->nameOfReportLayoutAtIndex(index) : QString();
    }
    // value() gives an empty string for an index out of range, where at() would assert.
    if (view == popoverPeriod_)
        return filterPeriodDisplay_.value(index);
    return QString();
}

// Answers whether the row is the current choice, not whether it may be picked. The period is
// compared with the stored row, while the layout is left to the data source.
bool ReportCashFlowFilterView::popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverLayout_) {
        ReportCashFlowFilterViewDataSource* source = dataSource_.get();
        return source && source->shouldSelectReportLayoutAtIndex(index);
    }
    if (view == popoverPeriod_)
        return index == selectedFilterPeriodIndex_;
    return false;
}

QIcon ReportCashFlowFilterView::popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    // The row is matched by text, not by index, so the custom entry can move within the list. It
    // relies on the stored text and this lookup giving the same translation.
    if (view == popoverPeriod_ && filterPeriodDisplay_.value(index) == platform::localized(kCustomKey))
        return UIImageExt::imageNamed(QStringLiteral("Filter-Custom"));
    return QIcon();
}

void ReportCashFlowFilterView::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    ReportCashFlowFilterViewDelegate* delegate = delegate_.get();
    if (!delegate || index < 0)
        return;
    // The title isn't set here; that is left to the screen's reply. The size check on the period
    // branch guards at(), which needs a valid index: row 3 reports
    // ReportFilterCompareTypeThisYear, row 4 is dropped.
    if (view == popoverLayout_)
        delegate->reportFilterDidChangeLayoutAtIndex(index);
    else if (view == popoverPeriod_ && index < filterPeriod_.size())
        delegate->reportFilterDidChangePeriod(filterPeriod_.at(index));
}
