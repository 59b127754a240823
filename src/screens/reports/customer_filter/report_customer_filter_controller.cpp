/*
 * Lets the user edit a working copy of a sales report's filter: period, dates, document kind and
 * customers. initData() copies the filter into the screen's fields, the taps and the popup, picker
 * and contact callbacks change only those fields, and the Filter button writes them back after the
 * screen is dismissed. Closing therefore leaves the report as it was. The period and document kind
 * are kept as numbers and turned into localized text for display; the popup answers with such
 * text, which is turned back into a number.
 */
#include "screens/reports/customer_filter/report_customer_filter_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_token_select_view.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/contact/contact_routes.h"
#include "screens/reports/report_filter_ground.h"
#include "screens/shell/router.h"
#include "utils/constants_color.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::IndexPath;

namespace {

// initCollection() registers the cell class under this name and cellForItemAtIndexPath() dequeues
// by it, so both must use the same constant.
const QString kChipIdentifier = QStringLiteral("TagCollectionViewCell");
const QString kDateFormat2 = QStringLiteral("dd/MM/yyyy");
// These two numbers go out with the popup request and come back in selectedItem(), where they tell
// which of the two lists was answered.
constexpr qint64 kSelectTypeReportPeriod = 20;
constexpr qint64 kSelectTypeTransactionType = 21;
constexpr qint64 kContactTypeCustomer = 1;
const QMargins kCloseImageInsets(-11, 0, 0, 0);

// Table "Reports", keyed by the English words; a text that names no preset is today.
constexpr ReportCustomerFilterTexts kOlderTexts{
    "Reports",
    "Filter",
    "As Per",
    "Start Date",
    "End Date",
    "Transaction Type",
    "By Customer",
    "Select Customer",
    "All",
    {{"Today", 0},
     {"Custom", 8},
     {"This Week", 1},
     {"This Month", 2},
     {"This Year", 3},
     {"Yesterday", 4},
     {"Last Week", 5},
     {"Last Month", 6},
     {"Last Year", 7}},
    0,
    "Sales Invoice",
    "Sales Order",
    "Sales Quote",
};

// The display chip of a customer: its name at 16 points with room for the close icon, so that
// the name plus 36 points holds the whole chip.
TagChipStyle customerChipStyle()
{
    TagChipStyle style;
    style.font = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16);
    style.horizontalPadding = kPaddingSmall;
    style.iconGap = kPaddingTiny;
    style.iconSide = kPadding;
    style.rightPadding = kPaddingSmall;
    return style;
}

// registerCell() is given only a type, with no place for a style, so this subclass fixes the
// customer chip style in its constructor.
class CustomerChipCell : public TagCollectionViewCell {
public:
    explicit CustomerChipCell(QWidget* parent = nullptr) : TagCollectionViewCell(parent, customerChipStyle()) {}
};

}  // namespace

// endDate_ copies startDate_ instead of reading the clock again, so both begin as the same moment.
// Members are initialized in declaration order, so startDate_ has to stay declared before
// endDate_.
ReportCustomerFilterController::ReportCustomerFilterController(QWidget* parent)
    : BaseViewController(parent), startDate_(platform::Clock::now()), endDate_(startDate_)
{
}

ReportCustomerFilterController::~ReportCustomerFilterController()
{
    platform::logRelease(__FILE__);
}

// --- Loading ---------------------------------------------------------------------------------

void ReportCustomerFilterController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The order matters: initData() and localization() write into labels that build() creates, and
    // initCollection() attaches the data source last, when customers_ is already filled.
    build();
    initData();
    setBarButton();
    localization();
    initCollection();
}

void ReportCustomerFilterController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setTitle(texts().text(texts().title));
}

