/*
 * Takes each complete PIN entry from the pad and either moves the new-PIN task on or has the entry
 * checked against the PIN that is set. The task itself is the pad's current state, so going from
 * current PIN to new PIN to confirmation means changing that state and then the look. A running
 * check and a running wait each hold the keypad off through a flag of their own, and digits are
 * let in again only when neither flag is set. Results go to the delegate, which is looked up at
 * the moment of each call.
 */
#include "screens/setting/pin_code_view.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/system_sound.h"
#include "platform/ui/guarded.h"
#include "session/pin_store.h"

#include <QVBoxLayout>

namespace {

// The states whose entry must match the PIN that is set.
bool checksSavedPin(qint64 state)
{
    return state == PinCodeStateOld || state == PinCodeStateTurnOff || state == PinCodeStateOpen;
}

}  // namespace

PinCodeView::PinCodeView(QWidget* parent)
    : BaseView(parent)
{
}

void PinCodeView::initialization()
{
    BaseView::initialization();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pad_ = new PinCodeController(this);
    pad_->setObjectName(QStringLiteral("pad"));
    // Loaded by hand, because the lines below use the pad's label, keypad and buttons, which are
    // null until the pad is built.
    pad_->loadViewIfNeeded();
    pad_->setCurrentState(PinCodeStateNew);
    pad_->setCompletionCheck([this] { handlePinOnComplete(); });
    layout->addWidget(pad_);
    lblError()->setVisible(false);
    keyboard()->setEnabled(true);
    btnForgotPin()->setText(platform::localized("Security-ForgotPin"));
    btnBack()->setText(platform::localized("Common-Back"));
    // The buttons answer as soon as they are touched.
    connect(btnBack(), &QPushButton::pressed, this, [this] {
        if (auto* target = delegate())
            target->btnBackDidClick();
    });
    connect(btnForgotPin(), &QPushButton::pressed, this, [this] {
        if (auto* target = delegate())
            target->forgotPinDidClick();
    });
}

void PinCodeView::setPinCodeState(qint64 state)
{
    pad_->setCurrentState(state);
    changePinBasedOnState(state);
    // A wait that an earlier screen or run started goes on here.
    const qint64 waitLeft = PinStore::remainingWaitMs();
    // `waiting_` keeps a second timer from starting when the task is set again during a wait.
    if (checksSavedPin(state) && !waiting_ && waitLeft > 0)
        waitBeforeNextEntry(waitLeft);
}

void PinCodeView::changePinBasedOnState(qint64 state)
{
    struct Look {
        const char* instruction;
        bool forgotShown;
        bool backShown;
    };
    Look look{};
    switch (state) {
    case PinCodeStateNew: look = {"Security-NewPin", false, true}; break;
    case PinCodeStateConfirm: look = {"Security-ConfirmPin", false, true}; break;
    case PinCodeStateOld: look = {"Security-OldPin", true, true}; break;
    case PinCodeStateTurnOff: look = {"Security-TurnOffPin", true, true}; break;
    case PinCodeStateOpen: look = {"Security-OpenPin", true, false}; break;
    default: return;
    }
    lblInstruction()->setText(platform::localized(look.instruction));
    btnForgotPin()->setVisible(look.forgotShown);
    btnBack()->setVisible(look.backShown);
    // After a mismatch the error line stays up while the new PIN is typed again; it goes once the
    // confirmation begins.
    if (state == PinCodeStateConfirm)
        lblError()->setVisible(false);
}

void PinCodeView::setErrorVisible(bool visible, const QString& error)
{
    lblError()->setVisible(visible);
    lblError()->setText(error);
    // The entries are emptied whether the error is shown or hidden; handleCompleteEntry relies on
    // this after a right current PIN.
    pad_->clearEntries();
}

void PinCodeView::handleOnWrongPIN()
{
    platform::SystemSound::play(platform::SystemSound::kVibrate);
    // The pad keeps position and digits apart: this resets the position, and setErrorVisible below
    // empties the digits.
    pad_->clearIndicator();
    setErrorVisible(true, platform::localized("Security-WrongPin"));
}

