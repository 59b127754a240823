/*
 * Lets the user edit a cash-flow report's filter: its layout, period, date range and tags.
 * updateData hands over the report and the layouts, and viewDidLoad then builds the widgets, fills
 * the period lists and draws the current filter. Each choice is written straight into the filter
 * object the report holds, after which the affected rows and the Clear button are redrawn from it.
 * The tag screen answers through a notification whose filter replaces the report's, while the date
 * picker answers through a delegate call. Filter submits what has already been written, and Clear
 * resets the filter and runs the same drawing path as the first load.
 */
#include "screens/reports/cash_flow_filter/report_cash_flow_filter_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_setting.h"
#include "models/transaction_tag.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/cells/tag_cell_new.h"
#include "screens/reports/report_filter_ground.h"
#include "screens/reports/report_period_dates.h"
#include "screens/reports/report_routes.h"
#include "utils/constants_color.h"
#include "utils/constants_date_format.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/constants_menu.h"
#include "utils/date_ext.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::IndexPath;

namespace {

// Used both to register the chip cell and to dequeue it, so the two calls cannot drift apart.
const QString kTagCellIdentifier = QStringLiteral("TagCellNew");
const QString kScreenEvent = QStringLiteral("Profit Loss Filter");
// An image name here; the same text also serves as the localization key of the custom period's
// title.
const QString kCustomIcon = QStringLiteral("Filter-Custom");

QString cashBankText(const char* key)
{
    return platform::localized(key, "Cash&Bank");
}

QString dashboardText(const char* key)
{
    return platform::localized(key, "Dashboard");
}

// The filter carried by a notification under `key`, whichever filter type it was posted as.
std::shared_ptr<ReportFilter> filterIn(const QVariantMap& userInfo, const QString& key)
{
    // A missing key gives an invalid variant, which matches neither type below and ends as null.
    const QVariant value = userInfo.value(key);
    // The stored type is compared exactly because QVariant does not by itself turn a shared_ptr to
    // a derived class into one to its base: asking for the base type alone would give null for a
    // filter posted as ReportCashFlowFilter.
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<ReportFilter>>())
        return value.value<std::shared_ptr<ReportFilter>>();
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<ReportCashFlowFilter>>())
        return value.value<std::shared_ptr<ReportCashFlowFilter>>();
    return nullptr;
}

}  // namespace

// Turns the stored picker tag back into the date it edits: 0 is the start, 1 the end, and any
// other number gives no value, leaving the fallback to the caller.
std::optional<ReportCashFlowFilterController::DatePickerType>
ReportCashFlowFilterController::datePickerTypeFromRaw(qint64 raw)
{
    switch (raw) {
    case 0:
        return DatePickerType::start;
    case 1:
        return DatePickerType::end;
    default:
        return std::nullopt;
    }
}

// The clock is read once and the end copies the start, so both begin at the same instant. Members
// initialize in declaration order, so startDate_ has to stay declared before endDate_. Both are
// replaced as soon as a filter is drawn.
ReportCashFlowFilterController::ReportCashFlowFilterController(QWidget* parent)
    : BaseViewController(parent), startDate_(platform::Clock::now()), endDate_(startDate_)
{
}

ReportCashFlowFilterController::~ReportCashFlowFilterController()
{
    // The observer's callback captures this, so it has to be removed before the object is gone.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    platform::logRelease(__FILE__);
}

// Keeps the report itself rather than a copy of its filter, so later edits are made on the shared
// object. Call it before the view loads: the title, the lists and the first drawing read these
// fields then, and nothing is redrawn here.
void ReportCashFlowFilterController::updateData(const std::shared_ptr<ReportCashFlow>& report,
                                                const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts)
{
    report_ = report;
    layoutList_ = layouts;
}

std::shared_ptr<ReportFilter> ReportCashFlowFilterController::filter() const
{
    // Handed out as the base type; null when there is no report or the report has no filter.
    return report_ ? report_->filter : nullptr;
}

bool ReportCashFlowFilterController::isDefaultFilter() const
{
    // Having no filter counts as default, so callers that show Clear for a non-default filter hide
    // it in that case.
    const auto current = filter();
    return !current || current->isDefaultFilter();
}

// --- Loading ---------------------------------------------------------------------------------

