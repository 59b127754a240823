/*
 * Locks the app behind the PIN screen and turns push notifications into records and screens. The
 * time of the last move to the background drives both checks made on return: whether to post the
 * usage record and whether to present the lock. An opened notification becomes a detail screen
 * that is parked with the current session token, then shown at once or retried on each screen
 * change of the window until the lock and the start-up screen are out of the way.
 * configurePushNotificationSettings must hand over the handlers before it delivers the launch
 * arguments.
 */
#include "app/app_lock.h"

#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/app_lifecycle.h"
#include "platform/bundle.h"
#include "platform/log.h"
#include "platform/notification_center.h"
#include "platform/system_sound.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/shell/router.h"
#include "screens/shell/start_up_controller.h"
#include "session/app_run_state.h"
#include "session/notification_object.h"
#include "session/pin_store.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"

#include <QPointer>

namespace {

using platform::ui::ViewController;
using platform::ui::Window;

// The key window's root followed through the screens it presents, to the last one.
ViewController* lastPresentedFromRoot()
{
    // Null without a key window or a root; the root itself when it presents nothing.
    auto* window = Window::keyWindow();
    ViewController* screen = window ? window->rootViewController() : nullptr;
    while (screen && screen->presentedViewController())
        screen = screen->presentedViewController();
    return screen;
}

// The lock in `window`, if it shows one.
PinCodeViewController* shownLock(const Window* window)
{
    for (ViewController* screen : window->presentedViewControllers()) {
        auto* pinScreen = qobject_cast<PinCodeViewController*>(screen);
        // The stay-on-top mark set in shouldShowPin tells the lock from a PIN screen presented
        // without it, which does not count here.
        if (pinScreen && window->staysOnTop(pinScreen))
            return pinScreen;
    }
    return nullptr;
}

// The start-up screen is still deciding where the launch goes: nothing but the lock and alerts
// covers it yet.
bool startUpDeciding(const Window* window)
{
    if (!qobject_cast<StartUpController*>(window->rootViewController()))
        return false;
    for (ViewController* screen : window->presentedViewControllers()) {
        // A full-screen screen without the stay-on-top mark means start-up has handed over, even
        // though its controller is still the root.
        if (!window->staysOnTop(screen) && screen->modalPresentationStyle() == ViewController::ModalPresentationStyle::FullScreen)
            return false;
    }
    return true;
}

}  // namespace

AppLock& AppLock::shared()
{
    // Lives to the end of the process: the notification centre it observes may go first.
    static AppLock* lock = new AppLock;
    return *lock;
}

void AppLock::install()
{
    // A second call must not add the observers again, or each trip would be handled twice.
    if (installed_)
        return;
    installed_ = true;
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, QString::fromLatin1(platform::AppLifecycle::kDidEnterBackground),
                       [this](const platform::Notification&) { applicationDidEnterBackground(); });
    center.addObserver(this, QString::fromLatin1(platform::AppLifecycle::kWillEnterForeground),
                       [this](const platform::Notification&) { applicationWillEnterForeground(); });
}

void AppLock::applicationDidEnterBackground()
{
    timeDidEnterBackground_ = platform::AppLifecycle::nowSeconds();
}

void AppLock::applicationWillEnterForeground()
{
    // Both calls measure from the same background time and neither clears it, so it stays in force
    // until the next trip or reset().
    shouldPostUserInfo();
    shouldShowPin();
}

void AppLock::endSessionAfterTooManyWrongPins()
{
    if (PinStore::failedAttempts() >= PinStore::kAttemptsBeforeSignOut)
        PinCodeViewController::endSessionAfterTooManyAttempts();
}

void AppLock::shouldShowPin()
{
    const qint64 now = platform::AppLifecycle::nowSeconds();
    const qint64 timeout = platform::UserDefaults::standard().integerForKey(kUserPrefKeyPinTimeout);
    Window* window = Window::keyWindow();
    ViewController* topmost = window ? window->topViewController() : nullptr;
    // Without a screen to present from or a stored PIN there is nothing to do, and a lock already
    // up must not get a second one over it.
    if (!topmost || shownLock(window) || !PinStore::hasPin())
        return;
    // With a timeout of 60 and a background time of 1000, a return at 1059 stays unlocked and one
    // at 1060 locks. With no background time the test is skipped and the lock goes up.
    if (timeDidEnterBackground_ && now - *timeDidEnterBackground_ < timeout)
        return;
    auto* pinScreen = PinCodeViewController::initWithState(PinCodeStateOpen);
    pinScreen->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    pinScreen->setDelegate(this);
    // Marked before it is presented, so shownLock recognises it as soon as it is among the
    // window's screens.
    window->setStaysOnTop(pinScreen);
    // At once: nothing of the app shows around a lock that slides in.
    topmost->presentViewController(pinScreen, false);
    AppRunState::isShowingPinClass = true;
}

void AppLock::shouldPostUserInfo()
{
    if (!timeDidEnterBackground_)
        return;
    // An absence of 3599 seconds posts nothing; 3600 does.
    if (platform::AppLifecycle::nowSeconds() - *timeDidEnterBackground_ < kUsageRecordAfterSeconds)
        return;
    AppRunState::postUserInfo(User::defaultUser());
}