// Top to bottom: period, start and end date (shown for a custom period), document kind, the
// customer chips with their caption, Select Customer; Filter at the foot.
void ReportCustomerFilterController::build()
{
    // The ground supplies the shared frame: rows go into its column, and the Filter button goes
    // into its foot.
    const ReportFilterGround ground = ReportFilterGround::build(this);
    QWidget* content = ground.content;
    QVBoxLayout* column = ground.column;

    // A row with its caption on the left and its value on the right; a tap runs `action`.
    const auto valueRow = [&](const QString& rowName, LKLabel*& caption, const QString& captionName, LKLabel*& value,
                              const QString& valueName, std::function<void()> action) {
        QWidget* row = ReportFilterGround::row(content, rowName);
        row->setMinimumHeight(kTextAddNewField + kPaddingSmall);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
        line->setSpacing(kPaddingSmall);
        // caption and value are references to the member pointers passed in, so building a row
        // also fills those members. localization() and initData() dereference them later.
        caption = ReportFilterGround::label(row, captionName, UIColorExt::darkTextColor());
        line->addWidget(caption, 1);
        value = ReportFilterGround::label(row, valueName, Constants::Color::mediumGreyColor(),
                                          ReportFilterGround::kTextSize, Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(value, 1);
        platform::ui::addTapRecognizer(row, std::move(action));
        column->addWidget(row);
        return row;
    };
    asPerView_ = valueRow(QStringLiteral("asPerView"), asperLabel_, QStringLiteral("asperLabel"), asPerValueLabel_,
                          QStringLiteral("asPerValueLabel"), [this] { controlTapped(Control::AsPer); });
    startDateView_ = valueRow(QStringLiteral("startDateView"), startDateLabel_, QStringLiteral("startDateLabel"),
                              startDateValueLabel_, QStringLiteral("startDateValueLabel"),
                              [this] { controlTapped(Control::StartDate); });
    endDateView_ = valueRow(QStringLiteral("endDateView"), endDateLabel_, QStringLiteral("endDateLabel"),
                            endDateValueLabel_, QStringLiteral("endDateValueLabel"),
                            [this] { controlTapped(Control::EndDate); });
    // The date rows start hidden: only a custom period shows them.
    startDateView_->hide();
    endDateView_->hide();
    transactionTypeView_ =
        valueRow(QStringLiteral("transactionTypeView"), transactionTypeLabel_, QStringLiteral("transactionTypeLabel"),
                 transactionTypeValueLabel_, QStringLiteral("transactionTypeValueLabel"),
                 [this] { controlTapped(Control::TransactionType); });

    column->addSpacing(kPaddingSmall);
    parentCollection_ = new QWidget(content);
    parentCollection_->setObjectName(QStringLiteral("parentCollection"));
    platform::ui::setBackgroundColor(parentCollection_, Qt::white);
    auto* chipsColumn = new QVBoxLayout(parentCollection_);
    chipsColumn->setContentsMargins(kPadding, 0, kPadding, 0);
    chipsColumn->setSpacing(0);
    byCustomerLabel_ =
        ReportFilterGround::label(parentCollection_, QStringLiteral("byCustomerLabel"), UIColorExt::darkTextColor());
    // The fixed height lets collectionContentSizeDidChange() work out the whole area as caption
    // plus chips, without asking the layout.
    byCustomerLabel_->setFixedHeight(kCaptionHeight);
    chipsColumn->addWidget(byCustomerLabel_);
    collectionView_ = new CollectionView(parentCollection_);
    collectionView_->setObjectName(QStringLiteral("collectionView"));
    platform::ui::setBackgroundColor(collectionView_, Qt::white);
    chipsColumn->addWidget(collectionView_);
    chipsColumn->addStretch(1);
    column->addWidget(parentCollection_);

    auto* selectRow = new QWidget(content);
    selectRow->setObjectName(QStringLiteral("selectCustomerView"));
    platform::ui::setBackgroundColor(selectRow, Qt::white);
    auto* selectLine = new QHBoxLayout(selectRow);
    selectLine->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPadding);
    selectCustomerButton_ = new QPushButton(selectRow);
    selectCustomerButton_->setObjectName(QStringLiteral("selectCustomerButton"));
    selectCustomerButton_->setMinimumHeight(kButtonHeight);
    KitStyles::boxButton(selectCustomerButton_,
                         {.fillColor = Qt::white, .cornerRadius = kButtonCornerRadius,
                          .borderColor = UIColorExt::dodgerBlueColor()},
                         {.titleColor = UIColorExt::dodgerBlueColor()});
    connect(selectCustomerButton_, &QPushButton::clicked, this, [this] { controlTapped(Control::Customer); });
    selectLine->addWidget(selectCustomerButton_);
    column->addWidget(selectRow);
    column->addStretch(1);

    filterButton_ = ReportFilterGround::footButton(ground.foot, QStringLiteral("filterButton"), false,
                                                   [this] { controlTapped(Control::Filter); });
    ground.footLine->addWidget(filterButton_);
}

