// The numeric keypad: its keys, their place and size, and what the delegate hears.

#include "components/lk_keyboard.h"
#include "picker_fixture.h"

#include <QPushButton>
#include <QTest>

namespace {

// Keeps the digits as strings in the order of the taps, and counts deletions apart without
// removing anything from typed.
class PinEntry : public LKKeyboardDelegate {
public:
    void keypadDidTapWithNumber(const QString& number) override { typed << number; }
    void keypadDidTapWithActionDelete() override { ++deletes; }
    QStringList typed;
    int deletes = 0;
};

class KeyboardUi : public PickerTest {
protected:
    // A keypad 300 by 240 points on the app's navy, as the PIN screen places it.
    void showKeypad()
    {
        // The ground is 280 high, so the keypad of 240 placed 20 down leaves 20 below it. It is
        // shown last, once the keypad is in place.
        auto* ground = new QWidget;
        platform::ui::setBackgroundColor(ground, UIColorExt::navyBlueColor());
        ground->setFixedHeight(280);
        keyboard = BaseView::create<LKKeyboard>(ground);
        keyboard->setGeometry(37, 20, 300, 240);
        show(ground);
    }
    // The key is a wrapper round a push button, and the click has to go to the button inside.
    void tap(LKKeyboardButton* key) { QTest::mouseClick(key->btnKeypad(), Qt::LeftButton); }
    // Null until showKeypad() has run, so each test that uses it calls that first.
    LKKeyboard* keyboard = nullptr;
    PinEntry pin;
    // The plain base class, whose callbacks can be left as they are by a delegate that wants
    // neither.
    LKKeyboardDelegate silent;
};

}  // namespace

TEST_F(KeyboardUi, TwelveKeysOfAThirdByAQuarterInPhoneOrder)
{
    showKeypad();
    // The array holds the digits only, indexed by their value and not by their place: at(0) is the
    // middle key of the bottom row.
    ASSERT_EQ(keyboard->btnArray().size(), 10);
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(keyboard->btnArray().at(digit)->getTitle(), QString::number(digit));
    // 300 by 240 in three columns and four rows gives keys of 100 by 60. The 5 is in the second
    // column and second row, so it starts at (100, 60).
    const struct {
        LKKeyboardButton* key;
        QRect frame;
    } places[] = {
        {keyboard->btnArray().at(1), QRect(0, 0, 100, 60)},    {keyboard->btnArray().at(3), QRect(200, 0, 100, 60)},
        {keyboard->btnArray().at(5), QRect(100, 60, 100, 60)}, {keyboard->btnArray().at(7), QRect(0, 120, 100, 60)},
        {keyboard->btnBlank(), QRect(0, 180, 100, 60)},        {keyboard->btnArray().at(0), QRect(100, 180, 100, 60)},
        {keyboard->btnDelete(), QRect(200, 180, 100, 60)},
    };
    for (const auto& place : places) {
        EXPECT_EQ(place.key->geometry(), place.frame) << place.key->objectName().toStdString();
        EXPECT_EQ(place.key->btnKeypad()->geometry(), QRect(QPoint(0, 0), place.frame.size()));
    }
    EXPECT_EQ(keyboard->btnArray().at(7)->btnKeypad()->palette().color(QPalette::ButtonText), QColor(Qt::white));
    EXPECT_EQ(QFontInfo(keyboard->btnArray().at(7)->btnKeypad()->font()).pixelSize(), 18);
    // The picture is taken between press and release, while the key is held down.
    QTest::mousePress(keyboard->btnArray().at(5)->btnKeypad(), Qt::LeftButton);
    screenshot(QStringLiteral("kit/lk_keyboard-five_pressed"));
    QTest::mouseRelease(keyboard->btnArray().at(5)->btnKeypad(), Qt::LeftButton);
}

TEST_F(KeyboardUi, DigitsAndBackspaceReachTheDelegateAndTheBlankKeySendsNothing)
{
    showKeypad();
    keyboard->setDelegate(&pin);
    tap(keyboard->btnArray().at(7));
    tap(keyboard->btnArray().at(0));
    tap(keyboard->btnDelete());
    tap(keyboard->btnBlank());
    EXPECT_EQ(pin.typed, (QStringList{"7", "0"}));
    EXPECT_EQ(pin.deletes, 1);
    EXPECT_FALSE(keyboard->btnBlank()->btnKeypad()->isEnabled());
    EXPECT_TRUE(keyboard->btnBlank()->getTitle().isEmpty());

    // With no delegate the taps must pass quietly, and with the base delegate too; the count stays
    // at the two digits typed before.
    keyboard->setDelegate(nullptr);
    tap(keyboard->btnArray().at(3));
    tap(keyboard->btnDelete());
    keyboard->setDelegate(&silent);
    tap(keyboard->btnArray().at(3));
    EXPECT_EQ(pin.typed.size(), 2);
}

TEST_F(KeyboardUi, OnATabletTheDigitsAreTwentyTwoPoints)
{
    // The screen's size is set before the key is made, as the font is read straight from the new
    // key.
    platform::Screen::main().setSize(QSize(768, 1024));
    auto* key = LKKeyboardButton::initWithTitle(QStringLiteral("4"), true);
    EXPECT_EQ(QFontInfo(key->btnKeypad()->font()).pixelSize(), 22);
    // The key was given no parent, so the test deletes it.
    delete key;
}
