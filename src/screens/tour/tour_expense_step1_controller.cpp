/*
 * Draws a dashed mark round the section's create button, with a callout above it and a close
 * control. Loading builds the parts, chooses the callout for the device, fills in the texts, saves
 * the tour as seen and places everything; a resize only places again. Next and close both go
 * through one method that dismisses the overlay and then tells the delegate which of the two was
 * pressed. A flag fixed at construction selects the older overlay's texts and delegate interface.
 */
#include "screens/tour/tour_expense_step1_controller.h"

#include "components/lk_button.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/floating_action_button.h"
#include "screens/expenses/tour_expense_delegates.h"
#include "session/user_default_util.h"
#include "utils/constants_layout.h"
#include "utils/string_ext.h"

namespace {

constexpr qint64 kExpenseTour = 4;
// Used only for the fallback place; a button that is found on the screen brings its own size.
constexpr int kCreationButtonSide = 64;  // the section's "+" button
constexpr int kMarkMargin = 4;

}  // namespace

// Both public constructors lead to the protected one, which sets older_ for good: false here, true
// in the older class below.
TourExpenseStep1Controller::TourExpenseStep1Controller(QWidget* parent) : TourExpenseStep1Controller(false, parent) {}

TourExpenseStep1Controller::TourExpenseStep1Controller(bool older, QWidget* parent)
    : TourOverlayController(parent), older_(older)
{
}

TourExpenseStep1ViewController::TourExpenseStep1ViewController(QWidget* parent) : TourExpenseStep1Controller(true, parent) {}

void TourExpenseStep1Controller::viewDidLoad()
{
    // build has to come before the visibility and text calls, which use its widgets unchecked.
    TourOverlayController::viewDidLoad();
    build();
    const bool tablet = isTabletLayout();
    iphoneView_->setVisible(!tablet);
    ipadView_->setVisible(tablet);
    localization();
    // Seen as soon as it shows, whatever the user presses then.
    UserDefaultUtil::saveTours(kExpenseTour);
    placeParts();
}

TourCalloutView* TourExpenseStep1Controller::makeCallout(const QString& prefix, LKButton** next)
{
    auto* callout = new TourCalloutView(this);
    callout->setObjectName(prefix + QStringLiteral("View"));
    *next = callout->addButton(prefix + QStringLiteral("NextButton"), QString(), [this] { nextAction(); });
    return callout;
}

void TourExpenseStep1Controller::build()
{
    plusMark_ = new TourHighlightBox(this);
    plusMark_->setObjectName(QStringLiteral("plusMark"));
    iphoneView_ = makeCallout(QStringLiteral("iphone"), &iphoneNextButton_);
    ipadView_ = makeCallout(QStringLiteral("ipad"), &ipadNextButton_);

    closeButton_ = makeCloseButton([this] { closeAction(); });
}

QString TourExpenseStep1Controller::text(const char* key) const
{
    // The older overlay uses the default table alone, with no second lookup in "Tour".
    return older_ ? platform::localized(key) : platform::localized(key, "Tour");
}

void TourExpenseStep1Controller::localization()
{
    const QString next = StringExt::capitalizingFirstLetter(text("next"));
    for (TourCalloutView* callout : {iphoneView_, ipadView_})
        callout->setTexts(text("Create new expenses"), text(older_ ? "tour_expenses_step1" : "The \"+\" button is used to create new expenses."));
    for (LKButton* button : {iphoneNextButton_, ipadNextButton_}) {
        button->setText(next);
        // Measured after the text is set, since the size hint depends on it; the extra leaves
        // kPadding on each side of the words.
        button->setMinimumWidth(button->sizeHint().width() + 2 * kPadding);
    }
}

// The mark stands where the section keeps its "+" button, in the bottom-right corner clear of the
// bottom inset; the callout stands above it at the right, the close control at the top left.
void TourExpenseStep1Controller::placeParts()
{
    // Resizes before build find no mark and leave early.
    if (!plusMark_)
        return;
    const int bottom = platform::Screen::main().safeAreaInsets().bottom();
    const int inset = platform::ui::FloatingActionButton::kPadding;
    // The button's left and top edges, counted back from the bottom-right corner. If the padding
    // were 16, a width of 320 would give 320 - 16 - 64 = 240. Only the top also subtracts the safe
    // area.
    const int buttonLeft = width() - inset - kCreationButtonSide;
    const int buttonTop = height() - bottom - inset - kCreationButtonSide;
    // Around the section's real button while it shows; the section lays it out under the overlay.
    const QRect button = placeOn(createButton_, QRect(buttonLeft, buttonTop, kCreationButtonSide, kCreationButtonSide));
    // Grown by 4 on every side, so the dashes run outside the button: a 64 by 64 button gets a 72
    // by 72 mark.
    plusMark_->setGeometry(button.adjusted(-kMarkMargin, -kMarkMargin, kMarkMargin, kMarkMargin));
    const int calloutWidth = popupWidth(width());
    for (TourCalloutView* callout : {iphoneView_, ipadView_}) {
        // The width is set first because the move below reads the callout's height. The lower
        // limits keep a wide callout from starting left of the screen and a tall one from rising
        // above the top padding.
        callout->setCalloutWidth(calloutWidth);
        callout->move(qMax(0, width() - kPadding - calloutWidth),
                      qMax(topPadding(), plusMark_->y() - kPaddingSmall - callout->height()));
    }
    placeCloseButton(closeButton_);
}

void TourExpenseStep1Controller::resizeEvent(QResizeEvent* event)
{
    TourOverlayController::resizeEvent(event);
    placeParts();
}

void TourExpenseStep1Controller::closeAction()
{
    tell(false);
}

void TourExpenseStep1Controller::nextAction()
{
    tell(true);
}

// Dismisses first; the delegate hears once the overlay has gone, and only what it adopts.
void TourExpenseStep1Controller::tell(bool next)
{
    // Copies for the callback, which must not touch `this`: the overlay may be gone by then. A
    // destroyed delegate turns null and is skipped.
    QPointer<QObject> delegate = delegate_;
    const bool older = older_;
    dismissThen([delegate, older, next] {
        if (!delegate)
            return;
        // Just one interface is tried, by the flag. An older overlay does not fall back to the
        // newer interface, nor the reverse.
        if (older) {
            if (auto* told = qobject_cast<TourExpenseViewControllerDelegate*>(delegate.data()))
                next ? told->nextStep() : told->closeStep();
        } else if (auto* told = qobject_cast<TourExpenseStep1ControllerDelegate*>(delegate.data())) {
            next ? told->nextStepTourExpense() : told->closeStepTourExpense();
        }
    });
}
