// The contact confirmation popup: the fields and their locks, the e-mail check, the trimmed
// values written into the contact handed back after the popup is gone, and the drag.
#include "support/picker_answers.h"
#include "support/screen_test.h"

#include "platform/ui/keyboard_manager.h"
#include "platform/ui/sheet.h"
#include "platform/screen.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "platform/ui/window.h"
#include "screens/pickers/select_customer_view_controller.h"
#include "screens/shell/router.h"
#include "utils/constants_color.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using platform::ui::ViewController;

namespace {

// Opens the popup over a plain opener with one shared contact, then edits the fields, presses,
// drags or raises the keyboard, and looks at three things: the contact, what the delegate heard,
// and whether the popup is still presented. open() configures and presents the popup and runs the
// clock until it stands; settle() runs it on until a close begun by a test is complete. Writing
// and reporting are separate from the press: selectAction() starts the close, and the contact
// reaches `heard` only once that has played out.
class SelectCustomerViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        opener = show(new ViewController);
        person = std::make_shared<Contact>();
        person->displayName = QStringLiteral("Toko Sinar");
        person->email = QStringLiteral("sinar@example.com");
        person->billingAddress = QStringLiteral("Jl. Merdeka 10\nBandung");
    }
    // The contact, the flags and the delegate are all set before the popup is presented, because
    // the fields are filled and locked from them. The defaults give the plain case: no conversion,
    // variant 0.
    SelectCustomerViewController* open(bool convert = false, qint64 variant = 0)
    {
        popup = new SelectCustomerViewController;
        popup->contact = person;
        popup->selectType = 17;
        popup->isConvertFrom = convert;
        popup->currentTransaction = variant;
        popup->setDelegate(&answers);
        opener->presentViewController(popup, true);
        // Two waits in sequence: the window's transition, then the popup's own opening, with 20 ms
        // over so that the last step of the animation has run.
        advance(platform::ui::Window::kTransitionMs);
        advance(platform::ui::SheetStyle::contactPopup().openMs + 20);
        return popup;
    }
    // The popup's own movement comes first, then the window's transition. With only the first
    // wait, a dismissal begun at its end would still be under way when the test looks.
    void settle() { advance(600); advance(platform::ui::Window::kTransitionMs); }

    ViewController* opener = nullptr;
    std::shared_ptr<Contact> person;
    // A QPointer turns null when the popup is destroyed, so after a close the tests ask the opener
    // what it presents instead of reading through this.
    QPointer<SelectCustomerViewController> popup;
    testsupport::PickerAnswers answers;
    // A reference, not a copy: contacts reported later show up here. It stays below `answers`
    // because members are initialised in declaration order.
    const QList<std::shared_ptr<Contact>>& heard = answers.contacts;
};

// The three fields are the phone's: each on the white panel with a hairline under it, not in
// the desktop's frame.
TEST_F(SelectCustomerViewControllerTest, TheFieldsShowAHairlineUnderThemAndNoFrame)
{
    open();
    // The image is of the whole window, so each point of a field is mapped to window coordinates
    // before its pixel is read. Points and pixels agree at a device pixel ratio of 1.
    const QImage shot = window()->grab().toImage();
    QWidget* fields[] = {popup->nameTextfield(), popup->emailTextfield(), popup->billingAddressTextview()};
    for (QWidget* field : fields) {
        const auto at = [&](QPoint point) { return shot.pixelColor(field->mapTo(window(), point)); };
        const int right = field->width() - 2;  // clear of the text
        // White at the top edge and halfway down the left edge rules out a frame; the bottom row,
        // height - 1, must hold the hairline.
        EXPECT_EQ(at(QPoint(right, 0)), QColor(Qt::white)) << field->objectName().toStdString();
        EXPECT_EQ(at(QPoint(0, field->height() / 2)), QColor(Qt::white)) << field->objectName().toStdString();
        EXPECT_EQ(at(QPoint(right, field->height() - 1)), Constants::Color::borderColor())
            << field->objectName().toStdString();
    }
}

