// The application's lock at launch (over the real start-up screen and the shell it opens) and on
// return, the usage record and the push handlers.
#include "app/app_lock.h"

#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/setting/pin_keys.h"

#include "components/lk_keyboard.h"
#include "components/lk_navigation_view_controller.h"
#include "components/view_controller_util.h"
#include "platform/app_lifecycle.h"
#include "platform/log.h"
#include "platform/notification_center.h"
#include "platform/secure_store.h"
#include "platform/system_sound.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/company/company_view_model.h"
#include "screens/login/login_view_model.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "screens/shell/start_up_controller.h"
#include "screens/shell/version_view_model.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "session/app_run_state.h"
#include "session/credential_util.h"
#include "session/notification_object.h"
#include "session/pin_store.h"
#include "session/realm_util.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"

#include <QLoggingCategory>
#include <QTest>

namespace {

// The start-up screen's view models: no update to offer, and the company switch held for the
// test to answer.
struct StartUpAnswers {
    // Empty until the start-up screen asks for the switch; the request of a later launch replaces
    // the one held.
    CompanyViewModel::UserCompletion switched;
};

// Answers inside the call itself, so the start-up screen has no version check left to wait for.
class NoUpdate : public VersionViewModel {
public:
    void getLatestVersion(Completion completion) const override { completion(0, 0, std::nullopt, std::nullopt); }
};

// The screen takes its view model as a unique_ptr, so the test keeps no handle on it. The
// completion therefore goes into the shared answers, which both sides keep alive. Writing through
// the pointer also lets a const method store it.
class HeldSwitch : public CompanyViewModel {
public:
    explicit HeldSwitch(std::shared_ptr<StartUpAnswers> answers) : answers_(std::move(answers)) {}
    void switchCompany(qint64, UserCompletion completion) const override { answers_->switched = std::move(completion); }

private:
    std::shared_ptr<StartUpAnswers> answers_;
};

// Drops the request and never calls the completion, so the screen gets neither a success nor an
// error from it.
class QuietLogin : public LoginViewModel {
public:
    void postUserInfo(const User&, ErrorCompletion) const override {}
};

// Runs the process-wide lock, lifecycle, secure store and routes against a window of the test's
// own. These objects outlive a test, so SetUp puts them into a known state and TearDown undoes it.
// The helpers move time with `advance` and read the screens from the window, so the checks rest on
// what is really presented and not on what the lock believes.
class AppLockTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.app.lock"));
        RealmUtil::setupRealm();
        platform::SystemSound::clearPlayed();
        AppRunState::resetRunFlags();
        AppLock::shared().install();
        // The lock is one shared object, so whatever an earlier test left in it has to go before
        // the first screen shows.
        AppLock::shared().reset();
        // The route captures this fixture, which is why TearDown puts an empty one in its place
        // before the fixture is destroyed.
        AppRunState::setPostUserInfoRoute([this](const std::shared_ptr<User>&) { ++usageRecords; });
        root = show(new platform::ui::ViewController);
    }
    void TearDown() override
    {
        // Detached before the window closes: hiding an attached window counts as going to the
        // background, and cleaning up must not set off such a change.
        platform::AppLifecycle::shared().attachToWindow(nullptr);
        close();
        // A test that ended halfway through a stay would otherwise leave the shared lifecycle in
        // the background for the next one.
        platform::AppLifecycle::shared().setState(platform::AppLifecycle::State::Active);
        AppRunState::setPostUserInfoRoute({});
        AppLock::shared().reset();
        platform::SecureStore::standard().setSecret(QString());
        ScreenTest::TearDown();
    }

    // Follows the chain of presented screens up from the root, so a PIN screen lying under another
    // screen counts too. What the PIN screen was opened for makes no difference; a test that needs
    // the lock itself checks the state of the topmost one.
    static int pinScreensShown()
    {
        int count = 0;
        for (auto* screen = platform::ui::Window::keyWindow()->rootViewController(); screen;
             screen = screen->presentedViewController())
            count += qobject_cast<PinCodeViewController*>(screen) ? 1 : 0;
        return count;
    }

    // Types `digits` on the PIN screen on top and lets the check and the dismissal run.
    void unlockWith(const QString& digits)
    {
        // A wrong PIN may be typed as well: the helper waits for the check to finish, not for it
        // to succeed, so the caller has to look whether the lock has left. A failed assertion in
        // here returns from the helper only, and the calling test goes on.
        auto* pinScreen = qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController());
        ASSERT_NE(pinScreen, nullptr);
        testsupport::tapPinKeys(pinScreen, digits);
        // Time passes in two steps, first the delay before the check and then, once the check has
        // answered, the transition that takes the screen away. Looking for the result before the
        // second step could still find the screen.
        advance(PinCodeView::kCheckDelayMs);
        ASSERT_TRUE(testsupport::waitForPinCheck(pinScreen));
        advance(platform::ui::Window::kTransitionMs);
    }

    // A stay of `seconds` in the background.
    void awayFor(int seconds)
    {
        // Sets the state directly, so the window need not be attached to the lifecycle. The
        // transition runs after the return to Active and is no part of the stay: awayFor(59)
        // spends exactly 59,000 ms in the background.
        auto& lifecycle = platform::AppLifecycle::shared();
        lifecycle.setState(platform::AppLifecycle::State::Background);
        advance(seconds * 1000);
        lifecycle.setState(platform::AppLifecycle::State::Active);
        advance(platform::ui::Window::kTransitionMs);
    }

    // The data decides what opening the push leads to: a known type together with an id names a
    // document, while an empty object names none.
    static platform::PushPayload push(const QString& id, const QJsonObject& data)
    {
        platform::PushPayload payload;
        payload.notificationID = id;
        payload.title = "Invoice paid";
        payload.additionalData = data;
        return payload;
    }

    // The launch of a signed-in user with a PIN: the start-up screen as the window's root and the
    // lock over it; the company switch waits for `answerSwitch`.
    void launchWithStartUp(bool withPin = true)
    {
        // The user and the PIN have to be in place before the lock is asked for below. Without a
        // PIN the same request is still made, and nothing should come up.
        testsupport::signInAs({"Owner"}, testsupport::companyWith(false, false));
        if (withPin)
            ASSERT_TRUE(PinStore::setPin("2468"));
        // The bare root from SetUp makes way here, and `root` then stands for the start-up screen.
        close();
        auto* startUp = new StartUpController;
        startUp->setVersionViewModel(std::make_unique<NoUpdate>());
        startUp->setCompanyViewModel(std::make_unique<HeldSwitch>(startUpAnswers));
        startUp->setViewModel(std::make_unique<QuietLogin>());
        root = show(startUp);
        AppLock::shared().shouldShowPin();
        // The start-up screen's checks go on once the window has painted.
        advance(0);
    }
    void answerSwitch()
    {
        // Fails here when the start-up screen never asked for the switch; calling an empty
        // std::function would throw instead.
        ASSERT_TRUE(startUpAnswers->switched);
        // The completion gets the signed-in user and no error, which lets the start-up go on to
        // open the shell.
        startUpAnswers->switched(User::defaultUser(), std::nullopt);
        advance(platform::ui::Window::kTransitionMs);
    }

    // Searches all the presented screens instead of taking the topmost, because the lock may lie
    // over the shell. Null as long as the start-up has not opened it.
    static ContainerSideMenuController* shell()
    {
        for (auto* screen : platform::ui::Window::keyWindow()->presentedViewControllers()) {
            if (auto* container = qobject_cast<ContainerSideMenuController*>(screen))
                return container;
        }
        return nullptr;
    }
    // Null when anything but a PIN screen is on top, so it answers both whether the way is barred
    // and by which screen.
    static PinCodeViewController* lockOnTop()
    {
        return qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController());
    }

    std::shared_ptr<StartUpAnswers> startUpAnswers = std::make_shared<StartUpAnswers>();
    platform::ui::ViewController* root = nullptr;
    int usageRecords = 0;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
};