// Loads the working copy from the report. Without a report or a filter the value labels stay
// blank, the date rows stay hidden and both dates keep the moment the screen was created.
void ReportCustomerFilterController::initData()
{
    if (!report_ || !report_->filter)
        return;
    const auto& filter = report_->filter;
    compareType_ = filter->compareType;
    asPerValueLabel_->setText(texts().convertDateEnum(compareType_));
    // A filter without valid dates leaves the constructor's current moment in place, so the
    // pickers have a date to open with.
    if (filter->startDate.isValid())
        startDate_ = filter->startDate;
    if (filter->endDate.isValid())
        endDate_ = filter->endDate;
    transactionType_ = filter->transactionType;
    transactionTypeValueLabel_->setText(texts().convertTransactionTypeEnum(transactionType_));
    customers_.clear();
    // Null entries are dropped here and selectedContact() refuses null too, so customers_ holds no
    // null pointers; chipTitle() relies on that when it dereferences an entry.
    for (const auto& customer : filter->customers) {
        if (customer)
            customers_.append(customer);
    }
    // Only the custom period needs action, because build() has already hidden the date rows for
    // every other one.
    if (compareType_ == ReportFilterCompareTypeCustom) {
        showDateRows(true);
        showDates();
    }
}

void ReportCustomerFilterController::setBarButton()
{
    // An image inset of -11 on the leading side draws the cross nearer the bar's edge.
    btnClose_ = KitStyles::barImageButton(QStringLiteral("btnClose"), QStringLiteral("ic-close-dark-black"),
                                          kCloseImageInsets);
    connect(btnClose_, &QToolButton::clicked, this, [this] { controlTapped(Control::Close); });
    setLeftBarWidget(btnClose_);
}

// Sets the fixed captions only. The value labels beside them are filled by initData(),
// selectedItem() and showDates(), so this can run after initData() without overwriting a value.
void ReportCustomerFilterController::localization()
{
    const ReportCustomerFilterTexts& words = texts();
    asperLabel_->setText(words.text(words.period));
    startDateLabel_->setText(words.text(words.startDate));
    endDateLabel_->setText(words.text(words.endDate));
    transactionTypeLabel_->setText(words.text(words.transactionType));
    byCustomerLabel_->setText(words.text(words.byCustomer));
    selectCustomerButton_->setText(words.text(words.selectCustomer));
    filterButton_->setText(words.text(words.title));
}

void ReportCustomerFilterController::initCollection()
{
    platform::ui::CollectionViewFlowLayout flow;
    flow.minimumLineSpacing = 0;
    flow.minimumInteritemSpacing = int(Constants::Padding::kPaddingSmall);
    flow.sectionInset = QMargins();
    collectionView_->setCollectionViewLayout(flow);
    // The cell class has to be registered before the data source is set, since the collection can
    // ask for cells from then on.
    collectionView_->registerCell<CustomerChipCell>(kChipIdentifier);
    collectionView_->setDelegate(this);
    collectionView_->setDataSource(this);
    // The collection reports its content size after laying out its chips, and the handler then
    // resizes the collection and the area around it.
    connect(collectionView_, &CollectionView::contentSizeChanged, this,
            [this](const QSize& size) { collectionContentSizeDidChange(size); });
    // Starting heights for the time before the first content size arrives; later changes replace
    // both.
    setHeightOfCollection(kChipHeight);
    parentCollection_->setFixedHeight(kParentStartHeight);
}

