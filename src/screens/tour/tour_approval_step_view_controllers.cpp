/*
 * Builds and runs two tour overlays that share one pattern: load the base, build the widgets, set
 * the texts, then work out fixed distances in updateConstraints() and place everything in
 * placeParts(). A resize repeats just the placing, so the distances found at load stay in force.
 * The first overlay has a single callout and hands over to its delegate. The second holds two
 * panels and switches between them without being dismissed; whether `step2View_` is hidden is its
 * sole record of which panel is current, and both placing and Back depend on it.
 */
#include "screens/tour/tour_approval_step_view_controllers.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"
#include "screens/shell/tour_approval_controller_delegate.h"
#include "session/user_default_util.h"
#include "utils/constants_layout.h"
#include "utils/date_ext.h"
#include "utils/localized_text.h"
#include "utils/notification_names.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Must stay equal to the constant of the same name in the approval tour controller, so that both
// tours are saved as one.
constexpr qint64 kApprovalTour = 2;
constexpr int kMarkerSide = 44;       // the dashboard's inbox button
constexpr int kPhoneMarkerRise = 6;   // the marker sits a little above the inset
constexpr int kTabletMarkerRise = 4;
constexpr int kWideRight = 3;
// The comparison is strict: a phone screen exactly 375 wide keeps the default right distance.
constexpr double kNarrowestWidePhone = 375;
constexpr int kPhoneHeaderTop = 44;   // the tab bar under the title bar
constexpr int kTabletHeaderTop = 50;
constexpr int kHeaderGrowth = 4;
constexpr int kSampleRowHeight = 84;

// This is a different interface from the one the newer controller casts to. An object that
// implements only the other one comes out as null here and is silently skipped.
TourApprovalViewControllerDelegate* asDelegate(QObject* object)
{
    return object ? qobject_cast<TourApprovalViewControllerDelegate*>(object) : nullptr;
}

// Tells the buttons apart by the ending of their object names, which build() sets. A callout
// without a Back button can be given an empty `back`.
void setButtonTitles(TourCalloutView* callout, const QString& back, const QString& main)
{
    for (LKButton* button : callout->findChildren<LKButton*>()) {
        button->setText(button->objectName().endsWith(QStringLiteral("BackButton")) ? back : main);
        // Read after setText(), so the hint already covers the new title; the width then leaves
        // one kPadding on either side of it.
        button->setMinimumWidth(button->sizeHint().width() + 2 * kPadding);
    }
}

}  // namespace

// --- One step over the dashboard ---

TourApprovalStep1ViewController::TourApprovalStep1ViewController(QWidget* parent) : TourOverlayController(parent) {}

// build() has to come first, as the texts and the placing use its widgets directly.
// updateConstraints() ends by placing them.
void TourApprovalStep1ViewController::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    build();
    localization();
    updateConstraints();
    // Seen from the moment it loads, whatever the user presses then.
    UserDefaultUtil::saveTours(kApprovalTour);
}

void TourApprovalStep1ViewController::build()
{
    marker_ = new TourHighlightBox(this);
    marker_->setObjectName(QStringLiteral("markerIcon"));
    // Both layouts are made and updateConstraints() shows one of them. The phone's button is named
    // plain "nextButton", without the prefix its callout has.
    for (const bool tablet : {false, true}) {
        auto* callout = new TourCalloutView(this);
        const QString prefix = tablet ? QStringLiteral("ipad") : QStringLiteral("iphone");
        callout->setObjectName(prefix + QStringLiteral("View"));
        callout->addButton(tablet ? QStringLiteral("ipadNextButton") : QStringLiteral("nextButton"), QString(),
                           [this] { nextAction(); });
        (tablet ? ipadView_ : iphoneView_) = callout;
    }
    closeButton_ = makeCloseButton([this] { closeAction(); });
}

void TourApprovalStep1ViewController::localization()
{
    for (TourCalloutView* callout : {iphoneView_, ipadView_}) {
        callout->setTexts(text("Approval feature is here!"), text("Go to this menu to see the approval list."));
        // No Back button was added to these callouts, hence the empty first title.
        setButtonTitles(callout, QString(), StringExt::capitalizingFirstLetter(text("next")));
    }
}

