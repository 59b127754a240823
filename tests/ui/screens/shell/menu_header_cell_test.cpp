// The side menu's header and company rows: filling from the stored user (logo through the
// remote-image loader, "DefaultCompany" otherwise), the arrow that mirrors the company list and
// turns over 0.2 s before telling the menu, the settings control, and the selected company's row.
#include "platform/main_queue.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/shell/cells/menu_header_cell.h"
#include "screens/shell/cells/side_menu_company_cell.h"
#include "session/realm_util.h"
#include "support/loopback_server.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <numbers>

namespace {

// Shows the header and company rows in a column like the side menu's and checks what they draw for
// a given stored user and list state. Data goes in through loadData and loadTitle; clicks come
// back out through the changeCompanyType and gotoSetting callbacks. Tests that need a user sign
// one in before calling loadData, which reads the stored record. Logos come from a loopback
// server, and the arrow's turn is followed by advancing the main queue's time by hand.
class MenuCellsTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        RealmUtil::setupRealm();
        // A logo remembered from an earlier test could appear without a request and upset the
        // request count.
        platform::ui::ImageLoader::shared().clearMemoryCache();
    }

    // The two rows in a menu-like column, as the side menu shows them.
    MenuHeaderCell* showHeader()
    {
        auto* menu = new platform::ui::ViewController;
        platform::ui::setBackgroundColor(menu, UIColorExt::navyBlueColor());  // the side menu's ground
        auto* column = new QVBoxLayout(menu);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* header = new MenuHeaderCell(menu);
        column->addWidget(header);
        for (auto [name, selected] : {std::pair{"PT Sinar Jaya", true}, std::pair{"CV Maju Bersama", false}}) {
            auto* row = new SideMenuCompanyCell(menu);
            row->loadTitle(QString::fromUtf8(name), selected);
            column->addWidget(row);
        }
        column->addStretch(1);
        show(menu);
        return header;
    }

    // Compares pixels, both images drawn at 32 by 32. The null check matters because two null
    // images are equal, so a missing asset would otherwise pass as the default logo.
    static bool showsDefaultCompany(MenuHeaderCell* cell)
    {
        const QImage shown = cell->imgPhoto()->image().pixmap(QSize(32, 32)).toImage();
        const QImage expected = UIImageExt::imageNamed("DefaultCompany").pixmap(QSize(32, 32)).toImage();
        return !shown.isNull() && shown == expected;
    }
};

TEST_F(MenuCellsTest, WithoutAStoredUserShowsTheDefaultLogoKeepsTheLabelsAndFollowsTheFlag)
{
    MenuHeaderCell* header = showHeader();
    // A marker text: without a stored user the label must come out of loadData unchanged.
    header->lblCompany()->setText("before");
    header->loadData(true);
    EXPECT_TRUE(showsDefaultCompany(header));
    EXPECT_EQ(header->lblCompany()->text(), "before");
    // The flag is applied even though there is no user to fill from.
    EXPECT_TRUE(header->imgArrow()->isTransformed());
}

TEST_F(MenuCellsTest, FillsFromTheStoredUserAndLoadsTheLogo)
{
    testsupport::LoopbackServer server;
    QImage logo(16, 16, QImage::Format_ARGB32);
    // One flat colour cannot be mistaken for the default picture in the pixel comparison.
    logo.fill(QColor(0x57, 0xC1, 0xE8));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The PNG is encoded straight into bytes through the open buffer, so no image file is needed
    // on disk.
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    server.serve("/logo.png", bytes, "image/png");
    testsupport::signInAs({"Admin"}, testsupport::companyWith(false, false, {{"name", "PT Sinar Jaya"}, {"logo", server.url("/logo.png").toString()}}));

    MenuHeaderCell* header = showHeader();
    header->loadData(false);
    EXPECT_EQ(header->lblCompany()->text(), "PT Sinar Jaya");
    // The name comes from the user that signInAs stores, not from the values passed above.
    EXPECT_EQ(header->lblUser()->text(), "Sari");
    EXPECT_TRUE(showsDefaultCompany(header));  // until the logo is here
    // The wait runs the event loop, which lets the reply in, and ends as soon as the picture
    // changes; ten seconds is just the limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !showsDefaultCompany(header); }, 10000));
    EXPECT_EQ(server.requestCount("/logo.png"), 1);
    screenshot("shell/side_menu_cells-closed");
}

