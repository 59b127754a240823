#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/weak_delegate.h"
#include "screens/setting/pin_code_view.h"

#include <functional>
#include <optional>

// The owner of a PIN screen. The first two are always answered; the others only where the
// owner cares.
class PinCodeViewControllerDelegate {
public:
    virtual ~PinCodeViewControllerDelegate() = default;
    // A PIN was set, after the screen is gone.
    virtual void pinDidSetSuccessfully() = 0;
    // The session was cleared from the screen (forgotten PIN), after the screen is gone.
    virtual void didLogout() = 0;
    // The right PIN was typed to turn the lock off or to unlock, after the screen is gone.
    virtual void pinEnterCorrectly() {}
    // The back button closed the screen.
    virtual void closePinScreen() {}
};

// The one screen of every PIN task: set (typed twice), change (current PIN first), turn off
// (PIN first) and unlock. It stores the PIN, offers the biometric unlock, signs out when the
// PIN is forgotten or typed wrong too often, and tells its owner.
class PinCodeViewController : public BaseViewController, public PinCodeViewDelegate {
    Q_OBJECT

public:
    explicit PinCodeViewController(qint64 state, QWidget* parent = nullptr);
    static PinCodeViewController* initWithState(qint64 state) { return new PinCodeViewController(state); }
    // Presents a new PIN screen in `state` from `presenter`, animated, with `owner` as its
    // delegate, in `style` (none: the platform's default presentation).
    static void presentWithState(platform::ui::ViewController* presenter, qint64 state,
                                 PinCodeViewControllerDelegate* owner,
                                 std::optional<ModalPresentationStyle> style = std::nullopt);

    PinCodeViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(PinCodeViewControllerDelegate* delegate) { delegate_ = delegate; }
    // Runs after an unlock (by PIN or biometrics) once the screen has gone.
    void setDismissCompletion(std::function<void()> completion);

    PinCodeView* mView() const { return mView_; }
    qint64 currentState() const { return currentState_; }
    bool isTouchIDEnabled() const { return isTouchIDEnabled_; }

    // PinCodeViewDelegate
    void pinDidSubmitWithCode(const QString& code, qint64 state) override;
    void btnBackDidClick() override;
    void forgotPinDidClick() override;
    void pinAttemptsExhausted() override;

    void showTouchIDAuthenticator();
    void signout();

    // Ends the session after too many wrong PINs, here or in an earlier run: the local session
    // (the user with its sealed token, the PIN, the signed-in preferences, the count) goes at once,
    // and only then does the service hear of it; its answer changes nothing.
    static void endSessionAfterTooManyAttempts();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void applicationEnteredForeground();
    void pinOrTouchIDAlert();
    void enableTouchIDAlert();
    void enableTouchIDViaDeviceOwnerAuthentication();
    void backToLogin();
    // Every way the screen goes away clears the lock's flag.
    void dismissThen(std::function<void()> afterwards);

    PinCodeView* mView_ = nullptr;
    platform::ui::WeakDelegate<PinCodeViewControllerDelegate> delegate_;
    std::function<void()> dismissCompletionBlock_ = [] {};
    bool hadSavedPin_ = false;
    bool isTouchIDEnabled_ = false;
    qint64 currentState_ = PinCodeStateNew;
};
