/*
 * Edits a report's filter in place and keeps the screen in step with it. A choice in a popover
 * list, the date picker or a tag chip is written to report_->filter first, and then the titles,
 * the chips and the clear button are refreshed from that filter. Setters named setReportFilter...
 * change the display, while the reportFilterDidChange... methods also write the filter. The tag
 * screen hands its result back through a notification. Setup order matters: widgets, then the
 * lists of choices, then the values of the filter.
 */
#include "screens/reports/filter/report_filter_controller.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/clock.h"
#include "platform/notification_center.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/report_filter_ground.h"
#include "screens/reports/report_routes.h"
#include "utils/constants_font.h"
#include "utils/constants_date_format.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/helpers.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::IndexPath;

namespace {

const QString kTable = QStringLiteral("Reports");
constexpr int kRowHeight = 56;
// Used for the close button and for the empty widget opposite it; the two must stay equal or the
// title moves off centre.
constexpr int kBarButtonWidth = 72;

QString reportsText(const char* key)
{
    return platform::localized(key, kTable);
}

// A white rounded box holding one part of the filter.
QWidget* makeBox(QWidget* parent, const QString& name)
{
    // The box belongs to its Qt parent, so callers keep a plain pointer and don't delete it.
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    platform::ui::Layer* layer = platform::ui::Layer::of(box);
    layer->setBackgroundColor(Qt::white);
    layer->setCornerRadius(4);
    return box;
}

LKPopoverView* makeList(QWidget* parent, const QString& name)
{
    auto* list = BaseView::create<LKPopoverView>(parent);
    list->setObjectName(name);
    return list;
}

}  // namespace

ReportFilterController::ReportFilterController(QWidget* parent) : BaseViewController(parent) {}

ReportFilterController::~ReportFilterController()
{
    platform::logRelease(__FILE__);
}

// build() comes first because the later steps write to its widgets. setupData() must precede
// setupReportFilter(), which looks up the filter's values in the lists filled there; with empty
// lists the period would not be found and its title would stay blank.
void ReportFilterController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    setupObserver();
    setupData();
    setupNavi();
    setupReportFilter();
}

