// The company name editor: Save only for a trimmed name that is not empty and not the one it
// started from; Save closes the editor and hands the trimmed name to the opener.
#include "components/material_text_field.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/company/company_name_controller.h"
#include "screens/shell/router.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platform::ui::ViewController;

namespace {

// Q_INTERFACES lets qobject_cast find the delegate interface on this object, which matters because
// Router is handed the opener as a plain ViewController.
class NameOpener : public ViewController, public CompanyNameControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CompanyNameControllerDelegate)
public:
    void updateCompanyName(const QString& name) override
    {
        names.append(name);
        // Notes the order of closing and telling: true means the editor had already left the stack
        // when the name arrived. An opener without a navigation controller counts as false.
        onTopWhenTold = navigationController() && navigationController()->topViewController() == this;
    }
    QStringList names;
    bool onTopWhenTold = false;
};

// Has no delegate interface at all, so the editor opened from it must end up with a null
// delegateObject().
class PlainOpener : public ViewController {};

class CompanyNameTest : public testsupport::ScreenTest {
protected:
    // The top controller is read after the push transition has run its time. The cast gives null
    // when something other than the editor is on top, so callers assert the result before using
    // it.
    CompanyNameController* openFrom(ViewController* opener, const QString& name)
    {
        show(opener, Container::Navigation);
        Router::gotoCompanyName(opener, name);
        advance(platform::ui::Window::kTransitionMs);
        return qobject_cast<CompanyNameController*>(navigationController()->topViewController());
    }
    // Sends key events instead of calling setText(), because QLineEdit emits textEdited for a
    // user's edits and not for setText(). The old text is selected and deleted first, so an empty
    // `text`, for which keyClicks sends nothing, still leaves the field empty.
    static void type(CompanyNameController* editor, const QString& text)
    {
        QLineEdit* field = editor->txtCompanyName()->textField();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    void save(CompanyNameController* editor)
    {
        QTest::mouseClick(editor->btnSave(), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
};

}  // namespace

TEST_F(CompanyNameTest, OpensWithTheCurrentNameAndSaveDisabledInItsDisabledLook)
{
    auto* opener = new NameOpener;
    CompanyNameController* editor = openFrom(opener, "PT Maju Jaya");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->title(), "Company Name");
    EXPECT_EQ(editor->txtCompanyName()->text(), "PT Maju Jaya");
    EXPECT_EQ(editor->txtCompanyName()->placeholder(), "Company Name");
    EXPECT_FALSE(editor->btnSave()->isEnabled());
    EXPECT_EQ(editor->btnSave()->text(), "Save");
    screenshot("company/company_name-opened");

    type(editor, "PT Maju Jaya Abadi");
    EXPECT_TRUE(editor->btnSave()->isEnabled());
    screenshot("company/company_name-changed");
}

TEST_F(CompanyNameTest, SaveFollowsTheTrimmedTextAgainstTheStartingName)
{
    struct Case {
        const char* name;
        QString start;
        QString typed;
        bool enabled;
    };
    // "  PT Maju Jaya " trims to the starting name and keeps Save off, while "CV Maju" differs and
    // turns it on.
    const Case cases[] = {
        {"only spaces", "PT Maju Jaya", "   ", false},
        {"emptied", "PT Maju Jaya", "", false},
        {"the same name", "PT Maju Jaya", "PT Maju Jaya", false},
        {"the same name in spaces", "PT Maju Jaya", "  PT Maju Jaya ", false},
        {"another name", "PT Maju Jaya", "CV Maju", true},
        // A starting name with a space at its end never equals a trimmed text.
        {"the starting name with its space", "PT Maju Jaya ", "PT Maju Jaya ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompanyNameController* editor = openFrom(new NameOpener, c.start);
        ASSERT_TRUE(editor);
        type(editor, c.typed);
        EXPECT_EQ(editor->btnSave()->isEnabled(), c.enabled);
        // Takes the screen down before the next case, which opens a new editor with its own
        // starting name.
        close();
    }
}

TEST_F(CompanyNameTest, SaveClosesTheEditorThenHandsTheTrimmedNameBack)
{
    auto* opener = new NameOpener;
    CompanyNameController* editor = openFrom(opener, "PT Maju Jaya ");
    ASSERT_TRUE(editor);
    type(editor, "  CV Maju Bersama \t");
    save(editor);
    // Comparing the whole list also proves that the name was handed over exactly once.
    EXPECT_EQ(opener->names, QStringList{"CV Maju Bersama"});
    EXPECT_TRUE(opener->onTopWhenTold);
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(CompanyNameTest, WithoutTheDelegateSaveOnlyCloses)
{
    auto* opener = new PlainOpener;
    CompanyNameController* editor = openFrom(opener, "PT Maju Jaya");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->delegateObject(), nullptr);
    // The text has to differ from the start, or Save would stay disabled and the click would close
    // nothing.
    type(editor, "CV Maju");
    save(editor);
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

#include "company_name_controller_test.moc"