// With a top inset of 20, a phone's marker sits at 14 and a tablet's at 16. The right distance
// becomes 3 on tablets and on phone screens wider than 375, and otherwise keeps its initial
// kMarkerRight of 8. It is the screen's width that counts, not the overlay's, so resizing the
// window does not change the choice.
void TourApprovalStep1ViewController::updateConstraints()
{
    const int top = topPadding();
    topIcon_ = top - kPhoneMarkerRise;
    const bool tablet = isTabletLayout();
    ipadView_->setVisible(tablet);
    iphoneView_->setVisible(!tablet);
    if (tablet) {
        rightIcon_ = kWideRight;
        topIcon_ = top - kTabletMarkerRise;
    } else if (platform::Screen::main().width() > kNarrowestWidePhone) {
        rightIcon_ = kWideRight;
    }
    placeParts();
}

void TourApprovalStep1ViewController::placeParts()
{
    // Resizing may call this before build() has created the parts.
    if (!marker_)
        return;
    // On the screen's own inbox button while it shows one.
    marker_->setGeometry(placeOn(TourPart::InboxButton, QRect(width() - rightIcon_ - kMarkerSide, topIcon_, kMarkerSide, kMarkerSide)));
    const int calloutWidth = popupWidth(width());
    for (TourCalloutView* callout : {iphoneView_, ipadView_}) {
        callout->setCalloutWidth(calloutWidth);
        // Aligned to the right like the marker it explains, but never starting left of the
        // overlay. The height is taken from the marker's actual geometry, so the callout follows
        // it onto a real button.
        callout->move(qMax(0, width() - kPadding - calloutWidth), marker_->geometry().bottom() + kPaddingSmall);
    }
    placeCloseButton(closeButton_);
}

void TourApprovalStep1ViewController::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    placeParts();
}

void TourApprovalStep1ViewController::nextAction()
{
    // The callback captures this weak copy and not the overlay, which may no longer exist when it
    // runs; a delegate destroyed by then reads as null.
    QPointer<QObject> delegate = delegate_;
    dismissThen([delegate] {
        if (auto* told = asDelegate(delegate))
            told->nextStep();
    });
}

void TourApprovalStep1ViewController::closeAction()
{
    dismissThen({});
}

// --- Two panels over the inbox ---

TourApprovalStep2ViewController::TourApprovalStep2ViewController(QWidget* parent) : TourOverlayController(parent) {}

TourApprovalStep2ViewController::~TourApprovalStep2ViewController()
{
    // Pairs with addObserver() in viewDidLoad(), whose callback uses a bare `this`.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// The observer is added last because loadDataApproval() writes straight into the row labels that
// build() creates.
void TourApprovalStep2ViewController::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    build();
    const bool tablet = isTabletLayout();
    // In each pair, index 0 is the phone callout and 1 the tablet one. The choice is made once: a
    // callout hidden here stays hidden when its panel is shown, so switching panels needs to touch
    // just the panels.
    for (auto& panel : callouts_) {
        panel[0]->setVisible(!tablet);
        panel[1]->setVisible(tablet);
    }
    localization();
    updateConstraints();
    UserDefaultUtil::saveTours(kApprovalTour);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kNotificationTourDataApproval,
        [this](const platform::Notification& notification) { loadDataApproval(notification); });
}