void ReportCashFlowFilterController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kNotificationReportFilterTagFinish,
        [this](const platform::Notification& notification) { filterTagDidFinishWithNotification(notification); });

    // Without a report or its setting the name is empty and the title keeps just the word for the
    // filter.
    const QString name = report_ && report_->setting ? report_->setting->reportName : QString();
    // Both arguments go into one arg call, which replaces them in a single pass; a report name
    // that itself contains "%2" is therefore left as it is.
    setTitle(QStringLiteral("%1 %2").arg(name, cashBankText("Filter")));
    // The widgets have to exist before setupLocalization and the popover loop, which use the
    // pointers set here.
    build();
    setupLocalization();

    // Runs parallel to filterPeriod_ below: a row number means the same period in both. Row 2, for
    // example, is the monthly title here and ReportFilterCompareTypeThisMonth there. A period
    // added or moved in one list has to be added or moved in the other.
    filterPeriodDisplay_ = {dashboardText("Filter-Custom"), dashboardText("Filter-Weekly"),
                            dashboardText("Filter-Monthly"), dashboardText("Filter-Yearly")};
    filterPeriod_ = {ReportFilterCompareTypeCustom, ReportFilterCompareTypeThisWeek, ReportFilterCompareTypeThisMonth,
                     ReportFilterCompareTypeThisYear};
    const QFont titleFont = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 17);
    // Both lists share this object as delegate and data source; the callbacks tell them apart by
    // comparing the view pointer.
    for (LKPopoverView* popover : {popoverLayout_, popoverPeriod_}) {
        popover->setDelegate(this);
        popover->setDataSource(this);
        popover->setIsDynamicContent(true);
        popover->setTitleColor(Constants::Color::mediumGreyColor());
        popover->setTitleFont(titleFont);
        popover->setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Comes last because it looks up the period's row in the lists and writes to the widgets
    // prepared above.
    setupReportFilter();
}