TEST_F(MenuCellsTest, ACompanyWithoutLogoShowsTheDefaultWithoutARequest)
{
    testsupport::signInAs({"Admin"}, testsupport::companyWith(false, false, {{"name", "CV Maju"}, {"logo", ""}}));
    MenuHeaderCell* header = showHeader();
    header->loadData(false);
    EXPECT_TRUE(showsDefaultCompany(header));
    EXPECT_FALSE(header->imgArrow()->isTransformed());
}

TEST_F(MenuCellsTest, ArrowMirrorsTheListAndIsNeverTurnedTwice)
{
    MenuHeaderCell* header = showHeader();
    header->loadData(true);
    // Half a turn is pi. Adding a further half turn on the second call would give two pi, which
    // the next check rules out.
    EXPECT_DOUBLE_EQ(header->imgArrow()->angle(), std::numbers::pi);
    header->loadData(true);  // already turned: stays turned
    EXPECT_DOUBLE_EQ(header->imgArrow()->angle(), std::numbers::pi);
    header->loadData(false);  // a reused row: back at once
    EXPECT_DOUBLE_EQ(header->imgArrow()->angle(), 0.0);
}

TEST_F(MenuCellsTest, CompanyControlTurnsTheArrowThenTellsTheMenu)
{
    MenuHeaderCell* header = showHeader();
    header->loadData(false);
    int flips = 0;
    bool isOpen = false;
    // Plays the menu's part: it flips the open state and reloads the header from inside the
    // callback. The reload finds the arrow already turned and must leave it at pi.
    header->changeCompanyType = [&] {
        ++flips;
        isOpen = !isOpen;
        header->loadData(isOpen);
    };
    QTest::mouseClick(testsupport::findIn<QWidget>(header, "btnChangeCompany"), Qt::LeftButton);
    // Half of the 200 ms turn: the angle lies strictly between 0 and pi, and the menu has not been
    // told yet.
    platform::MainQueue::advance(100);
    EXPECT_EQ(flips, 0);
    EXPECT_GT(header->imgArrow()->angle(), 0.0);
    EXPECT_LT(header->imgArrow()->angle(), std::numbers::pi);
    // The second 100 ms completes the turn, and the callback comes with it, once.
    platform::MainQueue::advance(100);
    EXPECT_EQ(flips, 1);
    EXPECT_DOUBLE_EQ(header->imgArrow()->angle(), std::numbers::pi);
    screenshot("shell/side_menu_cells-open");
    // The way back calls the action directly. isOpen goes from true to false, so the reload inside
    // the callback ends with the arrow at 0.
    header->changeCompanyAction();
    advance(200);
    EXPECT_EQ(flips, 2);
    EXPECT_DOUBLE_EQ(header->imgArrow()->angle(), 0.0);

    int settings = 0;
    header->gotoSetting = [&] { ++settings; };
    // The control is found by its object name and type, so changing either one breaks this lookup.
    QTest::mouseClick(testsupport::findIn<QToolButton>(header, "btnSetting"), Qt::LeftButton);
    EXPECT_EQ(settings, 1);
}

TEST_F(MenuCellsTest, SelectedCompanyIsBoldOnBlueAndOthersRegularOnClear)
{
    SideMenuCompanyCell cell;
    cell.loadTitle("PT Sinar Jaya", true);
    EXPECT_EQ(cell.lblTitleName()->text(), "PT Sinar Jaya");
    EXPECT_EQ(cell.lblTitleName()->font(), UIFontExt::fontWithName("SFProText-Bold", 16));
    EXPECT_EQ(cell.backgroundColor(), QColor(0x57, 0xC1, 0xE8));
    // The same cell is filled again, as a reused row would be, so the bold font and the blue
    // ground have to be undone.
    cell.loadTitle("CV Maju", false);
    EXPECT_EQ(cell.lblTitleName()->font(), UIFontExt::fontWithName("SFProText-Regular", 16));
    // Only alpha is checked, because the other channels of a fully transparent colour are not
    // seen.
    EXPECT_EQ(cell.backgroundColor().alpha(), 0);
}

}  // namespace