// The screen draws its own bar (Close on the left); the stack's bar is for the tag screen.
void ReportFilterController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void ReportFilterController::viewWillDisappear(bool animated)
{
    // Gives the bar back when the tag screen is pushed on top; viewWillAppear hides it again on
    // return. Outside a navigation stack there is no bar to change.
    BaseViewController::viewWillDisappear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void ReportFilterController::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, int(Helpers::getBottomPadding()));
    column->setSpacing(0);

    navi_ = new QWidget(this);
    navi_->setObjectName(QStringLiteral("navi"));
    platform::ui::setBackgroundColor(navi_, UIColorExt::navyBlueColor());
    // The top padding is added to the height here and taken off again as the layout's top margin
    // below, so the controls keep 44. With a padding of 20 the bar is 64 high and its content runs
    // from 20 to 64.
    navi_->setFixedHeight(int(Helpers::getTopPadding()) + 44);
    auto* bar = new QHBoxLayout(navi_);
    bar->setContentsMargins(kPaddingSmall, int(Helpers::getTopPadding()), kPaddingSmall, 0);
    btnClose_ = new QPushButton(navi_);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setFixedSize(kBarButtonWidth, 44);
    btnClose_->setFlat(true);
    btnClose_->setCursor(Qt::PointingHandCursor);
    KitStyles::flatButton(btnClose_, {.titleColor = Qt::white, .extra = QStringLiteral("font-weight: 600;")});
    titleNavi_ = new LKLabel(navi_, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, Qt::white, Qt::AlignCenter));
    titleNavi_->setObjectName(QStringLiteral("titleNavi"));
    // Borrows the title's font, so the title label has to exist before this line.
    btnClose_->setFont(titleNavi_->font());
    auto* balance = new QWidget(navi_);  // keeps the title centred
    balance->setFixedWidth(kBarButtonWidth);
    bar->addWidget(btnClose_);
    bar->addWidget(titleNavi_, 1);
    bar->addWidget(balance);
    column->addWidget(navi_);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    body->setSpacing(kPaddingSmall);
    column->addLayout(body, 1);

    // One row per list: its caption on the left, the list's button with the choice on the right.
    const auto addListRow = [this, body](const QString& name, LKLabel*& caption, LKPopoverView*& list,
                                         const QString& labelName, const QString& listName) {
        // caption and list are references to the member pointers, so one call both creates the
        // widgets and stores them in the controller.
        QWidget* box = makeBox(this, name);
        box->setFixedHeight(kRowHeight);
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(kPadding, 0, kPadding, 0);
        caption = LKLabel::initWithMediumBoldLabelSize(2, UIColorExt::darkGreyColor());
        caption->setObjectName(labelName);
        // The row has a fixed height, so the caption stays on one line.
        caption->setWordWrap(false);
        line->addWidget(caption);
        line->addStretch(1);
        list = makeList(box, listName);
        line->addWidget(list);
        body->addWidget(box);
    };
    addListRow(QStringLiteral("periodView"), periodLabel_, popoverPeriod_, QStringLiteral("periodLabel"),
               QStringLiteral("popoverPeriod"));
    addListRow(QStringLiteral("accountDepthView"), accountDepthLabel_, popoverAccountDepth_,
               QStringLiteral("accountDepthLabel"), QStringLiteral("popoverAccountDepth"));

    tagView_ = makeBox(this, QStringLiteral("tagView"));
    auto* tagColumn = new QVBoxLayout(tagView_);
    tagColumn->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPaddingSmall, kPaddingSmall);
    tagColumn->setSpacing(kPaddingTiny);
    auto* tagLine = new QHBoxLayout;
    auto* tagTexts = new QVBoxLayout;
    tagTexts->setSpacing(kPaddingTiny);
    tagTitleLabel_ = LKLabel::initWithMediumBoldLabelSize(2, UIColorExt::darkGreyColor());
    tagTitleLabel_->setObjectName(QStringLiteral("tagTitleLabel"));
    tagValueLabel_ = LKLabel::initWithLabelSize(1, UIColorExt::mediumGreyColor());
    tagValueLabel_->setObjectName(QStringLiteral("tagValueLabel"));
    tagTexts->addWidget(tagTitleLabel_);
    tagTexts->addWidget(tagValueLabel_);
    tagLine->addLayout(tagTexts, 1);
    auto* chevron = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")),
                                                platform::ui::ImageView::ContentMode::ScaleAspectFit, tagView_);
    chevron->setFixedSize(kIconSideMenuSize, kIconSideMenuSize);
    tagLine->addWidget(chevron, 0, Qt::AlignVCenter);
    tagColumn->addLayout(tagLine);
    tagCollectionView_ = new CollectionView(tagView_);
    tagCollectionView_->setObjectName(QStringLiteral("tagCollectionView"));
    platform::ui::setBackgroundColor(tagCollectionView_->viewport(), Qt::transparent);
    // Together with the transparent colour this lets the white box show through behind the chips.
    tagCollectionView_->viewport()->setAutoFillBackground(false);
    // Starts with no height, so an empty chip area takes no room; the contentSizeChanged handler
    // in setupData() sets the real height.
    tagCollectionView_->setFixedHeight(0);
    tagColumn->addWidget(tagCollectionView_);
    body->addWidget(tagView_);
    // Takes the spare height, which keeps the boxes at the top and the buttons at the bottom.
    body->addStretch(1);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(kPadding, 0, kPadding, kPadding);
    buttons->setSpacing(kPaddingSmall);
    // The clear button sits in its own widget, which setClearFilterVisible() hides as a whole. A
    // hidden widget takes no room in a Qt layout, and the filter button below keeps its place.
    clearFilterView_ = new QWidget(this);
    clearFilterView_->setObjectName(QStringLiteral("clearFilterView"));
    auto* clearLine = new QVBoxLayout(clearFilterView_);
    clearLine->setContentsMargins(0, 0, 0, 0);
    // The button titles are empty here and are filled in by setupData().
    clearFilterButton_ = LKButton::initWithTitle(QString(), Qt::white, UIColorExt::blueColor(),
                                                 [this] { clearFilterButtonTouchUpInside(); });
    clearFilterButton_->setObjectName(QStringLiteral("clearFilterButton"));
    clearFilterButton_->setFixedHeight(kButtonHeightMedium);
    clearLine->addWidget(clearFilterButton_);
    buttons->addWidget(clearFilterView_);
    filterButton_ = LKButton::initWithTitle(QString(), UIColorExt::blueColor(), Qt::white,
                                            [this] { filterButtonTouchUpInside(); });
    filterButton_->setObjectName(QStringLiteral("filterButton"));
    filterButton_->setFixedHeight(kButtonHeightMedium);
    buttons->addWidget(filterButton_);
    column->addLayout(buttons);

    connect(btnClose_, &QPushButton::clicked, this, [this] { dismissView(); });
}