// Top to bottom: layout, period, start date, end date, tags with their chips; Clear and Filter
// at the foot.
void ReportCashFlowFilterController::build()
{
    const ReportFilterGround ground = ReportFilterGround::build(this);
    QWidget* content = ground.content;
    QVBoxLayout* column = ground.column;

    // Makes a row with its caption on top and adds it to the column. The caption is passed by
    // reference so that the member pointer is set, and the returned layout lets the caller add the
    // row's content below; its parentWidget is the row itself.
    const auto captionRow = [&](const QString& rowName, LKLabel*& caption, const QString& captionName) {
        QWidget* row = ReportFilterGround::row(content, rowName);
        auto* line = new QVBoxLayout(row);
        line->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
        line->setSpacing(0);
        caption = ReportFilterGround::label(row, captionName, UIColorExt::greyTextColor(),
                                           ReportFilterGround::kCaptionSize);
        line->addWidget(caption);
        column->addWidget(row);
        return line;
    };

    // A caption row with a dropdown under it. The list is parented to the row, so it goes with the
    // row when that is destroyed.
    const auto listRow = [&](const QString& rowName, LKLabel*& caption, const QString& captionName,
                             const QString& listName) {
        QVBoxLayout* line = captionRow(rowName, caption, captionName);
        auto* list = BaseView::create<LKPopoverView>(line->parentWidget());
        list->setObjectName(listName);
        list->setDropdownImage(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")));
        line->addWidget(list);
        return list;
    };
    popoverLayout_ = listRow(QStringLiteral("containerLayout"), lblSelectLayoutTitle_,
                             QStringLiteral("lblSelectLayoutTitle"), QStringLiteral("popoverLayout"));
    popoverPeriod_ = listRow(QStringLiteral("containerPeriod"), lblPeriodTitle_, QStringLiteral("lblPeriodTitle"),
                             QStringLiteral("popoverPeriod"));

    QVBoxLayout* startRow = captionRow(QStringLiteral("containerStartDate"), lblStartDateTitle_,
                                       QStringLiteral("lblStartDateTitle"));
    containerStartDate_ = startRow->parentWidget();
    // Replaces the margins set by captionRow, whose bottom is 0, to leave room under the date.
    startRow->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    auto* startLine = new QHBoxLayout;
    startLine->setSpacing(kPaddingSmall);
    lblStartDate_ = ReportFilterGround::label(containerStartDate_, QStringLiteral("lblStartDate"), Constants::Color::mediumGreyColor());
    lblStartDate_->setMinimumHeight(kButtonHeight);
    startLine->addWidget(lblStartDate_, 1);
    btnStartDate_ = new QToolButton(containerStartDate_);
    btnStartDate_->setObjectName(QStringLiteral("btnStartDate"));
    btnStartDate_->setIcon(UIImageExt::imageNamed(QStringLiteral("Edit")));
    btnStartDate_->setIconSize(QSize(20, 20));
    KitStyles::iconButton(btnStartDate_);
    connect(btnStartDate_, &QToolButton::clicked, this, [this] { startDateDidSelect(); });
    startLine->addWidget(btnStartDate_);
    startRow->addLayout(startLine);

    QVBoxLayout* endRow = captionRow(QStringLiteral("containerEndDate"), lblEndDateTitle_,
                                     QStringLiteral("lblEndDateTitle"));
    endRow->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    lblEndDate_ = ReportFilterGround::label(endRow->parentWidget(), QStringLiteral("lblEndDate"), Constants::Color::mediumGreyColor());
    lblEndDate_->setMinimumHeight(kButtonHeight);
    endRow->addWidget(lblEndDate_);

    column->addSpacing(kPaddingSmall);
    containerTag_ = ReportFilterGround::row(content, QStringLiteral("containerTag"));
    auto* tagLine = new QHBoxLayout(containerTag_);
    tagLine->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    tagLine->setSpacing(kPaddingSmall);
    lblFilterByTitle_ = ReportFilterGround::label(containerTag_, QStringLiteral("lblFilterByTitle"), UIColorExt::darkTextColor());
    tagLine->addWidget(lblFilterByTitle_, 1);
    lblTagValue_ = ReportFilterGround::label(containerTag_, QStringLiteral("lblTagValue"), Constants::Color::mediumGreyColor());
    tagLine->addWidget(lblTagValue_);
    auto* chevron = new QToolButton(containerTag_);
    chevron->setObjectName(QStringLiteral("imgTagArrow"));
    chevron->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Forward"), Constants::Color::mediumGreyColor()));
    chevron->setIconSize(QSize(16, 16));
    // Lets clicks on the arrow pass through to containerTag_, whose tap recognizer opens the tag
    // screen; otherwise the button would take them itself.
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    KitStyles::iconButton(chevron);
    tagLine->addWidget(chevron);
    column->addWidget(containerTag_);

    collectionViewTag_ = new CollectionView(content);
    collectionViewTag_->setObjectName(QStringLiteral("collectionViewTag"));
    platform::ui::setBackgroundColor(collectionViewTag_, Qt::white);
    platform::ui::CollectionViewFlowLayout flow;
    flow.minimumInteritemSpacing = int(Constants::Padding::kPaddingSmall);
    flow.minimumLineSpacing = int(Constants::Padding::kPaddingSmall);
    flow.sectionInset = QMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    collectionViewTag_->setCollectionViewLayout(flow);
    // Takes no room until the content size is known; the signal connected below then sets the real
    // height.
    collectionViewTag_->setFixedHeight(0);
    collectionViewTag_->registerCell<TagCellNew>(kTagCellIdentifier);
    collectionViewTag_->setDataSource(this);
    // The chips wrap over a varying number of lines, so the view follows its content's height
    // rather than scrolling inside the page.
    connect(collectionViewTag_, &CollectionView::contentSizeChanged, this,
            [this](const QSize& size) { collectionContentSizeDidChange(size); });
    column->addWidget(collectionViewTag_);
    // Takes up the spare height, which keeps the rows together at the top.
    column->addStretch(1);

    containerClearFilter_ = new QWidget(ground.foot);
    containerClearFilter_->setObjectName(QStringLiteral("containerClearFilter"));
    auto* clearLine = new QHBoxLayout(containerClearFilter_);
    clearLine->setContentsMargins(0, 0, 0, 0);
    btnClearFilter_ = ReportFilterGround::footButton(containerClearFilter_, QStringLiteral("btnClearFilter"), true,
                                                     [this] { btnClearFilterDidClick(); });
    clearLine->addWidget(btnClearFilter_);
    ground.footLine->addWidget(containerClearFilter_, 1);
    btnFilter_ = ReportFilterGround::footButton(ground.foot, QStringLiteral("btnFilter"), false,
                                                [this] { btnFilterDidClick(); });
    ground.footLine->addWidget(btnFilter_, 1);

    btnClose_ = KitStyles::barTextButton(QStringLiteral("btnClose"), platform::localized("Close", "Common"));
    connect(btnClose_, &QToolButton::clicked, this, [this] { dismissView(); });
    setLeftBarWidget(btnClose_);

    platform::ui::addTapRecognizer(containerTag_, [this] { filterTagDidSelect(); });
    platform::ui::addTapRecognizer(lblStartDate_, [this] {
        // setStartDateEnable uses this attribute as the mark of a locked start date. Testing it
        // here keeps the picker closed under a fixed period even if the tap still reaches the
        // recognizer.
        if (!lblStartDate_->testAttribute(Qt::WA_TransparentForMouseEvents))
            startDateDidSelect();
    });
    // Needs no such test, as the end date can be edited under every period.
    platform::ui::addTapRecognizer(lblEndDate_, [this] { endDateDidSelect(); });
}

void ReportCashFlowFilterController::setupLocalization()
{
    lblSelectLayoutTitle_->setText(cashBankText("CashFlowFilter-SelectLayout"));
    lblStartDateTitle_->setText(cashBankText("CashFlowFilter-StartDate"));
    lblEndDateTitle_->setText(cashBankText("CashFlowFilter-EndDate"));
    lblPeriodTitle_->setText(cashBankText("CashFlowFilter-Period"));
    lblFilterByTitle_->setText(cashBankText("ReportFilter-Tag"));
    btnClearFilter_->setText(cashBankText("ReportFilter-Clear"));
    btnFilter_->setText(cashBankText("ReportFilter-Filter"));
}

// Clear is shown once the layout is settled: a placeholder that gives way to a layout the
// service does not apply makes the filter differ from its default.
void ReportCashFlowFilterController::setupReportFilter()
{
    // Draws the period first, then the lock on the start date, the method and the chips, from
    // whatever the filter holds now. It runs on load and again after Clear, so it has to stay
    // repeatable.
    if (const auto current = filter()) {
        setReportFilterPeriod(current->compareType, current->startDate, current->endDate);
        setStartDateEnable(current->compareType == ReportFilterCompareTypeCustom);
        setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(current->method));
        reloadTags();
    }
    // May put another layout into the filter, so the default check that follows has to come after
    // it.
    configureSelectedReportLayout();
    if (filter())
        setClearFilterVisible(!isDefaultFilter());
    setContentView(kScreenEvent);
}