TEST_F(SelectCustomerViewControllerTest, SelectWritesTrimmedValuesIntoTheSameContactAfterThePopupIsGone)
{
    open();
    EXPECT_EQ(popup->nameTextfield()->text(), QStringLiteral("Toko Sinar"));
    // -10 is the panel's resting value; the drag test expects it again after each drag that
    // springs back.
    EXPECT_EQ(popup->constraintBotomOfMainView(), -10);
    // The keyboard manager keeps 150 points clear under the focused field, without a toolbar,
    // while the popup is up, and no longer.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    EXPECT_TRUE(keyboard.isEnabled());
    EXPECT_FALSE(keyboard.enableAutoToolbar());
    EXPECT_EQ(keyboard.keyboardDistanceFromTextField(), 150);
    screenshot(QStringLiteral("pickers/select_customer-content"));
    // Each field gets blanks in another place: both ends of the name, the front of the e-mail, and
    // two line breaks after the address. The line break inside an address is not tried here.
    popup->nameTextfield()->setText(QStringLiteral("  Toko Sinar Jaya "));
    popup->emailTextfield()->setText(QStringLiteral(" jaya@example.com"));
    popup->billingAddressTextview()->setPlainText(QStringLiteral("Jl. Merdeka 12\n\n"));
    popup->selectAction();
    // The press has only begun the close, so nothing may be heard yet.
    EXPECT_TRUE(heard.isEmpty());
    settle();
    ASSERT_EQ(heard.size(), 1);
    // Compares the raw pointers: the values are written into the object the opener gave, so every
    // holder of that shared contact sees them.
    EXPECT_EQ(heard[0].get(), person.get());
    EXPECT_EQ(person->displayName, QStringLiteral("Toko Sinar Jaya"));
    EXPECT_EQ(person->email, QStringLiteral("jaya@example.com"));
    EXPECT_EQ(person->billingAddress, QStringLiteral("Jl. Merdeka 12"));
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    EXPECT_FALSE(keyboard.isEnabled());
}

TEST_F(SelectCustomerViewControllerTest, AWrongEmailOrAnEmptyNameKeepsThePopupAndTheContact)
{
    open();
    // The space at the end is what makes this address wrong; without it the same address passes in
    // the test above.
    popup->emailTextfield()->setText(QStringLiteral("jaya@example.com "));
    popup->selectAction();
    settle();
    EXPECT_TRUE(heard.isEmpty());
    // A refused press writes nothing, so the contact still has the e-mail from SetUp().
    EXPECT_EQ(person->email, QStringLiteral("sinar@example.com"));
    // Both fields are emptied, but an empty e-mail is accepted further down, so this refusal comes
    // from the name alone.
    popup->emailTextfield()->clear();
    popup->nameTextfield()->clear();
    EXPECT_TRUE(popup->clearNameButton()->isHidden());
    popup->selectAction();
    settle();
    EXPECT_TRUE(heard.isEmpty());
    // An empty e-mail is accepted.
    popup->nameTextfield()->setText(QStringLiteral("Sinar"));
    popup->selectAction();
    settle();
    ASSERT_EQ(heard.size(), 1);
    // QString() equals any empty string in a Qt comparison, so this holds whether the stored
    // e-mail is null or merely empty.
    EXPECT_EQ(person->email, QString());
}