void ReportFilterController::setupObserver()
{
    // The tag screen reports back through this notification, not through a direct call. Its
    // userInfo is checked in the handler before use.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kNotificationReportFilterTagFinish,
        [this](const platform::Notification& note) { filterTagDidFinishWithNotification(note.userInfo); });
}

void ReportFilterController::setupData()
{
    // The chip area follows its content.
    connect(tagCollectionView_, &CollectionView::contentSizeChanged, this, [this] {
        // Connected before the data source is set, so that a size change from the first load is
        // not missed. The height is also kept in a member, which the accessor for the constraint
        // returns.
        tagCollectionViewHeight_ = tagCollectionView_->contentSize().height();
        tagCollectionView_->setFixedHeight(tagCollectionViewHeight_);
    });
    // Must be registered under the same identifier that cellForItemAtIndexPath() dequeues with.
    tagCollectionView_->registerCell<TagCellNew>(TagCellNew::kReuseIdentifier);
    platform::ui::CollectionViewFlowLayout flow;
    flow.sectionInset = QMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    flow.minimumInteritemSpacing = kPaddingSmall;
    flow.minimumLineSpacing = kPaddingSmall;
    // A default QSize is invalid, not 0 by 0, so it sets no common size; chips get theirs from
    // sizeForItemAtIndexPath(), as their width depends on the tag.
    flow.itemSize = QSize();
    tagCollectionView_->setCollectionViewLayout(flow);
    tagCollectionView_->setDelegate(this);
    tagCollectionView_->setDataSource(this);

    filterPeriodDisplay_ = {reportsText("Custom"),    reportsText("Today"),     reportsText("This Week"),
                            reportsText("This Month"), reportsText("This Year"), reportsText("Yesterday"),
                            reportsText("Last Week"),  reportsText("Last Month"), reportsText("Last Year")};
    // Runs parallel to filterPeriodDisplay_: the same index must mean the same period in both. Row
    // 3, for example, is "This Month" in one and ReportFilterCompareTypeThisMonth in the other. A
    // period added, removed or moved in one list needs the same change in the other, or rows would
    // apply a different period from the one they show.
    filterPeriod_ = {ReportFilterCompareTypeCustom,    ReportFilterCompareTypeToday,     ReportFilterCompareTypeThisWeek,
                     ReportFilterCompareTypeThisMonth, ReportFilterCompareTypeThisYear,  ReportFilterCompareTypeYesterday,
                     ReportFilterCompareTypeLastWeek,  ReportFilterCompareTypeLastMonth, ReportFilterCompareTypeLastYear};
    // Also parallel to its display list. Depth 0 is shown as "None", and a depth of 3 is found at
    // index 3 with the text "3".
    filterAccountDepth_ = {0, 1, 2, 3, 4};
    filterAccountDepthDisplay_ = {reportsText("None"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4")};

    periodLabel_->setText(reportsText("As Per"));
    accountDepthLabel_->setText(reportsText("Filter by Account Depth"));
    tagTitleLabel_->setText(reportsText("Filter by Tags"));
    clearFilterButton_->setText(reportsText("Clear Filter"));
    filterButton_->setText(reportsText("Filter"));

    // Both lists share this controller as delegate and data source, so the callbacks tell them
    // apart by comparing the view pointer.
    for (LKPopoverView* list : {popoverPeriod_, popoverAccountDepth_}) {
        list->setDelegate(this);
        list->setDataSource(this);
        list->setTitleColor(UIColorExt::mediumGreyColor());
        list->setTitleFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 17));
        list->setDropdownImage(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")));
    }

    tagView_->setCursor(Qt::PointingHandCursor);
    // The whole box reacts to a tap, not just the arrow.
    platform::ui::addTapRecognizer(tagView_, [this] { filterTagDidSelect(); });
}

void ReportFilterController::setupNavi()
{
    titleNavi_->setText((report_ ? report_->name() : QString()) + QStringLiteral(" Filter"));
    btnClose_->setText(reportsText("Close"));
}

// Brings the display in line with the filter without changing it. Runs on load and again after a
// reset, so it must be safe to repeat. Without a report or a filter the widgets keep their present
// state.
void ReportFilterController::setupReportFilter()
{
    if (!report_ || !report_->filter)
        return;
    const ReportFilter& filter = *report_->filter;
    // A filter that is already at its defaults leaves nothing to clear, so the button is hidden.
    setClearFilterVisible(!filterIsDefault());
    setReportFilterPeriod(filter.compareType, filter.startDate, filter.endDate);
    // A depth that was never set is shown like depth 0, as "None".
    setReportFilterAccountDepth(filter.accountDepth.value_or(0));
    // A balance sheet is drawn up for one date and has no tag filter here; profit and loss covers
    // a range of dates, so the picker must offer two. The flag is read later by showDatePicker().
    if (report_->type == ReportTypeBalanceSheet) {
        setFilterTagVisible(false);
        hasMultipleDatePicker_ = false;
    } else if (report_->type == ReportTypeProfitLoss) {
        setFilterTagVisible(true);
        hasMultipleDatePicker_ = true;
        setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(filter.method));
        reloadTags();
    }
}

