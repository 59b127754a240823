// The keyboard manager keeps the focused field of a scrolling form in sight, the distance kept clear
// below it, above the keyboard while one shows; a press outside the field ends its editing.
#include "components/bordered_text_view.h"
#include "platform/notification_center.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/scroll_view.h"
#include "support/screen_test.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::KeyboardManager;

namespace {

// The tests share one KeyboardManager through shared(), so whatever a test sets on it would carry
// over into the next. form() builds the page they scroll, and inViewport() says where a field
// ended up after the manager moved it.
class KeyboardManagerUi : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        // Puts back the switches, the distance and the keyboard state, whether or not the test got
        // as far as changing them. The base teardown runs last.
        KeyboardManager& manager = KeyboardManager::shared();
        manager.setEnable(false);
        manager.setShouldResignOnTouchOutside(false);
        manager.setKeyboardDistanceFromTextField(KeyboardManager::kDefaultKeyboardDistance);
        // Drops the frame a test may have given to keyboardWillShow(); otherwise the next test
        // would start with a keyboard still covering its form.
        manager.keyboardWillHide();
        testsupport::ScreenTest::TearDown();
    }

    // A form taller than the window: a spacer 1200 points high, then a field and an address.
    platform::ui::ScrollView* form()
    {
        // The window onto the form is 500 high, so the field under the 1200 spacer starts well out
        // of sight and can only be seen by scrolling.
        auto* scroll = new platform::ui::ScrollView;
        scroll->setFixedSize(375, 500);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        auto* spacer = new QWidget;
        spacer->setFixedHeight(1200);
        layout->addWidget(spacer);
        field_ = new QLineEdit;
        field_->setObjectName(QStringLiteral("txtFax"));
        field_->setFixedHeight(40);
        layout->addWidget(field_);
        address_ = new BorderedTextView;
        address_->setFixedHeight(80);
        layout->addWidget(address_);
        // The 600 below the address leaves room to scroll. Without it the content would end right
        // under the address, and the clear distance below that view could not be reached.
        auto* tail = new QWidget;
        tail->setFixedHeight(600);
        layout->addWidget(tail);
        scroll->setContentWidget(content);
        show(scroll);
        processEvents();
        return scroll;
    }

    // Where the field lies in the viewport: its top and bottom.
    static std::pair<int, int> inViewport(const platform::ui::ScrollView* scroll, const QWidget* field)
    {
        // mapTo() takes the present scroll offset into account, so a negative top means the field
        // has been scrolled past the upper edge. The bottom is top plus height, one past the last
        // row, and can be compared directly with the viewport's height.
        const int top = field->mapTo(scroll->viewport(), QPoint(0, 0)).y();
        return {top, top + field->height()};
    }

    // Both are null until form() has run; the form's content widget owns them.
    QLineEdit* field_ = nullptr;
    BorderedTextView* address_ = nullptr;
};

}  // namespace

TEST_F(KeyboardManagerUi, TheFocusedFieldIsScrolledIntoSightWithTheDistanceBelowItOnlyWhileSwitchedOn)
{
    platform::ui::ScrollView* scroll = form();
    KeyboardManager& manager = KeyboardManager::shared();

    field_->setFocus();
    processEvents();
    EXPECT_EQ(scroll->contentOffset().y(), 0);  // off: nothing moves

    // The field took the focus while the manager was off. Setting it again on a field that already
    // has it sends no focus event, so it is given up first.
    field_->clearFocus();
    manager.setEnable(true);
    manager.setKeyboardDistanceFromTextField(80);
    field_->setFocus();
    processEvents();
    const auto [top, bottom] = inViewport(scroll, field_);
    EXPECT_GE(top, 0);
    // In a viewport 500 high, the field's bottom comes to 420 and its top to 380.
    EXPECT_EQ(bottom + 80, scroll->viewport()->height());

    // A multi-line view is brought into sight the same way.
    address_->setFocus();
    // The address starts below the field, which already ends at the limit, so the form has to
    // scroll further for it.
    processEvents();
    EXPECT_EQ(inViewport(scroll, address_).second + 80, scroll->viewport()->height());
}

