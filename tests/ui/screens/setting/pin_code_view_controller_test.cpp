/*
 * Tests the whole PIN screen with its stored PIN, its wait after wrong entries, biometrics and
 * sign-out. A test opens the screen for one task, types on the keypad and steps the test clock;
 * the check of a stored PIN then runs on another thread and has to be waited for as well. What the
 * screen tells its owner and its dismiss callback go into one list, so their order can be
 * compared. The stored PIN, the preferences, the sensor and the run flags are shared by the
 * process, so tests set them before opening the screen and the fixture resets several of them.
 */
#include "support/records.h"
#include "support/screen_test.h"
#include "pin_keys.h"

#include "components/lk_button.h"
#include "components/lk_keyboard.h"
#include "components/lk_label.h"
#include "components/lk_pin_indicator.h"
#include "platform/biometric.h"
#include "platform/bundle.h"
#include "platform/clock.h"
#include "platform/main_queue.h"
#include "platform/secure_store.h"
#include "platform/system_sound.h"
#include "platform/ui/alert_controller.h"
#include "components/view_controller_util.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/setting/pin_code_view_controller.h"
#include "session/app_run_state.h"
#include "session/pin_store.h"
#include "session/realm_util.h"
#include "session/user.h"
#include "utils/preference_keys.h"

#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThreadPool>

namespace {

// Stands in for the opener and notes each call by name. The fixture's dismiss callback writes into
// the same list, so a comparison shows which calls came, which did not, and in what order.
class RecordingOwner : public QObject, public PinCodeViewControllerDelegate {
public:
    void pinDidSetSuccessfully() override { events << "pinDidSetSuccessfully"; }
    void didLogout() override { events << "didLogout"; }
    void pinEnterCorrectly() override { events << "pinEnterCorrectly"; }
    void closePinScreen() override { events << "closePinScreen"; }
    QStringList events;
};

class PinCodeViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.pin.screen"));
        // The sounds played, the sensor's requests and the run flags are shared by the process;
        // what an earlier test left there would spoil the counts below.
        platform::SystemSound::clearPlayed();
        platform::Biometric::shared().reset();
        AppRunState::resetRunFlags();
    }
    void TearDown() override
    {
        // The screen goes before the sensor it may have asked is reset.
        close();
        platform::Biometric::shared().reset();
        platform::SecureStore::standard().setSecret(QString());
        ScreenTest::TearDown();
    }

    // Presents the PIN screen in `state` over a plain root, as its openers do.
    PinCodeViewController* open(qint64 state)
    {
        auto* root = show(new platform::ui::ViewController);
        screen = PinCodeViewController::initWithState(state);
        screen->setDelegate(&owner);
        // Not part of the delegate: it is a separate callback, and several tests turn on one of
        // the two being called without the other.
        screen->setDismissCompletion([this] { owner.events << "dismissCompletion"; });
        // Presented without animation, so the screen is up after processEvents() and no test time
        // has passed.
        root->presentViewController(screen, false);
        processEvents();
        return screen;
    }

    // Taps the keys of `digits` on the keypad ("<" is backspace), without running the clock.
    void type(const QString& digits)
    {
        testsupport::tapPinKeys(window(), digits);
    }
    // Types a whole entry and lets the check and a dismissal run.
    void enter(const QString& digits)
    {
        type(digits);
        // Three waits in a fixed order: the clock starts the check, waitForPinCheck() lets the
        // other thread's answer come in, and the last step gives a dismissal its transition. The
        // clock alone would not bring the answer.
        advance(PinCodeView::kCheckDelayMs);
        EXPECT_TRUE(testsupport::waitForPinCheck(window()));
        advance(platform::ui::Window::kTransitionMs);
    }

    int fullCircles() const
    {
        int full = 0;
        for (const auto* circle : find<LKPinIndicator>("pinIndicator")->circleArray())
            full += circle->isFull() ? 1 : 0;
        return full;
    }

    QString instruction() const { return find<LKLabel>("lblInstruction")->text(); }
    // A closed screen may already be deleted, which the QPointer shows as null, or still exist
    // with nothing presenting it. Both count as dismissed.
    bool isDismissed() const { return screen.isNull() || !screen->presentingViewController(); }

    RecordingOwner owner;
    QPointer<PinCodeViewController> screen;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
};

