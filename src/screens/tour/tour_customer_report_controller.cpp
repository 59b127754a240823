/*
 * Shows two overlays that copy a row of the screen beneath, draw a dashed box round the copy and
 * hang a callout under it. In each step, viewDidLoad builds the widgets, picks the phone or tablet
 * callout, fills in the texts and then places everything; placeParts runs again on each resize.
 * The second step also listens for a customer record, which replaces its sample texts and moves
 * its row. The buttons dismiss the overlay first, and a function chosen beforehand then tells the
 * delegate. The older twins override only the virtual text and teller methods, so building and
 * placing are shared.
 */
#include "screens/tour/tour_customer_report_controller.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/report_customer_data.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/widget_colors.h"
#include "screens/reports/cells/report_table_cell.h"
#include "screens/reports/sales_customer/cells/report_list_table_cell.h"
#include "screens/reports/sales_customer/customer_report_tour.h"
#include "screens/tour/tour_customer_report_delegates.h"
#include "services/helper.h"
#include "session/user_default_util.h"
#include "utils/constants_layout.h"
#include "utils/notification_names.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QPointer>
#include <QToolButton>

namespace {

constexpr qint64 kCustomerReportTour = 3;
constexpr int kMenuTop = 260;       // the "Sales by Customer" row's place in the report menu
constexpr int kHeaderHeight = 44;   // the menu's section header
constexpr int kMenuRowHeight = 52;  // a row of the menu
// The least height of the copied customer row; sectionPlace lets a taller cell grow past it.
constexpr int kCustomerRowHeight = 64;

// Looks the key up in the "Tour" table; the older twins fall back on it as well.
QString tourText(const char* key)
{
    return platform::localized(key, "Tour");
}

// Lays the callouts under the section.
void placeCallouts(QWidget* overlay, const QRect& section, std::initializer_list<TourCalloutView*> callouts)
{
    // Both callouts get the same width and place, although only one of them is visible, so the
    // visible one needs no special case here. QRect::bottom() is the last row inside the
    // rectangle, hence the + 1: a section at 280 that is 52 high has bottom() 331, and the callout
    // starts at 332 plus kPadding.
    const int calloutWidth = TourOverlayController::popupWidth(overlay->width());
    for (TourCalloutView* callout : callouts) {
        callout->setCalloutWidth(calloutWidth);
        callout->move(kPadding, section.bottom() + 1 + kPadding);
    }
}

}  // namespace

// --- Step 1 ---

TourCustomerReport1Controller::TourCustomerReport1Controller(QWidget* parent) : TourOverlayController(parent) {}

// The order matters: build creates the widgets that the later calls use through plain pointers,
// and updateConstraints comes last because it places them.
void TourCustomerReport1Controller::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    build();
    const bool tablet = isTabletLayout();
    iphoneView_->setVisible(!tablet);
    ipadView_->setVisible(tablet);
    localization();
    updateConstraints();
    // Seen as soon as the step shows, whatever the user presses then.
    UserDefaultUtil::saveTours(kCustomerReportTour);
}

void TourCustomerReport1Controller::build()
{
    // The section is the row the step points at; the copy of its group's header stands right above.
    auto* header = new HeaderDefaultViewUI(this);
    // The object names serve lookup from outside this class; within it, the widgets are reached
    // through the fields set here.
    header->setObjectName(QStringLiteral("salesHeader"));
    salesHeader_ = header;
    salesLabel_ = header->lblTitle();
    salesLabel_->setObjectName(QStringLiteral("salesLabel"));
    salesByCustomerRow_ = BaseTableViewCell::create<ReportTableCell>(this);
    salesByCustomerRow_->setObjectName(QStringLiteral("sectionView"));
    sectionView_ = salesByCustomerRow_;
    salesByCustomerLabel_ = salesByCustomerRow_->titleLabel();
    salesByCustomerLabel_->setObjectName(QStringLiteral("salesByCustomerLabel"));
    // Made a direct child of the section and kept in no field: placeParts finds it again by its
    // type among the section's direct children. A second TourHighlightBox directly under the
    // section would make that lookup ambiguous.
    auto* box = new TourHighlightBox(sectionView_);
    box->setObjectName(QStringLiteral("highlightBox"));
    box->setColor(UIColorExt::navyBlueColor());  // white would vanish on the white row

    // Builds one callout and hands its Next button back through the pointer argument. The button
    // starts with an empty text, which localization fills in.
    const auto makeCallout = [this](const QString& prefix, LKButton** next) {
        auto* callout = new TourCalloutView(this);
        callout->setObjectName(prefix + QStringLiteral("View"));
        *next = callout->addButton(prefix + QStringLiteral("NextButton"), QString(), [this] { nextAction(); });
        return callout;
    };
    iphoneView_ = makeCallout(QStringLiteral("iphone"), &iphoneNextButton_);
    ipadView_ = makeCallout(QStringLiteral("ipad"), &ipadNextButton_);
    closeButton_ = makeCloseButton([this] { closeAction(); });
}

