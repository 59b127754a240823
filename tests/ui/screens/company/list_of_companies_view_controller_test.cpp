// The view-based company list: the user's companies in stored order with the one the user works
// in ticked; a pick of another closes the list and reports that company once.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "company_twin_fixtures.h"
#include "platform/ui/image_view.h"
#include "platform/ui/window.h"
#include "screens/company/cells/list_of_companies_cell.h"
#include "screens/company/list_of_companies_view_controller.h"

#include <QTest>

using platform::ui::IndexPath;
using platform::ui::ViewController;

namespace {

// Lies under the list on the stack and is its delegate too, so a test can tell the closing and the
// report apart.
class ListOpener : public ViewController, public ListOfCompaniesViewControllerDelegate {
public:
    void companyDidSwitched(const std::shared_ptr<Company>& company) override { picked << company->ID; }
    // Keeps every report in order; a pick told twice would show up as two ids.
    QList<qint64> picked;
};

// Id and name are enough here: the id decides the tick and the report, the name fills the row.
QJsonObject listed(qint64 id, const QString& name)
{
    return QJsonObject{{"id", id}, {"name", name}};
}

// Tests set up the session first and then call open(), because the pushed list shows the user who
// is signed in at that moment.
class ListOfCompaniesViewControllerTest : public testsupport::ScreenTest {
protected:
    void open()
    {
        opener = new ListOpener;
        show(opener, Container::Navigation);
        list = new ListOfCompaniesViewController;
        list->setDelegate(opener);
        navigationController()->pushViewController(list, false);
        processEvents();
    }
    // The cast gives null for a missing cell or one of another type. names() and ticks() use the
    // result unchecked, so they stay within the table's own row count.
    ListOfCompaniesCell* cellAt(int row) const
    {
        return qobject_cast<ListOfCompaniesCell*>(
            list->mView()->tblCompanies()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }
    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < list->mView()->tblCompanies()->numberOfRowsInSection(0); ++row)
            shown << cellAt(row)->lblCompanyName()->text();
        return shown;
    }
    // isVisible() is true only if the parents are visible as well, so the ticks mean something
    // only while the list is on screen.
    QList<bool> ticks() const
    {
        QList<bool> shown;
        for (int row = 0; row < list->mView()->tblCompanies()->numberOfRowsInSection(0); ++row)
            shown << cellAt(row)->imgChecked()->isVisible();
        return shown;
    }
    // A real click on the cell, followed by a full transition, so that a list that closes is off
    // the stack before top() is read.
    void tap(int row)
    {
        QTest::mouseClick(cellAt(row), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    ViewController* top() const { return navigationController()->topViewController(); }

    ListOpener* opener = nullptr;
    QPointer<ListOfCompaniesViewController> list;
};

}  // namespace

// The ids come as 12, 11, 13, so the expected order shows that rows are not sorted by id, and the
// tick falls on the middle row because it follows the active company and not the position.
TEST_F(ListOfCompaniesViewControllerTest, TicksTheActiveCompanyAndReportsAPickOfAnotherAfterClosing)
{
    companytwins::signInWith(companytwins::company(),
                             {listed(12, "CV Sinar"), listed(11, "PT Maju Jaya"), listed(13, "UD Makmur")});
    open();
    EXPECT_EQ(list->title(), "List of Companies");
    EXPECT_EQ(list->mView()->tblCompanies()->numberOfSections(), 1);
    EXPECT_EQ(names(), (QStringList{"CV Sinar", "PT Maju Jaya", "UD Makmur"}));
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false}));
    screenshot("company/list_of_companies_view-content");

    tap(1);  // the ticked one: nothing
    EXPECT_EQ(top(), list.data());
    EXPECT_TRUE(opener->picked.isEmpty());

    tap(2);
    EXPECT_EQ(top(), opener);
    // Exactly one id: the tap on the ticked row added nothing, and the tap on row 2 reported once.
    EXPECT_EQ(opener->picked, QList<qint64>{13});
}

// With no row matching the active company, the first row must not pass for the ticked one: tapping
// it has to report 12.
TEST_F(ListOfCompaniesViewControllerTest, WithTheActiveCompanyMissingNoRowIsTickedAndAnyRowReports)
{
    companytwins::signInWith(companytwins::company(), {listed(12, "CV Sinar"), listed(13, "UD Makmur")});
    open();
    EXPECT_EQ(ticks(), (QList<bool>{false, false}));
    tap(0);
    EXPECT_EQ(opener->picked, QList<qint64>{12});
}

TEST_F(ListOfCompaniesViewControllerTest, WithoutASignedInUserTheListIsEmpty)
{
    // Done before open(), so the list is built with no user; the active id then falls back to 0
    // and the table has no rows.
    User::clearUser();
    open();
    EXPECT_EQ(list->currentActiveCompanyId(), 0);
    EXPECT_EQ(list->mView()->tblCompanies()->numberOfRowsInSection(0), 0);
}