// The chips take their content's height (at least one chip's, with 4 points of room once they
// wrap); the area holds the caption above them.
void ReportCustomerFilterController::collectionContentSizeDidChange(const QSize& size)
{
    const int height = size.height();
    // Line spacing is 0, so two lines of chips measure 2 * kChipHeight and the collection gets 2 *
    // kChipHeight + 4. One line, or no content yet, gets exactly kChipHeight.
    setHeightOfCollection(height > kChipHeight ? height + 4 : kChipHeight);
    parentCollection_->setFixedHeight(int(heightOfCollection_) + kCaptionHeight);
}

void ReportCustomerFilterController::setHeightOfCollection(double height)
{
    // The field keeps the height as given, while the widget gets whole points with the fraction
    // cut off.
    heightOfCollection_ = height;
    collectionView_->setFixedHeight(int(height));
}

// --- Texts -----------------------------------------------------------------------------------

QString ReportCustomerFilterTexts::text(const char* key) const
{
    // An empty table name selects the lookup by key alone. The first character is read directly,
    // so table may be empty but must not be null.
    return *table ? platform::localized(key, table) : platform::localized(key);
}

// Searches the presets for the number and returns its localized text; with kOlderTexts, 4 gives
// the text for "Yesterday". A number outside the table gives an empty text, so the label shows
// nothing.
QString ReportCustomerFilterTexts::convertDateEnum(qint64 compareType) const
{
    for (const Preset& preset : presets) {
        if (preset.compareType == compareType)
            return text(preset.key);
    }
    return QString(QLatin1String(""));
}

// The reverse search compares localized texts, so it works only on text produced in the language
// now in use. With kOlderTexts, the shown form of "This Year" gives 3. If two presets read the
// same in some language, the earlier one in the table wins.
qint64 ReportCustomerFilterTexts::convertStringToDateEnum(const QString& shown) const
{
    for (const Preset& preset : presets) {
        if (shown == text(preset.key))
            return preset.compareType;
    }
    return unmatchedPeriod;
}

// The case numbers must match those returned by convertStringToTransactionTypeEnum(), because a
// choice goes through both: text to number for storing, then number to text for the label.
QString ReportCustomerFilterTexts::convertTransactionTypeEnum(qint64 transactionType) const
{
    switch (transactionType) {
    case 1:
        return text(salesInvoice);
    case 3:
        return text(salesOrder);
    case 20:
        return text(salesQuote);
    default:
        return QString(QLatin1String(""));
    }
}

// Only the first two texts are compared; whatever else comes in, an empty text included, gives 20.
qint64 ReportCustomerFilterTexts::convertStringToTransactionTypeEnum(const QString& shown) const
{
    if (shown == text(salesInvoice))
        return 1;
    if (shown == text(salesOrder))
        return 3;
    return 20;
}

// The table has static storage, so the returned reference stays valid for the whole run of the
// program.
const ReportCustomerFilterTexts& ReportCustomerFilterController::olderTexts()
{
    return kOlderTexts;
}

// This and the three static conversions after it read kOlderTexts directly, whatever table texts()
// returns. Code that acts on a screen instance has to go through texts(), as the methods below do.
QString ReportCustomerFilterController::convertDateEnum(qint64 compareType)
{
    return kOlderTexts.convertDateEnum(compareType);
}

qint64 ReportCustomerFilterController::convertStringToDateEnum(const QString& text)
{
    return kOlderTexts.convertStringToDateEnum(text);
}

QString ReportCustomerFilterController::convertTransactionTypeEnum(qint64 transactionType)
{
    return kOlderTexts.convertTransactionTypeEnum(transactionType);
}

qint64 ReportCustomerFilterController::convertStringToTransactionTypeEnum(const QString& text)
{
    return kOlderTexts.convertStringToTransactionTypeEnum(text);
}

// --- Period and document kind ----------------------------------------------------------------

