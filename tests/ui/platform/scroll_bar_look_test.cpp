// The app's one scroll-bar look, as the app and the tests install it: thin bars over the
// content, without the desktop's arrow buttons.
#include "platform/ui/scroll_bar_look.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>

#include <gtest/gtest.h>

TEST(ScrollBarLook, ATablesScrollBarLiesOverItsRowsWithoutArrowButtons)
{
    platform::ui::installScrollBarLook();  // again: changes nothing
    QTableWidget table(100, 2);
    table.verticalHeader()->hide();
    table.resize(375, 400);
    table.show();
    QApplication::processEvents();

    QScrollBar* bar = table.verticalScrollBar();
    ASSERT_LT(bar->minimum(), bar->maximum());
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    for (const QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
        EXPECT_TRUE(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).isEmpty()) << arrow;
    // The rows run under the bar: it takes no width of its own.
    EXPECT_EQ(table.viewport()->width(), table.width() - 2 * table.frameWidth());
}
