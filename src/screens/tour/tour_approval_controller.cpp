/*
 * Shows one step of a three-step tour over another screen. Loading builds the widgets of all three
 * steps, fills in their texts and sample data, then makes visible just the step held in `step_`.
 * Placement is kept apart from building, in placeParts(), which runs at load, on resize and after
 * a document has arrived by notification, so highlights and callouts can follow the screen
 * beneath. The step never changes inside one overlay: the buttons dismiss it, and the delegate or
 * a posted notification leads on from there.
 */
#include "screens/tour/tour_approval_controller.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"
#include "screens/inbox/cells/draft_transaction_table_cell.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "screens/shell/tour_approval_controller_delegate.h"
#include "session/user_default_util.h"
#include "utils/constants_layout.h"
#include "utils/notification_names.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QPointer>
#include <QToolButton>

namespace {

// The file with the step view controllers declares the same value, and both pass it to
// saveTours(). The two must stay equal for either tour to count as the same one.
constexpr qint64 kApprovalTour = 2;
constexpr int kBarHeight = 44;         // the navigation bar and the inbox's tab bar
constexpr int kMarkerSide = 44;        // the inbox button of the dashboard's bar
constexpr int kPhoneMarkerRight = 4;
constexpr int kTabletMarkerRight = 9;
constexpr int kTabletMarkerDrop = 2;
constexpr int kCategoryRowHeight = 60;
constexpr int kSampleRowHeight = 84;

QString tourText(const char* key)
{
    return platform::localized(key, "Tour");
}

// Gives null both when the object is gone and when it does not implement the interface, so callers
// need a single test before telling it anything.
TourApprovalControllerDelegate* asDelegate(QObject* object)
{
    return object ? qobject_cast<TourApprovalControllerDelegate*>(object) : nullptr;
}

}  // namespace

TourApprovalController::TourApprovalController(QWidget* parent) : TourOverlayController(parent) {}

TourApprovalController::~TourApprovalController()
{
    // The observer's callback holds a bare `this`, so the registration must not outlive the
    // overlay.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// The order matters: build() creates the widgets that the later calls use without null checks,
// setupUI() sets the marker distances that showUI() needs for placing, and the observer comes last
// because its callback writes to `sampleRow_`.
void TourApprovalController::viewDidLoad()
{
    TourOverlayController::viewDidLoad();
    // Seen as soon as any step shows, whatever the user presses then.
    UserDefaultUtil::saveTours(kApprovalTour);
    build();
    localization();
    setupUI();
    showUI();
    addObserver();
}

// The approval list tells its first document, from whichever screen it is shown on.
void TourApprovalController::addObserver()
{
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kTourLoadDataApproval, [this](const platform::Notification& notification) { loadDataApproval(notification); });
}

// --- Building ---

TourCalloutView* TourApprovalController::makeCallout(QWidget* step, int index, bool tablet)
{
    // The button titles stay empty here; localization() fills them in later and tells the buttons
    // apart by their object names.
    auto* callout = new TourCalloutView(step);
    // Index 0 on a phone gives "step1Iphone" and so "step1IphoneView"; index 2 on a tablet gives
    // "step3Ipad" and so "step3IpadOKButton".
    const QString prefix = QStringLiteral("step%1%2").arg(index + 1).arg(tablet ? QStringLiteral("Ipad") : QStringLiteral("Iphone"));
    callout->setObjectName(prefix + QStringLiteral("View"));
    // The first step has nothing to go back to, so its callouts carry a single button. The
    // "BackButton" ending is what localization() looks for.
    if (index > 0)
        callout->addButton(prefix + QStringLiteral("BackButton"), QString(), [this] { backAction(); }, true);
    callout->addButton(prefix + (index == 2 ? QStringLiteral("OKButton") : QStringLiteral("NextButton")), QString(),
                       [this] { nextAction(); });
    (tablet ? tabletCallouts_ : phoneCallouts_)[index] = callout;
    return callout;
}

