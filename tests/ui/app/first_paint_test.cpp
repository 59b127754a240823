// What waits for the launch's first paint runs once, after the first paint of anything in the
// window: the walkthrough covers the whole window and paints in its place.
#include "app/application_launch.h"
#include "platform/main_queue.h"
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
    int runs = 0;
    ApplicationLaunch::afterFirstPaint(&window, [&] { ++runs; });
    // Paints of other windows are not the launch's.
    QWidget other;
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

}  // namespace