TEST_F(PinCodeViewControllerTest, ANewPinIsTypedTwiceAndKeptAsAHash)
{
    open(PinCodeStateNew);
    EXPECT_EQ(instruction(), "Enter a new PIN");
    EXPECT_FALSE(find<LKButton>("btnForgotPin")->isVisible());
    EXPECT_TRUE(find<LKButton>("btnBack")->isVisible());
    type("12");
    EXPECT_EQ(fullCircles(), 2);
    screenshot("setting/pin_code-new");

    type("34");
    // Stops 1 ms short of the delay and then adds it, which fixes the moment of the check. enter()
    // would run past it.
    advance(PinCodeView::kCheckDelayMs - 1);
    EXPECT_EQ(screen->mView()->currentState(), PinCodeStateNew);  // checked 0.2 s after the fourth digit
    advance(1);
    EXPECT_EQ(screen->mView()->currentState(), PinCodeStateConfirm);
    EXPECT_EQ(instruction(), "Enter the new PIN again");
    EXPECT_EQ(fullCircles(), 0);
    screenshot("setting/pin_code-confirm");

    // Set by hand as if an opener had done it, so that the last expectation shows the screen
    // clearing it.
    AppRunState::isShowingPinClass = true;
    enter("1234");
    EXPECT_TRUE(isDismissed());
    // The owner hears first that the PIN is set; the callback follows with the dismissal.
    EXPECT_EQ(owner.events, QStringList({"pinDidSetSuccessfully", "dismissCompletion"}));
    EXPECT_TRUE(PinStore::matches("1234"));
    // The preference holds something other than the digits, while matches() still accepts them.
    EXPECT_NE(defaults.stringForKey(kUserPrefKeyPin), "1234");
    // No timeout was stored before, so a first PIN brings the 60 with it. Changing a PIN keeps the
    // value already there.
    EXPECT_EQ(defaults.integerForKey(kUserPrefKeyPinTimeout), 60);
    EXPECT_FALSE(AppRunState::isShowingPinClass);
}

TEST_F(PinCodeViewControllerTest, AMismatchedConfirmationStartsOverWithTheError)
{
    open(PinCodeStateNew);
    enter("1234");
    // Differs from the first entry in the last digit alone. Both entries are dropped and the
    // screen asks for a new PIN again.
    enter("1235");
    EXPECT_EQ(screen->mView()->currentState(), PinCodeStateNew);
    EXPECT_TRUE(find<LKLabel>("lblError")->isVisible());
    EXPECT_EQ(find<LKLabel>("lblError")->text(), "Wrong PIN, please try again");
    // Exactly one vibration; the list was emptied in SetUp.
    EXPECT_EQ(platform::SystemSound::played(), QList<int>({platform::SystemSound::kVibrate}));
    screenshot("setting/pin_code-wrong");

    // One entry is enough to reach the confirmation again, so nothing of the failed pair was kept.
    // It also takes the error away.
    enter("1111");
    EXPECT_EQ(screen->mView()->currentState(), PinCodeStateConfirm);
    EXPECT_FALSE(find<LKLabel>("lblError")->isVisible());
    // An entry without its confirmation stores nothing.
    EXPECT_FALSE(PinStore::hasPin());
}

TEST_F(PinCodeViewControllerTest, OnlyACompleteEntryIsChecked)
{
    open(PinCodeStateNew);
    // A delete during the wait takes the pending check away: no three-digit PIN.
    type("1234");
    // Half of the 200 ms wait, so the check is still pending when the delete comes.
    advance(100);
    type("<");
    advance(1000);
    EXPECT_EQ(screen->mView()->currentState(), PinCodeStateNew);
    EXPECT_EQ(screen->mView()->pinString(), "123");
    EXPECT_EQ(fullCircles(), 3);

    // A fifth digit is not kept but starts the wait again.
    type("5");
    advance(150);
    type("9");
    // 300 ms after the "5" but 150 after the "9", which started the wait again. The next 50
    // complete it, and the PIN is "1235" without the ninth key's digit.
    advance(150);
    EXPECT_EQ(screen->mView()->currentState(), PinCodeStateNew);
    advance(50);
    EXPECT_EQ(screen->mView()->currentState(), PinCodeStateConfirm);
    EXPECT_EQ(screen->mView()->pinString(), "1235");

    // Deleting in the confirmation touches only the confirmation; nothing to delete does nothing.
    type("7<<<");
    // One digit and three deletes: the first delete empties the confirmation and the other two
    // find nothing, without reaching back into the first entry.
    EXPECT_EQ(screen->mView()->extraPinString(), "");
    EXPECT_EQ(screen->mView()->currentPosition(), -1);
    EXPECT_EQ(screen->mView()->pinString(), "1235");
}

