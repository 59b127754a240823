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
// checked by `savedPinMatcher` (the stored hash); the digits of the PIN are never held here.
class PinCodeView : public BaseView {
    Q_OBJECT

public:
    static constexpr int kCheckDelayMs = PinCodeController::kCheckDelayMs;

    explicit PinCodeView(QWidget* parent = nullptr);

    PinCodeViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(PinCodeViewDelegate* delegate) { delegate_ = delegate; }

    void setPinCodeState(qint64 state);
    qint64 currentState() const { return pad_->currentState(); }
    // How an entry is compared with the PIN that is set; without one nothing matches.
    void setSavedPinMatcher(std::function<bool(const QString&)> matcher) { savedPinMatcher_ = std::move(matcher); }

    qint64 currentPosition() const { return pad_->currentPosition(); }
    QString pinString() const { return pad_->pinString(); }
    QString extraPinString() const { return pad_->extraPinString(); }
    // The keypad waits after too many wrong entries.
    bool isWaiting() const { return waiting_; }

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
    void handleOnWrongPIN();
    void handleOnRightPIN();
    void setErrorVisible(bool visible, const QString& error);
    bool matchesSavedPin(const QString& entry) const;
    void waitBeforeNextEntry();

    PinCodeController* pad_ = nullptr;
    std::function<bool(const QString&)> savedPinMatcher_;
    bool waiting_ = false;
    platform::ui::WeakDelegate<PinCodeViewDelegate> delegate_;
};