void ReportCustomerFilterController::controlTapped(Control control)
{
    // All taps on the rows and buttons built here arrive at this one switch. It has no default
    // branch, so a new Control value does nothing until it gets a case.
    switch (control) {
    case Control::AsPer:
        selectAsPerButtonTouchUpInside();
        break;
    case Control::TransactionType:
        selectTransactionTypeButtonTouchUpInside();
        break;
    case Control::StartDate:
        selectStartDateButtonTouchUpInside();
        break;
    case Control::EndDate:
        selectEndDateButtonTouchUpInside();
        break;
    case Control::Customer:
        selectCustomerButtonTouchUpInside();
        break;
    case Control::Filter:
        filterButtonTouchUpInside();
        break;
    case Control::Close:
        dismissView();
        break;
    }
}

void ReportCustomerFilterController::selectAsPerButtonTouchUpInside()
{
    // The popup gets the current period as text, and its answer comes back through selectedItem()
    // with the same select type.
    Router::gotoSelectedItemPopupView(this, kSelectTypeReportPeriod, texts().convertDateEnum(compareType_), QString(),
                                      this);
}

void ReportCustomerFilterController::selectTransactionTypeButtonTouchUpInside()
{
    Router::gotoSelectedItemPopupView(this, kSelectTypeTransactionType,
                                      texts().convertTransactionTypeEnum(transactionType_), QString(), this);
}

// A preset carries no dates of its own (they are derived when the report is asked for); custom
// starts from now and shows its two dates.
void ReportCustomerFilterController::selectedItem(const QVariant& item, qint64 selectType)
{
    // Only a variant that really holds a QString counts. Any other type becomes an empty text,
    // which then takes the conversion's answer for unmatched text: with kOlderTexts, 0 for the
    // period or 20 for the document kind.
    const QString text = item.metaType() == QMetaType::fromType<QString>() ? item.toString() : QString();
    if (selectType == kSelectTypeReportPeriod) {
        compareType_ = texts().convertStringToDateEnum(text);
        // The label is written from the stored number and not from the incoming text, so the two
        // agree even when the text matched no preset.
        asPerValueLabel_->setText(texts().convertDateEnum(compareType_));
        if (compareType_ == ReportFilterCompareTypeCustom) {
            showDateRows(true);
            // Choosing custom again also lands here, so dates picked earlier are replaced by the
            // current moment.
            startDate_ = platform::Clock::now();
            endDate_ = startDate_;
            showDates();
        } else {
            // Hiding the rows leaves startDate_ and endDate_ untouched, and the Filter button
            // still writes them into the filter beside the preset.
            showDateRows(false);
        }
    } else if (selectType == kSelectTypeTransactionType) {
        transactionType_ = texts().convertStringToTransactionTypeEnum(text);
        transactionTypeValueLabel_->setText(texts().convertTransactionTypeEnum(transactionType_));
    }
}

void ReportCustomerFilterController::showDateRows(bool visible)
{
    startDateView_->setVisible(visible);
    endDateView_->setVisible(visible);
}

void ReportCustomerFilterController::showDates()
{
    // Only day, month and year are shown; the fields keep their time of day, which counts when the
    // two dates are compared.
    startDateValueLabel_->setText(DateExt::formattedDate(startDate_, kDateFormat2));
    endDateValueLabel_->setText(DateExt::formattedDate(endDate_, kDateFormat2));
}

// --- Dates -----------------------------------------------------------------------------------

void ReportCustomerFilterController::selectStartDateButtonTouchUpInside()
{
    // The flag has to be set before the picker opens: openDatePicker() uses it to choose the
    // initial date, and the submit callback reads it later to know which date was edited.
    isOpenStartDate_ = true;
    openDatePicker();
}

void ReportCustomerFilterController::selectEndDateButtonTouchUpInside()
{
    isOpenStartDate_ = false;
    openDatePicker();
}

void ReportCustomerFilterController::openDatePicker()
{
    // At most one picker is kept, so an earlier one is discarded first. deleteLater() puts the
    // destruction off until control is back in the event loop, so a picker whose own handler led
    // here is not destroyed while still running.
    if (datePicker_)
        datePicker_->deleteLater();
    auto* picker = BaseView::create<LKDatePickerView>(this);
    picker->setObjectName(QStringLiteral("datePicker"));
    picker->hide();
    picker->setHasMultipleDatePicker(false);
    // Both dates use the picker's start slot, as it shows a single date; the end slot gets an
    // invalid QDateTime.
    picker->setStartDateAndEndDate(isOpenStartDate_ ? startDate_ : endDate_, QDateTime());
    // The delegate is set before the picker is presented, so no answer can come without a
    // receiver.
    picker->setDelegate(this);
    datePicker_ = picker;
    picker->presentPicker();
}