// Virtual so that the older twin can swap the lookup while localization stays shared.
QString TourCustomerReport1Controller::text(const char* key) const
{
    return tourText(key);
}

void TourCustomerReport1Controller::localization()
{
    // Read from the "Common" table directly and not through text(), so the header reads the same
    // in the older twin.
    salesLabel_->setText(platform::localized("EmptyTitle-Sales", "Common"));
    salesByCustomerRow_->configure(text("Sales by Customer"));
    // The key is stored in lower case and is raised for the button: a text "next" is shown as
    // "Next".
    const QString next = StringExt::capitalizingFirstLetter(text("next"));
    for (TourCalloutView* callout : {iphoneView_, ipadView_})
        callout->setTexts(text("Find the sales report here"),
                          text("To see the report, you can tap the title of Sales by Customer report."));
    iphoneNextButton_->setText(next);
    ipadNextButton_->setText(next);
}

// Computes the fallback top once, at load; a resize reuses the stored value. With a topPadding()
// of 20 it is 20 + 260 = 280.
void TourCustomerReport1Controller::updateConstraints()
{
    constraintTopSectionView_ = topPadding() + kMenuTop;
    placeParts();
}

void TourCustomerReport1Controller::placeParts()
{
    // A resize can arrive before build has made the widgets, and there is nothing to place then.
    if (!sectionView_)
        return;
    // On the menu's own row and its group's header while the menu shows them.
    sectionView_->setGeometry(placeOn(TourPart::SalesByCustomerReport, QRect(0, constraintTopSectionView_, width(), kMenuRowHeight)));
    // Read back after placing, so the header's fallback follows where the row really went. A row
    // at 280 puts the header at 280 - 44 = 236, with their edges touching.
    const QRect row = sectionView_->geometry();
    salesHeader_->setGeometry(placeOn(TourPart::SalesReportsHeader, QRect(row.left(), row.top() - kHeaderHeight, row.width(), kHeaderHeight)));
    // The box is the section's child, so it takes the section's own rectangle, starting at 0,0,
    // and not its geometry in the overlay.
    if (auto* box = sectionView_->findChild<TourHighlightBox*>(QString(), Qt::FindDirectChildrenOnly))
        box->setGeometry(sectionView_->rect());
    placeCallouts(this, sectionView_->geometry(), {iphoneView_, ipadView_});
    placeCloseButton(closeButton_);
}

void TourCustomerReport1Controller::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    placeParts();
}

void TourCustomerReport1Controller::closeAction()
{
    // An empty function: the overlay goes and the delegate hears nothing.
    dismissThen({});
}

void TourCustomerReport1Controller::nextAction()
{
    // The callback captures a weak pointer and the teller, never `this`, because the overlay may
    // be gone when it runs. nextTeller() is therefore called now, while the virtual call still
    // reaches the older twin's override. A delegate destroyed in the meantime becomes null, and
    // the teller skips it.
    QPointer<QObject> delegate = delegate_;
    dismissThen([tell = nextTeller(), delegate] { tell(delegate); });
}

std::function<void(QObject*)> TourCustomerReport1Controller::nextTeller() const
{
    // Captures nothing, so it can outlive the controller. The cast to the interface gives null for
    // an object that does not declare it, and such a delegate is passed over silently.
    return [](QObject* delegate) {
        if (auto* told = delegate ? qobject_cast<TourCustomerReport1ControllerDelegate*>(delegate) : nullptr)
            told->nextStepTourCustomerReport1();
    };
}

// --- The older step 1 ---

std::function<void(QObject*)> TourCustomerReportStep1VC::nextTeller() const
{
    // Same shape as the base version, but it casts to the older interface; a delegate that adopts
    // only the newer one is not told.
    return [](QObject* delegate) {
        if (auto* told = delegate ? qobject_cast<TourCustomerReportVCDelegate*>(delegate) : nullptr)
            told->nextStep();
    };
}

QString TourCustomerReportStep1VC::text(const char* key) const
{
    // The older lookup by key alone: the app-wide texts first, the tour's where only they have it.
    const QString found = platform::localized(key);
    // A lookup that gives the key itself back counts as not found. If "next" yields "next", the
    // "Tour" table is asked; any other result is used as it is.
    return found == QLatin1String(key) ? tourText(key) : found;
}

// --- Step 2 ---

TourCustomerReport2Controller::TourCustomerReport2Controller(QWidget* parent) : TourOverlayController(parent) {}

