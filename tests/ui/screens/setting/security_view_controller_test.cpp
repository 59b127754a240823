/*
 * Drives the table-based security screen, where the PIN, the sensor and the window's size decide
 * how many rows the table has. Rows are addressed by position: 0 is the PIN switch, 1 the
 * time-out, 2 the PIN change and 3 the biometric switch. Tests change the shared PIN store,
 * biometric stub or preferences, then open the screen or reload the table, and read the cells
 * back. Taps on the rows lead to the time-out popover or to the PIN screen, whose result shows up
 * in the same table.
 */
#include "support/screen_test.h"
#include "pin_keys.h"

#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "components/lk_subtitle_cell.h"
#include "components/text_field_subtitle_cell.h"
#include "components/view_controller_util.h"
#include "platform/biometric.h"
#include "platform/secure_store.h"
#include "platform/ui/popover.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/setting/pin_code_view_controller.h"
#include "screens/setting/security_view_controller.h"
#include "session/app_run_state.h"
#include "session/pin_store.h"
#include "utils/preference_keys.h"

#include <QTest>

namespace {

using platform::ui::IndexPath;

class SecurityViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.security.view"));
        platform::Biometric::shared().reset();
    }
    // Closing comes before the resets so that the screen never sees them. The route is emptied
    // because the sign-out test's lambda holds a reference to a counter on that test's stack.
    void TearDown() override
    {
        close();
        AppRunState::setWalkthroughRoute({});
        platform::Biometric::shared().reset();
        platform::SecureStore::standard().setSecret(QString());
        ScreenTest::TearDown();
    }

    SecurityViewController* open()
    {
        screen = show(new SecurityViewController, Container::Navigation);
        processEvents();
        return screen;
    }
    platform::ui::TableView* table() const { return screen->mView()->tableView(); }
    int rows() const { return table()->numberOfRowsInSection(0); }
    // Reads the time-out from row 1. While the lock is off that row does not exist, and an empty
    // string then makes the comparison fail instead of dereferencing null.
    QString timeoutDetail() const
    {
        auto* cell = qobject_cast<LKSubtitleCell*>(table()->cellForRowAtIndexPath(IndexPath{0, 1}));
        return cell ? cell->detailLabel()->text() : QString();
    }
    // Gives null for a row that holds another type of cell, so use it for rows 0 and 3, and for
    // row 3 just when the table has four rows.
    SwitchCell* switchRow(int row) const { return qobject_cast<SwitchCell*>(table()->cellForRowAtIndexPath(IndexPath{0, row})); }
    // Types one entry on the topmost PIN screen and sees it through: the delay before the check,
    // the check on its own thread, then the transition. Setting a PIN takes two calls, and the
    // screen is looked up anew in each.
    void enterOnPinScreen(const QString& digits)
    {
        auto* pinScreen = qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController());
        ASSERT_NE(pinScreen, nullptr);
        testsupport::tapPinKeys(pinScreen, digits);
        advance(PinCodeView::kCheckDelayMs);
        ASSERT_TRUE(testsupport::waitForPinCheck(pinScreen));
        advance(platform::ui::Window::kTransitionMs);
    }

    QPointer<SecurityViewController> screen;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
};

TEST_F(SecurityViewControllerTest, TheRowsFollowThePinAndTheSensor)
{
    open();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(screen->title(), "Security");
    screenshot("setting/security_view-lock_off");
    close();

    ASSERT_TRUE(PinStore::setPin("1357"));
    platform::Biometric::Device sensor;
    sensor.kind = platform::Biometric::Kind::TouchID;
    // No error here means that the sensor can be used. The end of this test puts different errors
    // in the same field to show that the kind of error decides whether the row stays.
    sensor.canEvaluateError.reset();
    platform::Biometric::shared().setDevice(sensor);
    open();
    // A screen whose longer side is 812 points never shows the Touch ID row.
    EXPECT_EQ(rows(), 3);
    // The time-out and change-PIN titles are in the plain face at 14 points.
    for (int row : {1, 2}) {
        auto* cell = qobject_cast<LKSubtitleCell*>(table()->cellForRowAtIndexPath(IndexPath{0, row}));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(cell->titleLabel()->font().pixelSize(), 14) << row;
        EXPECT_EQ(cell->titleLabel()->font().weight(), QFont::Normal) << row;
    }

    // The longer side is now 896 instead of 812, which lets the biometric row in. The reload makes
    // the table ask for its row count again.
    window()->resize(414, 896);
    processEvents();
    table()->reloadData();
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(switchRow(3)->lblTitle()->text(), "Touch ID");
    screenshot("setting/security_view-lock_on");

    // A locked-out sensor still has its row; one that cannot be used has none.
    sensor.canEvaluateError = platform::Biometric::kLockout;
    platform::Biometric::shared().setDevice(sensor);
    table()->reloadData();
    EXPECT_EQ(rows(), 4);
    sensor.canEvaluateError = platform::Biometric::kNotAvailable;
    platform::Biometric::shared().setDevice(sensor);
    table()->reloadData();
    // Back to three rows with the size unchanged, so the sensor's error alone took the row away.
    EXPECT_EQ(rows(), 3);
}