TEST_F(AppLockTest, TheLockComesAtLaunchAndAfterTheTimeoutNeverTwice)
{
    ASSERT_TRUE(PinStore::setPin("2468"));
    // The timeout is in seconds, as the stays of 59 and 60 below show.
    defaults.setObject(60, kUserPrefKeyPinTimeout);
    AppLock::shared().shouldShowPin();  // launch
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(pinScreensShown(), 1);
    EXPECT_TRUE(AppRunState::isShowingPinClass);
    // Asked for again while it is up, the lock must not be laid over itself: the count stays at 1.
    AppLock::shared().shouldShowPin();
    EXPECT_EQ(pinScreensShown(), 1);
    screenshot("app/lock-launch");

    unlockWith("2468");
    EXPECT_EQ(pinScreensShown(), 0);
    EXPECT_FALSE(AppRunState::isShowingPinClass);

    // 59 seconds stay under the timeout of 60 and leave the app open, while 60 reach it and lock:
    // the limit itself already counts as too long.
    awayFor(59);
    EXPECT_EQ(pinScreensShown(), 0);
    awayFor(60);
    EXPECT_EQ(pinScreensShown(), 1);
    awayFor(600);  // still locked: no second screen
    EXPECT_EQ(pinScreensShown(), 1);
}

TEST_F(AppLockTest, TheLockStaysOverTheShellTheStartUpOpensUntilTheRightPin)
{
    launchWithStartUp();
    ASSERT_NE(lockOnTop(), nullptr);
    // The start-up carries on beneath the lock and opens the shell there. The shell must exist but
    // stay hidden, and the lock must remain the topmost screen.
    answerSwitch();
    ASSERT_NE(shell(), nullptr);
    EXPECT_NE(lockOnTop(), nullptr);
    EXPECT_TRUE(lockOnTop()->isVisible());
    EXPECT_FALSE(shell()->isVisible());
    screenshot("app/lock-over-shell");

    // The wrong PIN comes first and must change nothing. Only then does the right one show that
    // the shell was waiting underneath and becomes the topmost screen.
    unlockWith("8642");
    EXPECT_NE(lockOnTop(), nullptr);
    EXPECT_FALSE(shell()->isVisible());
    unlockWith("2468");
    EXPECT_EQ(pinScreensShown(), 0);
    EXPECT_EQ(ViewControllerUtil::getTopmostViewController(), shell());
    EXPECT_TRUE(shell()->isVisible());
}

