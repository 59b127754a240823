// The application's lock at launch and on return, the usage record and the push handlers.
#include "app/app_lock.h"

#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/setting/pin_keys.h"

#include "components/lk_keyboard.h"
#include "components/lk_navigation_view_controller.h"
#include "components/view_controller_util.h"
#include "platform/app_lifecycle.h"
#include "platform/notification_center.h"
#include "platform/secure_store.h"
#include "platform/system_sound.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "session/app_run_state.h"
#include "session/notification_object.h"
#include "session/pin_store.h"
#include "session/realm_util.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"

#include <QTest>

namespace {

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
        AppLock::shared().reset();
        AppRunState::setPostUserInfoRoute([this](const std::shared_ptr<User>&) { ++usageRecords; });
        root = show(new platform::ui::ViewController);
    }
    void TearDown() override
    {
        close();
        platform::AppLifecycle::shared().setState(platform::AppLifecycle::State::Active);
        AppRunState::setPostUserInfoRoute({});
        AppLock::shared().reset();
        platform::SecureStore::standard().setSecret(QString());
        ScreenTest::TearDown();
    }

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
        auto* pinScreen = qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController());
        ASSERT_NE(pinScreen, nullptr);
        testsupport::tapPinKeys(pinScreen, digits);
        advance(PinCodeView::kCheckDelayMs);
        ASSERT_TRUE(testsupport::waitForPinCheck(pinScreen));
        advance(platform::ui::Window::kTransitionMs);
    }

    // A stay of `seconds` in the background.
    void awayFor(int seconds)
    {
        auto& lifecycle = platform::AppLifecycle::shared();
        lifecycle.setState(platform::AppLifecycle::State::Background);
        advance(seconds * 1000);
        lifecycle.setState(platform::AppLifecycle::State::Active);
        advance(platform::ui::Window::kTransitionMs);
    }

    static platform::PushPayload push(const QString& id, const QJsonObject& data)
    {
        platform::PushPayload payload;
        payload.notificationID = id;
        payload.title = "Invoice paid";
        payload.additionalData = data;
        return payload;
    }

    platform::ui::ViewController* root = nullptr;
    int usageRecords = 0;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
};

TEST_F(AppLockTest, TheLockComesAtLaunchAndAfterTheTimeoutNeverTwice)
{
    ASSERT_TRUE(PinStore::setPin("2468"));
    defaults.setObject(60, kUserPrefKeyPinTimeout);
    AppLock::shared().shouldShowPin();  // launch
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(pinScreensShown(), 1);
    EXPECT_TRUE(AppRunState::isShowingPinClass);
    AppLock::shared().shouldShowPin();
    EXPECT_EQ(pinScreensShown(), 1);
    screenshot("app/lock-launch");

    unlockWith("2468");
    EXPECT_EQ(pinScreensShown(), 0);
    EXPECT_FALSE(AppRunState::isShowingPinClass);

    awayFor(59);
    EXPECT_EQ(pinScreensShown(), 0);
    awayFor(60);
    EXPECT_EQ(pinScreensShown(), 1);
    awayFor(600);  // still locked: no second screen
    EXPECT_EQ(pinScreensShown(), 1);
}

TEST_F(AppLockTest, WithoutAPinNothingLocks)
{
    AppLock::shared().shouldShowPin();
    awayFor(3600);
    EXPECT_EQ(pinScreensShown(), 0);
}

TEST_F(AppLockTest, TheUsageRecordGoesAfterAnHourAwayForASignedInUser)
{
    awayFor(3600);
    EXPECT_EQ(usageRecords, 0);  // nobody signed in
    testsupport::signInAs({"Owner"});
    awayFor(3599);
    EXPECT_EQ(usageRecords, 0);
    awayFor(3600);
    EXPECT_EQ(usageRecords, 1);
}

TEST_F(AppLockTest, AReceivedPushIsStoredAnnouncedAndSoundedAsSet)
{
    QObject observer;
    int announced = 0;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kNotificationReceivedPushNotification,
                                                              [&announced](const platform::Notification&) { ++announced; });
    AppLock::shared().configurePushNotificationSettings({});
    EXPECT_TRUE(defaults.boolForKey(kUserPrefKeyPushNotificationSound));
    EXPECT_TRUE(platform::PushNotifications::shared().isRegisteredForRemoteNotifications());

    platform::PushNotifications::shared().deliver(push("r-1", {{"type", "sales_invoice"}, {"id", 3}}), false);
    EXPECT_EQ(platform::SystemSound::played(),
              QList<int>({platform::SystemSound::kReceivedSound, platform::SystemSound::kVibrate}));

    defaults.setObject(false, kUserPrefKeyPushNotificationSound);
    defaults.setObject(false, kUserPrefKeyPushNotificationVibrate);
    platform::SystemSound::clearPlayed();
    platform::PushNotifications::shared().deliver(push("r-2", {}), false);
    EXPECT_TRUE(platform::SystemSound::played().isEmpty());
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(NotificationObject::getUnreadNotificationsCount(), 2);
}

TEST_F(AppLockTest, AnOpenedPushShowsItsDocumentAfterTheUnlock)
{
    AppLock::shared().configurePushNotificationSettings({});
    ASSERT_TRUE(PinStore::setPin("2468"));
    AppLock::shared().shouldShowPin();
    advance(platform::ui::Window::kTransitionMs);

    platform::PushNotifications::shared().deliver(push("o-1", {{"type", "sales_invoice"}, {"id", 77}}), true);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(pinScreensShown(), 1);
    EXPECT_NE(qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController()), nullptr);

    unlockWith("2468");
    advance(platform::ui::Window::kTransitionMs);
    auto* navigation = qobject_cast<LKNavigationViewController*>(root->presentedViewController());
    ASSERT_NE(navigation, nullptr);
    EXPECT_NE(qobject_cast<TransactionDetailController*>(navigation->topViewController()), nullptr);
    EXPECT_EQ(NotificationObject::getUnreadNotificationsCount(), 0);
}

TEST_F(AppLockTest, APushOfNoKnownDocumentIsOnlyStoredAndMarkedRead)
{
    AppLock::shared().configurePushNotificationSettings({});
    for (const QJsonObject& data : {QJsonObject{{"type", "mystery"}, {"id", 5}}, QJsonObject{{"type", "sales_invoice"}}}) {
        platform::PushPayload payload = push(data.contains("id") ? "u-1" : "u-2", data);
        platform::PushNotifications::shared().deliver(payload, true);
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
    EXPECT_EQ(NotificationObject::getNotifications().size(), 2);
    EXPECT_EQ(NotificationObject::getUnreadNotificationsCount(), 0);
}

TEST_F(AppLockTest, ASignOutFromTheLockGoesToTheWalkthrough)
{
    int walkthroughs = 0;
    AppRunState::setWalkthroughRoute([&walkthroughs] { ++walkthroughs; });
    AppRunState::closedTours.isClosedExpense = true;
    AppLock::shared().didLogout();
    EXPECT_EQ(walkthroughs, 1);
    EXPECT_FALSE(AppRunState::closedTours.isClosedExpense);
    AppRunState::setWalkthroughRoute({});
}

}  // namespace