bool ReportFilterController::filterIsDefault() const
{
    // A missing report or filter counts as default, which keeps the clear button hidden.
    return !report_ || !report_->filter || report_->filter->isDefaultFilter();
}

qint64 ReportFilterController::compareTypeAtRow(qint64 row) const
{
    // value() falls back to custom for a row outside the list, such as -1. The test below does the
    // same for a stored number outside the range from today to custom, and so relies on those two
    // being the lowest and highest accepted compare types.
    const qint64 compareType = filterPeriod_.value(row, ReportFilterCompareTypeCustom);
    return compareType >= ReportFilterCompareTypeToday && compareType <= ReportFilterCompareTypeCustom
               ? compareType
               : qint64(ReportFilterCompareTypeCustom);
}

// Updates the selected row, the dates kept for the picker and the list's title; the filter is not
// touched. An unknown compare type gives index -1, and value() then returns an empty title. A
// preset such as "Last Week" shows its row text as it is.
void ReportFilterController::setReportFilterPeriod(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate)
{
    selectedFilterPeriodIndex_ = filterPeriod_.indexOf(compareType);
    startDate_ = startDate;
    endDate_ = endDate;
    const QString row = filterPeriodDisplay_.value(selectedFilterPeriodIndex_);
    QString title = row;
    if (compareType == ReportFilterCompareTypeToday) {
        // Today shows the current date from the clock, followed by the row's name in brackets,
        // whatever dates were passed in. The two-argument arg() fills both places in one pass, so
        // a percent sign in the first text can't be taken for a marker.
        title = QStringLiteral("%1 (%2)").arg(DateExt::formattedDate(platform::Clock::now(), kDateFormat1), row);
    } else if (startDate.isValid() && endDate.isValid() && compareType == ReportFilterCompareTypeCustom) {
        const QString start = DateExt::formattedDate(startDate, kDateFormat1);
        // Custom dates that are equal appear once with the suffix, and different ones as "start -
        // end". A balance sheet takes the first form after a choice, because its end date is set
        // to its start. If either date is invalid this branch is skipped and the plain row name
        // stays.
        title = startDate == endDate ? start + QStringLiteral(" (Custom)")
                                     : QStringLiteral("%1 - %2").arg(start, DateExt::formattedDate(endDate, kDateFormat1));
    }
    popoverPeriod_->setTitle(title);
}

void ReportFilterController::reportFilterDidChangePeriod(qint64 compareType, const QDateTime& startDate,
                                                         const QDateTime& endDate)
{
    if (!report_ || !report_->filter)
        return;
    ReportFilter& filter = *report_->filter;
    filter.compareType = compareType;
    filter.startDate = startDate;
    // For a balance sheet the end date passed in is ignored and the start is stored twice. Presets
    // pass two invalid dates, which wipe out earlier custom ones.
    filter.endDate = report_->type == ReportTypeBalanceSheet ? startDate : endDate;
    // Has to follow the writes above, since it asks the filter itself whether it still has its
    // default values.
    setClearFilterVisible(!filterIsDefault());
    setReportFilterPeriod(compareType, filter.startDate, filter.endDate);
}

