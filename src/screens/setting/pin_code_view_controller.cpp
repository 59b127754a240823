/*
 * Carries out what the PIN pad reports: it stores or removes the PIN, runs the biometric prompt
 * beside the keypad, and ends the session when the PIN is forgotten or the attempts run out. Every
 * way out goes through dismissThen, which closes the screen first and tells the owner afterwards.
 * The closures passed to it hold copies of the weak owner and of the completion rather than the
 * screen, so they do not depend on the screen outliving its dismissal. The biometric paths apply
 * only to the unlock task with the Touch ID preference on.
 */
#include "screens/setting/pin_code_view_controller.h"

#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "platform/app_lifecycle.h"
#include "platform/biometric.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/user_defaults.h"
#include "services/user_web_service.h"
#include "session/app_run_state.h"
#include "session/pin_store.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/preference_keys.h"

#include <QImage>
#include <QVBoxLayout>

// `currentState_` keeps the task the screen was opened for, while the pad's own state moves on,
// for example from current PIN to new PIN to confirmation. The state handed to
// pinDidSubmitWithCode is therefore the one to act on there, not `currentState_`.
PinCodeViewController::PinCodeViewController(qint64 state, QWidget* parent)
    : BaseViewController(parent)
    , currentState_(state)
{
    mView_ = BaseView::create<PinCodeView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    // Read now, before a submit can change it: pinDidSubmitWithCode needs to know whether a PIN
    // was set when the screen opened.
    hadSavedPin_ = PinStore::hasPin();
    isTouchIDEnabled_ = platform::UserDefaults::standard().boolForKey(kUserPrefKeyTouchID);
    mView_->setPinCodeState(state);
}

void PinCodeViewController::presentWithState(platform::ui::ViewController* presenter, qint64 state,
                                             PinCodeViewControllerDelegate* owner,
                                             std::optional<ModalPresentationStyle> style)
{
    auto* pinScreen = initWithState(state);
    pinScreen->setDelegate(owner);
    if (style)
        pinScreen->setModalPresentationStyle(*style);
    presenter->presentViewController(pinScreen, true);
}

void PinCodeViewController::setDismissCompletion(std::function<void()> completion)
{
    // An empty function becomes one that does nothing, because the completion is called without a
    // test and calling an empty std::function throws.
    dismissCompletionBlock_ = completion ? std::move(completion) : [] {};
}

void PinCodeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
    // The pad guards the answer by its own life, which ends with this screen's.
    mView_->setSavedPinMatcher([](const QString& entry, std::function<void(bool)> answer) {
        PinStore::checkPin(entry, std::move(answer));
    });
    // The keypad is in place behind the biometric prompt, so a prompt that fails or is cancelled
    // leaves the PIN as the way in.
    if (currentState_ == PinCodeStateOpen && isTouchIDEnabled_)
        showTouchIDAuthenticator();
}

void PinCodeViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Observed only between appearing and disappearing, so a return to the foreground prompts for
    // biometrics only while this screen is up. The removal in viewWillDisappear must stay paired
    // with this.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QString::fromLatin1(platform::AppLifecycle::kWillEnterForeground),
        [this](const platform::Notification&) { applicationEnteredForeground(); });
}

void PinCodeViewController::viewWillDisappear(bool animated)
{
    platform::NotificationCenter::defaultCenter().removeObserver(
        this, QString::fromLatin1(platform::AppLifecycle::kWillEnterForeground));
    BaseViewController::viewWillDisappear(animated);
}

void PinCodeViewController::applicationEnteredForeground()
{
    if (currentState_ == PinCodeStateOpen && isTouchIDEnabled_)
        showTouchIDAuthenticator();
}

void PinCodeViewController::dismissThen(std::function<void()> afterwards)
{
    dismissViewController(true, [afterwards = std::move(afterwards)] {
        // Cleared before `afterwards` runs, so an owner that reacts by looking at the flag or
        // opening another PIN screen finds it already false.
        AppRunState::isShowingPinClass = false;
        if (afterwards)
            afterwards();
    });
}

