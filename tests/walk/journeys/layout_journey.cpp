// The owner's look at screens whose layout the display was said to show otherwise than their
// screen tests: the warehouse detail's header, and the window's left edge after the side menu
// has come and gone over Purchases and Reports, as the display draws them.
#include "journey.h"

#include "components/lk_button.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/animation.h"
#include "screens/product/product_controller.h"
#include "screens/product/warehouse_detail_controller.h"
#include "screens/product/warehouse_list_controller.h"
#include "screens/purchase/purchase_controller.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

using walk::click;
using walk::waitFor;

namespace {

class LayoutJourney : public walk::Journey {
protected:
    // What the display shows in the window's place now, as it is: no repaint is asked for first.
    static QImage displayed()
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([] { return platform::ui::Animation::running() == 0; }, 3000));
        QCoreApplication::processEvents();
        const QRect area = window->geometry();
        return window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The window's left edge, where the side menu's shadow falls while the menu comes and goes.
    static QRect leftEdge() { return QRect(0, 0, 32, window->height()); }

    // The first column of the left edge, counted from the window's left, where the display shows
    // other pixels than the window draws afresh; -1 when they are the same.
    static int firstStaleColumn(const QImage& display)
    {
        const QImage drawn = window->grab(leftEdge()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage seen = display.copy(leftEdge());
        if (drawn.size() != seen.size())
            return 0;
        for (int x = 0; x < seen.width(); ++x) {
            for (int y = 0; y < seen.height(); ++y) {
                if (seen.pixel(x, y) != drawn.pixel(x, y))
                    return x;
            }
        }
        return -1;
    }

    // What the display shows once it stands still: two grabs alike, nothing moving.
    static QImage stillDisplay()
    {
        QImage before = displayed();
        QImage now;
        EXPECT_TRUE(waitFor([&] {
            now = displayed();
            const bool still = now == before;
            before = now;
            return still;
        }, 10000)) << "the display never stood still";
        return now;
    }

    // Fails where the display's left edge is not the section's own, as the window draws it.
    static void expectNoStrip(const QString& section, const QString& after)
    {
        const int stale = firstStaleColumn(stillDisplay());
        if (stale >= 0)
            picture(QStringLiteral("%1-left-edge-stale-%2").arg(section, after));
        EXPECT_EQ(stale, -1) << "the display keeps other pixels than the window draws, from x = " << stale
                             << ", after " << after.toStdString();
    }

    // The side menu put away and hidden, with nothing left moving.
    static bool menuPutAway()
    {
        return walk::shownNamed(QStringLiteral("sideMenuPanel"), QWidget::staticMetaObject).isEmpty() &&
               walk::shownNamed(QStringLiteral("sideMenuCover"), QWidget::staticMetaObject).isEmpty() &&
               platform::ui::Animation::running() == 0;
    }

    // The section opened from the side menu, then the menu opened from the bar's button and put
    // away again `rounds` times, by a tap on the uncovered section and by a drag of the menu all
    // the way back to the edge, in turn: after each the display's left edge is the section's own,
    // without a strip of the menu's shadow.
    static void openAndCloseTheMenu(const QString& section, int rounds)
    {
        expectNoStrip(section, QStringLiteral("the menu's entry"));
        for (int round = 1; round <= rounds; ++round) {
            SCOPED_TRACE(round);
            openMenu();
            auto* cover = waitForShown<QWidget>(QStringLiteral("sideMenuCover"));
            auto* panel = waitForShown<QWidget>(QStringLiteral("sideMenuPanel"));
            ASSERT_TRUE(cover && panel) << where();
            const QPoint beside(panel->width() + (cover->width() - panel->width()) / 2, cover->height() / 2);
            const bool tap = round % 2;
            if (tap) {
                walk::clickAt(cover, beside);
            } else {
                // The finger's drag, step by step, past the edge; each step is drawn.
                QTest::mousePress(cover, Qt::LeftButton, {}, beside);
                for (int i = 1; i <= 10; ++i) {
                    QTest::mouseMove(cover, QPoint(beside.x() - (beside.x() - 4) * i / 10, beside.y()));
                    QCoreApplication::processEvents();
                }
                QTest::mouseRelease(cover, Qt::LeftButton, {}, QPoint(4, beside.y()));
            }
            ASSERT_TRUE(waitFor(menuPutAway)) << where();
            expectNoStrip(section, QStringLiteral("%1-%2").arg(tap ? QStringLiteral("tap") : QStringLiteral("drag")).arg(round));
        }
        picture(QStringLiteral("%1-after-menu").arg(section));
    }
};

}  // namespace