// Opened at launch, with the lock or without one, a document shows over the shell once the
// start-up screen has opened it and the lock is open.
TEST_F(AppLockTest, ADocumentOpenedAtLaunchShowsOverTheShell)
{
    for (const bool withPin : {true, false}) {
        SCOPED_TRACE(withPin ? "with a PIN" : "without a PIN");
        // Done anew in each round, before the push is delivered, so that the app's handlers are
        // there to take it.
        AppLock::shared().configurePushNotificationSettings({});
        launchWithStartUp(withPin);
        // The last argument tells that the user opened the push; false, as in other tests here,
        // stands for one that merely arrived. The two rounds use different ids, so the second push
        // is not a repeat of the first.
        platform::PushNotifications::shared().deliver(push(withPin ? "o-1" : "o-2", {{"type", "sales_invoice"}, {"id", 77}}), true);
        advance(platform::ui::Window::kTransitionMs);
        // No shell exists yet, so the document has to wait even when no lock holds it back. With a
        // PIN one screen lies over the root, without a PIN none.
        EXPECT_EQ(root->presentedViewController() != nullptr, withPin);  // the lock, nothing else
        answerSwitch();
        advance(platform::ui::Window::kTransitionMs);
        ASSERT_NE(shell(), nullptr);
        if (withPin) {
            // The open shell is not enough while the lock is up: the document still waits for the
            // PIN.
            EXPECT_NE(lockOnTop(), nullptr);
            unlockWith("2468");
            advance(platform::ui::Window::kTransitionMs);
        }
        auto* navigation = qobject_cast<LKNavigationViewController*>(ViewControllerUtil::getTopmostViewController());
        ASSERT_NE(navigation, nullptr);
        EXPECT_NE(qobject_cast<TransactionDetailController*>(navigation->topViewController()), nullptr);
        // The shell must be the one presenting the document. Had the start-up screen or the lock
        // presented it, the document would hang on a screen that is only passing through.
        EXPECT_EQ(navigation->presentingViewController(), shell());
        EXPECT_TRUE(navigation->isVisible());
        // launchWithStartUp(false) merely leaves out setting a PIN, so the one from the first
        // round has to be removed for the second to run without a lock.
        PinStore::removePin();
        close();
    }
}