TEST_F(PinCodeViewControllerTest, UnlockingTellsTheOwnerThenRunsTheCallback)
{
    ASSERT_TRUE(PinStore::setPin("2468"));
    AppRunState::isShowingPinClass = true;
    open(PinCodeStateOpen);
    EXPECT_EQ(instruction(), "Enter your PIN");
    EXPECT_FALSE(find<LKButton>("btnBack")->isVisible());
    EXPECT_TRUE(find<LKButton>("btnForgotPin")->isVisible());
    screenshot("setting/pin_code-open");
    EXPECT_TRUE(platform::Biometric::shared().requests().isEmpty());  // biometrics are off

    // A wrong entry first, so that the count of 0 at the end shows the right PIN clearing it and
    // not a count that never moved.
    enter("2460");
    EXPECT_FALSE(isDismissed());
    enter("2468");
    EXPECT_TRUE(isDismissed());
    EXPECT_EQ(owner.events, QStringList({"pinEnterCorrectly", "dismissCompletion"}));
    EXPECT_FALSE(AppRunState::isShowingPinClass);
    EXPECT_EQ(PinStore::failedAttempts(), 0);
}

TEST_F(PinCodeViewControllerTest, WrongEntriesInARowWaitThenEndTheSession)
{
    ASSERT_TRUE(PinStore::setPin("2468"));
    open(PinCodeStateOpen);
    // These entries follow each other without a pause; the wait begins with the last of them.
    for (int i = 0; i < PinStore::kAttemptsBeforeWait; ++i)
        enter("0000");
    EXPECT_TRUE(screen->mView()->isWaiting());
    EXPECT_EQ(find<LKLabel>("lblError")->text(), "Too many wrong PINs. Try again in 30 seconds.");
    screenshot("setting/pin_code-waiting");
    // Even the right PIN is not taken now: the position stays at -1, so there is nothing to check.
    type("2468");
    EXPECT_EQ(screen->mView()->currentPosition(), -1);  // the keys are not taken while waiting

    advance(PinStore::kWaitSeconds * 1000);
    EXPECT_FALSE(screen->mView()->isWaiting());
    // Together with the first loop this makes one wrong entry fewer than the limit: nine where the
    // limit is ten. Each of them starts a wait of its own, which has to pass before the keys work
    // again.
    for (int i = PinStore::kAttemptsBeforeWait; i < PinStore::kAttemptsBeforeSignOut - 1; ++i) {
        enter("0000");
        advance(PinStore::kWaitSeconds * 1000);
    }
    // The tenth ends the session as a forgotten PIN does (the screen's sign-out); the pad tells
    // its screen, here a recorder.
    struct PadOwner : PinCodeViewDelegate {
        void pinDidSubmitWithCode(const QString&, qint64) override { events << "submitted"; }
        void pinAttemptsExhausted() override { events << "exhausted"; }
        QStringList events;
    } padOwner;
    // With the recorder in the screen's place no sign-out follows, so the count can still be read
    // at its limit below. With the real screen it is back at 0.
    screen->mView()->setDelegate(&padOwner);
    enter("0000");
    // The last wrong entry is reported as exhausted alone, not as a submitted code too.
    EXPECT_EQ(padOwner.events, QStringList({"exhausted"}));
    EXPECT_EQ(PinStore::failedAttempts(), PinStore::kAttemptsBeforeSignOut);
    // The recorder is a local of this test and the pad outlives it, so the pointer is taken back
    // before the test ends.
    screen->mView()->setDelegate(nullptr);
}

TEST_F(PinCodeViewControllerTest, TheCheckRunsOffTheMainThreadWithTheKeypadOff)
{
    ASSERT_TRUE(PinStore::setPin("2468"));
    open(PinCodeStateOpen);
    type("2460");
    platform::MainQueue::advance(PinCodeView::kCheckDelayMs);  // the check starts; no answer is taken in yet
    // The clock has started the check, but its answer comes back through the event loop, so this
    // state holds until events are processed.
    EXPECT_TRUE(screen->mView()->isChecking());
    EXPECT_FALSE(find<LKKeyboard>("keyboard")->isEnabled());
    EXPECT_FALSE(find<LKLabel>("lblError")->isVisible());
    type("1");
    EXPECT_EQ(screen->mView()->pinString(), "2460");  // no digit is taken meanwhile

    // The answer turns the keypad on again, shows the error and counts one failure, all after the
    // wait.
    ASSERT_TRUE(testsupport::waitForPinCheck(window()));
    EXPECT_TRUE(find<LKKeyboard>("keyboard")->isEnabled());
    EXPECT_TRUE(find<LKLabel>("lblError")->isVisible());
    EXPECT_EQ(PinStore::failedAttempts(), 1);

    // A screen that closes while its check runs takes no answer, and nothing breaks.
    type("2468");
    platform::MainQueue::advance(PinCodeView::kCheckDelayMs);
    EXPECT_TRUE(screen->mView()->isChecking());
    close();
    // The screen is deleted while the other thread still works on its entry.
    EXPECT_TRUE(screen.isNull());
    // Lets the check finish and then delivers what it may have queued; without both, the empty
    // list below would show only that the answer was late.
    QThreadPool::globalInstance()->waitForDone();
    processEvents();
    EXPECT_TRUE(owner.events.isEmpty());
}