void AppLock::configurePushNotificationSettings(const QStringList& arguments)
{
    auto& push = platform::PushNotifications::shared();
    const QString appId = platform::Bundle::infoDictionary()
                              .value(QStringLiteral("PushNotifications"))
                              .toObject()
                              .value(QStringLiteral("APIKey"))
                              .toString();
    // A missing entry at either level of the dictionary gives an empty id here, not an error.
    push.initWithAppId(appId, handleNotificationReceived(), handleNotificationOpened());
    if (!push.isRegisteredForRemoteNotifications())
        push.registerForRemoteNotifications();
    push.promptForPushNotifications([](bool accepted) { qCInfo(platform::lcApp, "User accepted notifications: %d", accepted ? 1 : 0); });
    UserDefaultUtil::writePushDefaults();
    push.deliverFromArguments(arguments);
}

platform::PushNotifications::Handler AppLock::handleNotificationReceived()
{
    return [](const platform::PushPayload& payload) {
        qCInfo(platform::lcApp, "Received Notification - %s - %s", qPrintable(payload.notificationID), qPrintable(payload.title));
        const auto& defaults = platform::UserDefaults::standard();
        if (defaults.boolForKey(kUserPrefKeyPushNotificationSound))
            platform::SystemSound::play(platform::SystemSound::kReceivedSound);
        if (defaults.boolForKey(kUserPrefKeyPushNotificationVibrate))
            platform::SystemSound::play(platform::SystemSound::kVibrate);
        // The record is not checked, so the in-app notification below is posted even when the
        // payload yields none.
        NotificationObject::initWithPayload(payload);
        platform::NotificationCenter::defaultCenter().post(kNotificationReceivedPushNotification);
    };
}

platform::PushNotifications::Handler AppLock::handleNotificationOpened()
{
    return [](const platform::PushPayload& payload) {
        const auto record = NotificationObject::initWithPayload(payload);
        if (!record)
            return;
        // Marked before the checks below, so a notification that leads to no screen still counts
        // as opened.
        record->setOpened();
        // A document of a kind this app does not know has no screen to open.
        if (!record->transactionID || record->type == EnumUtil::kNotFound)
            return;
        auto invoice = std::make_shared<TransInvoice>();
        invoice->ID = *record->transactionID;
        invoice->type = record->type;
        if (ViewController* detail = Router::gotoDetailFromNoti(invoice))
            AppLock::shared().showWhenUnlocked(detail);
    };
}

namespace {

// The session a document is opened in: the stored user's token, empty with nobody signed in.
QString currentSession()
{
    const std::shared_ptr<User> user = User::defaultUser();
    return user ? user->token : QString();
}

}  // namespace

void AppLock::showWhenUnlocked(ViewController* detail)
{
    // A replaced screen was never presented, so it is deleted here. The comparison keeps the same
    // screen from being deleted when it is handed in twice.
    if (pendingDetail_ && pendingDetail_ != detail)
        pendingDetail_->deleteLater();
    pendingDetail_ = detail;
    // Taken now, so that showPendingDetail can compare it later: a document opened under token "a"
    // is dropped once the token is empty or "b".
    pendingSession_ = currentSession();
    showPendingDetail();
}

void AppLock::showPendingDetail()
{
    Window* window = Window::keyWindow();
    if (!pendingDetail_ || !window)
        return;
    // A session that ended while the document waited (a sign-out from the lock, a 403) takes the
    // document with it.
    if (currentSession() != pendingSession_) {
        dropPendingDetail();
        return;
    }
    if (shownLock(window) || startUpDeciding(window)) {
        // This slot runs again on each screen change while the document is held back; the unique
        // connection stops those runs from piling up further connections.
        connect(window, &Window::screensChanged, this, &AppLock::showPendingDetail, Qt::UniqueConnection);
        return;
    }
    disconnect(window, &Window::screensChanged, this, &AppLock::showPendingDetail);
    ViewController* topmost = window->topViewController();
    if (!topmost)
        return;
    ViewController* detail = pendingDetail_;
    // Cleared before presenting, so a nested call finds nothing pending and dropPendingDetail
    // cannot delete a screen that is already showing.
    pendingDetail_ = nullptr;
    topmost->presentViewController(detail, true);
}

void AppLock::pinEnterCorrectly()
{
    auto* last = lastPresentedFromRoot();
    // Start-up is resumed only when its screen ends the chain, with nothing presented over it. The
    // exact class name is compared, so a subclass would not match, unlike the cast in
    // startUpDeciding.
    if (last && QLatin1String(last->metaObject()->className()) == QLatin1String("StartUpController"))
        AppRunState::gotoStartUpScreen();
}

void AppLock::didLogout()
{
    // A waiting document is not touched here; showPendingDetail discards it when it finds the
    // session token changed.
    AppRunState::resetRunFlags();
    AppRunState::gotoWalkthroughScreen();
}

void AppLock::dropPendingDetail()
{
    // Disconnected so that later screen changes no longer call showPendingDetail for a document
    // that is gone.
    if (Window* window = Window::keyWindow())
        disconnect(window, &Window::screensChanged, this, &AppLock::showPendingDetail);
    if (pendingDetail_)
        pendingDetail_->deleteLater();
    pendingDetail_ = nullptr;
}

void AppLock::reset()
{
    // The next shouldShowPin then behaves as at launch. installed_ stays set, so the observers
    // remain and install() still does nothing.
    timeDidEnterBackground_.reset();
    dropPendingDetail();
}
