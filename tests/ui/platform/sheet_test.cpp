// The sheet's mechanics on the test clock: the slide in to rest, the backdrop, the drag rule and
// the close.
#include "platform/main_queue.h"
#include "platform/ui/animation.h"
#include "platform/ui/sheet.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using platform::MainQueue;
using platform::ui::Animation;
using platform::ui::Sheet;
using platform::ui::SheetStyle;

namespace {

constexpr int kHostHeight = 812;
constexpr int kPanelHeight = 200;

// Each test gets its own host, shown at 375 by 812, and a clock that moves only when the test
// advances it, so a slide can be stopped and measured half way.
class SheetUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainQueue::setManual(true);
        host.resize(375, kHostHeight);
        host.show();
    }

    Sheet* make(const SheetStyle& style)
    {
        auto* sheet = new Sheet(&host, style);
        auto* column = new QVBoxLayout(sheet->panel());
        auto* content = new QWidget(sheet->panel());
        // The fixed content height, with no margins around it, makes the panel exactly 200 high,
        // the figure the expected positions are worked out from.
        content->setFixedHeight(kPanelHeight);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(content);
        sheet->resize(host.size());
        // Parked before it is shown, the panel starts at its hidden place, which is where the
        // first check in the slide test expects it.
        sheet->park();
        sheet->show();
        return sheet;
    }

    // A drag on the panel by `dy` points; the panel moves under the finger, so the points are
    // fixed on the screen.
    static void dragPanel(Sheet* sheet, int dy, bool release)
    {
        QWidget* panel = sheet->panel();
        // Taken once, before the panel moves. Each event then maps it back into the panel's own
        // coordinates at that moment: for a dy of 100 the first move lands on y 70, the panel
        // follows by 50, and the second move lands on 20 + 100 - 50 = 70 again.
        const QPoint start = panel->mapToGlobal(QPoint(20, 20));
        const auto at = [panel, start](int y) { return panel->mapFromGlobal(start + QPoint(0, y)); };
        QTest::mousePress(panel, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(panel, at(dy / 2));
        QTest::mouseMove(panel, at(dy));
        if (release)
            QTest::mouseRelease(panel, Qt::LeftButton, {}, at(dy));
    }

    // Y grows downwards, so a positive offset lifts the panel: offset 0 rests at 812 - 200 = 612,
    // offset 30 at 582.
    static int restTop(const SheetStyle& style) { return kHostHeight - kPanelHeight - style.restOffset; }

    QWidget host;
};

}  // namespace

TEST_F(SheetUi, SlidesInToItsRestingOffsetOnTheClockAndDimsTheBackdropAsItsStyleSays)
{
    struct Case {
        const char* name;
        SheetStyle style;
        // A negative value stands for no exact figure: the backdrop only has to be above 0 by
        // then.
        double halfwayAlpha;  // the backdrop half way through the slide
    };
    const Case cases[] = {
        {"dims once in", SheetStyle::amount(-260, 170, 240, 300), 0.0},
        {"dims with the slide", SheetStyle::list(), -1},
        {"rounded, on the edge", SheetStyle::pullUp(), 0.0},
    };
    for (const Case& c : cases) {
        Sheet* sheet = make(c.style);
        // Without a hidden offset the panel hides by its own height: 812 - 200 + 200 = 812, its
        // top edge on the host's bottom edge.
        const int hiddenTop = kHostHeight - kPanelHeight - c.style.hiddenOffset.value_or(-kPanelHeight);
        EXPECT_EQ(sheet->panel()->y(), hiddenTop) << c.name;
        int opened = 0;
        sheet->open([&] { ++opened; });
        MainQueue::advance(c.style.openMs / 2);
        EXPECT_GT(sheet->panel()->y(), restTop(c.style)) << c.name;
        EXPECT_LT(sheet->panel()->y(), hiddenTop) << c.name;
        if (c.halfwayAlpha >= 0)
            EXPECT_DOUBLE_EQ(Animation::opacity(sheet->backdrop()), c.halfwayAlpha) << c.name;
        else
            EXPECT_GT(Animation::opacity(sheet->backdrop()), 0.0) << c.name;
        EXPECT_EQ(opened, 0) << c.name;
        // The halves are whole numbers, so an odd duration would fall 1 ms short; the extra frame
        // carries the clock past the end.
        MainQueue::advance(c.style.openMs / 2 + Animation::kFrameMs);
        EXPECT_EQ(sheet->panel()->y(), restTop(c.style)) << c.name;
        EXPECT_EQ(sheet->panel()->height(), kPanelHeight) << c.name;
        EXPECT_DOUBLE_EQ(Animation::opacity(sheet->backdrop()), c.style.backdropAlpha) << c.name;
        EXPECT_EQ(opened, 1) << c.name;
        EXPECT_TRUE(sheet->isOpen()) << c.name;
        delete sheet;
    }
}