TourCustomerReport2Controller::~TourCustomerReport2Controller()
{
    // The observer's callback holds a plain `this`, so it must be removed before the object goes,
    // or a later notification would call into freed memory.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Null until build has made the cell, as with the two label getters below.
LKLabel* TourCustomerReport2Controller::nameLabel() const
{
    return sectionView_ ? sectionView_->customerNameLabel() : nullptr;
}

LKLabel* TourCustomerReport2Controller::totalTransactionLabel() const
{
    return sectionView_ ? sectionView_->numberTransactionLabel() : nullptr;
}

LKLabel* TourCustomerReport2Controller::priceLabel() const
{
    return sectionView_ ? sectionView_->subtotalLabel() : nullptr;
}

void TourCustomerReport2Controller::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    build();
    const bool tablet = isTabletLayout();
    iphoneView_->setVisible(!tablet);
    ipadView_->setVisible(tablet);
    localization();
    updateConstraints();
    // Registered last, since loadData writes to the labels without a null check and so needs build
    // to have run.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kNotificationTourDataReport, [this](const platform::Notification& notification) { loadData(notification); });
}

TourCalloutView* TourCustomerReport2Controller::makeCallout(const QString& prefix)
{
    // The name endings are more than labels: localization tells Back from OK by the ending
    // "BackButton", as in "iphoneBackButton". Renaming a button here means changing that test too.
    auto* callout = new TourCalloutView(this);
    callout->setObjectName(prefix + QStringLiteral("View"));
    callout->addButton(prefix + QStringLiteral("BackButton"), QString(), [this] { backAction(); }, true);
    callout->addButton(prefix + QStringLiteral("OKButton"), QString(), [this] { okAction(); });
    return callout;
}

void TourCustomerReport2Controller::build()
{
    // The list's own cell class is used, so the copy has the same inner layout as the row it
    // covers.
    sectionView_ = BaseTableViewCell::create<ReportListTableCell>(this);
    sectionView_->setObjectName(QStringLiteral("sectionView"));
    // The sample customer stands until the list tells its first row.
    sectionView_->customerNameLabel()->setText(tourText("Customer name"));
    // A fixed sample, the same in every language, which loadData overwrites.
    sectionView_->subtotalLabel()->setText(QStringLiteral("Rp. 1.000.000,00"));
    auto* box = new TourHighlightBox(sectionView_);
    box->setObjectName(QStringLiteral("highlightBox"));
    box->setColor(UIColorExt::navyBlueColor());  // white would vanish on the white row
    iphoneView_ = makeCallout(QStringLiteral("iphone"));
    ipadView_ = makeCallout(QStringLiteral("ipad"));
    closeButton_ = makeCloseButton([this] { closeAction(); });
}

void TourCustomerReport2Controller::localization()
{
    // The sample count is written only while no real row has arrived, so running this again cannot
    // overwrite a loaded count. The older twin leaves the label alone here.
    if (!isLoaded_ && showsSampleCount())
        totalTransactionLabel()->setText(Helper::isEnglishLanguage() ? QStringLiteral("5 Transactions")
                                                                     : QStringLiteral("5 Transaksi"));
    // Fetched once through the virtual method and used for both callouts, so the two cannot
    // differ.
    const CalloutTexts texts = calloutTexts();
    for (TourCalloutView* callout : {iphoneView_, ipadView_}) {
        callout->setTexts(texts.title, texts.content);
        for (LKButton* button : callout->findChildren<LKButton*>())
            button->setText(button->objectName().endsWith(QStringLiteral("BackButton")) ? texts.back : texts.ok);
    }
}

TourCustomerReport2Controller::CalloutTexts TourCustomerReport2Controller::calloutTexts() const
{
    // The values fill CalloutTexts by position: title, content, back, ok. Reordering the struct's
    // fields would swap texts without a compile error.
    return {tourText("Report per customer list"), tourText("Here, you can open sales report per customer to see the detail."),
            platform::localized("Common-Back", "Common"), tourText("Ok, got it")};
}

void TourCustomerReport2Controller::updateConstraints()
{
    // The place before any data: with a topPadding() of 20 the section starts at 120.
    constraintTopSectionView_ = topPadding() + kPlaceholderTop;
    placeParts();
}

QString TourCustomerReport2Controller::transactionText(qint64 count)
{
    // Only exactly 1 takes the singular: 1 gives "1 Transaction", 0 gives "0 Transactions" and 5
    // gives "5 Transactions".
    if (Helper::isEnglishLanguage())
        return count == 1 ? QStringLiteral("1 Transaction") : QString::number(count) + QStringLiteral(" Transactions");
    // One word serves all counts here, with its first letter raised, so 1 and 5 differ only in the
    // number.
    return QString::number(count) + QLatin1Char(' ') +
           StringExt::capitalizingFirstLetter(platform::localized("transaction", "Transaction"));
}

