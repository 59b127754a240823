#pragma once

#include "components/base_view.h"
#include "components/lk_keyboard.h"
#include "platform/ui/weak_delegate.h"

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

// From the pad to its screen.
class PinCodeViewDelegate {
public:
    virtual ~PinCodeViewDelegate() = default;
    virtual void pinDidSubmitWithCode(const QString& code, qint64 state) = 0;
    virtual void btnBackDidClick() {}
    virtual void forgotPinDidClick() {}
    // The wrong entries in a row reached the count that ends the session.
    virtual void pinAttemptsExhausted() {}
};

// The PIN pad: instruction, four-circle indicator, error line, keypad, back and forgot-PIN
// buttons. It keeps the entry, checks a complete entry 0.2 seconds after its fourth digit and
// tells its delegate what was submitted. Entries that must match the PIN that is set are
// checked by `savedPinMatcher` (the stored hash); the digits of the PIN are never held here.
class PinCodeView : public BaseView, public LKKeyboardDelegate {
    Q_OBJECT

public:
    static constexpr int kCheckDelayMs = 200;

    explicit PinCodeView(QWidget* parent = nullptr);

    PinCodeViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(PinCodeViewDelegate* delegate) { delegate_ = delegate; }

    void setPinCodeState(qint64 state);
    qint64 currentState() const { return currentState_; }
    // How an entry is compared with the PIN that is set; without one nothing matches.
    void setSavedPinMatcher(std::function<bool(const QString&)> matcher) { savedPinMatcher_ = std::move(matcher); }

    qint64 currentPosition() const { return currentPosition_; }
    QString pinString() const { return pinString_; }
    QString extraPinString() const { return extraPinString_; }
    // The keypad waits after too many wrong entries.
    bool isWaiting() const { return waiting_; }

    void keypadDidTapWithNumber(const QString& number) override;
    void keypadDidTapWithActionDelete() override;

    LKLabel* lblInstruction() const { return lblInstruction_; }
    LKLabel* lblError() const { return lblError_; }
    LKButton* btnForgotPin() const { return btnForgotPin_; }
    LKButton* btnBack() const { return btnBack_; }
    LKKeyboard* keyboard() const { return keyboard_; }
    LKPinIndicator* pinIndicator() const { return pinIndicator_; }

protected:
    void initialization() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void changePinBasedOnState(qint64 state);
    void handlePinOnComplete();
    void handleOnWrongPIN();
    void handleOnRightPIN();
    void setErrorVisible(bool visible, const QString& error);
    void clearIndicator();
    void cancelPendingCheck() { ++checkTicket_; }
    bool matchesSavedPin(const QString& entry) const;
    void waitBeforeNextEntry();

    LKButton* btnBack_ = nullptr;
    LKLabel* lblInstruction_ = nullptr;
    LKPinIndicator* pinIndicator_ = nullptr;
    LKLabel* lblError_ = nullptr;
    LKKeyboard* keyboard_ = nullptr;
    LKButton* btnForgotPin_ = nullptr;

    qint64 currentState_ = PinCodeStateNew;
    qint64 currentPosition_ = -1;
    QString pinString_;
    QString extraPinString_;
    std::function<bool(const QString&)> savedPinMatcher_;
    quint64 checkTicket_ = 0;
    bool waiting_ = false;
    platform::ui::WeakDelegate<PinCodeViewDelegate> delegate_;
};
