// The local select picker: the user's companies (ticking the one the user works in) or the
// eleven industries (ticking the chosen one); every tap reports the row's item and closes.
#include "support/screen_test.h"

#include "company_twin_fixtures.h"
#include "components/lk_list_item_cell.h"
#include "models/enum_util.h"
#include "platform/ui/window.h"
#include "screens/company/local_select_table_view_controller.h"

#include <QLabel>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::ViewController;

namespace {

// Stands both as the screen beneath the picker and as its delegate, so one object shows what a tap
// reported and whether the picker closed back to it.
class PickOpener : public ViewController, public LocalSelectTableViewControllerDelegate {
public:
    void localTableSelectViewControllerDidSelectResource(LocalSelectTableViewController*,
                                                         const QVariant& resource) override
    {
        // Appended rather than overwritten, so a tap that reported twice would show in the size
        // the tests check.
        picked << resource;
    }
    QList<QVariant> picked;
};

class LocalSelectTableViewControllerTest : public testsupport::ScreenTest {
protected:
    // A test of the companies must sign in before calling this. The selected ID and the delegate
    // are set before the push, so they are in place when the picker comes on screen.
    void open(qint64 type, qint64 selectedID = 0)
    {
        opener = new PickOpener;
        show(opener, Container::Navigation);
        picker = LocalSelectTableViewController::initWithLocalResourceType(type);
        picker->setSelectedID(selectedID);
        picker->setDelegate(opener);
        navigationController()->pushViewController(picker, false);
        processEvents();
    }
    int rows() const { return picker->mView()->tableView()->numberOfRowsInSection(0); }
    LKListItemCell* cellAt(int row) const
    {
        return qobject_cast<LKListItemCell*>(
            picker->mView()->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }
    // Gathers the rows with a tick instead of stopping at the first, so comparing the list catches
    // a missing tick and a second one alike.
    QList<int> tickedRows() const
    {
        QList<int> ticked;
        for (int row = 0; row < rows(); ++row) {
            if (cellAt(row)->isChecked())
                ticked << row;
        }
        return ticked;
    }
    // Waits out the navigation transition, so the tests can look at the top screen straight after
    // a tap.
    void tap(int row)
    {
        QTest::mouseClick(cellAt(row), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }

    PickOpener* opener = nullptr;
    // Becomes null once the picker is destroyed, which a tap can bring about by closing it.
    QPointer<LocalSelectTableViewController> picker;
};

}  // namespace

TEST_F(LocalSelectTableViewControllerTest, IndustriesListElevenNamesAndTickTheChosenType)
{
    // The rows run from 0 to 10, so 11 is one past the last and -1 is before the first; neither
    // may tick anything or fall back to a neighbouring row.
    const struct {
        qint64 selectedID;
        QList<int> ticked;
    } cases[] = {{CompanyIndustryTypeTrading, {4}}, {CompanyIndustryTypeRetailOnlineShop, {0}}, {11, {}}, {-1, {}}};
    for (const auto& c : cases) {
        open(LocalResourceTypeIndustry, c.selectedID);
        EXPECT_EQ(picker->title(), "Select Industry") << c.selectedID;
        ASSERT_EQ(rows(), 11);
        EXPECT_EQ(cellAt(10)->textLabel()->text(), EnumUtil::localizedNameForCompanyIndustryType(10));
        EXPECT_EQ(tickedRows(), c.ticked) << c.selectedID;
        if (c.selectedID == CompanyIndustryTypeTrading)
            screenshot("company/local_select_table_view-industries");
        close();
    }
}

TEST_F(LocalSelectTableViewControllerTest, ATapOnTheTickedIndustryStillReportsItsNameAndCloses)
{
    open(LocalResourceTypeIndustry, CompanyIndustryTypeTrading);
    tap(4);
    ASSERT_EQ(opener->picked.size(), 1);
    const QString name = opener->picked.first().toString();
    // An industry row reports its name as text. Turning the name back into a type checks the right
    // row was taken without spelling out the localized wording.
    EXPECT_EQ(EnumUtil::companyIndustryTypeWithString(name), CompanyIndustryTypeTrading);
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(LocalSelectTableViewControllerTest, CompaniesTickTheOneTheUserWorksInWhateverSelectedIdHolds)
{
    companytwins::signInWith(companytwins::company(), {QJsonObject{{"id", 12}, {"name", "CV Sinar"}},
                                                       QJsonObject{{"id", 11}, {"name", "PT Maju Jaya"}}});
    // 12 belongs to CV Sinar in row 0. If the selected ID counted here, the tick would be on row 0
    // and not on row 1, where ID 11 stands.
    open(LocalResourceTypeCompany, 12);
    EXPECT_EQ(picker->title(), "List of Companies");
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(cellAt(0)->textLabel()->text(), "CV Sinar");
    EXPECT_EQ(tickedRows(), QList<int>{1});
    screenshot("company/local_select_table_view-companies");

    tap(0);
    ASSERT_EQ(opener->picked.size(), 1);
    // A company row reports the company object itself, unlike an industry row, which reports a
    // name.
    EXPECT_EQ(opener->picked.first().value<std::shared_ptr<Company>>()->ID, 12);
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(LocalSelectTableViewControllerTest, AnUnknownTypeShowsNoTitleAndNoRows)
{
    open(7);
    EXPECT_TRUE(picker->title().isEmpty());
    EXPECT_EQ(rows(), 0);
}