// Everything is made whatever `step_` is, with a phone and a tablet callout per step. That lets
// localization() and placeParts() loop over all six callouts without asking which exist.
void TourApprovalController::build()
{
    const auto makeStep = [this](const char* name) {
        auto* step = new QWidget(this);
        step->setObjectName(QString::fromLatin1(name));
        step->setAttribute(Qt::WA_TranslucentBackground);
        return step;
    };

    vStep1_ = makeStep("vStep1");
    step1HeaderView_ = new TourHighlightBox(vStep1_);
    step1HeaderView_->setObjectName(QStringLiteral("step1HeaderView"));
    makeCallout(vStep1_, 0, false);
    makeCallout(vStep1_, 0, true);

    vStep2_ = makeStep("vStep2");
    step2TabCopy_ = new QWidget(vStep2_);
    step2TabCopy_->setObjectName(QStringLiteral("step2TabCopy"));
    platform::ui::setBackgroundColor(step2TabCopy_, UIColorExt::navyBlueColor());
    // A child of the tab copy, so it moves with it and is placed in the copy's own coordinates.
    step2TabTitleLabel_ = new LKLabel(step2TabCopy_, LKLabelStyle::forSizeCode(1, LabelWeight::Bold, Qt::white, Qt::AlignCenter));
    step2TabTitleLabel_->setObjectName(QStringLiteral("step2TabTitleLabel"));
    draftRow_ = BaseTableViewCell::create<DraftTransactionTableCell>(vStep2_);
    draftRow_->setObjectName(QStringLiteral("draftRow"));
    platform::ui::setBackgroundColor(draftRow_, Qt::white);
    makeCallout(vStep2_, 1, false);
    makeCallout(vStep2_, 1, true);

    vStep3_ = makeStep("vStep3");
    sampleRow_ = BaseTableViewCell::create<RequireApprovalCell>(vStep3_);
    sampleRow_->setObjectName(QStringLiteral("sampleRow"));
    platform::ui::setBackgroundColor(sampleRow_, Qt::white);
    makeCallout(vStep3_, 2, false);
    makeCallout(vStep3_, 2, true);

    closeButton_ = makeCloseButton([this] { closeAction(); });
}

// The entries of `steps` are in the same order as the callout arrays, so one index picks the texts
// and both callouts of a step.
void TourApprovalController::localization()
{
    const QString next = tourText("Next");
    const QString previous = tourText("Previous");
    const struct {
        QString title;
        QString content;
        QString main;
    } steps[3] = {
        {tourText("Check Approval feature here"), tourText("You can see the update in Require Approval tab."), next},
        {tourText("More transaction categories"),
         tourText("Besides sales, you can access purchases or expenses transactions from here."), next},
        {StringExt::capitalizingFirstLetter(tourText("Transaction to approve")),
         tourText("You can open each transaction to see the details and approve it."),
         StringExt::capitalizingFirstLetter(tourText("Ok, got it"))},
    };
    for (int index = 0; index < 3; ++index) {
        for (TourCalloutView* callout : {phoneCallouts_[index], tabletCallouts_[index]}) {
            callout->setTexts(steps[index].title, steps[index].content);
            const QList<LKButton*> buttons = callout->findChildren<LKButton*>();
            // Any button whose name does not end in "BackButton" gets the step's main title, so a
            // new kind of button would need its own case here.
            for (LKButton* button : buttons)
                button->setText(button->objectName().endsWith(QStringLiteral("BackButton")) ? previous : steps[index].main);
        }
    }
    // This title comes from the "Setting" table, not from the "Tour" table that tourText() reads.
    step2TabTitleLabel_->setText(platform::localized("REQUIRE APPROVAL", "Setting").toUpper());
}

// The marker's distances are worked out once, at load. With a top inset of 20, a phone gets 20
// from the top and 4 from the right, a tablet 22 and 9.
void TourApprovalController::setupUI()
{
    const int top = topPadding();
    step1Top_ = top;
    step1Right_ = kPhoneMarkerRight;
    if (isTabletLayout()) {
        step1Top_ = top + kTabletMarkerDrop;
        step1Right_ = kTabletMarkerRight;
    }
    draftRow_->configure(RequireApproveType::sales);
    // Until the list tells its first document, the sample row shows a made-up one.
    TransInvoice sample;
    sample.type = TransactionTypeSalesInvoice;
    sample.transactionNo = QStringLiteral("INV/00001");
    sample.personName = tourText("Customer name");
    sample.totalStr = QStringLiteral("Rp. 1.000.000,00");
    sampleRow_->loadData(sample);
}

// Visibility is decided here once, as neither the step nor the phone or tablet choice is looked at
// again for showing. A `step_` outside 0 to 2 would leave all three steps hidden.
void TourApprovalController::showUI()
{
    const bool tablet = isTabletLayout();
    vStep1_->setVisible(step_ == dashboard);
    vStep2_->setVisible(step_ == inbox);
    vStep3_->setVisible(step_ == approvalList);
    step1HeaderView_->setVisible(step_ == dashboard);
    for (int index = 0; index < 3; ++index) {
        phoneCallouts_[index]->setVisible(!tablet);
        tabletCallouts_[index]->setVisible(tablet);
    }
    placeParts();
}

