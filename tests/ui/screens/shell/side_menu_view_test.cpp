// The table-style side menu in a test host that answers for its rows and hears its taps.
#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "screens/shell/cells/menu_header_cell.h"
#include "screens/shell/cells/side_menu_cell.h"
#include "screens/shell/side_menu_view.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QTest>

using platform::ui::IndexPath;

namespace {

// The owner: three groups of sections, the second row of the first group active.
class MenuHost : public QObject, public SideMenuViewDataSource, public SideMenuViewDelegate {
public:
    std::optional<qint64> numberOfMenuGroups() override
    {
        // With the flag off the host returns no count at all, which is a different answer from a
        // count of 0.
        if (!answersGroups)
            return std::nullopt;
        return qint64(groups.size());
    }
    std::optional<qint64> numberOfRowInMenuGroupIndex(qint64 group) override
    {
        // Counted before the flag is looked at, so a question that gets no answer still shows up
        // in the total.
        ++rowQuestions;
        if (!answersRows)
            return std::nullopt;
        // value() gives an empty list for a group that does not exist, so an index out of range
        // answers 0 rows.
        return qint64(groups.value(group).size());
    }
    std::optional<QString> titleOfMenuAtIndexPath(const IndexPath& indexPath) override
    {
        return groups.value(indexPath.section).value(indexPath.row);
    }
    std::optional<QIcon> iconOfMenuAtIndexPath(const IndexPath& indexPath) override
    {
        const QString title = groups.value(indexPath.section).value(indexPath.row);
        if (title == "Give us Feedback")
            return QIcon();  // no icon
        return UIImageExt::imageNamedWithColor(title, Qt::white);
    }
    std::optional<bool> isActiveMenuAtIndexPath(const IndexPath& indexPath) override
    {
        // forRow takes the row first and the section second, so this is row 1 of section 0,
        // "Sales".
        return indexPath == IndexPath::forRow(1, 0);
    }
    bool companyDidClick() override
    {
        ++companyTaps;
        // The tap is counted whether or not the host takes it; the return value tells the menu
        // which of the two happened.
        return answersCompany;
    }
    bool optionDidClick() override
    {
        ++optionTaps;
        return true;
    }
    bool menuDidClickAtIndexPath(const IndexPath& indexPath) override
    {
        tapped << indexPath;
        return true;
    }

    QList<QStringList> groups = {{"Dashboard", "Sales", "Purchases"}, {"Products", "Contacts"}, {"Give us Feedback"}};
    bool answersGroups = true;
    bool answersRows = true;
    bool answersCompany = true;
    int rowQuestions = 0;
    int companyTaps = 0;
    int optionTaps = 0;
    QList<IndexPath> tapped;
};

class SideMenuViewTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        // The menu was given the address of host, a member of this fixture, so the screen is
        // closed while host still exists.
        close();
        ScreenTest::TearDown();
    }
    // Builds the menu, connects it to host, shows it and then fills the header and reloads the
    // table. Without a source the host still hears taps but is not asked for rows. Each call
    // replaces the menu pointer, so a test that opens twice closes the first screen in between.
    SideMenuView* open(bool withSource = true)
    {
        menu = BaseView::create<SideMenuView>();
        if (withSource)
            menu->setDataSource(&host);
        menu->setDelegate(&host);
        auto* screen = new platform::ui::ViewController;
        auto* layout = new QVBoxLayout(screen);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(menu);
        show(screen);
        menu->setSelectedCompany(QStringLiteral("Toko Sinar Jaya"));
        menu->setUser(QStringLiteral("Sari Wulandari"));
        menu->setCompanyImageURL(QString());
        menu->reloadData();
        processEvents();
        return menu;
    }
    // Takes the section first, the reverse of forRow. The result is null when the table returns no
    // cell there or a cell of another class, and the callers use it unchecked.
    SideMenuCell* row(int section, int item) const
    {
        return qobject_cast<SideMenuCell*>(menu->tblMenu()->cellForRowAtIndexPath(IndexPath::forRow(item, section)));
    }

    MenuHost host;
    SideMenuView* menu = nullptr;
};

}  // namespace

