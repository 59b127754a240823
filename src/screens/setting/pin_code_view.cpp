#include "screens/setting/pin_code_view.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/system_sound.h"
#include "session/pin_store.h"

#include <QVBoxLayout>

namespace {

QString text(const char* key)
{
    return platform::Localization::shared().localized(QString::fromLatin1(key));
}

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
    pad_->loadViewIfNeeded();
    pad_->setCurrentState(PinCodeStateNew);
    pad_->setCompletionCheck([this] { handlePinOnComplete(); });
    layout->addWidget(pad_);
    lblError()->setVisible(false);
    keyboard()->setEnabled(true);
    btnForgotPin()->setText(text("Security-ForgotPin"));
    btnBack()->setText(text("Common-Back"));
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
    lblInstruction()->setText(text(look.instruction));
    btnForgotPin()->setVisible(look.forgotShown);
    btnBack()->setVisible(look.backShown);
    if (state == PinCodeStateConfirm)
        lblError()->setVisible(false);
}

void PinCodeView::setErrorVisible(bool visible, const QString& error)
{
    lblError()->setVisible(visible);
    lblError()->setText(error);
    pad_->clearEntries();
}

void PinCodeView::handleOnWrongPIN()
{
    platform::SystemSound::play(platform::SystemSound::kVibrate);
    pad_->clearIndicator();
    setErrorVisible(true, text("Security-WrongPin"));
}

bool PinCodeView::matchesSavedPin(const QString& entry) const
{
    return savedPinMatcher_ && savedPinMatcher_(entry);
}

void PinCodeView::waitBeforeNextEntry()
{
    waiting_ = true;
    pad_->setEntryEnabled(false);
    lblError()->setText(text("Security-TooManyAttempts"));
    platform::MainQueue::after(PinStore::kWaitSeconds * 1000, this, [this] {
        waiting_ = false;
        pad_->setEntryEnabled(true);
        lblError()->setText(text("Security-WrongPin"));
    });
}

void PinCodeView::handlePinOnComplete()
{
    const qint64 state = pad_->currentState();
    if (pad_->currentPosition() != 3 || pad_->currentEntry().size() != 4)
        return;

    if (checksSavedPin(state)) {
        if (state == PinCodeStateOld)
            pad_->clearIndicator();
        if (!matchesSavedPin(pad_->pinString())) {
            handleOnWrongPIN();
            const int attempts = PinStore::recordFailedAttempt();
            if (attempts >= PinStore::kAttemptsBeforeSignOut) {
                if (auto* target = delegate())
                    target->pinAttemptsExhausted();
            } else if (attempts >= PinStore::kAttemptsBeforeWait) {
                waitBeforeNextEntry();
            }
            return;
        }
        PinStore::resetFailedAttempts();
    }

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