// A layout without an ID (the report screen's placeholder) gives way to the active one.
void ReportCashFlowFilterController::configureSelectedReportLayout()
{
    if (!report_ || !report_->filter)
        return;
    // A reference to the report's own pointer: the layout assigned below lands in the report's
    // filter, not just in what is displayed.
    const auto& cashFlowFilter = report_->filter;
    if (!cashFlowFilter->cashFlowLayout || cashFlowFilter->cashFlowLayout->ID.isEmpty())
        cashFlowFilter->cashFlowLayout = getActiveLayout();
    setReportFilterLayout(cashFlowFilter->cashFlowLayout->templateName);
}

std::shared_ptr<ReportCashFlowLayout> ReportCashFlowFilterController::getActiveLayout() const
{
    return ReportCashFlowLayout::activeIn(layoutList_);
}

// --- Display ---------------------------------------------------------------------------------

void ReportCashFlowFilterController::setReportFilterLayout(const QString& text)
{
    popoverLayout_->setTitle(text);
}

// Brings the row index, the two working dates and their texts in line with the filter. It changes
// no filter field, so callers write the filter first and then pass its values.
void ReportCashFlowFilterController::setReportFilterPeriod(qint64 period, const QDateTime& start, const QDateTime& end)
{
    // indexOf gives -1 for a period that is not listed; the row selected before, and so its title,
    // then stays.
    const qsizetype row = filterPeriod_.indexOf(period);
    if (row >= 0)
        selectedFilterPeriodIndex_ = row;
    startDate_ = start;
    endDate_ = end;
    lblStartDate_->setText(DateExt::formattedDate(start, kDateFormat1));
    lblEndDate_->setText(DateExt::formattedDate(end, kDateFormat1));
    popoverPeriod_->setTitle(filterPeriodDisplay_.value(selectedFilterPeriodIndex_));
}

void ReportCashFlowFilterController::setReportFilterMethod(const QString& text)
{
    lblTagValue_->setText(text);
}

