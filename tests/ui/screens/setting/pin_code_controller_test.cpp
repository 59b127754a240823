/*
 * Tests the PIN pad apart from any stored PIN: the digits it keeps, the circles it fills and the
 * delayed call to a check given from outside. One fixture feeds it keys, steps the test clock and
 * counts the calls in `checks`. The other makes a new pad for each screen size and measures its
 * keypad.
 */
#include "support/screen_test.h"
#include "pin_keys.h"

#include "components/lk_keyboard.h"
#include "components/lk_pin_indicator.h"
#include "platform/screen.h"
#include "screens/setting/pin_code_controller.h"

namespace {

class PinCodeControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        pad = show(new PinCodeController);
        pad->setCompletionCheck([this] { ++checks; });
        processEvents();
    }
    void TearDown() override
    {
        close();
        ScreenTest::TearDown();
    }

    void type(const QString& keys) { testsupport::tapPinKeys(window(), keys); }
    int fullCircles() const
    {
        int full = 0;
        for (const auto* circle : find<LKPinIndicator>("pinIndicator")->circleArray())
            full += circle->isFull() ? 1 : 0;
        return full;
    }

    PinCodeController* pad = nullptr;
    int checks = 0;
};

TEST_F(PinCodeControllerTest, StartsAsTheUnlockTaskWithNothingTypedOrToCompare)
{
    EXPECT_EQ(pad->currentState(), PinCodeStateOpen);
    // The position is the index of the last digit typed: -1 for none, 3 once four are in.
    EXPECT_EQ(pad->currentPosition(), -1);
    EXPECT_EQ(pad->pinString(), "");
    EXPECT_EQ(pad->extraPinString(), "");
    EXPECT_EQ(pad->currentSavedPin(), "");
    EXPECT_EQ(fullCircles(), 0);
    // Without a check handed to it, a complete entry is checked by nothing.
    PinCodeController bare;
    // This pad is not shown, so its view is built by hand before it takes digits.
    bare.loadViewIfNeeded();
    for (const char* digit : {"1", "2", "3", "4"})
        bare.keypadDidTapWithNumber(QString::fromLatin1(digit));
    advance(PinCodeController::kCheckDelayMs);
    EXPECT_EQ(bare.pinString(), "1234");
}

TEST_F(PinCodeControllerTest, FourDigitsScheduleOneCheckThatAFifthDigitRestarts)
{
    type("12");
    EXPECT_EQ(fullCircles(), 2);
    screenshot("setting/pin_code_keypad-two_digits");
    type("34");
    EXPECT_EQ(fullCircles(), 4);
    EXPECT_EQ(pad->currentPosition(), 3);
    advance(150);
    type("9");  // not kept, but the wait starts again
    // 300 ms have now passed since the fourth digit but 150 since the fifth, so no check has run;
    // the next 50 bring it.
    advance(150);
    EXPECT_EQ(checks, 0);
    advance(50);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(pad->pinString(), "1234");
    advance(1000);
    EXPECT_EQ(checks, 1);
}

TEST_F(PinCodeControllerTest, DeletingTakesTheLastDigitAndThePendingCheck)
{
    type("<");  // nothing to delete
    EXPECT_EQ(pad->currentPosition(), -1);
    type("1234");
    advance(100);
    type("<");
    advance(1000);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(pad->pinString(), "123");
    EXPECT_EQ(fullCircles(), 3);

    // The confirmation task types into its own entry.
    pad->setCurrentState(PinCodeStateConfirm);
    // Empties the circles for the second entry but leaves pinString alone, as the "123" below
    // shows.
    pad->clearIndicator();
    type("56<");
    EXPECT_EQ(pad->extraPinString(), "5");
    EXPECT_EQ(pad->pinString(), "123");
    EXPECT_EQ(fullCircles(), 1);
}

TEST_F(PinCodeControllerTest, TakesNoDigitsWhileEntryIsOff)
{
    pad->setEntryEnabled(false);
    // Called directly and not through a key, so it is the pad itself that has to refuse the digit.
    pad->keypadDidTapWithNumber(QStringLiteral("1"));
    EXPECT_EQ(pad->currentPosition(), -1);
    pad->setEntryEnabled(true);
    type("1");
    EXPECT_EQ(pad->pinString(), "1");
}

// The pad is laid out for the screen it is made on: up to 568 points on the longer side the
// keypad takes a third of the pad's height, above it a fixed height.
class PinCodeLayoutTest : public testsupport::ScreenTest {
protected:
    int keypadHeightOn(const QSize& screenSize)
    {
        // The window gets its size before the pad is made, since the pad chooses its layout by the
        // screen it finds then.
        window()->resize(screenSize);
        processEvents();
        PinCodeController pad;
        pad.loadViewIfNeeded();
        pad.resize(screenSize);
        pad.show();
        processEvents();
        padHeight = pad.height();
        testsupport::saveScreenshot(&pad, QStringLiteral("setting/pin_code_keypad-%1_points").arg(screenSize.height()));
        return pad.keyboard()->height();
    }
    int padHeight = 0;
};

TEST_F(PinCodeLayoutTest, OnScreensUpTo568PointsTheKeypadTakesAThirdOfThePad)
{
    show(new QWidget);
    // 568 is the limit itself and still counts as small; 480 lies under it.
    for (const QSize size : {QSize(320, 568), QSize(320, 480)}) {
        SCOPED_TRACE(size.height());
        EXPECT_EQ(keypadHeightOn(size), padHeight / 3);
    }
    // 812 is past the limit, so the height is the fixed 280; a third of 812 would be 270.
    EXPECT_EQ(keypadHeightOn(QSize(375, 812)), 4 * 70);
}

}  // namespace