void TourApprovalStep2ViewController::build()
{
    const auto makePanel = [this](const char* name) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(name));
        panel->setAttribute(Qt::WA_TranslucentBackground);
        return panel;
    };
    step2View_ = makePanel("step2View");
    header_ = new QWidget(step2View_);
    header_->setObjectName(QStringLiteral("header"));
    platform::ui::setBackgroundColor(header_, UIColorExt::navyBlueColor());
    titleHeaderLabel_ = new LKLabel(header_, LKLabelStyle::forSizeCode(LabelSizeSmall, LabelWeight::Bold, Qt::white, Qt::AlignCenter));
    titleHeaderLabel_->setObjectName(QStringLiteral("titleHeaderLabel"));
    titleHeaderLabel_->setWordWrap(false);
    // Created after `header_`, so it is stacked above it and its outline is not covered by the
    // header's fill.
    headerOutline_ = new TourHighlightBox(step2View_);
    headerOutline_->setObjectName(QStringLiteral("headerOutline"));

    step3View_ = makePanel("step3View");
    // Hidden explicitly, so that showing the overlay does not bring this panel up too;
    // nextAction() shows it.
    step3View_->hide();
    sampleRow_ = new QWidget(step3View_);
    sampleRow_->setObjectName(QStringLiteral("sampleRow"));
    platform::ui::setBackgroundColor(sampleRow_, Qt::white);
    auto* rows = new QVBoxLayout(sampleRow_);
    rows->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    // The order is fixed: the step3...CellLabel() accessors, the two layouts and the sample texts
    // below all pick labels by these positions.
    const char* names[5] = {"step3NameCellLabel", "step3CustomerNameCellLabel", "step3DateCellLabel",
                            "step3TotalCellLabel", "step3PriceCellLabel"};
    for (int index = 0; index < 5; ++index) {
        rowLabels_[index] = new LKLabel(sampleRow_, LKLabelStyle::forSizeCode(LabelSizeSmall, index == 0 || index == 4
                                                                                                   ? LabelWeight::Bold
                                                                                                   : LabelWeight::Regular,
                                                                             UIColorExt::darkGreyColor()));
        rowLabels_[index]->setObjectName(QString::fromLatin1(names[index]));
        rowLabels_[index]->setWordWrap(false);
    }
    // The first line holds the number and the date, the second the customer, the "Total" caption
    // and the amount. The stretch on the first label of each line pushes the others to the right
    // edge.
    auto* top = new QHBoxLayout;
    top->addWidget(rowLabels_[0], 1);
    top->addWidget(rowLabels_[2]);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(rowLabels_[1], 1);
    bottom->addWidget(rowLabels_[3]);
    bottom->addWidget(rowLabels_[4]);
    rows->addLayout(top);
    rows->addLayout(bottom);
    // What the row shows until the list tells its first document.
    rowLabels_[0]->setText(QStringLiteral("INV/00001"));
    rowLabels_[1]->setText(platform::localized("Customer name", "Tour"));
    rowLabels_[2]->setText(QStringLiteral("Jan, 01 2024"));
    // A fixed caption: loadDataApproval() replaces the other four texts and leaves this one.
    rowLabels_[3]->setText(QStringLiteral("Total"));
    rowLabels_[4]->setText(QStringLiteral("Rp. 1.000.000,00"));

    // The panels are numbered 2 and 3, as in callout(), while the array starts at 0; hence the
    // `panel - 2` when storing.
    for (const int panel : {2, 3}) {
        for (const bool tablet : {false, true}) {
            auto* callout = new TourCalloutView(panel == 2 ? step2View_ : step3View_);
            const QString prefix = QStringLiteral("%1%2").arg(panel == 2 ? QString() : QStringLiteral("step3"),
                                                             tablet ? QStringLiteral("Ipad") : QStringLiteral("Iphone"));
            // Lowers the first letter where needed. Panel 2 on a phone has the prefix "Iphone",
            // giving "iphoneView"; panel 3 on a tablet has "step3Ipad", which already starts in
            // lower case and gives "step3IpadView".
            const QString name = prefix.at(0).isLower() ? prefix : prefix.at(0).toLower() + prefix.mid(1);
            callout->setObjectName(name + QStringLiteral("View"));
            callout->addButton(name + QStringLiteral("BackButton"), QString(), [this] { backAction(); }, true);
            // Next switches to the second panel inside this overlay, while OK on the second panel
            // ends it.
            if (panel == 2)
                callout->addButton(name + QStringLiteral("NextButton"), QString(), [this] { nextAction(); });
            else
                callout->addButton(name + QStringLiteral("OKButton"), QString(), [this] { okAction(); });
            callouts_[panel - 2][tablet ? 1 : 0] = callout;
        }
    }
    closeButton_ = makeCloseButton([this] { closeAction(); });
}

// `callouts_[0]` belongs to the first panel and `callouts_[1]` to the second; both callouts of a
// panel get the same texts, whichever is visible.
void TourApprovalStep2ViewController::localization()
{
    titleHeaderLabel_->setText(text("REQUIRE APPROVAL").toUpper());
    const QString back = text("Common-Back");
    for (TourCalloutView* callout : callouts_[0]) {
        callout->setTexts(StringExt::capitalizingFirstLetter(text("REQUIRE APPROVAL")),
                          text("Transactions you need to approve will be listed based on these categories."));
        setButtonTitles(callout, back, StringExt::capitalizingFirstLetter(text("next")));
    }
    for (TourCalloutView* callout : callouts_[1]) {
        callout->setTexts(text("Approve transactions"),
                          text("Here, you can open every transaction to see the detail and then approve it."));
        setButtonTitles(callout, back, text("tour_step7_okGotIt"));
    }
}

void TourApprovalStep2ViewController::updateConstraints()
{
    // The tab frame is read here and nowhere else, so it must be set before the overlay loads.
    // With an inset of 20 on a phone, a tab at x = 180 that is 195 wide and 44 high gives a
    // highlight at (180, 64), 195 by 48; on a tablet its top would be 70.
    const int top = topPadding() + (isTabletLayout() ? kTabletHeaderTop : kPhoneHeaderTop);
    // The tab's y is not used: the highlight hangs under the title bar.
    headerPlace_ = QRect(headerTabFrame_.x(), top, headerTabFrame_.width(), headerTabFrame_.height() + kHeaderGrowth);
    placeParts();
}