TEST_F(AppLockTest, MinimisingOrHidingTheWindowIsTheBackground)
{
    ASSERT_TRUE(PinStore::setPin("2468"));
    defaults.setObject(60, kUserPrefKeyPinTimeout);
    auto* window = platform::ui::Window::keyWindow();
    // From here on the window's own changes drive the lifecycle, in place of the direct calls that
    // awayFor makes.
    platform::AppLifecycle::shared().attachToWindow(window);
    AppLock::shared().shouldShowPin();
    // The lock of the launch is opened first; otherwise the PIN screen counted below could be that
    // one and not one brought by the stay.
    unlockWith("2468");
    struct Case {
        const char* name;
        std::function<void()> away, back;
    };
    // Each case pairs a way of leaving with the way back that undoes it, so both start from a
    // visible window.
    const QList<Case> cases = {
        {"minimised", [window] { window->showMinimized(); }, [window] { window->showNormal(); }},
        {"hidden", [window] { window->hide(); }, [window] { window->show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.away();
        EXPECT_EQ(platform::AppLifecycle::shared().state(), platform::AppLifecycle::State::Background);
        // Exactly the timeout of 60 seconds, the shortest stay that locks.
        advance(60 * 1000);
        c.back();
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_EQ(platform::AppLifecycle::shared().state(), platform::AppLifecycle::State::Active);
        EXPECT_EQ(pinScreensShown(), 1);
        // Leaves the app open for the next case, whose count of 1 would otherwise prove nothing.
        unlockWith("2468");
    }
}

TEST_F(AppLockTest, AnotherPinScreenOnTopDoesNotKeepTheLockAway)
{
    ASSERT_TRUE(PinStore::setPin("2468"));
    defaults.setObject(60, kUserPrefKeyPinTimeout);
    AppLock::shared().shouldShowPin();
    unlockWith("2468");
    // Opened with the state for turning the PIN off, this screen has the same class as the lock
    // but can be left without a PIN, so it must not pass for one.
    PinCodeViewController::presentWithState(root, PinCodeStateTurnOff, nullptr);  // its back button leaves
    advance(platform::ui::Window::kTransitionMs);
    awayFor(60);
    ASSERT_NE(lockOnTop(), nullptr);
    // The class alone would not tell the two apart, and neither would a count of PIN screens; the
    // state shows that the topmost one is the lock.
    EXPECT_EQ(lockOnTop()->currentState(), PinCodeStateOpen);
}

// A count of wrong PINs at the limit was left by a run that ended before its sign-out.
TEST_F(AppLockTest, ACountAtTheLimitEndsTheSessionAtLaunch)
{
    // The last count that keeps the session and the first that ends it. One below the limit leaves
    // the user, the PIN and the count as they were; at the limit the user and the PIN are gone and
    // the count is back to 0.
    for (const int count : {PinStore::kAttemptsBeforeSignOut - 1, PinStore::kAttemptsBeforeSignOut}) {
        SCOPED_TRACE(count);
        // Each round signs in and sets the PIN before writing the count, so that the count under
        // test is the last thing stored.
        testsupport::signInAs({"Owner"});
        ASSERT_TRUE(PinStore::setPin("2468"));
        // Written straight into the preferences, since typing wrong PINs would have the lock end
        // the session by itself.
        defaults.setObject(count, QString::fromLatin1(PinStore::kFailedAttemptsKey));
        AppLock::shared().endSessionAfterTooManyWrongPins();
        const bool ended = count >= PinStore::kAttemptsBeforeSignOut;
        EXPECT_EQ(User::defaultUser() == nullptr, ended);
        EXPECT_EQ(PinStore::hasPin(), !ended);
        EXPECT_EQ(PinStore::failedAttempts(), ended ? 0 : count);
    }
}

TEST_F(AppLockTest, WithoutAPinNothingLocks)
{
    AppLock::shared().shouldShowPin();
    // An hour is a long stay, yet without a PIN neither the launch nor the return may show a
    // screen.
    awayFor(3600);
    EXPECT_EQ(pinScreensShown(), 0);
}

TEST_F(AppLockTest, TheUsageRecordGoesAfterAnHourAwayForASignedInUser)
{
    // A long enough stay alone is not enough: without a user the counter has to remain 0.
    awayFor(3600);
    EXPECT_EQ(usageRecords, 0);  // nobody signed in
    testsupport::signInAs({"Owner"});
    // One second short of the hour sends nothing; the full 3600 seconds send one record.
    awayFor(3599);
    EXPECT_EQ(usageRecords, 0);
    awayFor(3600);
    EXPECT_EQ(usageRecords, 1);
}

// What the notification prompt answered, and each push received, are progress lines of the app's
// own category: off the console unless QT_LOGGING_RULES asks for "lekora.*".
TEST_F(AppLockTest, ThePromptsAnswerAndEachPushAreLinesOfTheAppsOwnCategory)
{
    // The handler has to be a plain function pointer, so its lambda can capture nothing and writes
    // to a static list. The list survives the test, hence the clearing before use.
    static QStringList heard;
    heard.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        // The first letter is left out so that "Notification" and "notifications" both match.
        // Other messages are ignored, and the category is put in front so that the checks can tell
        // whose line it is.
        if (message.contains(QLatin1String("otification")))
            heard << QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category ? context.category : ""), message);
    });
    AppLock::shared().configurePushNotificationSettings({});
    platform::PushNotifications::shared().deliver(push("q-1", {}), false);
    // With the category's info level off, the same two calls as below must leave no line.
    EXPECT_TRUE(heard.isEmpty()) << heard.join('\n').toStdString();

    // As QT_LOGGING_RULES="lekora.app.info=true" would have it.
    auto& appCategory = const_cast<QLoggingCategory&>(platform::lcApp());
    // The category is one object for the whole process, so the level is switched on for just these
    // two calls and off again right after.
    appCategory.setEnabled(QtInfoMsg, true);
    AppLock::shared().configurePushNotificationSettings({});
    platform::PushNotifications::shared().deliver(push("q-2", {}), false);
    appCategory.setEnabled(QtInfoMsg, false);
    // Restored before the assertion on the size, which would leave the test on failure and keep
    // the handler installed for later tests.
    qInstallMessageHandler(previous);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0], "lekora.app: User accepted notifications: 1");
    // Only the start is compared: the id proves which push was logged, and the rest of the line is
    // left open.
    EXPECT_TRUE(heard[1].startsWith("lekora.app: Received Notification - q-2")) << heard[1].toStdString();
}

