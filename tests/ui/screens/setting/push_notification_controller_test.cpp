// The push preferences opened through the router: the stored choices shown, each change stored at
// once, the payment choice's push tag, and the choices after a sign-out and a new sign-in.
#include "app/app_lock.h"
#include "app/storyboards.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/push_notifications.h"
#include "platform/system_sound.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/login/login_view_model.h"
#include "screens/setting/push_notification_controller.h"
#include "screens/shell/router.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "utils/preference_keys.h"

#include <QJsonArray>
#include <QTest>

using platform::SystemSound;

namespace {

// Fixture whose push service and record of played sounds are shared by the whole process, so both
// are emptied before and after every test. Without that, a tag or a sound left by one test would
// show up in the checks of the next.
class PushNotificationScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AppStoryboards::registerAll();
        platform::PushNotifications::shared().reset();
        SystemSound::clearPlayed();
    }
    // The screen is closed first, while the services it uses still hold this test's state; the
    // base class is torn down last because close() comes from it.
    void TearDown() override
    {
        close();
        platform::PushNotifications::shared().reset();
        SystemSound::clearPlayed();
        ScreenTest::TearDown();
    }

    // Brings up the screen by the same route as the app: a plain controller becomes the root and
    // the router pushes from it. The wait of kTransitionMs lets the push end before the top
    // controller is read. A test can call this again to see what a newly opened screen shows,
    // since whatever was open is closed first. The result is null when the route ends on another
    // type of screen, which is recorded as a failure without stopping the test.
    PushNotificationController* open()
    {
        close();
        show(new platform::ui::ViewController, Container::Navigation);
        Router::gotoPushNotification(navigationController()->topViewController());
        advance(platform::ui::Window::kTransitionMs);
        screen = qobject_cast<PushNotificationController*>(navigationController()->topViewController());
        EXPECT_TRUE(screen);
        return screen;
    }

    bool on(const char* name) const { return find<ToggleSwitch>(name)->isChecked(); }
    void tap(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        processEvents();
    }
    // The optional keeps "no tag sent" apart from the tag "0", which is what switching the payment
    // choice off sends.
    std::optional<QString> tag() const { return platform::PushNotifications::shared().tag("manage_id"); }

    // Becomes null by itself when the controller is destroyed, so closing a screen leaves no
    // dangling pointer here.
    QPointer<PushNotificationController> screen;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
};

}  // namespace

TEST_F(PushNotificationScreen, ShowsTheStoredChoicesAndStoresEachChangeAtOnce)
{
    testsupport::signInAs({"owner"}, {}, QJsonObject{{"manage_id", 9001}});
    UserDefaultUtil::writePushDefaults();
    defaults.setObject(true, kUserPrefKeyLekoraPayNotification);
    open();
    EXPECT_EQ(screen->title(), "Push Notification");
    EXPECT_EQ(find<LKLabel>("lblSound")->text(), "Sound");
    EXPECT_TRUE(on("switchSound"));
    EXPECT_TRUE(on("switchVibrate"));
    EXPECT_EQ(screen->payImageName(), "Selected");
    screenshot("setting/push_notification-all_on");

    tap(find<ToggleSwitch>("switchSound"));
    EXPECT_FALSE(defaults.boolForKey(kUserPrefKeyPushNotificationSound));
    // Off has to be stored as a value of false, not by removing the key, and boolForKey() by
    // itself would not show which of the two happened.
    EXPECT_TRUE(defaults.contains(kUserPrefKeyPushNotificationSound));
    // Reopening proves that the off state comes back from the stored preference and that the
    // vibration switch was not changed along with it.
    open();
    EXPECT_FALSE(on("switchSound"));
    EXPECT_TRUE(on("switchVibrate"));

    // A push now only vibrates.
    AppLock::shared().handleNotificationReceived()(platform::PushPayload{});
    // Comparing the whole list also proves that kReceivedSound is absent. SetUp cleared the
    // record, so nothing from an earlier test can be in it.
    EXPECT_EQ(SystemSound::played(), QList<int>({SystemSound::kVibrate}));
}

