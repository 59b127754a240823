/*
 * Drives the security screen that is built from the setting storyboard, from the stored PIN,
 * time-out and sensor to the rows, labels and switches the user sees. Tests prepare that state
 * first and then open the screen, and the PIN itself is typed on a second screen that appears on
 * top. The PIN store, the biometric stub, the preferences and the walkthrough route are shared by
 * the process, so the fixture sets them up and clears up after itself. One test also builds the
 * table-based security view directly, to compare its row count at several window sizes.
 */
#include "app/storyboards.h"
#include "support/screen_test.h"
#include "pin_keys.h"

#include "components/lk_keyboard.h"
#include "components/lk_label.h"
#include "components/view_controller_util.h"
#include "components/text_field_subtitle_cell.h"
#include "platform/biometric.h"
#include "platform/screen.h"
#include "platform/secure_store.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/setting/pin_code_view_controller.h"
#include "screens/setting/security_controller.h"
#include "screens/setting/security_view.h"
#include "screens/setting/setting_storyboard.h"
#include "platform/ui/screen_factory.h"
#include "session/app_run_state.h"
#include "session/pin_store.h"
#include "utils/preference_keys.h"

#include <QTest>

namespace {

class SecurityControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.security.screen"));
        platform::Biometric::shared().reset();
    }
    // The screen goes first, before the state under it is reset. The walkthrough route must be
    // cleared because the sign-out test installs a lambda that refers to a local counter, which no
    // longer exists once that test has returned.
    void TearDown() override
    {
        close();
        AppRunState::setWalkthroughRoute({});
        platform::Biometric::shared().reset();
        platform::SecureStore::standard().setSecret(QString());
        ScreenTest::TearDown();
    }

    // Set the PIN, the sensor and the preferences before calling this, as the tests do, so that
    // the screen finds them when it appears. The storyboard factory returns a general controller;
    // the cast gives null if the identifier leads to another type, and that is recorded as a
    // failure.
    SecurityController* open()
    {
        AppStoryboards::registerAll();
        auto* made = platform::ui::ScreenFactory::shared().instantiate(SettingStoryboard::kName,
                                                                        QStringLiteral("SecurityController"));
        screen = qobject_cast<SecurityController*>(made);
        EXPECT_NE(screen, nullptr);
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // isVisible() is true in Qt only if every ancestor is visible too, so this is meaningful just
    // while the screen is shown.
    bool rowShown(const char* name) const { return find<QWidget>(name)->isVisible(); }
    QString intervalText() const { return find<LKLabel>("lblIntervalValue")->text(); }

    // Types `digits` on the PIN screen shown over this one and lets the check and the dismissal run.
    void enterOnPinScreen(const QString& digits)
    {
        auto* pinScreen = qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController());
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // checks still run and may fail as well.
        ASSERT_NE(pinScreen, nullptr);
        testsupport::tapPinKeys(pinScreen, digits);
        // The delay between the last digit and the check has to pass first. If the wait below
        // began earlier, isChecking() could still be false and the wait would end before the check
        // had started. The last advance covers the transition after the answer.
        advance(PinCodeView::kCheckDelayMs);
        ASSERT_TRUE(testsupport::waitForPinCheck(pinScreen));
        advance(platform::ui::Window::kTransitionMs);
    }

    QPointer<SecurityController> screen;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
};

TEST_F(SecurityControllerTest, WithoutAPinOnlyThePinRowShows)
{
    // The sensor is usable here, so the biometric row can be hidden for one reason alone: there is
    // no PIN.
    platform::Biometric::shared().setDevice({platform::Biometric::Kind::FaceID, std::nullopt, std::nullopt});
    platform::SecureStore::standard().setString(QString(), kUserPrefKeyPin);  // empty counts as none
    open();
    EXPECT_FALSE(find<ToggleSwitch>("switchPin")->isChecked());
    EXPECT_TRUE(rowShown("vPin"));
    for (const char* row : {"vTimeInterval", "vChangePin", "vBiometric"})
        EXPECT_FALSE(rowShown(row)) << row;
    screenshot("setting/security-lock_off");
}

// This desktop has no sensor: with the lock on, neither security screen offers a biometric row,
// whatever the window's size.
TEST_F(SecurityControllerTest, ADesktopWithoutASensorHasNoBiometricRow)
{
    ASSERT_TRUE(PinStore::setPin("1234"));
    open();
    EXPECT_TRUE(rowShown("vChangePin"));
    EXPECT_FALSE(rowShown("vBiometric"));
    close();

    for (const QSize size : {QSize(375, 812), QSize(375, 700), QSize(800, 600)}) {
        platform::Screen::main().setSize(size);
        auto* view = BaseView::create<SecurityView>();
        view->setPinSwitchOn(true);
        show(view);
        // Three rows are the PIN switch, the time-out and the PIN change; a biometric row would
        // make it four.
        EXPECT_EQ(view->numberOfRowsInSection(nullptr, 0), 3) << size.width() << "x" << size.height();
        close();
    }
    // The main screen's size outlives this test, so the default is put back for those that follow.
    platform::Screen::main().setSize(QSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight));
}