// The count and the wait are kept, so that closing the app does not start them again; a clock
// set back meanwhile never makes the wait longer.
TEST_F(PinCodeViewControllerTest, TheCountAndTheWaitOutliveTheScreen)
{
    const QDateTime start = QDateTime::currentDateTime();
    // Pinned before the wrong entries, so that the wait is counted from a known moment and the
    // remaining time comes out to the millisecond.
    platform::Clock::pin(start);
    ASSERT_TRUE(PinStore::setPin("2468"));
    open(PinCodeStateOpen);
    for (int i = 0; i < PinStore::kAttemptsBeforeWait; ++i)
        enter("0000");
    EXPECT_TRUE(screen->mView()->isWaiting());
    close();

    struct Case {
        int secondsLater;
        int waitLeftMs;
    };
    // Ten seconds into a wait of 30 leave 20, so 20000 ms. With the clock an hour back, plain
    // subtraction would leave 3630 seconds; the wait is held to its full 30.
    for (const Case& c : {Case{10, 20000}, Case{-3600, PinStore::kWaitSeconds * 1000}}) {
        SCOPED_TRACE(c.secondsLater);
        platform::Clock::pin(start.addSecs(c.secondsLater));
        open(PinCodeStateOpen);  // as after a new start
        EXPECT_TRUE(screen->mView()->isWaiting());
        EXPECT_FALSE(find<LKKeyboard>("keyboard")->isEnabled());
        EXPECT_EQ(find<LKLabel>("lblError")->text(), "Too many wrong PINs. Try again in 30 seconds.");
        EXPECT_TRUE(find<LKLabel>("lblError")->isVisible());
        // One millisecond before the end the pad still waits; the next one frees it, and the
        // keypad comes back with it.
        advance(c.waitLeftMs - 1);
        EXPECT_TRUE(screen->mView()->isWaiting());
        advance(1);
        EXPECT_FALSE(screen->mView()->isWaiting());
        EXPECT_TRUE(find<LKKeyboard>("keyboard")->isEnabled());
        close();
    }
    // The end of a wait gives the keys back but forgives nothing: the count is as the wrong
    // entries left it.
    EXPECT_EQ(PinStore::failedAttempts(), PinStore::kAttemptsBeforeWait);
    // The fixed time must not reach the tests that follow.
    platform::Clock::pin(QDateTime());
}