void ReportFilterController::reportFilterDidChangeAccountDepth(qint64 accountDepth)
{
    if (!report_ || !report_->filter)
        return;
    report_->filter->accountDepth = accountDepth;
    setClearFilterVisible(!filterIsDefault());
    setReportFilterAccountDepth(accountDepth);
}

void ReportFilterController::setReportFilterAccountDepth(qint64 accountDepth)
{
    // indexOf() gives -1 for a depth that isn't in the list; it is raised to 0, so a depth of 7
    // would be shown as "None". The filter's own value is left alone here.
    selectedFilterAccountDepthIndex_ = std::max<qint64>(filterAccountDepth_.indexOf(accountDepth), 0);
    popoverAccountDepth_->setTitle(filterAccountDepthDisplay_.value(selectedFilterAccountDepthIndex_));
}

void ReportFilterController::setReportFilterMethod(const QString& filterMethod)
{
    tagValueLabel_->setText(filterMethod);
}

void ReportFilterController::setClearFilterVisible(bool isVisible)
{
    clearFilterView_->setHidden(!isVisible);
}

void ReportFilterController::setFilterTagVisible(bool isVisible)
{
    tagView_->setHidden(!isVisible);
}

void ReportFilterController::reloadTags()
{
    tagCollectionView_->reloadData();
}

// The screen is presented as the root of its own stack: the stack is what goes.
void ReportFilterController::dismissView()
{
    ReportFilterGround::dismiss(this);
}

void ReportFilterController::filterTagDidSelect()
{
    if (!report_ || !report_->filter)
        return;
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // The tag screen receives the shared pointer to the filter, not a copy of its values. The
    // route may return null, and then nothing is pushed.
    if (platform::ui::ViewController* tags = ReportRoutes::makeReportTagFilter(report_->filter))
        navigation->pushViewController(tags, true);
}

void ReportFilterController::filterTagDidFinishWithNotification(const QVariantMap& userInfo)
{
    const QVariant entry = userInfo.value(NotificationKey::kFilter);
    // A missing key yields an invalid QVariant, whose type doesn't match either, so this test
    // covers both an absent and a wrongly typed entry. A null pointer of the right type is caught
    // after the extraction.
    if (entry.metaType() != QMetaType::fromType<std::shared_ptr<ReportFilter>>())
        return;
    const auto filter = entry.value<std::shared_ptr<ReportFilter>>();
    if (!filter)
        return;
    // The report takes over the posted object, which need not be the one it held. This must come
    // before reloadTags(), because the chips are read through report_->filter.
    if (report_)
        report_->filter = filter;
    setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(filter->method));
    reloadTags();
    setClearFilterVisible(!filter->isDefaultFilter());
}

void ReportFilterController::clickOnDeleteButton(const std::shared_ptr<TransactionTag>& tag)
{
    if (!report_ || !report_->filter || !tag)
        return;
    // The tag is removed by its ID. The chips are reloaded after that, so their count and rows
    // match the shortened list.
    report_->filter->removeTag(tag->ID);
    reloadTags();
    setClearFilterVisible(!filterIsDefault());
}

void ReportFilterController::clearFilterButtonTouchUpInside()
{
    if (report_ && report_->filter) {
        // Resets the shared object in place instead of replacing it, so others holding the pointer
        // see the defaults too. The screen stays open, and nothing is submitted until the filter
        // button is pressed.
        report_->filter->resetFilter();
        setupReportFilter();
        setClearFilterVisible(!filterIsDefault());
        // setupReportFilter() writes the method text for profit and loss alone; this line does it
        // for any report type.
        setReportFilterMethod(EnumUtil::stringDisplayForReportFilterMethod(report_->filter->method));
    }
    reloadTags();
}

void ReportFilterController::filterButtonTouchUpInside()
{
    // Without a report the button does nothing and the screen stays open.
    if (report_)
        ReportFilterGround::submit(this, report_->filter);
}

qint64 ReportFilterController::numberOfItemsAtPopOverView(LKPopoverView* view)
{
    if (view == popoverPeriod_)
        return filterPeriod_.size();
    if (view == popoverAccountDepth_)
        return filterAccountDepth_.size();
    return 0;
}

QString ReportFilterController::popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    // value() returns an empty text for an index outside the list, so no range check is needed.
    if (view == popoverPeriod_)
        return filterPeriodDisplay_.value(index);
    if (view == popoverAccountDepth_)
        return filterAccountDepthDisplay_.value(index);
    return QString();
}