TEST_F(LayoutJourney, TheOwnerSignsOn)
{
    auto* walkthrough = waitForScreen<NewWalkthroughController>();
    ASSERT_TRUE(walkthrough) << where();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (int page = 1; page <= NewWalkthroughController::kLastPage; ++page) {
        click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
        ASSERT_TRUE(waitFor([&] { return walkthrough->currentIndex() == page; })) << where();
    }
    click(waitForShown<QPushButton>(QStringLiteral("nextButton")));
    signOnByKeys(QString());
}

TEST_F(LayoutJourney, TheWarehouseDetailsHeaderIsTheBlueTabBarOnTheDisplay)
{
    openSection(QStringLiteral("Products"));
    auto* section = waitForScreen<ProductController>();
    ASSERT_TRUE(section) << where();
    ASSERT_TRUE(waitFor([&] { return walk::reachable(section->warehouseButton()); })) << where();
    click(section->warehouseButton());
    auto* warehouses = qobject_cast<WarehouseListController*>(section->pages().last());
    ASSERT_TRUE(warehouses) << where();
    ASSERT_TRUE(waitFor([&] { return !warehouses->tableView()->visibleCells().isEmpty(); })) << where();
    click(warehouses->tableView()->visibleCells().first());
    auto* card = waitForScreen<WarehouseDetailController>();
    ASSERT_TRUE(card) << where();
    // The header is the tab bar of the kit: its one tab in the tabs' blue, its title white in the
    // tabs' face, under it the white strip of the selected tab.
    LKTabBarView* bar = card->tabBar();
    ASSERT_TRUE(bar) << where();
    ASSERT_TRUE(waitFor([&] { return card->tableView()->isVisible() && walk::reachable(bar); })) << where();
    const QImage display = displayed();
    picture(QStringLiteral("warehouse-detail"));
    QPushButton* tab = card->detailButton();
    ASSERT_TRUE(tab) << where();
    EXPECT_EQ(tab->text(), QStringLiteral("DETAIL"));
    const QPoint ground = bar->mapTo(window.get(), QPoint(4, bar->height() / 3));
    EXPECT_EQ(QColor(display.pixel(ground)).name(), UIColorExt::dodgerBlueColor().name())
        << "the display draws the header without the tabs' blue";
    const QPoint strip = bar->mapTo(window.get(), QPoint(bar->width() / 2, bar->height() - 2));
    EXPECT_EQ(QColor(display.pixel(strip)).name(), QColor(Qt::white).name());
    EXPECT_EQ(QFontInfo(tab->font()).pixelSize(), QFontInfo(UIFontExt::smallFont()).pixelSize());
    auto* look = qobject_cast<LKButton*>(tab);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->buttonStyle().titleColor.name(), QColor(Qt::white).name());
    click(waitForShown<QWidget>(QStringLiteral("navigationBackButton")));
    ASSERT_TRUE(waitFor([&] { return walk::noneShown<WarehouseDetailController>(); })) << where();
}

TEST_F(LayoutJourney, TheSideMenuLeavesNoStripDownPurchasesLeftEdge)
{
    openSection(QStringLiteral("Purchases"));
    ASSERT_TRUE(waitForScreen<PurchaseController>()) << where();
    openAndCloseTheMenu(QStringLiteral("purchases"), 8);
}

TEST_F(LayoutJourney, TheSideMenuLeavesNoStripDownReportsLeftEdge)
{
    openSection(QStringLiteral("Reports"));
    walkCustomerReportTour();
    auto* menu = waitForScreen<ReportsController>();
    ASSERT_TRUE(menu) << where();
    ASSERT_TRUE(waitFor([&] { return !menu->tableView()->visibleCells().isEmpty(); })) << where();
    openAndCloseTheMenu(QStringLiteral("reports"), 8);
}