// The service is told with the session's credentials, but its answer (here: none ever) is not
// waited for: the session is gone when the entry is answered.
TEST_F(PinCodeViewControllerTest, TheLastWrongPinEndsTheLocalSessionAtOnce)
{
    // Takes connections on a free local port and never writes a reply, so a sign-out that waited
    // for one would not be finished when enter() returns.
    QTcpServer silentService;
    ASSERT_TRUE(silentService.listen(QHostAddress::LocalHost));
    QJsonObject info = platform::Bundle::infoDictionary();
    QJsonObject settings = info.value("Settings").toObject();
    settings.insert("BASE_URL", QString("http://127.0.0.1:%1/").arg(silentService.serverPort()));
    // The nested object is a copy, so the changed settings have to be put back into `info` before
    // it is used.
    info.insert("Settings", settings);
    platform::Bundle::setInfoDictionaryOverride(info);
    RealmUtil::setupRealm();
    // Copied now, because the user is gone by the time the request is compared with it.
    const QString token = testsupport::signInAs({"Owner"})->token;
    ASSERT_TRUE(PinStore::setPin("2468"));
    // Writes the count straight into the preferences, one short of the limit, so a single wrong
    // entry is the last one and no waits have to be sat through.
    defaults.setObject(PinStore::kAttemptsBeforeSignOut - 1, QString::fromLatin1(PinStore::kFailedAttemptsKey));
    open(PinCodeStateOpen);

    enter("0000");
    // From here to the owner's events the local side is checked before the service has been looked
    // at: user, PIN and count are gone and the screen is closed.
    EXPECT_EQ(User::defaultUser(), nullptr);
    EXPECT_FALSE(PinStore::hasPin());
    EXPECT_EQ(PinStore::failedAttempts(), 0);
    EXPECT_TRUE(isDismissed());
    // Ending the session reports the sign-out alone; the dismiss callback does not run, as nothing
    // was unlocked.
    EXPECT_EQ(owner.events, QStringList({"didLogout"}));

    QByteArray received;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        if (QTcpSocket* connection = silentService.nextPendingConnection())
            connection->setParent(&silentService);
        // Reads from the connections of earlier polls too, since a request may arrive in several
        // pieces. The empty line that ends the HTTP headers is what the wait looks for.
        for (auto* connection : silentService.findChildren<QTcpSocket*>())
            received += connection->readAll();
        return received.contains("\r\n\r\n");
    }, 30000));
    EXPECT_TRUE(received.startsWith("DELETE ")) << received.left(80).toStdString();
    EXPECT_TRUE(received.contains(("Bearer " + token).toUtf8()));
    // Puts the app's own settings back, as the local address means nothing once this server is
    // gone.
    platform::Bundle::setInfoDictionaryOverride(std::nullopt);
}