TEST_F(PushNotificationScreen, ThePaymentChoiceFlipsAndSendsItsTagOncePerTap)
{
    testsupport::signInAs({"owner"}, {}, QJsonObject{{"manage_id", 9001}});
    defaults.setObject(true, kUserPrefKeyLekoraPayNotification);
    open();
    auto* button = find<LKButton>("btnPayNotification");
    tap(button);
    EXPECT_FALSE(defaults.boolForKey(kUserPrefKeyLekoraPayNotification));
    EXPECT_EQ(screen->payImageName(), "UnSelected");
    EXPECT_FALSE(screen->isPaySelected());
    // Off sends "0" in place of the id; the second tap sends "9001", the manage_id given at
    // sign-in. The tag therefore carries both the choice and whom it belongs to.
    EXPECT_EQ(tag(), "0");
    screenshot("setting/push_notification-payments_off");
    tap(button);
    EXPECT_TRUE(defaults.boolForKey(kUserPrefKeyLekoraPayNotification));
    EXPECT_EQ(screen->payImageName(), "Selected");
    EXPECT_EQ(tag(), "9001");
}

TEST_F(PushNotificationScreen, ASignInAfterASignOutTurnsSoundAndVibrationOnAgain)
{
    // Launch wrote both, the user turned vibration off, then signed out.
    UserDefaultUtil::writePushDefaults();
    // Vibration has to be off before the sign-out. If it were still on, the final checks could
    // pass without the sign-in having turned anything on.
    defaults.setObject(false, kUserPrefKeyPushNotificationVibrate);
    UserDefaultUtil::removeUserDefault();
    User::clearUser();

    const QJsonObject answer{{"user", QJsonObject{{"id", 777}, {"name", "Sari"}, {"email", "sari@contoh.invalid"},
                                                 {"token", "t-1"}, {"roles", QJsonArray{"owner"}}}}};
    int signedIn = 0;
    LoginViewModel::storeSignedInUser(answer, [&](const std::shared_ptr<User>& user, const auto&) { signedIn += user ? 1 : 0; });
    // The counter rises when the callback gets a user, so 1 means that the sign-in succeeded,
    // reported back before storeSignedInUser() returned, and did so once. Nothing below is worth
    // checking otherwise, hence the assertion that stops the test.
    ASSERT_EQ(signedIn, 1);

    open();
    EXPECT_TRUE(on("switchSound"));
    EXPECT_TRUE(on("switchVibrate"));
    AppLock::shared().handleNotificationReceived()(platform::PushPayload{});
    // Order matters in this comparison: the sound comes first, then the vibration.
    EXPECT_EQ(SystemSound::played(), QList<int>({SystemSound::kReceivedSound, SystemSound::kVibrate}));
}

TEST_F(PushNotificationScreen, ThePaymentButtonIsSelectedExactlyWhileThePreferenceIsOn)
{
    testsupport::signInAs({"owner"}, {}, QJsonObject{{"manage_id", 9001}});
    struct Case {
        // std::nullopt stands for a key that is absent, which has to look the same as a stored
        // false.
        std::optional<bool> stored;
        bool selected;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.stored ? (*c.stored ? "stored on" : "stored off") : "absent");
        if (c.stored)
            defaults.setObject(*c.stored, kUserPrefKeyLekoraPayNotification);
        else
            defaults.removeObjectForKey(kUserPrefKeyLekoraPayNotification);
        // The screen is opened anew for every case so that the button's first state is read from
        // the preference just prepared. With the key absent, for example, the button starts
        // unchecked, the first tap stores true and checks it, and the second tap unchecks it
        // again.
        open();
        auto* button = find<LKButton>("btnPayNotification");
        EXPECT_EQ(button->isChecked(), c.selected);
        tap(button);
        EXPECT_EQ(button->isChecked(), !c.selected);
        EXPECT_EQ(defaults.boolForKey(kUserPrefKeyLekoraPayNotification), !c.selected);
        tap(button);
        EXPECT_EQ(button->isChecked(), c.selected);
        EXPECT_EQ(screen->payImageName(), c.selected ? "Selected" : "UnSelected");
    }
}