// The places hang from the top safe-area inset read at load; widths follow the window.
void TourApprovalController::placeParts()
{
    // A resize can come before build() has run. The parts are all made together there, so this one
    // pointer stands for the rest.
    if (!vStep1_)
        return;
    const int width = this->width();
    const int top = topPadding();
    // Each step covers the overlay from its origin, so rectangles in overlay coordinates can be
    // given to the step's children unchanged.
    for (QWidget* step : {vStep1_, vStep2_, vStep3_})
        step->setGeometry(rect());

    // Each highlight lies on the real control of the screen beneath while it shows it; the
    // design's places (under the inset, rows as tall as their lists') stand in otherwise.
    const auto place = [this](bool shown, TourPart part, const QRect& designed) {
        // A step that is not showing has no matching control to look for, so its parts take their
        // designed places.
        return shown ? placeOn(part, designed) : designed;
    };
    const auto rowHeight = [width](QWidget* row, int least) {
        // A row may grow with its content but not shrink below the minimum: with a minimum of 60,
        // a wanted height of 72 stays 72 and one of 40 becomes 60.
        return qMax(least, row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height());
    };
    // In an overlay 375 wide with a right distance of 4, the designed marker starts at x = 375 - 4
    // - 44 = 327.
    step1HeaderView_->setGeometry(place(step_ == dashboard, TourPart::InboxButton,
                                        QRect(width - step1Right_ - kMarkerSide, step1Top_, kMarkerSide, kMarkerSide)));
    // The right half of the bar. Subtracting instead of halving twice keeps the odd pixel: a width
    // of 375 gives x = 187 and a width of 188, which ends exactly at the edge.
    step2TabCopy_->setGeometry(place(step_ == inbox, TourPart::RequireApprovalTab,
                                     QRect(width / 2, top + kBarHeight, width - width / 2, kBarHeight)));
    step2TabTitleLabel_->setGeometry(step2TabCopy_->rect());
    draftRow_->setGeometry(place(step_ == inbox, TourPart::SalesApprovalCategory,
                                 QRect(0, top + 2 * kBarHeight, width, rowHeight(draftRow_, kCategoryRowHeight))));
    sampleRow_->setGeometry(place(step_ == approvalList, TourPart::FirstApproval,
                                  QRect(0, top + kBarHeight, width, rowHeight(sampleRow_, kSampleRowHeight))));

    // Read back from the widgets after they were placed, so the callouts follow a highlight that
    // landed on a real control instead of its designed place.
    const int calloutTops[3] = {step1HeaderView_->geometry().bottom() + 1 + kPaddingSmall, draftRow_->geometry().bottom() + kPadding,
                                sampleRow_->geometry().bottom() + kPadding};
    const int calloutWidth = popupWidth(width);
    for (int index = 0; index < 3; ++index) {
        for (TourCalloutView* callout : {phoneCallouts_[index], tabletCallouts_[index]}) {
            callout->setCalloutWidth(calloutWidth);
            // Under the marker, step 1's callout keeps to the right edge; the others start at the left.
            const int x = index == 0 ? width - kPadding - calloutWidth : kPadding;
            // In a window too narrow for the callout and its padding, step 1's x would be
            // negative; it then starts at the left edge.
            callout->move(qMax(0, x), calloutTops[index]);
        }
    }
    placeCloseButton(closeButton_);
}

void TourApprovalController::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    placeParts();
}

// --- Buttons ---

void TourApprovalController::nextAction()
{
    // Copied out because the callback runs after the dismissal and must not depend on the overlay
    // still being there. The QPointer turns null if the delegate is destroyed in the meantime.
    const qint64 step = step_;
    QPointer<QObject> delegate = delegate_;
    dismissThen([step, delegate] {
        TourApprovalControllerDelegate* told = asDelegate(delegate);
        if (step == dashboard) {
            if (told)
                told->nextStep();
        } else if (step == inbox) {
            if (told)
                told->gotoSales();
        } else {
            if (told)
                told->okStep();
            // Posted after the delegate has been told, and outside the test, so it does not depend
            // on there being one.
            platform::NotificationCenter::defaultCenter().post(kTourApprovalGoToDashboard);
        }
    });
}

// The first step has no Back button; calling this there would dismiss the overlay and post
// nothing.
void TourApprovalController::backAction()
{
    const qint64 step = step_;
    dismissThen([step] {
        if (step == inbox)
            platform::NotificationCenter::defaultCenter().post(kTourBackStep1Approval);
        else if (step == approvalList)
            platform::NotificationCenter::defaultCenter().post(kTourBackStep2Approval);
    });
}

void TourApprovalController::closeAction()
{
    // Nothing has to be recorded on closing, since viewDidLoad() has already saved the tour as
    // seen.
    dismissThen({});
}

// --- The sample row ---

void TourApprovalController::loadDataApproval(const platform::Notification& notification)
{
    // A notification that yields no document leaves the row as it was, with the made-up sample or
    // the last document told.
    const auto document = notifiedRecord<TransInvoice>(notification);
    if (!document)
        return;
    sampleRow_->loadData(*document);
    // The list tells before it shows its rows, which it reloads on the next turn of the main
    // queue, queued behind this call: the copy goes onto its first row on the turn after that.
    QPointer<TourApprovalController> self = this;
    // Placing again both looks up the first row anew and measures the sample row with its new
    // content. The overlay may be dismissed during either turn, so the weak pointer is tested in
    // both callbacks.
    platform::MainQueue::after(0, this, [self] {
        if (!self)
            return;
        platform::MainQueue::after(0, self, [self] {
            if (self)
                self->placeParts();
        });
    });
}