void PinCodeView::waitBeforeNextEntry(qint64 ms)
{
    waiting_ = true;
    pad_->setEntryEnabled(false);
    lblError()->setVisible(true);
    lblError()->setText(platform::localized("Security-TooManyAttempts"));
    platform::MainQueue::after(int(ms), this, [this] {
        waiting_ = false;
        // If a check is still running when the wait ends, the keypad stays off and savedPinChecked
        // decides about it.
        pad_->setEntryEnabled(!checking_);
        lblError()->setText(platform::localized("Security-WrongPin"));
    });
}

void PinCodeView::handlePinOnComplete()
{
    const qint64 state = pad_->currentState();
    // Position is -1 with no digit, so 3 means the fourth digit is in.
    if (pad_->currentPosition() != 3 || pad_->currentEntry().size() != 4)
        return;
    if (!checksSavedPin(state)) {
        handleCompleteEntry(state);
        return;
    }
    if (checking_)
        return;
    // Only the circles empty here. The digits stay in `pinString`, which is handed to the matcher
    // below.
    if (state == PinCodeStateOld)
        pad_->clearIndicator();
    checking_ = true;
    pad_->setEntryEnabled(false);
    // The number returned already includes this entry, so savedPinChecked compares it with the
    // limits as it is; a match sets the count back.
    const int attempts = PinStore::recordFailedAttempt();
    auto answer = platform::ui::guarded(this, [this, state, attempts](bool matches) {
        savedPinChecked(matches, state, attempts);
    });
    if (savedPinMatcher_)
        savedPinMatcher_(pad_->pinString(), std::move(answer));
    else
        answer(false);
}

void PinCodeView::savedPinChecked(bool matches, qint64 state, int attempts)
{
    checking_ = false;
    if (matches) {
        PinStore::resetFailedAttempts();
        pad_->setEntryEnabled(!waiting_);
        handleCompleteEntry(state);
        return;
    }
    handleOnWrongPIN();
    // Tested ahead of the wait limit, so a count that meets both ends the session instead of
    // starting a wait.
    if (attempts >= PinStore::kAttemptsBeforeSignOut) {
        // The keypad stays off: the session ends.
        if (auto* target = delegate())
            target->pinAttemptsExhausted();
        return;
    }
    if (attempts >= PinStore::kAttemptsBeforeWait) {
        // This comes after handleOnWrongPIN, so the too-many-attempts text replaces the wrong-PIN
        // text.
        PinStore::startWait();
        waitBeforeNextEntry(qint64(PinStore::kWaitSeconds) * 1000);
        return;
    }
    pad_->setEntryEnabled(!waiting_);
}

// Example: 1234 typed as the new PIN stays in `pinString`, the state turns to confirmation and the
// next digits go into `extraPinString`. A second 1234 submits the code; 1243 empties both entries
// and returns to the new-PIN task, without counting as a failed attempt.
void PinCodeView::handleCompleteEntry(qint64 state)
{
    switch (state) {
    case PinCodeStateNew:
        pad_->setCurrentState(PinCodeStateConfirm);
        pad_->clearIndicator();
        changePinBasedOnState(PinCodeStateConfirm);
        break;
    case PinCodeStateConfirm:
        if (pad_->extraPinString() == pad_->pinString()) {
            if (auto* target = delegate())
                target->pinDidSubmitWithCode(pad_->pinString(), PinCodeStateConfirm);
        } else {
            pad_->setCurrentState(PinCodeStateNew);
            handleOnWrongPIN();
            changePinBasedOnState(PinCodeStateNew);
        }
        break;
    case PinCodeStateOld:
        // The new PIN goes into the same `pinString` as the current one just typed, so the
        // setErrorVisible call below is there to empty it.
        pad_->setCurrentState(PinCodeStateNew);
        changePinBasedOnState(PinCodeStateNew);
        setErrorVisible(false, QStringLiteral("-"));
        break;
    case PinCodeStateTurnOff:
    case PinCodeStateOpen:
        if (auto* target = delegate())
            target->pinDidSubmitWithCode(pad_->pinString(), state);
        break;
    default:
        break;
    }
}
