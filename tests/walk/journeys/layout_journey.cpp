// The owner's look at a screen whose layout the display was said to show otherwise than its
// screen test: the warehouse detail's header, as the display draws it.
#include "journey.h"

#include "components/lk_button.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/animation.h"
#include "screens/product/product_controller.h"
#include "screens/product/warehouse_detail_controller.h"
#include "screens/product/warehouse_list_controller.h"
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
    ASSERT_TRUE(waitFor([&] { return card->tableView()->isVisible(); })) << where();
    const QImage display = displayed();
    picture(QStringLiteral("warehouse-detail"));

    // The header is the tab bar of the kit: its one tab in the tabs' blue, its title white in the
    // tabs' face, under it the white strip of the selected tab.
    LKTabBarView* bar = card->tabBar();
    ASSERT_TRUE(bar && walk::reachable(bar)) << where();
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