// The picked date is the start-date argument for both dates; a pick that crosses the other
// date moves it along.
void ReportCustomerFilterController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*,
                                                                                   const QDateTime& startDate,
                                                                                   const QDateTime&)
{
    if (isOpenStartDate_) {
        startDate_ = startDate;
        // With 10 May to 12 May, a start of 15 May moves the end to 15 May as well. In the other
        // branch, an end of 8 May pulls the start back to 8 May. Either way the start is not after
        // the end once a pick is handled.
        if (startDate_ > endDate_)
            endDate_ = startDate_;
    } else {
        endDate_ = startDate;
        if (startDate_ > endDate_)
            startDate_ = endDate_;
    }
    showDates();
}

// --- Customers -------------------------------------------------------------------------------

void ReportCustomerFilterController::selectCustomerButtonTouchUpInside()
{
    openCustomerPicker();
}

void ReportCustomerFilterController::openCustomerPicker()
{
    platform::ui::ViewController* picker = ContactRoutes::makeSelectPersonListForReportFilter(kContactTypeCustomer, this);
    if (!picker)
        return;
    // The style must be set before presenting. Over full screen keeps this screen in place beneath
    // the picker.
    picker->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    presentViewController(picker, true);
}

// Customers are compared by ID and not by pointer, so a contact loaded afresh by the picker still
// matches the object already in the list.
bool ReportCustomerFilterController::isSameCustomer(const Contact& listed, const Contact& other)
{
    return listed.ID == other.ID;
}

// A customer already listed is not added twice.
void ReportCustomerFilterController::selectedContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    const bool listed = std::any_of(customers_.cbegin(), customers_.cend(), [&contact](const auto& customer) {
        return customer && isSameCustomer(*customer, *contact);
    });
    if (!listed)
        customers_.append(contact);
    // The reload is requested even when the customer was already listed; the chips are then simply
    // drawn again.
    reloadCollectionLater(collectionView_);
}

void ReportCustomerFilterController::reloadCollectionLater(CollectionView* collectionView)
{
    // The reload runs from the queue, after the current handler has returned. The QPointer turns
    // null if the collection is destroyed in the meantime, and the queued call then does nothing.
    QPointer<CollectionView> target(collectionView);
    platform::MainQueue::after(0, this, [target] {
        if (target)
            target->reloadData();
    });
}

QString ReportCustomerFilterController::chipTitle(int item) const
{
    // An index outside the list gives the "All" text. That covers the single placeholder chip of
    // an empty list, whose item 0 has no customer behind it.
    if (item >= 0 && item < customers_.size())
        return customers_.at(item)->displayName;
    return texts().text(texts().all);
}

int ReportCustomerFilterController::numberOfItemsInSection(CollectionView*, int)
{
    // No chosen customer means no restriction, which is shown as one "All" chip, so the count is
    // at least 1. chipTitle() supplies its text.
    return customers_.isEmpty() ? 1 : int(customers_.size());
}

CollectionViewCell* ReportCustomerFilterController::cellForItemAtIndexPath(CollectionView* collectionView,
                                                                          const IndexPath& indexPath)
{
    // CustomerChipCell has no Q_OBJECT of its own, so the cast names its base class, which
    // qobject_cast can check.
    auto* chip = qobject_cast<TagCollectionViewCell*>(collectionView->dequeueReusableCell(kChipIdentifier, indexPath));
    // The collection still gets a plain empty cell when no chip can be dequeued, instead of a null
    // pointer.
    if (!chip)
        return new CollectionViewCell;
    // A name wider than the chip is cut short on its one line.
    const QString title = chipTitle(indexPath.row);
    // Taking the padding off the chip's width gives back the room for the name. With a padding of
    // 36, a name 100 wide makes a chip of 136 and leaves 100, so nothing is cut. On a screen 390
    // wide the chip stops at 358, and a name of 400 is shortened to fit 322.
    const int room = sizeForItemAtIndexPath(collectionView, indexPath).width() - kChipPadding;
    chip->configureCellWithTitle(QFontMetrics(customerChipStyle().font).elidedText(title, Qt::ElideRight, room));
    chip->lblTitle()->setWordWrap(false);
    return chip;
}