void ReportCashFlowFilterController::setClearFilterVisible(bool visible)
{
    containerClearFilter_->setVisible(visible);
}

// Only the end date stays open under a fixed period.
void ReportCashFlowFilterController::setStartDateEnable(bool enable)
{
    // The attribute means "ignore the mouse", hence the negation: a custom period passes true and
    // clears it, a fixed one sets it.
    lblStartDate_->setAttribute(Qt::WA_TransparentForMouseEvents, !enable);
    lblStartDate_->applyStyle(LKLabelStyle::forSizeCode(
        ReportFilterGround::kTextSize, LabelWeight::Regular,
        enable ? Constants::Color::mediumGreyColor() : Constants::Color::lightGreyColor()));
    // The edit button is a second way to the start picker and does not test the attribute, so it
    // is hidden while the date is locked.
    btnStartDate_->setVisible(enable);
}

void ReportCashFlowFilterController::reloadTags()
{
    collectionViewTag_->reloadData();
}

void ReportCashFlowFilterController::collectionContentSizeDidChange(const QSize& size)
{
    heightCollectionViewTag_ = size.height();
    collectionViewTag_->setFixedHeight(heightCollectionViewTag_);
}

// --- Actions ---------------------------------------------------------------------------------

void ReportCashFlowFilterController::dismissView()
{
    ReportFilterGround::dismiss(this);
}

void ReportCashFlowFilterController::startDateDidSelect()
{
    openDatePicker(true);
}

void ReportCashFlowFilterController::endDateDidSelect()
{
    openDatePicker(false);
}

// The picker opens on the date it edits.
void ReportCashFlowFilterController::openDatePicker(bool isStart)
{
    // deleteLater puts the deletion off until control returns to the event loop, so the old picker
    // stays valid if one of its own calls is still running.
    if (datePicker_)
        datePicker_->deleteLater();
    auto* picker = BaseView::create<LKDatePickerView>(this);
    picker->setObjectName(QStringLiteral("datePicker"));
    picker->hide();
    // Remembers which date is being edited; the submit callback reads it back, since the picker's
    // answer holds only dates.
    datePickerTag_ = qint64(isStart ? DatePickerType::start : DatePickerType::end);
    picker->setStartDateText(cashBankText(isStart ? "CashFlowFilter-StartDate" : "CashFlowFilter-EndDate"));
    // The edited date goes first in both cases. For a range from 1 to 31 March, editing the end
    // passes 31 March and then 1 March, and the submit callback correspondingly reads the first
    // date as the picked one.
    if (isStart)
        picker->setStartDateAndEndDate(startDate_, endDate_);
    else
        picker->setStartDateAndEndDate(endDate_, startDate_);
    picker->setDelegate(this);
    datePicker_ = picker;
    picker->presentPicker();
}

void ReportCashFlowFilterController::filterTagDidSelect()
{
    if (!report_)
        return;
    platform::ui::ViewController* tags = ReportRoutes::makeReportTagFilter(report_->filter);
    if (!tags)
        return;
    // Once pushed, the screen is left to the navigation controller; without one nobody would take
    // it, so it is deleted here.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(tags, true);
    else
        delete tags;
}

void ReportCashFlowFilterController::filterTagDidFinishWithNotification(const platform::Notification& notification)
{
    // The tag screen may post its filter as the base type, so the cast checks the actual object. A
    // filter of another report kind gives null and is ignored.
    auto answered = std::dynamic_pointer_cast<ReportCashFlowFilter>(
        filterIn(notification.userInfo, NotificationKey::kFilter));
    if (!answered || !report_)
        return;
    // The report now holds the answered object itself, so a pointer to the earlier filter kept
    // elsewhere no longer sees later edits.
    report_->filter = answered;
    setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(answered->method));
    reloadTags();
    // Asks the answered filter directly; it is the same object isDefaultFilter would reach through
    // the report.
    setClearFilterVisible(!answered->isDefaultFilter());
}

// Back to today's custom range, no tags, and the layout the service applies; nothing is posted.
void ReportCashFlowFilterController::btnClearFilterDidClick()
{
    // With nothing to reset, reloading is enough to empty the chips, because their count is then
    // 0.
    if (!report_ || !report_->filter) {
        reloadTags();
        return;
    }
    report_->filter->resetFilter();
    // Set after the reset so that the active layout is what remains, whatever the reset does to
    // this field.
    report_->filter->cashFlowLayout = getActiveLayout();
    setupReportFilter();  // the period, method, tags, layout and Clear, and the screen event again
}