TEST_F(AppLockTest, AReceivedPushIsStoredAnnouncedAndSoundedAsSet)
{
    QObject observer;
    int announced = 0;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kNotificationReceivedPushNotification,
                                                              [&announced](const platform::Notification&) { ++announced; });
    AppLock::shared().configurePushNotificationSettings({});
    // No test code has set this preference, so its being on is checked as the state after the
    // notifications are configured.
    EXPECT_TRUE(defaults.boolForKey(kUserPrefKeyPushNotificationSound));
    EXPECT_TRUE(platform::PushNotifications::shared().isRegisteredForRemoteNotifications());

    // A push that arrives without being opened: it stays unread and gives the sound first, then
    // the vibration.
    platform::PushNotifications::shared().deliver(push("r-1", {{"type", "sales_invoice"}, {"id", 3}}), false);
    EXPECT_EQ(platform::SystemSound::played(),
              QList<int>({platform::SystemSound::kReceivedSound, platform::SystemSound::kVibrate}));

    defaults.setObject(false, kUserPrefKeyPushNotificationSound);
    defaults.setObject(false, kUserPrefKeyPushNotificationVibrate);
    // Emptied so that the list speaks for the second push alone.
    platform::SystemSound::clearPlayed();
    platform::PushNotifications::shared().deliver(push("r-2", {}), false);
    EXPECT_TRUE(platform::SystemSound::played().isEmpty());
    // The preferences silence a push but do not hold it back: both were announced, and both are
    // stored as unread.
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(NotificationObject::getUnreadNotificationsCount(), 2);
}