// As wide as the name plus room for the close icon, never wider than the screen less 32.
QSize ReportCustomerFilterController::sizeForItemAtIndexPath(CollectionView*, const IndexPath& indexPath)
{
    const double width = Helpers::findWidthForText(chipTitle(indexPath.row), 20, customerChipStyle().font) + kChipPadding;
    const double widest = platform::Screen::main().width() - 2 * kPadding;
    // Rounding up keeps a fractional width from cutting the name: 136.2 becomes 137, whereas 136
    // would leave less room than the text needs and elide it.
    return QSize(int(std::ceil(std::min(width, widest))), kChipHeight);
}

// A tap on a chip takes its customer off; with one customer (or "All") the list empties.
void ReportCustomerFilterController::didSelectItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath)
{
    if (customers_.size() < 2) {
        customers_.clear();
    } else if (indexPath.row >= 0 && indexPath.row < customers_.size()) {
        // The copied shared_ptr keeps the contact alive while its entry is removed from the list.
        const std::shared_ptr<Contact> tapped = customers_.at(indexPath.row);
        for (qsizetype i = 0; i < customers_.size(); ++i) {
            if (customers_.at(i) && tapped && isSameCustomer(*customers_.at(i), *tapped)) {
                // The loop must stop here, because removal shifts the later entries down and
                // shortens the list.
                customers_.removeAt(i);
                break;
            }
        }
    }
    // The queued reload leaves the tapped chip in place until this tap handler has returned.
    reloadCollectionLater(collectionView);
}

// --- Leaving ---------------------------------------------------------------------------------

void ReportCustomerFilterController::dismissView()
{
    // Nothing is written back, so the edits in the working copy are dropped with the screen.
    ReportFilterGround::dismiss(this);
}

ReportCustomerFilterController::FilteredAnswer ReportCustomerFilterController::filteredAnswer() const
{
    // The lambda captures a copy of the weak delegate and not this, so it can still be called once
    // the screen is gone. A delegate that has gone too reads as null and is not called.
    return [delegate = delegate_](const std::shared_ptr<Report>& report) {
        if (ReportCustomerFilterControllerDelegate* target = delegate.get())
            target->filterSaleByCustomerWithReport(report);
    };
}

// The screen goes first; then the working copy is written into the report's filter (its
// customer list kept as the same list) and the delegate is handed the same report.
void ReportCustomerFilterController::filterButtonTouchUpInside()
{
    // Everything the completion needs is copied into locals first. It runs after the dismissal,
    // when the screen may no longer exist, so it must not touch a member; with [=], naming one
    // would silently capture this.
    std::shared_ptr<Report> report = report_;
    const FilteredAnswer answer = filteredAnswer();
    const qint64 compareType = compareType_;
    const QDateTime startDate = startDate_;
    const QDateTime endDate = endDate_;
    const qint64 transactionType = transactionType_;
    const QList<std::shared_ptr<Contact>> customers = customers_;
    ReportFilterGround::dismiss(this, [=] {
        // Without a report or a filter the screen still closes, but nothing is written and the
        // delegate is not told.
        if (!report || !report->filter)
            return;
        ReportFilter& filter = *report->filter;
        filter.compareType = compareType;
        filter.startDate = startDate;
        filter.endDate = endDate;
        filter.transactionType = transactionType;
        filter.customers.clear();
        filter.customers.append(customers);
        // The filter is complete before the delegate hears of it, so the delegate reads the new
        // values. An empty answer is allowed and leaves the filter updated without a call.
        if (answer)
            answer(report);
    });
}
