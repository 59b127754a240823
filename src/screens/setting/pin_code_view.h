#pragma once

#include "components/base_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/setting/pin_code_controller.h"

#include <QString>

#include <functional>

class LKButton;
class LKLabel;
class LKPinIndicator;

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

// The PIN pad of the lock screen: the keypad (PinCodeController) with the look of each task,
// the check of a complete entry and the wrong-PIN feedback; it tells its delegate what was
// submitted. Entries that must match the PIN that is set are
// checked by `savedPinMatcher` (the stored hash), which answers later: meanwhile the keypad takes
// no digits. The digits of the PIN are never held here. A wrong entry is counted before its
// check begins (a check cut short by the end of the app counts), and a wait that is still running
// from before (an earlier screen or run) holds the keypad as soon as the task checks the PIN.
class PinCodeView : public BaseView {
    Q_OBJECT

public:
    static constexpr int kCheckDelayMs = PinCodeController::kCheckDelayMs;

    explicit PinCodeView(QWidget* parent = nullptr);

    PinCodeViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(PinCodeViewDelegate* delegate) { delegate_ = delegate; }

    void setPinCodeState(qint64 state);
    qint64 currentState() const { return pad_->currentState(); }
    // How an entry is compared with the PIN that is set: the matcher hands its answer to the
    // callback, now or later (on the main thread); without one nothing matches.
    using SavedPinMatcher = std::function<void(const QString& entry, std::function<void(bool matches)> answer)>;
    void setSavedPinMatcher(SavedPinMatcher matcher) { savedPinMatcher_ = std::move(matcher); }

    qint64 currentPosition() const { return pad_->currentPosition(); }
    QString pinString() const { return pad_->pinString(); }
    QString extraPinString() const { return pad_->extraPinString(); }
    // The keypad waits after too many wrong entries.
    bool isWaiting() const { return waiting_; }
    // An entry is being checked against the PIN that is set.
    bool isChecking() const { return checking_; }

    // The keypad's taps (as its delegate, which the pad's keypad controller is).
    void keypadDidTapWithNumber(const QString& number) { pad_->keypadDidTapWithNumber(number); }
    void keypadDidTapWithActionDelete() { pad_->keypadDidTapWithActionDelete(); }

    PinCodeController* pad() const { return pad_; }
    LKLabel* lblInstruction() const { return pad_->lblInstruction(); }
    LKLabel* lblError() const { return pad_->lblError(); }
    LKButton* btnForgotPin() const { return pad_->btnForgotPin(); }
    LKButton* btnBack() const { return pad_->btnBack(); }
    LKKeyboard* keyboard() const { return pad_->keyboard(); }
    LKPinIndicator* pinIndicator() const { return pad_->pinIndicator(); }

protected:
    void initialization() override;

private:
    void changePinBasedOnState(qint64 state);
    void handlePinOnComplete();
    // Goes on with an entry that is right (or that needs no check) in `state`.
    void handleCompleteEntry(qint64 state);
    void handleOnWrongPIN();
    void setErrorVisible(bool visible, const QString& error);
    // The answer of the check of an entry, `attempts` the wrong entries counted with it.
    void savedPinChecked(bool matches, qint64 state, int attempts);
    void waitBeforeNextEntry(qint64 ms);

    PinCodeController* pad_ = nullptr;
    SavedPinMatcher savedPinMatcher_;
    bool waiting_ = false;
    bool checking_ = false;
    platform::ui::WeakDelegate<PinCodeViewDelegate> delegate_;
};