// The screen goes first; the report hears of its filter once the screen is gone.
void ReportCashFlowFilterController::btnFilterDidClick()
{
    // The choices are already in the filter, so nothing is gathered here. Without a report the
    // button does nothing and the screen stays open.
    if (report_)
        ReportFilterGround::submit(this, report_->filter);
}

// --- The two lists ---------------------------------------------------------------------------

qint64 ReportCashFlowFilterController::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    if (view == popoverLayout_)
        return layoutList_.size();
    if (view == popoverPeriod_)
        return filterPeriod_.size();
    return 0;
}

QString ReportCashFlowFilterController::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverLayout_) {
        // value() gives a null pointer for an index outside the list, which ends as an empty title
        // instead of an out-of-range access.
        const auto layout = layoutList_.value(index);
        return layout ? layout->templateName : QString();
    }
    if (view == popoverPeriod_)
        return filterPeriodDisplay_.value(index);
    return QString();
}

QIcon ReportCashFlowFilterController::popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    // The custom row is recognized by its displayed text, not by its position, so it keeps its
    // icon if the rows are reordered. A second row with the same translated text would get the
    // icon too.
    if (view == popoverPeriod_ && filterPeriodDisplay_.value(index) == dashboardText("Filter-Custom"))
        return UIImageExt::imageNamed(kCustomIcon);
    return QIcon();
}

bool ReportCashFlowFilterController::popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverLayout_) {
        if (!report_ || !report_->filter || !report_->filter->cashFlowLayout)
            return false;
        const auto layout = layoutList_.value(index);
        // Compared by ID and not by pointer, so the row is still marked when the filter holds a
        // separate object for the same layout.
        return layout && layout->ID == report_->filter->cashFlowLayout->ID;
    }
    if (view == popoverPeriod_)
        return index == selectedFilterPeriodIndex_;
    return false;
}

void ReportCashFlowFilterController::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    if (!report_ || !report_->filter)
        return;
    if (view == popoverLayout_) {
        const auto layout = layoutList_.value(index);
        if (!layout)
            return;
        // The filter shares the list's layout object. It is assigned before the Clear button is
        // updated, because the default check has to see the new layout.
        report_->filter->cashFlowLayout = layout;
        setClearFilterVisible(!isDefaultFilter());
        setReportFilterLayout(layout->templateName);
    } else if (view == popoverPeriod_ && index >= 0 && index < filterPeriod_.size()) {
        // The index was checked above because at() does not tolerate one outside the list.
        applyPeriod(filterPeriod_.at(index));
    }
}

// A fixed period takes the current week, month or year, and locks the start date to it.
void ReportCashFlowFilterController::applyPeriod(qint64 period)
{
    // The const applies to the shared pointer, not to the filter behind it, so the fields below
    // can be written.
    const auto& cashFlowFilter = report_->filter;
    cashFlowFilter->compareType = period;
    if (period == ReportFilterCompareTypeCustom) {
        // The dates are left alone: going from a monthly period to custom keeps that month's range
        // as the starting point for editing.
        setStartDateEnable(true);
    } else {
        // The end has to be set first, as the start is worked out from it on the next line.
        cashFlowFilter->endDate = getEndDateWithPeriod(period);
        cashFlowFilter->startDate = getStartDateFromSpecifiedDate(cashFlowFilter->endDate, period);
        setStartDateEnable(false);
    }
    setClearFilterVisible(!isDefaultFilter());
    // Passes the dates back from the filter, so the working dates and labels show the calculated
    // range.
    setReportFilterPeriod(period, cashFlowFilter->startDate, cashFlowFilter->endDate);
}

// --- Dates -----------------------------------------------------------------------------------

QDateTime ReportCashFlowFilterController::getStartDateFromSpecifiedDate(const QDateTime& date, qint64 period)
{
    return ReportPeriodDates::startDateFromSpecifiedDate(date, period);
}

QDateTime ReportCashFlowFilterController::getEndDateWithPeriod(qint64 period)
{
    return ReportPeriodDates::endDateWithPeriod(period);
}