TEST_F(SideMenuViewTest, ShowsTheHeaderAndTheOwnersGroupsGrownToTheirContent)
{
    open();
    EXPECT_EQ(menu->lblCompanyName()->text(), "Toko Sinar Jaya");
    EXPECT_EQ(menu->lblUserName()->text(), "Sari Wulandari");
    // Asserted rather than expected, because the row() calls below would use null cells if the
    // sections were missing.
    ASSERT_EQ(menu->tblMenu()->numberOfSections(), 3);
    EXPECT_EQ(menu->tblMenu()->numberOfRowsInSection(0), 3);
    EXPECT_EQ(row(0, 0)->lblTitleName()->text(), "Dashboard");
    // The host names row 1 of section 0 as active, so this row is blue while its neighbour above
    // keeps the navy colour.
    EXPECT_TRUE(row(0, 1)->isActive());
    EXPECT_EQ(row(0, 1)->backgroundColor(), UIColorExt::blueColor());
    EXPECT_EQ(row(0, 0)->backgroundColor(), UIColorExt::navyBlueColor());
    EXPECT_EQ(row(0, 0)->widthImgIcon(), SideMenuCell::kIconWidth);
    EXPECT_EQ(row(0, 0)->leadingImgIcon(), SideMenuCell::kIconLeading);
    // A row without an icon gives it no room.
    EXPECT_EQ(row(2, 0)->widthImgIcon(), 0);
    EXPECT_EQ(row(2, 0)->leadingImgIcon(), 0);
    // The table does not scroll: it is as high as its rows and group bands.
    EXPECT_FALSE(menu->tblMenu()->isScrollEnabled());
    EXPECT_EQ(menu->heightTblMenu(), menu->tblMenu()->contentSize().height());
    // The host has 3 + 2 + 1 = 6 rows, so the height has to be more than 180.
    EXPECT_GT(menu->heightTblMenu(), 6 * 30);
    screenshot("shell/side_menu_view-groups");

    // A row is blue while a finger is on it, and its own colour again after.
    QTest::mousePress(row(0, 0), Qt::LeftButton);
    EXPECT_EQ(row(0, 0)->backgroundColor(), UIColorExt::blueColor());
    QTest::mouseRelease(row(0, 0), Qt::LeftButton);
    EXPECT_EQ(row(0, 0)->backgroundColor(), UIColorExt::navyBlueColor());
    // Forgets whatever the press and release recorded, so the list checked next holds nothing but
    // the click on "Contacts".
    host.tapped.clear();

    QTest::mouseClick(row(1, 1), Qt::LeftButton);
    EXPECT_EQ(host.tapped, QList<IndexPath>({IndexPath::forRow(1, 1)}));
    QTest::mouseClick(menu->imgOptionGear(), Qt::LeftButton);
    EXPECT_EQ(host.optionTaps, 1);
}

TEST_F(SideMenuViewTest, UnansweredQuestionsShowNothingAndUnknownCountsAreAskedAgain)
{
    // The delegate is set but no data source is, and the table then has no sections.
    open(false);
    EXPECT_EQ(menu->tblMenu()->numberOfSections(), 0);
    close();

    // The host now gives its group count but no row counts: the three sections exist and each
    // question about rows goes unanswered, which reads as 0 rows.
    host.answersRows = false;
    open();
    EXPECT_EQ(menu->tblMenu()->numberOfSections(), 3);
    EXPECT_EQ(menu->tblMenu()->numberOfRowsInSection(0), 0);
    // Groups still at 0 rows are asked again on the next count.
    const int asked = host.rowQuestions;
    host.answersRows = true;
    // The table is not reloaded here. The count is requested directly from the menu, which has to
    // go back to the host to get from 0 to 3.
    EXPECT_EQ(menu->numberOfRowsInSection(menu->tblMenu(), 0), 3);
    EXPECT_GT(host.rowQuestions, asked);
    // The menu keeps the answer: the stored count for group 0 is now 3.
    EXPECT_EQ(menu->tempMenuCount().value(0), 3);
}

TEST_F(SideMenuViewTest, TheArrowTurnsOnlyForAnOwnerThatTakesTheCompanyTap)
{
    // The host hears the tap but returns false, so the arrow has to stay as it is even after the
    // full turning time.
    host.answersCompany = false;
    open();
    QTest::mouseClick(menu->lblCompanyName(), Qt::LeftButton);
    advance(SideMenuView::kArrowTurnMs);
    EXPECT_EQ(host.companyTaps, 1);
    EXPECT_FALSE(menu->imgCompanyDropdown()->isTransformed());

    host.answersCompany = true;
    // The user name leads to the same company tap as the company name, which brings the total to
    // 2.
    QTest::mouseClick(menu->lblUserName(), Qt::LeftButton);
    advance(SideMenuView::kArrowTurnMs);
    EXPECT_EQ(host.companyTaps, 2);
    EXPECT_TRUE(menu->imgCompanyDropdown()->isTransformed());
    screenshot("shell/side_menu_view-company_open");
    // Puts the turned arrow back without another tap.
    menu->shouldAdjustView();
    EXPECT_FALSE(menu->imgCompanyDropdown()->isTransformed());
}

TEST_F(SideMenuViewTest, TheHeaderSitsCloserToTheTopOnlyOnAScreenWhoseLongerSideIs812)
{
    open();
    EXPECT_DOUBLE_EQ(SideMenuView::headerTopSpacing(), 9.6);
    EXPECT_TRUE(menu->imgProfile()->hasImage());  // "DefaultCompany" without an address
    // The logo stands on the toolkit's light grey (#AAAAAA), not the palette's #BCBEC0.
    EXPECT_EQ(platform::ui::Layer::of(menu->imgProfile())->backgroundColor(), QColor(0xAA, 0xAA, 0xAA));
    window()->resize(414, 896);
    processEvents();
    // headerTopSpacing() is called without a menu, so resizing the window is what moves the result
    // from 9.6 to 32: the longer side is now 896.
    EXPECT_DOUBLE_EQ(SideMenuView::headerTopSpacing(), 32.0);
}