TEST_F(SheetUi, ABackdropTapAndADragPastTheThresholdCloseItAndAShortDragSpringsBack)
{
    const SheetStyle style = SheetStyle::amount(-260, 170, 240, 300);
    Sheet* sheet = make(style);
    int taps = 0;
    sheet->setBackdropTapHandler([&] { ++taps; });
    sheet->open();
    MainQueue::advance(style.openMs + Animation::kFrameMs);

    // The point is above the panel, on bare backdrop. With a handler set the tap is reported to
    // it, and the sheet stays open for the drags that follow.
    QTest::mouseClick(sheet->backdrop(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(taps, 1);

    // A short drag follows the finger and springs back when released.
    dragPanel(sheet, 100, false);
    EXPECT_EQ(sheet->panel()->y(), restTop(style) + 100);
    QTest::mouseRelease(sheet->panel(), Qt::LeftButton, {}, QPoint(20, 20));  // where the finger is
    MainQueue::advance(style.drag.returnMs / 2);
    EXPECT_GT(sheet->panel()->y(), restTop(style));
    MainQueue::advance(style.drag.returnMs);
    EXPECT_EQ(sheet->panel()->y(), restTop(style));
    EXPECT_TRUE(sheet->isOpen());

    // Dragged up beyond the upper limit it springs back too.
    dragPanel(sheet, -(kHostHeight - 240 + 1), true);
    MainQueue::advance(style.drag.springMs + Animation::kFrameMs);
    EXPECT_EQ(sheet->panel()->y(), restTop(style));

    // Past the close distance it closes before the finger lifts, fading the backdrop.
    dragPanel(sheet, style.drag.closeDistance, false);
    EXPECT_TRUE(sheet->isClosing());
    MainQueue::advance(style.drag.closeMs + Animation::kFrameMs);
    // 612 + 260 = 872, so the closed panel's top edge lies 60 points below the host's bottom edge.
    EXPECT_EQ(sheet->panel()->y(), kHostHeight - kPanelHeight + 260);
    EXPECT_DOUBLE_EQ(Animation::opacity(sheet->backdrop()), 0.0);
}

TEST_F(SheetUi, ThePullUpClosesWhenItsTopEdgeNearsTheBottomEdge)
{
    const SheetStyle style = SheetStyle::pullUp();
    Sheet* sheet = make(style);
    int closedByDrag = 0;
    sheet->setDragCloseHandler([&] { ++closedByDrag; });
    sheet->open();
    MainQueue::advance(style.openMs + Animation::kFrameMs);
    // With a close line of 50, for example, the drag would be 200 - 50 = 150. The limit is
    // inclusive: one point short springs back, exactly on the line closes.
    const int toLine = kPanelHeight - style.drag.closeLine;  // the top edge at the close line
    dragPanel(sheet, toLine - 1, true);
    MainQueue::advance(style.drag.returnMs + Animation::kFrameMs);
    EXPECT_EQ(closedByDrag, 0);
    EXPECT_EQ(sheet->panel()->y(), restTop(style));
    dragPanel(sheet, toLine, false);
    EXPECT_EQ(closedByDrag, 1);
}

TEST_F(SheetUi, TheCloseCompletionRunsOnceWhateverElseAsksToCloseMeanwhile)
{
    const SheetStyle style = SheetStyle::editor(300);
    Sheet* sheet = make(style);
    sheet->open();
    MainQueue::advance(style.openMs / 2);  // still rising
    int closed = 0;
    int taps = 0;
    sheet->setBackdropTapHandler([&] { ++taps; });
    // Both closes count in the same variable, so a final 1 shows that just one completion ran.
    // After 250 ms the second call's 200 ms have passed with nothing counted: the first call's 500
    // ms hold.
    sheet->close(500, [&] { ++closed; });
    sheet->close(200, [&] { ++closed; });
    QTest::mouseClick(sheet->backdrop(), Qt::LeftButton, {}, QPoint(10, 10));
    dragPanel(sheet, style.drag.closeDistance + 10, true);
    MainQueue::advance(250);
    EXPECT_EQ(closed, 0);
    MainQueue::advance(300);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(taps, 0);
    // Closed, an editor's panel lies with its bottom edge 260 points below the host's.
    EXPECT_EQ(sheet->panel()->y() + sheet->panelHeight(), kHostHeight + 260);
    MainQueue::advance(1000);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sheet->isOpen());
}