// Walks through stored time-outs in seconds and checks the label together with the mark in the
// list of choices. The two can differ: 45 matches no choice, so the label falls back to
// "Immediately" while no row is marked, whereas an absent key gives the same label with row 0
// marked.
TEST_F(SecurityControllerTest, TheTimeoutLabelFollowsTheStoredChoice)
{
    ASSERT_TRUE(PinStore::setPin("1234"));
    const struct {
        QVariant stored;
        QString shown;
        qint64 checkedRow;  // -1: none
    } cases[] = {
        {QVariant(), "Immediately", 0},
        {45, "Immediately", -1},
        {300, "5 minutes", 5},
        {15, "15 seconds", 1},
    };
    for (const auto& c : cases) {
        if (c.stored.isValid())
            defaults.setObject(c.stored, kUserPrefKeyPinTimeout);
        else
            defaults.removeObjectForKey(kUserPrefKeyPinTimeout);
        open();
        EXPECT_EQ(intervalText(), c.shown) << c.stored.toInt();
        // Checks all seven rows, not just the expected one, so a second marked row would fail too.
        // With 300 stored, row 5 has to answer true and the other six false.
        for (qint64 row = 0; row < 7; ++row)
            EXPECT_EQ(screen->popoverViewShouldSelectItemAtIndex(screen->popoverTimeout(), row), row == c.checkedRow)
                << c.stored.toInt() << " row " << row;
        close();
    }
}

TEST_F(SecurityControllerTest, TurningTheLockOnShowsTheRowsAtOneMinute)
{
    platform::Biometric::shared().setDevice({platform::Biometric::Kind::TouchID, std::nullopt, std::nullopt});
    open();
    QTest::mouseClick(find<ToggleSwitch>("switchPin"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    enterOnPinScreen("4321");
    // The same digits are typed a second time to confirm the new PIN; the PIN counts as set after
    // this entry.
    enterOnPinScreen("4321");
    EXPECT_TRUE(PinStore::matches("4321"));
    EXPECT_TRUE(find<ToggleSwitch>("switchPin")->isChecked());
    for (const char* row : {"vTimeInterval", "vChangePin", "vBiometric"})
        EXPECT_TRUE(rowShown(row)) << row;
    // Setting the PIN also sets the time-out to one minute. Without it the label would read
    // "Immediately", as it does when nothing is stored.
    EXPECT_EQ(intervalText(), "1 minute");
    EXPECT_EQ(find<LKLabel>("lblBiometricTitle")->text(), "Touch ID");
    ASSERT_FALSE(screen->arrNotification().isEmpty());
    screenshot("setting/security-lock_on");

    // Picking a choice stores it, even the current one.
    screen->popoverViewDidSelectAtIndex(screen->popoverTimeout(), 3);
    EXPECT_EQ(defaults.integerForKey(kUserPrefKeyPinTimeout), 60);
    screen->popoverViewDidSelectAtIndex(screen->popoverTimeout(), 6);
    EXPECT_EQ(intervalText(), "10 minutes");
    EXPECT_EQ(defaults.integerForKey(kUserPrefKeyPinTimeout), 600);
}

TEST_F(SecurityControllerTest, BackingOutOfThePinScreenPutsTheSwitchBack)
{
    open();
    QTest::mouseClick(find<ToggleSwitch>("switchPin"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(find<ToggleSwitch>("switchPin")->isChecked());  // the user's position until told
    auto* pinScreen = qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController());
    ASSERT_NE(pinScreen, nullptr);
    // A press without a release is enough for this back button, so no full click is sent.
    QTest::mousePress(testsupport::findIn<QWidget>(pinScreen, "btnBack"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(find<ToggleSwitch>("switchPin")->isChecked());
}

TEST_F(SecurityControllerTest, TheBiometricSwitchStoresOnlyAfterACheck)
{
    ASSERT_TRUE(PinStore::setPin("1234"));
    // The sensor can be used, but the check it runs ends with the user's cancel, which is the
    // third value.
    platform::Biometric::shared().setDevice(
        {platform::Biometric::Kind::FaceID, std::nullopt, int(platform::Biometric::kUserCancel)});
    open();
    EXPECT_EQ(find<LKLabel>("lblBiometricTitle")->text(), "Face ID");
    auto* toggle = find<ToggleSwitch>("switchBiometric");
    QTest::mouseClick(toggle, Qt::LeftButton);
    // The answer does not arrive within the click itself; this lets it through before the switch
    // is read.
    advance(0);
    EXPECT_FALSE(toggle->isChecked());  // cancelled: back off, nothing stored
    EXPECT_FALSE(defaults.contains(kUserPrefKeyTouchID));
    EXPECT_EQ(platform::Biometric::shared().requests().first().reason, "Confirm your face to authenticate.");

    platform::Biometric::shared().setDevice({platform::Biometric::Kind::FaceID, std::nullopt, std::nullopt});
    QTest::mouseClick(toggle, Qt::LeftButton);
    advance(0);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(defaults.boolForKey(kUserPrefKeyTouchID));

    QTest::mouseClick(toggle, Qt::LeftButton);
    // Switching off needs no check and takes effect at once. It removes the key instead of storing
    // false, so contains() is what has to turn false.
    EXPECT_FALSE(defaults.contains(kUserPrefKeyTouchID));
}

TEST_F(SecurityControllerTest, ASignOutFromThePinScreenLeavesForTheWalkthrough)
{
    int walkthroughs = 0;
    AppRunState::setWalkthroughRoute([&walkthroughs] { ++walkthroughs; });
    open();
    // Calls the screen's sign-out callback directly, with no PIN screen open. The exact count of 1
    // would also catch a route taken twice.
    screen->didLogout();
    EXPECT_EQ(walkthroughs, 1);
}

}  // namespace