void TourCustomerReport2Controller::loadData(const platform::Notification& notification)
{
    // Without a customer record in the notification, the texts, the flag and the place all stay as
    // they are.
    const auto customer = notifiedRecord<ReportCustomerData>(notification);
    if (!customer)
        return;
    nameLabel()->setText(customer->name);
    priceLabel()->setText(customer->subtotal);
    totalTransactionLabel()->setText(transactionText(customer->transactionCount));
    isLoaded_ = true;
    // Follows the list down: its currency line shows once the report has loaded, and the list
    // lays its first row out on the next turn.
    constraintTopSectionView_ = topPadding() + kLoadedTop;
    // The move waits for the next turn, so that sectionPlace measures the list after it has laid
    // out its row. Both this callback and the animation's end may come after the overlay has gone,
    // hence the weak pointer in each.
    QPointer<TourCustomerReport2Controller> self = this;
    platform::MainQueue::after(0, this, [self] {
        if (!self)
            return;
        // Only the section is animated. The callouts stay where they are until the move ends, when
        // placeParts puts them under the new place.
        platform::ui::Animation::reframe(self->sectionView_, self->sectionPlace(), kMoveMs, [self] {
            if (self)
                self->placeParts();
        });
    });
}

void TourCustomerReport2Controller::placeParts()
{
    if (!sectionView_)
        return;
    sectionView_->setGeometry(sectionPlace());
    if (auto* box = sectionView_->findChild<TourHighlightBox*>(QString(), Qt::FindDirectChildrenOnly))
        box->setGeometry(sectionView_->rect());
    placeCallouts(this, sectionView_->geometry(), {iphoneView_, ipadView_});
    placeCloseButton(closeButton_);
}

QRect TourCustomerReport2Controller::sectionPlace()
{
    // The cell's height for this width if it can compute one, else its size hint, but never under
    // 64: a cell asking for 50 gets 64, one asking for 80 keeps 80.
    const int rowHeight = qMax(kCustomerRowHeight, sectionView_->hasHeightForWidth()
                                                       ? sectionView_->heightForWidth(width())
                                                       : sectionView_->sizeHint().height());
    // On the list's own first row while it shows one.
    return placeOn(TourPart::FirstCustomer, QRect(0, constraintTopSectionView_, width(), rowHeight));
}

void TourCustomerReport2Controller::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    placeParts();
}

void TourCustomerReport2Controller::closeAction()
{
    dismissThen({});
}

void TourCustomerReport2Controller::backAction()
{
    // As in step 1, the teller and a weak delegate are taken before the dismissal, so the callback
    // needs nothing from this object.
    QPointer<QObject> delegate = delegate_;
    dismissThen([tell = backTeller(), delegate] { tell(delegate); });
}

void TourCustomerReport2Controller::okAction()
{
    QPointer<QObject> delegate = delegate_;
    dismissThen([tell = okTeller(), delegate] { tell(delegate); });
}

std::function<void(QObject*)> TourCustomerReport2Controller::backTeller() const
{
    // Returned as a function and not called directly, so that the choice of interface is made
    // before the dismissal and the call after it.
    return [](QObject* delegate) {
        if (auto* told = delegate ? qobject_cast<TourCustomerReport2ControllerDelegate*>(delegate) : nullptr)
            told->backStepTourCustomerReport2();
    };
}

std::function<void(QObject*)> TourCustomerReport2Controller::okTeller() const
{
    return [](QObject* delegate) {
        if (auto* told = delegate ? qobject_cast<TourCustomerReport2ControllerDelegate*>(delegate) : nullptr)
            told->okActionTourCustomerReport2();
    };
}

// --- The older step 2 ---

TourCustomerReport2Controller::CalloutTexts TourCustomerReportStep2VC::calloutTexts() const
{
    // The older lookup by key alone: the app-wide texts first, the tour's where only they have it.
    const auto text = [](const char* key) {
        // A result equal to the key means the default table has no entry, as in the older step 1.
        // All four texts pass through this, Back included, which the newer overlay reads from
        // "Common".
        const QString found = platform::localized(key);
        return found == QLatin1String(key) ? tourText(key) : found;
    };
    return {text("Report per customer list"), text("Here, you can open sales report per customer to see the detail."),
            text("Common-Back"), text("tour_step7_okGotIt")};
}

std::function<void(QObject*)> TourCustomerReportStep2VC::backTeller() const
{
    // backStep has an empty default body in the interface, so a delegate that does not override it
    // is called without effect.
    return [](QObject* delegate) {
        if (auto* told = delegate ? qobject_cast<TourCustomerReportVCDelegate*>(delegate) : nullptr)
            told->backStep();
    };
}

std::function<void(QObject*)> TourCustomerReportStep2VC::okTeller() const
{
    return [](QObject* delegate) {
        if (auto* told = delegate ? qobject_cast<TourCustomerReportVCDelegate*>(delegate) : nullptr)
            told->okAction();
    };
}