TEST_F(AppLockTest, AnOpenedPushShowsItsDocumentAfterTheUnlock)
{
    AppLock::shared().configurePushNotificationSettings({});
    ASSERT_TRUE(PinStore::setPin("2468"));
    AppLock::shared().shouldShowPin();
    advance(platform::ui::Window::kTransitionMs);

    // Opened while the lock is up, the push must add no second PIN screen and put nothing over the
    // first.
    platform::PushNotifications::shared().deliver(push("o-1", {{"type", "sales_invoice"}, {"id", 77}}), true);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(pinScreensShown(), 1);
    EXPECT_NE(qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController()), nullptr);

    unlockWith("2468");
    advance(platform::ui::Window::kTransitionMs);
    // The unlock lets the document through, now presented by the root itself inside a navigation
    // controller.
    auto* navigation = qobject_cast<LKNavigationViewController*>(root->presentedViewController());
    ASSERT_NE(navigation, nullptr);
    EXPECT_NE(qobject_cast<TransactionDetailController*>(navigation->topViewController()), nullptr);
    // Opening a push marks it read, unlike one that only arrived.
    EXPECT_EQ(NotificationObject::getUnreadNotificationsCount(), 0);
}

// The lock ends the session (here after the last wrong PIN): a document opened meanwhile is
// dropped with it, never shown over the walkthrough.
TEST_F(AppLockTest, ASignOutFromTheLockDropsTheDocumentOpenedUnderIt)
{
    // Gives the lock's sign-out the real walkthrough to go to, because what matters below is which
    // screens the window ends up with.
    AppRunState::setWalkthroughRoute([] { CredentialUtil::gotoWalkthroughScreen(nullptr); });
    AppLock::shared().configurePushNotificationSettings({});
    testsupport::signInAs({"Owner"});
    ASSERT_TRUE(PinStore::setPin("2468"));
    // One short of the limit, so the single wrong PIN below is the last one allowed.
    defaults.setObject(PinStore::kAttemptsBeforeSignOut - 1, QString::fromLatin1(PinStore::kFailedAttemptsKey));
    AppLock::shared().shouldShowPin();
    advance(platform::ui::Window::kTransitionMs);
    // Delivered under the lock, the document is now waiting for an unlock that never comes.
    platform::PushNotifications::shared().deliver(push("o-2", {{"type", "sales_invoice"}, {"id", 78}}), true);
    advance(platform::ui::Window::kTransitionMs);

    unlockWith("0000");
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(User::defaultUser(), nullptr);
    auto* window = platform::ui::Window::keyWindow();
    // The root has changed and nothing lies over it: a document that was still waiting would show
    // up in the list of presented screens or as the topmost one.
    EXPECT_NE(qobject_cast<NewWalkthroughController*>(window->rootViewController()), nullptr);
    EXPECT_TRUE(window->presentedViewControllers().isEmpty());
    EXPECT_NE(qobject_cast<NewWalkthroughController*>(ViewControllerUtil::getTopmostViewController()), nullptr);
    // The route is shared by the whole process and would otherwise still lead later tests to the
    // walkthrough.
    AppRunState::setWalkthroughRoute({});
}