void TourApprovalStep2ViewController::placeParts()
{
    // Covers a resize that comes before build(); all other parts exist once this one does.
    if (!step2View_)
        return;
    step2View_->setGeometry(rect());
    step3View_->setGeometry(rect());
    // On the inbox's own tab and the list's first document while the screen beneath shows them.
    const bool tabShown = !step2View_->isHidden();
    // The screen beneath is asked for a control only while the panel that highlights it is
    // current. The other panel's part keeps its fixed place until a switch calls this method
    // again.
    const QRect tab = tabShown ? placeOn(TourPart::RequireApprovalTab, headerPlace_) : headerPlace_;
    header_->setGeometry(tab);
    titleHeaderLabel_->setGeometry(header_->rect());
    headerOutline_->setGeometry(tab);
    const QRect row(0, topPadding() + kPhoneHeaderTop, width(), kSampleRowHeight);
    sampleRow_->setGeometry(tabShown ? row : placeOn(TourPart::FirstApproval, row));
    const int calloutWidth = popupWidth(width());
    // Indexed by panel, and computed after the tab and the row have been placed.
    const int tops[2] = {tab.bottom() + kPaddingSmall, sampleRow_->geometry().bottom() + kPadding};
    for (int panel = 0; panel < 2; ++panel) {
        for (TourCalloutView* callout : callouts_[panel]) {
            callout->setCalloutWidth(calloutWidth);
            // Starts the callout under the tab but keeps it inside the right edge. If kPadding
            // were 16, an overlay 375 wide with a callout of 300 would allow x up to 59, so a tab
            // at 187 puts the callout at 59. The inner qMax keeps the upper bound from falling
            // below the lower one in a narrow window, which qBound requires.
            const int x = panel == 0 ? qBound(kPadding, tab.x(), qMax(kPadding, width() - kPadding - calloutWidth))
                                     : kPadding;
            callout->move(x, tops[panel]);
        }
    }
    placeCloseButton(closeButton_);
}

void TourApprovalStep2ViewController::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    placeParts();
}

// Nothing is dismissed and the delegate is not told. The placing comes after the switch because it
// looks at which panel is hidden to decide which real control to follow.
void TourApprovalStep2ViewController::nextAction()
{
    step2View_->hide();
    step3View_->show();
    placeParts();
}

void TourApprovalStep2ViewController::backAction()
{
    // On the second panel, Back returns to the first one and stops there. isHidden() reflects the
    // panel's own state and not that of the windows around it, which is what is needed here.
    if (step2View_->isHidden()) {
        step2View_->show();
        step3View_->hide();
        placeParts();
        return;
    }
    // The callback captures nothing, so it does not matter whether the overlay still exists when
    // it runs.
    dismissThen([] { platform::NotificationCenter::defaultCenter().post(kNotificationTourStep1SaleApproval); });
}

void TourApprovalStep2ViewController::okAction()
{
    // Held weakly for the time of the dismissal; with no delegate left, OK just closes the
    // overlay.
    QPointer<QObject> delegate = delegate_;
    dismissThen([delegate] {
        if (auto* told = asDelegate(delegate))
            told->okAction();
    });
}

void TourApprovalStep2ViewController::closeAction()
{
    // Closing from either panel tells nobody, and the tour stays seen because that was saved at
    // load.
    dismissThen({});
}

// Can run on either panel, since the labels exist even while theirs is hidden. No new placing
// follows: the row's designed height is fixed and does not depend on the texts.
void TourApprovalStep2ViewController::loadDataApproval(const platform::Notification& notification)
{
    const auto document = notifiedRecord<TransInvoice>(notification);
    // Without a document the row keeps what it showed before.
    if (!document)
        return;
    step3NameCellLabel()->setText(document->transactionNo);
    step3CustomerNameCellLabel()->setText(document->personName);
    // A document without a valid date clears the label, so the sample's date is not left beside
    // real data. The first of January 2024 is written like the sample, "Jan, 01 2024" in English.
    step3DateCellLabel()->setText(document->transactionDate.isValid()
                                      ? DateExt::formattedDate(document->transactionDate, QStringLiteral("MMM, dd yyyy"))
                                      : QString());
    step3PriceCellLabel()->setText(document->totalStr);
}