TEST_F(SecurityViewControllerTest, TheTimeoutShowsItsChoiceOrTheMinuteAndIsStoredWhenPicked)
{
    ASSERT_TRUE(PinStore::setPin("1357"));
    // 45 seconds is none of the choices. This screen then shows "1 minute" and marks no choice,
    // whereas the storyboard-built screen shows "Immediately" for the same value.
    defaults.setObject(45, kUserPrefKeyPinTimeout);
    open();
    EXPECT_EQ(timeoutDetail(), "1 minute");
    for (qint64 i = 0; i < screen->numberOfTimeoutChoices(); ++i)
        EXPECT_FALSE(screen->isCurrentTimeoutAtIndex(i)) << i;
    EXPECT_EQ(screen->titleOfTimeoutAtIndex(1), "15 seconds");

    QTest::mouseClick(table()->cellForRowAtIndexPath(IndexPath{0, 1}), Qt::LeftButton);
    processEvents();
    // The popover has to exist before its state is read through the pointer, so this check stops
    // the test while the next ones do not.
    ASSERT_TRUE(screen->mView()->popoverTimeout()->popover());
    EXPECT_TRUE(screen->mView()->popoverTimeout()->popover()->isShown());
    EXPECT_EQ(screen->mView()->popoverTimeout()->popover()->popoverType(), platform::ui::Popover::Direction::Down);
    advance(400);  // the list has faded in
    screenshot("setting/security_view-timeout_choices");
    // Reports the pick straight to the view, as the list would. Index 5 is the five-minute choice,
    // stored as 300 seconds, and the row's text has to follow without the test reloading the
    // table.
    screen->mView()->popoverViewDidSelectAtIndex(screen->mView()->popoverTimeout(), 5);
    EXPECT_EQ(defaults.integerForKey(kUserPrefKeyPinTimeout), 300);
    EXPECT_TRUE(screen->isCurrentTimeoutAtIndex(5));
    EXPECT_EQ(timeoutDetail(), "5 minutes");
}

TEST_F(SecurityViewControllerTest, TheTouchIDSwitchStoresItsStateWithoutACheck)
{
    ASSERT_TRUE(PinStore::setPin("1357"));
    platform::Biometric::Device sensor;
    sensor.kind = platform::Biometric::Kind::TouchID;
    sensor.canEvaluateError.reset();
    platform::Biometric::shared().setDevice(sensor);
    open();
    // Without this larger window the biometric row would be left out even with a usable sensor,
    // and there would be no switch to click.
    window()->resize(414, 896);
    processEvents();
    table()->reloadData();
    ASSERT_EQ(rows(), 4);
    QTest::mouseClick(switchRow(3)->switchPIN(), Qt::LeftButton);
    EXPECT_TRUE(defaults.boolForKey(kUserPrefKeyTouchID));
    // No request reached the sensor: this screen stores the switch's position directly, while the
    // storyboard-built one asks for a check before it stores.
    EXPECT_TRUE(platform::Biometric::shared().requests().isEmpty());
    QTest::mouseClick(switchRow(3)->switchPIN(), Qt::LeftButton);
    // Off is kept as a stored false and the key stays, so both checks are needed to tell it from a
    // removed key.
    EXPECT_TRUE(defaults.contains(kUserPrefKeyTouchID));
    EXPECT_FALSE(defaults.boolForKey(kUserPrefKeyTouchID));
}

TEST_F(SecurityViewControllerTest, ThePinSwitchOpensThePinScreenAndTheRowsFollowOnTheNextAppearance)
{
    open();
    QTest::mouseClick(switchRow(0)->switchPIN(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* pinScreen = qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController());
    ASSERT_NE(pinScreen, nullptr);
    // With no PIN stored, the PIN screen starts by asking for a new one.
    EXPECT_EQ(pinScreen->currentState(), PinCodeStateNew);
    enterOnPinScreen("2468");
    enterOnPinScreen("2468");
    EXPECT_TRUE(PinStore::matches("2468"));
    EXPECT_EQ(defaults.integerForKey(kUserPrefKeyPinTimeout), 60);
    // The test does not reload the table here; the extra rows come from the screen appearing again
    // after the PIN screen has gone.
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(timeoutDetail(), "1 minute");

    // Changing starts with the current PIN.
    QTest::mouseClick(table()->cellForRowAtIndexPath(IndexPath{0, 2}), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    pinScreen = qobject_cast<PinCodeViewController*>(ViewControllerUtil::getTopmostViewController());
    ASSERT_NE(pinScreen, nullptr);
    EXPECT_EQ(pinScreen->currentState(), PinCodeStateOld);
}

TEST_F(SecurityViewControllerTest, ASignOutFromThePinScreenLeavesForTheWalkthrough)
{
    int walkthroughs = 0;
    AppRunState::setWalkthroughRoute([&walkthroughs] { ++walkthroughs; });
    open();
    // The callback is invoked directly on the screen, and the counter must show that the
    // walkthrough route ran exactly once.
    screen->didLogout();
    EXPECT_EQ(walkthroughs, 1);
}

}  // namespace