// The service ends the session (a 403) while the lock is up: the root is replaced, the lock goes
// with it, and the document opened under the lock goes too.
TEST_F(AppLockTest, AForcedSignOutDropsTheDocumentOpenedUnderTheLock)
{
    QObject shell;
    // Plays the app's part in a forced sign-out by placing a bare screen as the window's root when
    // the notification comes.
    platform::NotificationCenter::defaultCenter().addObserver(
        &shell, QLatin1String(CredentialUtil::kNotificationForceLogout),
        [](const platform::Notification&) { CredentialUtil::placeAsRoot(new platform::ui::ViewController, nullptr); });
    AppLock::shared().configurePushNotificationSettings({});
    testsupport::signInAs({"Owner"});
    ASSERT_TRUE(PinStore::setPin("2468"));
    AppLock::shared().shouldShowPin();
    advance(platform::ui::Window::kTransitionMs);
    platform::PushNotifications::shared().deliver(push("o-3", {{"type", "sales_invoice"}, {"id", 79}}), true);
    advance(platform::ui::Window::kTransitionMs);

    // No PIN is typed here: the session ends from outside, so the lock has to leave without having
    // been opened.
    CredentialUtil::forceLogout();
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(User::defaultUser(), nullptr);
    // An empty list covers both at once, the lock that went with the old root and the document
    // that waited under it.
    EXPECT_TRUE(platform::ui::Window::keyWindow()->presentedViewControllers().isEmpty());
    // The notification center outlives this local observer, so the observer is taken out before it
    // goes.
    platform::NotificationCenter::defaultCenter().removeObserver(&shell);
}

TEST_F(AppLockTest, APushOfNoKnownDocumentIsOnlyStoredAndMarkedRead)
{
    AppLock::shared().configurePushNotificationSettings({});
    // Two ways to name no document: an unknown type that has an id, and a known type that has
    // none.
    for (const QJsonObject& data : {QJsonObject{{"type", "mystery"}, {"id", 5}}, QJsonObject{{"type", "sales_invoice"}}}) {
        // Tells the two apart by the presence of an id, which gives each its own notification id
        // and so two stored entries.
        platform::PushPayload payload = push(data.contains("id") ? "u-1" : "u-2", data);
        platform::PushNotifications::shared().deliver(payload, true);
        advance(platform::ui::Window::kTransitionMs);
        // Nothing may open, yet both pushes count as read afterwards because the user did open
        // them.
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
    EXPECT_EQ(NotificationObject::getNotifications().size(), 2);
    EXPECT_EQ(NotificationObject::getUnreadNotificationsCount(), 0);
}

TEST_F(AppLockTest, ASignOutFromTheLockGoesToTheWalkthrough)
{
    int walkthroughs = 0;
    // The counter is captured by reference, so the route has to be cleared before the test returns
    // and the counter is gone.
    AppRunState::setWalkthroughRoute([&walkthroughs] { ++walkthroughs; });
    // Set beforehand so that the check after the sign-out proves a reset and not merely a starting
    // value.
    AppRunState::closedTours.isClosedExpense = true;
    // Called directly, without a lock on screen or a PIN, to check the sign-out handling by
    // itself: one trip to the walkthrough and the closed tours forgotten.
    AppLock::shared().didLogout();
    EXPECT_EQ(walkthroughs, 1);
    EXPECT_FALSE(AppRunState::closedTours.isClosedExpense);
    AppRunState::setWalkthroughRoute({});
}

}  // namespace