void ReportCashFlowFilterController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view,
                                                                                   const QDateTime& startDate,
                                                                                   const QDateTime&)
{
    // The open picker's tag tells which date it edits; any other answer counts as the end's.
    const auto type = view && view == datePicker_.data() ? datePickerTypeFromRaw(datePickerTag_) : std::nullopt;
    applyPickedDate(type.value_or(DatePickerType::end), startDate);
}

// The picked date moves the other end of the range when it would cross it; under a fixed period
// the end date carries the start with it to the beginning of its week, month or year.
void ReportCashFlowFilterController::applyPickedDate(DatePickerType type, const QDateTime& picked)
{
    // Stored even without a filter, so the picker reopens on the picked date. With a filter, the
    // redraw at the end overwrites both working dates with the adjusted range.
    if (type == DatePickerType::start)
        startDate_ = picked;
    else
        endDate_ = picked;
    if (!report_ || !report_->filter)
        return;
    const auto& cashFlowFilter = report_->filter;
    if (type == DatePickerType::start) {
        cashFlowFilter->startDate = picked;
        // With a range from 1 to 10 March, picking 15 March as the start moves the end to 15 March
        // too. Picking 5 March leaves the end at 10 March.
        if (cashFlowFilter->endDate < cashFlowFilter->startDate)
            cashFlowFilter->endDate = cashFlowFilter->startDate;
    } else {
        cashFlowFilter->endDate = picked;
        // Under a monthly period, picking 18 March as the end takes the start to the beginning of
        // March. A custom period keeps its start unless the check below moves it.
        if (cashFlowFilter->compareType != ReportFilterCompareTypeCustom)
            cashFlowFilter->startDate = getStartDateFromSpecifiedDate(picked, cashFlowFilter->compareType);
        // With a custom range from 10 to 20 March, picking 5 March as the end pulls the start back
        // to 5 March, so the range does not run backwards.
        if (cashFlowFilter->endDate < cashFlowFilter->startDate)
            cashFlowFilter->startDate = cashFlowFilter->endDate;
    }
    // Runs after both ends are settled, so the default check sees the final range and not a
    // half-changed one.
    setClearFilterVisible(!isDefaultFilter());
    setReportFilterPeriod(cashFlowFilter->compareType, cashFlowFilter->startDate, cashFlowFilter->endDate);
}

// --- Tag chips -------------------------------------------------------------------------------

int ReportCashFlowFilterController::numberOfItemsInSection(CollectionView*, int)
{
    // No report or filter means no chips. The count is read afresh from the filter, so after a
    // change to the tags a reload is what brings the view up to date.
    return report_ && report_->filter ? int(report_->filter->tags.size()) : 0;
}

CollectionViewCell* ReportCashFlowFilterController::cellForItemAtIndexPath(CollectionView* collectionView,
                                                                          const IndexPath& indexPath)
{
    auto* chip = qobject_cast<TagCellNew*>(collectionView->dequeueReusableCell(kTagCellIdentifier, indexPath));
    // Something is returned in any case: the dequeued chip if there is one, otherwise a plain
    // empty cell, so the collection view does not get a null.
    if (!report_ || !report_->filter || !chip)
        return chip ? static_cast<CollectionViewCell*>(chip) : new CollectionViewCell;
    // A row past the end of the tags gives null, and the chip is then left without new data.
    if (const auto tag = report_->filter->tags.value(indexPath.row))
        chip->updateData(tag);
    // Set each time a chip is handed out, so that its delete button reaches clickOnDeleteButton
    // here.
    chip->setDelegate(this);
    return chip;
}

QSize ReportCashFlowFilterController::sizeForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath)
{
    if (!report_ || !report_->filter)
        return QSize(0, 0);
    // The collection view's width is passed along so the chip's size can take the available room
    // into account.
    return TagCellNew::sizeForTag(report_->filter->tags.value(indexPath.row), collectionView->width());
}

// The first tag with the chip's ID goes.
void ReportCashFlowFilterController::clickOnDeleteButton(const std::shared_ptr<TransactionTag>& tag)
{
    if (!report_ || !report_->filter || !tag)
        return;
    report_->filter->removeTag(tag->ID);
    // Comes after the removal because the reload counts the tags again; if the content height
    // changes with it, the view's height follows through contentSizeChanged.
    reloadTags();
    setClearFilterVisible(!isDefaultFilter());
}
