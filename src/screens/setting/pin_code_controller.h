#pragma once

#include "components/lk_keyboard.h"
#include "platform/ui/view_controller.h"

#include <QString>

#include <functional>

class LKButton;
class LKLabel;
class LKPinIndicator;

// The PIN tasks of the lock screen.
enum PinCodeState : qint64 {
    PinCodeStateNew = 0,      // type a new PIN
    PinCodeStateConfirm = 1,  // type the new PIN again
    PinCodeStateOld = 2,      // type the current PIN before changing it
    PinCodeStateTurnOff = 3,  // type the current PIN to remove it
    PinCodeStateOpen = 4,     // type the PIN to unlock the app
};

// The PIN keypad: instruction, four-circle indicator, error line, back button, keypad and
// forgot-PIN button, with the entry typed on it. The entry of the confirmation task goes into
// `extraPinString`, every other into `pinString`. 0.2 seconds after the fourth digit the
// complete entry is checked (`handlePinOnComplete`); a new fourth digit or a delete in that
// time cancels the pending check. On its own the keypad starts in the unlock task with no PIN
// to compare and its check does nothing; the lock screen's pad gives it the check it runs.
class PinCodeController : public platform::ui::ViewController, public LKKeyboardDelegate {
    Q_OBJECT

public:
    static constexpr int kCheckDelayMs = 200;

    explicit PinCodeController(QWidget* parent = nullptr);

    // Makes the controller the keypad's delegate (run when the view has loaded).
    void setupUI();

    void keypadDidTapWithNumber(const QString& number) override;
    void keypadDidTapWithActionDelete() override;
    // The check of a complete entry: the one handed to `setCompletionCheck`, else nothing.
    void handlePinOnComplete();
    void setCompletionCheck(std::function<void()> check) { completionCheck_ = std::move(check); }

    qint64 currentPosition() const { return currentPosition_; }
    qint64 currentState() const { return currentState_; }
    void setCurrentState(qint64 state) { currentState_ = state; }
    QString pinString() const { return pinString_; }
    QString extraPinString() const { return extraPinString_; }
    QString currentSavedPin() const { return currentSavedPin_; }
    // The entry being typed: `extraPinString` in the confirmation task, else `pinString`.
    const QString& currentEntry() const;

    // No digit entered: position -1, every circle empty.
    void clearIndicator();
    // Both entries emptied (the circles stay as they are).
    void clearEntries();
    // While off, the keypad takes no digits.
    void setEntryEnabled(bool enabled);
    bool isEntryEnabled() const { return entryEnabled_; }

    LKButton* btnBack() const { return btnBack_; }
    LKLabel* lblInstruction() const { return lblInstruction_; }
    LKPinIndicator* pinIndicator() const { return pinIndicator_; }
    LKLabel* lblError() const { return lblError_; }
    LKButton* btnForgotPin() const { return btnForgotPin_; }
    LKKeyboard* keyboard() const { return keyboard_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void cancelPendingCheck() { ++checkTicket_; }
    QString& entryBeingTyped();

    bool keypadIsAThird_ = false;
    LKButton* btnBack_ = nullptr;
    LKLabel* lblInstruction_ = nullptr;
    LKPinIndicator* pinIndicator_ = nullptr;
    LKLabel* lblError_ = nullptr;
    LKKeyboard* keyboard_ = nullptr;
    LKButton* btnForgotPin_ = nullptr;

    qint64 currentPosition_ = -1;
    qint64 currentState_ = PinCodeStateOpen;
    QString pinString_;
    QString extraPinString_;
    QString currentSavedPin_;
    std::function<void()> completionCheck_;
    quint64 checkTicket_ = 0;
    bool entryEnabled_ = true;
};