// Three states arrive here: confirmation stores the new PIN, turning off removes the PIN with its
// settings, and unlocking changes nothing in storage. The pad has already compared the code, so it
// is not checked again.
void PinCodeViewController::pinDidSubmitWithCode(const QString& code, qint64 state)
{
    auto& defaults = platform::UserDefaults::standard();
    bool pinStored = false;
    if (state == PinCodeStateConfirm) {
        // The timeout gets its starting value only with a first PIN. Changing an existing PIN
        // leaves the stored timeout as it is.
        if (!hadSavedPin_)
            defaults.setObject(60, kUserPrefKeyPinTimeout);
        pinStored = PinStore::setPin(code);
        defaults.synchronize();
    } else if (state == PinCodeStateTurnOff) {
        PinStore::removePin();
        defaults.removeObjectForKey(kUserPrefKeyPinTimeout);
        // The biometric unlock goes together with the PIN, so the preference does not stay on for
        // a lock that is no longer there.
        defaults.removeObjectForKey(kUserPrefKeyTouchID);
        defaults.synchronize();
    }
    platform::ui::WeakDelegate<PinCodeViewControllerDelegate> owner = delegate_;
    // The owner hears of a new PIN only if setPin reported success. The completion runs last and
    // for every submitted state, also when the owner has gone.
    dismissThen([owner, pinStored, state, completion = dismissCompletionBlock_] {
        if (pinStored && owner)
            owner->pinDidSetSuccessfully();
        if ((state == PinCodeStateTurnOff || state == PinCodeStateOpen) && owner)
            owner->pinEnterCorrectly();
        completion();
    });
}

void PinCodeViewController::btnBackDidClick()
{
    // Going back tells the owner only; the dismiss completion is not run, since nothing was
    // unlocked or set.
    platform::ui::WeakDelegate<PinCodeViewControllerDelegate> owner = delegate_;
    dismissThen([owner] {
        if (owner)
            owner->closePinScreen();
    });
}

void PinCodeViewController::forgotPinDidClick()
{
    showAlertWithTitle(platform::localized("Security-ForgotPin"), platform::localized("Security-ForgotPinDetail"), QImage(), platform::localized("Logout-Title"),
                       [this] { signout(); }, platform::localized("Common-Cancel"), {});
}

void PinCodeViewController::pinAttemptsExhausted()
{
    // The session is cleared before the screen starts to close, so it is already gone when the
    // owner gets didLogout. backToLogin does it the other way round and clears after the
    // dismissal.
    endSessionAfterTooManyAttempts();
    platform::ui::WeakDelegate<PinCodeViewControllerDelegate> owner = delegate_;
    dismissThen([owner] {
        if (owner)
            owner->didLogout();
    });
}

// Static, so it needs no screen and can also run where none is open. With nobody signed in, the
// service calls are skipped and the local clean-up still runs.
void PinCodeViewController::endSessionAfterTooManyAttempts()
{
    const auto user = User::defaultUser();
    // The sign-out request takes the session's credentials now, before they go, and leaves once
    // the local session is gone (the network runs on the event loop, after this step).
    if (user) {
        // Both callbacks are empty because nothing here waits for the answer. This and the
        // unsubscribing need the user, so they come before clearUser.
        UserWebService::sharedInstance().signoutOnSuccess({}, {});
        user->unsubscribeLekoraPayNotification();
    }
    User::clearUser();
    UserDefaultUtil::removeUserDefault();
    PinStore::removePin();
    // Without this the old count would carry over, and the first wrong entry of a later PIN would
    // reach the sign-out limit again.
    PinStore::resetFailedAttempts();
    AppRunState::resetRunFlags();
}

// Success and failure both end in backToLogin, so a failed request, say without a network, still
// signs the user out on this device. The guarded callbacks are tied to the life of this screen.
void PinCodeViewController::signout()
{
    setLoadingVisible(true);
    UserWebService::sharedInstance().signoutOnSuccess(platform::ui::guarded(this,
                                                                    [this] {
                                                                        setLoadingVisible(false);
                                                                        backToLogin();
                                                                    }),
                                              platform::ui::guarded(this, [this](const platform::Error& error, int) {
                                                  setLoadingVisible(false);
                                                  showFailedNotificationWithMessage(ErrorPresentation::shownText(error.localizedDescription()));
                                                  backToLogin();
                                              }));
}