TEST_F(SelectCustomerViewControllerTest, AConversionLocksTheNameAndForAnOrderTheEmail)
{
    // Variant 1 locks the e-mail only together with a conversion: {true, 1} locks both fields,
    // {false, 1} neither. Variants 0 and 2 lock the name alone.
    struct Case {
        bool convert;
        qint64 variant;
        bool nameLocked;
        bool emailLocked;
    } cases[] = {{true, 0, true, false}, {true, 2, true, false}, {true, 1, true, true}, {false, 1, false, false}};
    for (const auto& c : cases) {
        open(c.convert, c.variant);
        EXPECT_EQ(!popup->nameTextfield()->isEnabled(), c.nameLocked);
        EXPECT_EQ(!popup->emailTextfield()->isEnabled(), c.emailLocked);
        // Each pass has to close its popup completely, since the next one is presented over the
        // same opener.
        popup->closeAction();
        settle();
        EXPECT_EQ(opener->presentedViewController(), nullptr);
    }
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(SelectCustomerViewControllerTest, AddressBoxHeightAndTheDragThatCloses)
{
    // The contact from SetUp() has a two-line address, so it is cleared before the popup reads it;
    // an empty box is 30 high.
    person->billingAddress.clear();
    open();
    EXPECT_EQ(popup->constraintHeightOfBillingAddress(), 30);
    popup->billingAddressTextview()->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
    EXPECT_EQ(popup->constraintHeightOfBillingAddress(), 88);
    // Once the box has settled the panel no longer follows a drag, until the keyboard hides.
    advance(SelectCustomerViewController::kAddressSettleMs + 20);
    EXPECT_FALSE(popup->isDragEnabled());
    // The same 240 points close the popup at the end of this test, so its staying here shows that
    // the drag was ignored, not that it was too short.
    popup->panGestureView(240, false);
    settle();
    EXPECT_EQ(opener->presentedViewController(), popup.data());
    EXPECT_EQ(popup->constraintBotomOfMainView(), -10);
    platform::ui::KeyboardManager::shared().keyboardWillHide();
    EXPECT_TRUE(popup->isDragEnabled());
    // One point short of the 240 that closes. The second argument is true for a finger let go, and
    // the panel goes back to rest.
    popup->panGestureView(239, true);
    advance(420);
    EXPECT_EQ(popup->constraintBotomOfMainView(), -10);
    // Pulled up beyond the screen less its top inset less 330 points: back over 0.3 s while
    // still held; up to that line the panel follows the finger.
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 44, 0, 0));
    // On a screen 812 high the limit is 812 - 44 - 330 = 438. A pull of -438 gives a constraint of
    // 438 - 10 = 428; a pull of -439 crosses the line and springs back to -10.
    const int limit = int(platform::Screen::main().height()) - 44 - 330;
    popup->panGestureView(-limit, false);
    EXPECT_EQ(popup->constraintBotomOfMainView(), limit - 10);
    popup->panGestureView(-limit - 1, false);
    advance(320);
    EXPECT_EQ(popup->constraintBotomOfMainView(), -10);
    // The insets belong to the shared screen object, which outlives this test, so they are put
    // back for the tests that follow.
    platform::Screen::main().setSafeAreaInsets(QMargins());
    popup->panGestureView(240, false);
    settle();
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(SelectCustomerViewControllerTest, WhileTheKeyboardIsUpThePanelIgnoresDrags)
{
    open();
    auto& keyboard = platform::ui::KeyboardManager::shared();
    EXPECT_TRUE(popup->isDragEnabled());
    keyboard.keyboardWillShow(QRect(0, 400, 375, 260));
    EXPECT_FALSE(popup->isDragEnabled());
    // 300 points are well past the closing distance, so only the keyboard keeps the popup open;
    // the same drag closes it once the keyboard has gone.
    popup->panGestureView(300, false);
    settle();
    EXPECT_EQ(opener->presentedViewController(), popup.data());
    keyboard.keyboardWillHide();
    EXPECT_TRUE(popup->isDragEnabled());
    popup->panGestureView(300, false);
    settle();
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(SelectCustomerViewControllerTest, TheRouteOpensThePopupForTheContact)
{
    // The route builds its own popup, so the fixture's `popup` and `answers` play no part here and
    // the test listens with its own delegate.
    testsupport::PickerAnswers got;
    Router::gotoSelectCustomerPopup(opener, person, 16, false, 0, &got);
    advance(platform::ui::Window::kTransitionMs);
    auto* shown = qobject_cast<SelectCustomerViewController*>(opener->presentedViewController());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleLabel()->text(), QStringLiteral("Customer"));
    shown->selectAction();
    settle();
    ASSERT_EQ(got.contacts.size(), 1);
    // Comparing shared pointers compares addresses: even with nothing edited, the contact handed
    // back is the one passed to the route.
    EXPECT_EQ(got.contacts[0], person);
}

}  // namespace
