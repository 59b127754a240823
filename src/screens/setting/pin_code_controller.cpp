/*
 * Shows a four-digit PIN pad and collects the digits tapped on it. Taps arrive through the
 * keyboard's delegate calls, move currentPosition_ and the indicator, and edit one of two strings
 * chosen by currentState_. The fourth digit schedules a delayed call of completionCheck_, which
 * decides what the entry means. Position and strings are kept separately, so code that changes one
 * must keep the other in step.
 */
#include "screens/setting/pin_code_controller.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/lk_pin_indicator.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The keypad's height on screens taller than 568 points: four rows of 70.
constexpr int kKeypadHeight = 4 * 70;

}  // namespace

PinCodeController::PinCodeController(QWidget* parent)
    : ViewController(parent)
{
}

void PinCodeController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The widgets have to exist before setupUI(), which uses the keyboard without a null test.
    build();
    setupUI();
}

void PinCodeController::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::navyBlueColor());
    const auto& screen = platform::Screen::main();
    const int longer = std::max(screen.width(), screen.height());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, screen.safeAreaInsets().top() + (longer == 812 ? 2 : kPaddingSmall),
                               kPadding, screen.safeAreaInsets().bottom() + kPadding);
    column->setSpacing(0);

    auto* backRow = new QHBoxLayout;
    btnBack_ = LKButton::initWithTitle(QString(), Qt::transparent, Qt::white, {});
    btnBack_->setObjectName(QStringLiteral("btnBack"));
    // The pad keeps its place whether the back button shows or not.
    QSizePolicy keepsItsPlace = btnBack_->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    btnBack_->setSizePolicy(keepsItsPlace);
    backRow->addWidget(btnBack_);
    backRow->addStretch(1);
    column->addLayout(backRow);
    // The instruction's top spacing (none on screens shorter than 568 points).
    column->addSpacing(longer < 568 ? 0 : kPaddingMedium * 2);

    lblInstruction_ = new LKLabel(this, LKLabelStyle::forSizeCode(4, LabelWeight::Medium, Qt::white, Qt::AlignCenter));
    lblInstruction_->setObjectName(QStringLiteral("lblInstruction"));
    column->addWidget(lblInstruction_);
    column->addSpacing(kPaddingMedium);

    pinIndicator_ = BaseView::create<LKPinIndicator>(this);
    pinIndicator_->setObjectName(QStringLiteral("pinIndicator"));
    pinIndicator_->setFixedSize(kLabelSizeSmall * 12, kLabelSizeSmall * 2);
    column->addWidget(pinIndicator_, 0, Qt::AlignHCenter);
    column->addSpacing(kPadding);

    lblError_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, Qt::white, Qt::AlignCenter));
    lblError_->setObjectName(QStringLiteral("lblError"));
    // The dash gives the hidden label the height of one line, and the retained size reserves it,
    // so showing a one-line error does not shift the layout.
    lblError_->setText(QStringLiteral("-"));
    lblError_->setVisible(false);
    QSizePolicy keepsItsLine = lblError_->sizePolicy();
    keepsItsLine.setRetainSizeWhenHidden(true);
    lblError_->setSizePolicy(keepsItsLine);
    column->addWidget(lblError_);
    column->addStretch(1);

    keyboard_ = BaseView::create<LKKeyboard>(this);
    keyboard_->setObjectName(QStringLiteral("keyboard"));
    // Small screens give the keypad a third of the pad (kept at each resize); the others a fixed
    // height.
    keypadIsAThird_ = longer <= 568;
    keyboard_->setFixedHeight(keypadIsAThird_ ? height() / 3 : kKeypadHeight);
    column->addWidget(keyboard_);
    column->addSpacing(kPaddingSmall);

    btnForgotPin_ = LKButton::initWithTitle(QString(), Qt::transparent, Qt::white, {});
    btnForgotPin_->setObjectName(QStringLiteral("btnForgotPin"));
    column->addWidget(btnForgotPin_, 0, Qt::AlignHCenter);
}

void PinCodeController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    // A resize can arrive before build() has made the keyboard, hence the null test. In this mode
    // a height of 480 gives a keypad of 160; on screens longer than 568 the fixed 280 stays.
    if (keypadIsAThird_ && keyboard_)
        keyboard_->setFixedHeight(height() / 3);
}

void PinCodeController::setupUI()
{
    keyboard_->setDelegate(this);
}

// The confirm state types into the second string, which leaves the first entry intact for
// comparison; every other state types into the first.
QString& PinCodeController::entryBeingTyped()
{
    return currentState_ == PinCodeStateConfirm ? extraPinString_ : pinString_;
}

const QString& PinCodeController::currentEntry() const
{
    return currentState_ == PinCodeStateConfirm ? extraPinString_ : pinString_;
}

void PinCodeController::keypadDidTapWithNumber(const QString& number)
{
    if (!entryEnabled_)
        return;
    // The position is the index of the last filled place: -1 is empty and 3 is four digits. The
    // fourth tap moves it from 2 to 3 and so also meets the test below. A further tap adds no
    // digit but schedules the check again.
    if (currentPosition_ < 3) {
        ++currentPosition_;
        pinIndicator_->setIndicatorFullUntilIncludePosition(currentPosition_);
        entryBeingTyped().append(number);
    }
    if (currentPosition_ == 3) {
        cancelPendingCheck();
        // The ticket is read after the cancel, so this check carries the number now in force. When
        // the delay ends it runs only if checkTicket_ still has that value.
        const quint64 ticket = checkTicket_;
        platform::MainQueue::after(kCheckDelayMs, this, [this, ticket] {
            if (ticket == checkTicket_)
                handlePinOnComplete();
        });
    }
}

void PinCodeController::keypadDidTapWithActionDelete()
{
    // With nothing typed there is no digit to remove, and the position must not fall below -1.
    if (currentPosition_ == -1)
        return;
    // An entry that is no longer complete is not checked.
    cancelPendingCheck();
    --currentPosition_;
    pinIndicator_->setIndicatorFullUntilIncludePosition(currentPosition_);
    // One character goes for one step back: at position 3, "1234" becomes "123" at position 2.
    entryBeingTyped().chop(1);
}

void PinCodeController::handlePinOnComplete()
{
    // Without a check installed, a complete entry simply stays on the pad.
    if (completionCheck_)
        completionCheck_();
}

// Only the position and the dots are reset. The strings keep their digits, so starting the same
// entry over also needs clearEntries(), or new digits would be appended to the old ones.
void PinCodeController::clearIndicator()
{
    currentPosition_ = -1;
    pinIndicator_->setIndicatorFullUntilIncludePosition(-1);
}

// Both strings are emptied whatever the state, while the position stays; clearIndicator() resets
// that.
void PinCodeController::clearEntries()
{
    pinString_.clear();
    extraPinString_.clear();
}

void PinCodeController::setEntryEnabled(bool enabled)
{
    // The flag makes keypadDidTapWithNumber() ignore digits, in addition to the disabled widget. A
    // check that is already scheduled is not cancelled here.
    entryEnabled_ = enabled;
    keyboard_->setEnabled(enabled);
}