void PinCodeViewController::backToLogin()
{
    platform::ui::WeakDelegate<PinCodeViewControllerDelegate> owner = delegate_;
    dismissThen([owner] {
        if (!owner)
            return;
        // The user is fetched here, after the dismissal, and must be unsubscribed before clearUser
        // drops it.
        if (const auto user = User::defaultUser())
            user->unsubscribeLekoraPayNotification();
        User::clearUser();
        UserDefaultUtil::removeUserDefault();
        PinStore::resetFailedAttempts();
        AppRunState::resetRunFlags();
        owner->didLogout();
    });
}

// Starts the biometric prompt if the device can show it. Success closes the screen, a failed match
// or a lockout brings an alert, and any other result, such as a cancel, leaves the keypad as it
// is.
void PinCodeViewController::showTouchIDAuthenticator()
{
    auto& biometric = platform::Biometric::shared();
    // canEvaluatePolicy returns the error if there is one, so a value here means that the prompt
    // is not possible. Only a lockout is explained to the user.
    if (const auto error = biometric.canEvaluatePolicy(platform::Biometric::kBiometricsOnly)) {
        // viewDidLoad can lead here, so the alert waits for a later turn of the main queue instead
        // of being presented while the screen is still loading.
        if (*error == platform::Biometric::kLockout)
            platform::MainQueue::after(0, this, [this] { enableTouchIDAlert(); });
        return;
    }
    biometric.evaluatePolicy(platform::Biometric::kBiometricsOnly, platform::localized("Security-TouchIDReason"),
                             platform::localized("Security-EnterPin"), platform::localized("Common-Cancel"),
                             platform::ui::guarded(this, [this](bool success, int errorCode) {
                                 if (success) {
                                     // The biometric unlock also wipes the wrong PIN entries
                                     // counted so far, as a right PIN does.
                                     PinStore::resetFailedAttempts();
                                     // The completion is the only signal of a biometric unlock;
                                     // pinEnterCorrectly is called for a typed PIN alone.
                                     dismissThen([completion = dismissCompletionBlock_] { completion(); });
                                 } else if (errorCode == platform::Biometric::kAuthenticationFailed) {
                                     pinOrTouchIDAlert();
                                 } else if (errorCode == platform::Biometric::kLockout) {
                                     enableTouchIDAlert();
                                 }
                             }));
}

void PinCodeViewController::pinOrTouchIDAlert()
{
    // The enter-PIN button has no action, because closing the alert uncovers the keypad. The other
    // button starts the prompt again.
    showAlertWithTitle(platform::localized("Common-Alert"), platform::localized("Security-TouchIDAuthenticationFailed"), QImage(),
                       platform::localized("Security-EnterPin"), {}, platform::localized("Security-TouchID"), [this] { showTouchIDAuthenticator(); });
}

void PinCodeViewController::enableTouchIDAlert()
{
    // "Common-Cancel" is the alert's cancel button, on the left; "Security-UnlockTouchID" asks for
    // the device passcode.
    auto* alert = new platform::ui::AlertController(platform::localized("Common-Alert"),
                                                    platform::localized("Security-TouchIDMaximumAttemptsReached"),
                                                    platform::ui::AlertController::Style::Alert, KitStyles::alert());
    alert->addAction({platform::localized("Common-Cancel"), platform::ui::AlertAction::Style::Cancel, {}});
    alert->addAction({platform::localized("Security-UnlockTouchID"), platform::ui::AlertAction::Style::Default,
                      platform::ui::guarded(this, [this] { enableTouchIDViaDeviceOwnerAuthentication(); })});
    presentViewController(alert, true);
}

// Passing this check does not unlock the app. It leads back to the biometric prompt, which has to
// succeed on its own before the screen closes.
void PinCodeViewController::enableTouchIDViaDeviceOwnerAuthentication()
{
    auto& biometric = platform::Biometric::shared();
    if (biometric.canEvaluatePolicy(platform::Biometric::kBiometricsOrPasscode))
        return;
    biometric.evaluatePolicy(platform::Biometric::kBiometricsOrPasscode, platform::localized("Security-OwnerAuthenticationReason"),
                             QString(), QString(), platform::ui::guarded(this, [this](bool success, int) {
                                 if (success)
                                     showTouchIDAuthenticator();
                             }));
}
