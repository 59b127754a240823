// What waits for the launch's first paint runs once, after the first paint of anything in the
// window: the walkthrough covers the whole window and paints in its place.
#include "platform/ui/window.h"
#include "screens/shell/new_walkthrough_controller.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(LaunchFirstPaint, WorkRunsOnceAfterTheFirstScreenHasPaintedEvenWhenItCoversTheWindow)
{
    platform::ui::Window window;
    window.setRootViewController(new NewWalkthroughController);
    QList<int> runs;
    window.afterFirstPaint([&] { runs << 1; });
    window.afterFirstPaint([&] { runs << 2; });
    // Paints of other windows are not the launch's.
    QWidget other;
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(runs.isEmpty());

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.isEmpty(); }, 5000));
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, QList<int>({1, 2})) << "once each, in the order asked for";
    // Asked for once the window has painted: at once.
    window.afterFirstPaint([&] { runs << 3; });
    EXPECT_EQ(runs, QList<int>({1, 2, 3}));
}

}  // namespace