TEST_F(PinCodeViewControllerTest, AForgottenPinOffersTheSignOut)
{
    ASSERT_TRUE(PinStore::setPin("2468"));
    open(PinCodeStateOpen);
    // A press without a release is enough for this button.
    QTest::mousePress(find<LKButton>("btnForgotPin"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* alert = qobject_cast<platform::ui::AlertController*>(ViewControllerUtil::getTopmostViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "Forgot PIN?");
    EXPECT_NE(alert->buttonWithTitle("Cancel"), nullptr);
    EXPECT_NE(alert->buttonWithTitle("Log Out"), nullptr);
    screenshot("setting/pin_code-forgot");

    // Cancel closes the alert alone: the PIN screen stays, the owner hears nothing and the PIN is
    // kept.
    QTest::mouseClick(alert->buttonWithTitle("Cancel"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_FALSE(isDismissed());
    EXPECT_TRUE(owner.events.isEmpty());
    EXPECT_TRUE(PinStore::hasPin());
}

TEST_F(PinCodeViewControllerTest, TurningTheLockOffRemovesPinTimeoutAndBiometrics)
{
    ASSERT_TRUE(PinStore::setPin("1357"));
    // Timeout and biometrics are stored first, so that their absence at the end is the work of
    // turning the lock off.
    defaults.setObject(300, kUserPrefKeyPinTimeout);
    defaults.setObject(true, kUserPrefKeyTouchID);
    // The sensor is usable and switched on, so that no request below is due to the task and not to
    // a missing device.
    platform::Biometric::shared().setDevice({platform::Biometric::Kind::TouchID, std::nullopt, std::nullopt});
    open(PinCodeStateTurnOff);
    EXPECT_TRUE(platform::Biometric::shared().requests().isEmpty());  // only the unlock offers it
    enter("1357");
    EXPECT_TRUE(isDismissed());
    EXPECT_FALSE(PinStore::hasPin());
    EXPECT_FALSE(defaults.contains(kUserPrefKeyPinTimeout));
    EXPECT_FALSE(defaults.contains(kUserPrefKeyTouchID));
    EXPECT_EQ(owner.events, QStringList({"pinEnterCorrectly", "dismissCompletion"}));
}

TEST_F(PinCodeViewControllerTest, ChangingKeepsTheTimeout)
{
    ASSERT_TRUE(PinStore::setPin("1357"));
    defaults.setObject(300, kUserPrefKeyPinTimeout);
    // This task takes three entries on one screen: the old PIN, the new one and its confirmation.
    open(PinCodeStateOld);
    enter("1357");
    EXPECT_EQ(screen->mView()->currentState(), PinCodeStateNew);
    EXPECT_FALSE(find<LKLabel>("lblError")->isVisible());
    enter("8642");
    enter("8642");
    EXPECT_TRUE(isDismissed());
    EXPECT_TRUE(PinStore::matches("8642"));
    // Still the 300 stored above and not the 60 that a first PIN brings.
    EXPECT_EQ(defaults.integerForKey(kUserPrefKeyPinTimeout), 300);
}

TEST_F(PinCodeViewControllerTest, BiometricUnlockRunsOnlyTheCallback)
{
    ASSERT_TRUE(PinStore::setPin("2468"));
    defaults.setObject(true, kUserPrefKeyTouchID);
    platform::Biometric::shared().setDevice({platform::Biometric::Kind::TouchID, std::nullopt, std::nullopt});
    AppRunState::isShowingPinClass = true;
    open(PinCodeStateOpen);
    // The request is made while the screen opens, before any test time has passed. Asserted,
    // because first() needs an entry.
    ASSERT_EQ(platform::Biometric::shared().requests().size(), 1);
    EXPECT_EQ(platform::Biometric::shared().requests().first().fallbackTitle, "Enter PIN");
    // A step of no time lets the sensor's answer run; the next one gives the dismissal its
    // transition.
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(isDismissed());
    // A typed PIN also gives pinEnterCorrectly; an unlock by the sensor does not, so an owner that
    // must hear of both needs the callback.
    EXPECT_EQ(owner.events, QStringList({"dismissCompletion"}));
    EXPECT_FALSE(AppRunState::isShowingPinClass);
}

// A failed check offers the sensor again or the keypad; a locked-out sensor offers its cancel
// button on the left and the unlock with the device passcode.
TEST_F(PinCodeViewControllerTest, BiometricFailuresShowTheirAlerts)
{
    using platform::ui::AlertAction;
    // The two errors belong to different steps: canEvaluateError is given when the sensor is asked
    // whether it can be used, evaluateError when the check itself fails. Each row sets one of
    // them, and `styles` goes by index with `buttons`.
    struct Case {
        const char* name;
        std::optional<int> canEvaluateError;
        std::optional<int> evaluateError;
        QString message;
        QStringList buttons;
        QList<AlertAction::Style> styles;
    };
    const Case cases[] = {
        {"failed", std::nullopt, platform::Biometric::kAuthenticationFailed,
         "Authentication failed. Try again or enter your PIN.", {"Touch ID", "Enter PIN"},
         {AlertAction::Style::Default, AlertAction::Style::Default}},
        {"locked out", platform::Biometric::kLockout, std::nullopt,
         "Too many failed attempts. Unlock the sensor with your device passcode.", {"Cancel", "Unlock"},
         {AlertAction::Style::Cancel, AlertAction::Style::Default}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(PinStore::setPin("2468"));
        defaults.setObject(true, kUserPrefKeyTouchID);
        platform::Biometric::shared().setDevice({platform::Biometric::Kind::TouchID, c.canEvaluateError, c.evaluateError});
        open(PinCodeStateOpen);
        advance(0);
        advance(platform::ui::Window::kTransitionMs);
        auto* alert = qobject_cast<platform::ui::AlertController*>(ViewControllerUtil::getTopmostViewController());
        ASSERT_NE(alert, nullptr) << c.name;
        EXPECT_EQ(alert->alertTitle(), "Alert") << c.name;
        EXPECT_EQ(alert->message(), c.message) << c.name;
        QStringList shown;
        // Taken in the alert's own order, so the comparison covers which button comes first as
        // well as the words.
        for (QPushButton* button : alert->buttons())
            shown << button->text();
        EXPECT_EQ(shown, c.buttons) << c.name;
        ASSERT_EQ(alert->actions().size(), 2) << c.name;
        // The style is looked up by the action's title, so the actions may be listed in another
        // order than the buttons.
        for (const AlertAction& action : alert->actions())
            EXPECT_EQ(action.style, c.styles.at(c.buttons.indexOf(action.title))) << c.name << " " << action.title.toStdString();
        // Alert and screen go before the next round, which opens a new screen with another error
        // set on the sensor.
        close();
        platform::Biometric::shared().reset();
    }
}

TEST_F(PinCodeViewControllerTest, TheBackButtonClosesWithoutStoringOrTheCallback)
{
    open(PinCodeStateNew);
    // A half-typed entry is there when the screen closes, and nothing of it is kept.
    type("12");
    QTest::mousePress(find<LKButton>("btnBack"), Qt::LeftButton);  // answers on touch-down
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(isDismissed());
    // Neither a success nor the dismiss callback is reported, so an opener can tell a cancelled
    // setup from a finished one.
    EXPECT_EQ(owner.events, QStringList({"closePinScreen"}));
    EXPECT_FALSE(PinStore::hasPin());
    EXPECT_FALSE(defaults.contains(kUserPrefKeyPinTimeout));
}

}  // namespace