QIcon ReportFilterController::popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index)
{
    // The row is recognised by its displayed text. Both sides come from the same lookup, so the
    // match holds in any language; changing the key in setupData() means changing it here.
    if (view == popoverPeriod_ && filterPeriodDisplay_.value(index) == reportsText("Custom"))
        return UIImageExt::imageNamed(QStringLiteral("Filter-Custom"));
    return QIcon();
}

// Marks the current row by comparing with the stored index. An index of -1, the value before setup
// or for an unknown period, matches no row.
bool ReportFilterController::popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index)
{
    if (view == popoverPeriod_)
        return index == selectedFilterPeriodIndex_;
    if (view == popoverAccountDepth_)
        return index == selectedFilterAccountDepthIndex_;
    return false;
}

void ReportFilterController::popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index)
{
    if (!report_ || index < 0)
        return;
    if (view == popoverPeriod_ && index < filterPeriod_.size()) {
        // Custom needs dates first, so the filter is left as it is until the picker submits. The
        // index is stored now because the submit handler derives the compare type from it: row 0
        // is stored, and compareTypeAtRow(0) later gives custom.
        if (filterPeriod_.at(index) == ReportFilterCompareTypeCustom) {
            selectedFilterPeriodIndex_ = index;
            showDatePicker();
            return;
        }
        // A preset is applied at once with no dates. Picking row 3 stores "This Month" with two
        // invalid dates, and the title becomes the row's text.
        reportFilterDidChangePeriod(compareTypeAtRow(index), QDateTime(), QDateTime());
    } else if (view == popoverAccountDepth_ && index < filterAccountDepth_.size()) {
        reportFilterDidChangeAccountDepth(filterAccountDepth_.at(index));
    }
}

void ReportFilterController::showDatePicker()
{
    // Created on first use and then reused. datePicker_ is a QPointer, so it turns null if the
    // picker is destroyed, and the next call builds a new one.
    if (!datePicker_) {
        datePicker_ = BaseView::create<LKDatePickerView>(this);
        datePicker_->setObjectName(QStringLiteral("datePicker"));
        datePicker_->hide();
    }
    // Set on every call, as the dates may have changed since the picker was last shown.
    datePicker_->setHasMultipleDatePicker(hasMultipleDatePicker_);
    datePicker_->setStartDateAndEndDate(startDate_, endDate_);
    datePicker_->setDelegate(this);
    datePicker_->presentPicker();
}

void ReportFilterController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*, const QDateTime& startDate,
                                                                           const QDateTime& endDate)
{
    startDate_ = startDate;
    endDate_ = endDate;
    // This call writes the filter and then sets startDate_ and endDate_ again from it. If a
    // balance sheet gets 3 May and 9 May, both members end up as 3 May.
    reportFilterDidChangePeriod(compareTypeAtRow(selectedFilterPeriodIndex_), startDate, endDate);
}

int ReportFilterController::numberOfItemsInSection(CollectionView*, int)
{
    if (!report_ || !report_->filter)
        return 0;
    // The list's size type can be wider than int, so the count is capped before the cast. The
    // section is ignored because all tags are in one section.
    return int(std::min<qsizetype>(report_->filter->tags.size(), std::numeric_limits<int>::max()));
}

CollectionViewCell* ReportFilterController::cellForItemAtIndexPath(CollectionView* collectionView,
                                                                   const IndexPath& indexPath)
{
    // The cast relies on setupData() having registered TagCellNew for this identifier.
    auto* chip = static_cast<TagCellNew*>(collectionView->dequeueReusableCell(TagCellNew::kReuseIdentifier, indexPath));
    // A dequeued chip may have shown another tag before, so its data and delegate are set every
    // time. A row outside the list gives a null tag. The delegate is what brings a tap on delete
    // to clickOnDeleteButton().
    chip->updateData(report_ && report_->filter ? report_->filter->tags.value(indexPath.row) : nullptr);
    chip->setDelegate(this);
    return chip;
}

QSize ReportFilterController::sizeForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath)
{
    if (!report_ || !report_->filter)
        return QSize(0, 0);
    // Measures the same tag that cellForItemAtIndexPath() shows for this row; the two lookups must
    // stay alike or chips would get another tag's size. The view's full width is passed along with
    // the tag.
    return TagCellNew::sizeForTag(report_->filter->tags.value(indexPath.row), collectionView->width());
}
