// The view-based company name editor: Save waits for the first edit, then hands the typed name
// back and closes; without anyone to hand it to it stays.
#include "support/screen_test.h"

#include "components/material_text_field.h"
#include "platform/ui/window.h"
#include "screens/company/company_name_view_controller.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platform::ui::ViewController;

namespace {

// Needs no Q_OBJECT or Q_INTERFACES: the tests pass it straight to setDelegate(), where the
// compiler converts the pointer, so no runtime lookup of the interface is involved.
class NameOpener : public ViewController, public CompanyNameViewControllerDelegate {
public:
    void companyNameDidChanged(const QString& name) override { names << name; }
    QStringList names;
};

class CompanyNameViewControllerTest : public testsupport::ScreenTest {
protected:
    CompanyNameViewController* open(const QString& name, bool withDelegate = true)
    {
        opener = new NameOpener;
        show(opener, Container::Navigation);
        editor = CompanyNameViewController::initWithCurrentCompanyName(name);
        // The delegate is set before the push, so it is in place by the time the editor appears.
        // The push is not animated, which is why processEvents() is enough here and no transition
        // time is advanced.
        if (withDelegate)
            editor->setDelegate(opener);
        navigationController()->pushViewController(editor, false);
        processEvents();
        return editor;
    }
    QLineEdit* field() const { return find<MaterialTextField>("txtName")->textField(); }
    QPushButton* save() const { return find<QPushButton>("btnSave"); }
    ViewController* top() const { return navigationController()->topViewController(); }

    NameOpener* opener = nullptr;
    // Becomes null by itself if the editor is destroyed, for example after Save has closed it.
    QPointer<CompanyNameViewController> editor;
};

}  // namespace

TEST_F(CompanyNameViewControllerTest, SaveWaitsForAnEditAndThenHandsTheTypedNameBack)
{
    open("PT Maju Jaya");
    EXPECT_EQ(editor->title(), "Company Name");
    EXPECT_EQ(field()->text(), "PT Maju Jaya");
    EXPECT_FALSE(save()->isEnabled());
    screenshot("company/company_name_view-filled");

    QTest::mouseClick(save(), Qt::LeftButton);  // disabled: nothing
    EXPECT_TRUE(opener->names.isEmpty());

    // A character typed and taken back again still counts as an edit.
    field()->setFocus();
    // Moves the cursor behind the last letter, so the Backspace removes the "x" just typed and the
    // text is "PT Maju Jaya" again.
    QTest::keyClick(field(), Qt::Key_End);
    QTest::keyClicks(field(), "x");
    QTest::keyClick(field(), Qt::Key_Backspace);
    EXPECT_TRUE(save()->isEnabled());
    screenshot("company/company_name_view-edited");

    QTest::mouseClick(save(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(opener->names, QStringList{"PT Maju Jaya"});
    EXPECT_EQ(top(), opener);
}

TEST_F(CompanyNameViewControllerTest, AnEmptiedNameIsHandedBackAsItStands)
{
    open("");
    EXPECT_FALSE(save()->isEnabled());  // also when the name starts empty
    QTest::keyClicks(field(), "A");
    QTest::keyClick(field(), Qt::Key_Backspace);
    QTest::mouseClick(save(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // A list holding one empty string is not an empty list: this tells a callback with an empty
    // name from no callback at all.
    EXPECT_EQ(opener->names, QStringList{""});
}

TEST_F(CompanyNameViewControllerTest, WithoutADelegateSaveLeavesTheScreenWhereItIs)
{
    open("PT Maju Jaya", false);
    // The edit enables Save, so the click really reaches the save action; with a disabled button
    // the test would pass without trying anything.
    QTest::keyClicks(field(), " Baru");
    QTest::mouseClick(save(), Qt::LeftButton);
    // Gives a wrongly started closing the time to finish before the top is read.
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(top(), editor.data());
}