TEST_F(KeyboardManagerUi, AShowingKeyboardLiftsTheFocusedFieldAboveItAndEachChangeIsPosted)
{
    platform::ui::ScrollView* scroll = form();
    KeyboardManager& manager = KeyboardManager::shared();
    manager.setEnable(true);
    manager.setKeyboardDistanceFromTextField(80);

    QList<platform::Notification> posted;
    QObject owner;
    for (const QString& name :
         {KeyboardManager::kKeyboardWillShowNotification, KeyboardManager::kKeyboardWillHideNotification})
        platform::NotificationCenter::defaultCenter().addObserver(
            &owner, name, [&posted](const platform::Notification& n) { posted.append(n); });

    field_->setFocus();
    processEvents();
    // A keyboard over the lower 150 points of the form.
    const QRect viewportOnScreen(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before taking off 150.
    // The keyboard is 400 high and runs on below the viewport, so only the 150 that overlap may
    // count: in a viewport 500 high the field's bottom belongs at 500 - 150 - 80 = 270.
    const QRect keyboard(viewportOnScreen.left(), viewportOnScreen.bottom() + 1 - 150, viewportOnScreen.width(), 400);
    manager.keyboardWillShow(keyboard);
    processEvents();
    EXPECT_EQ(inViewport(scroll, field_).second + 80, scroll->viewport()->height() - 150);

    // A keyboard may be announced without a frame. That is still posted, but with no frame entry
    // in userInfo, which makes three posts in all with the hide that follows.
    manager.keyboardWillShow(std::nullopt);
    manager.keyboardWillHide();
    ASSERT_EQ(posted.size(), 3);
    EXPECT_EQ(posted[0].name, KeyboardManager::kKeyboardWillShowNotification);
    EXPECT_EQ(posted[0].userInfo.value(KeyboardManager::kKeyboardFrameEndUserInfoKey).toRect(), keyboard);
    EXPECT_FALSE(posted[1].userInfo.contains(KeyboardManager::kKeyboardFrameEndUserInfoKey));
    EXPECT_EQ(posted[2].name, KeyboardManager::kKeyboardWillHideNotification);
    EXPECT_FALSE(manager.keyboardFrame());
}

TEST_F(KeyboardManagerUi, APressOutsideTheFocusedFieldEndsItsEditingOnlyWhenAsked)
{
    form();
    KeyboardManager& manager = KeyboardManager::shared();
    manager.setEnable(true);
    QWidget* outside = address_->parentWidget();  // the form's ground

    // The round without resigning comes first and leaves the field focused; the second then shows
    // the same click ending the editing.
    for (const bool resign : {false, true}) {
        SCOPED_TRACE(resign);
        manager.setShouldResignOnTouchOutside(resign);
        field_->setFocus();
        processEvents();
        ASSERT_TRUE(field_->hasFocus());
        QTest::mouseClick(field_, Qt::LeftButton);  // inside: keeps editing
        EXPECT_TRUE(field_->hasFocus());
        // The point is in the coordinates of the form's content, 40 below the address and close to
        // the left edge. The assertion after it makes sure no child lies there, so the press
        // really belongs to the ground.
        const QPoint ground(4, address_->geometry().bottom() + 40);
        ASSERT_EQ(outside->childAt(ground), nullptr);
        QTest::mouseClick(outside, Qt::LeftButton, {}, ground);
        EXPECT_EQ(field_->hasFocus(), !resign);
    }
}

// One screen's settings do not reach the next: a screen that switches the manager on without asking
// for a press outside to end editing gets none, whatever the screen before it asked for.
TEST_F(KeyboardManagerUi, SwitchingOffPutsTheSettingsBackToTheirDefaults)
{
    form();
    KeyboardManager& manager = KeyboardManager::shared();
    manager.setEnable(true);
    // Each of the three settings is moved off its default, so that the checks below can tell a
    // reset from a value that was never changed.
    manager.setEnableAutoToolbar(false);
    manager.setKeyboardDistanceFromTextField(80);
    manager.setShouldResignOnTouchOutside(true);
    manager.setEnable(false);

    manager.setEnable(true);
    EXPECT_TRUE(manager.enableAutoToolbar());
    EXPECT_EQ(manager.keyboardDistanceFromTextField(), KeyboardManager::kDefaultKeyboardDistance);
    EXPECT_FALSE(manager.shouldResignOnTouchOutside());
    field_->setFocus();
    processEvents();
    ASSERT_TRUE(field_->hasFocus());
    QWidget* outside = address_->parentWidget();
    // The same press that ends editing when asked for: had the setting survived the switching off,
    // the field would lose its focus here.
    QTest::mouseClick(outside, Qt::LeftButton, {}, QPoint(4, address_->geometry().bottom() + 40));
    EXPECT_TRUE(field_->hasFocus());
}

TEST_F(KeyboardManagerUi, TheBorderedTextViewTellsOfTheUsersEditingButNotOfTextSetFromCode)
{
    auto* view = show(new BorderedTextView);
    view->setFixedSize(300, 80);
    int changes = 0;
    // Connected before setText(), so that a signal sent for text set from code would be counted
    // too.
    QObject::connect(view, &BorderedTextView::textViewDidChange, [&changes] { ++changes; });
    view->setText(QStringLiteral("Jl. Merdeka 1\nJakarta"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(view->text(), "Jl. Merdeka 1\nJakarta");
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(view->inputMethodHints().testFlag(Qt::ImhNoAutoUppercase));
    EXPECT_TRUE(view->inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
    screenshot(QStringLiteral("kit/bordered_text_view-filled"));
}
