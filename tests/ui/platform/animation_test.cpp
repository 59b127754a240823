// Fades and slides on the queue's virtual clock, and on the event loop.
#include "platform/main_queue.h"
#include "platform/ui/animation.h"

#include "support/test_support.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using platform::MainQueue;
using platform::ui::Animation;

namespace {
class AnimationUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainQueue::setManual(true);
        parent.resize(375, 812);
        widget = new QWidget(&parent);
        widget->setGeometry(0, 812, 375, 60);
        parent.show();
    }
    QWidget parent;
    QWidget* widget = nullptr;
};
}  // namespace

TEST_F(AnimationUi, AFadeReachesItsEndAfterItsDurationAndThenCompletes)
{
    Animation::setOpacity(widget, 0.0);
    int completed = 0;
    Animation::fade(widget, 1.0, 300, [&] { ++completed; });
    MainQueue::advance(150);
    EXPECT_GT(Animation::opacity(widget), 0.2);
    EXPECT_LT(Animation::opacity(widget), 0.8);
    EXPECT_EQ(completed, 0);
    MainQueue::advance(150);
    EXPECT_DOUBLE_EQ(Animation::opacity(widget), 1.0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(MainQueue::pendingCount(), 0);
}

TEST_F(AnimationUi, ABannerSlidesInStaysTwoSecondsAndSlidesOut)
{
    QStringList steps;
    Animation::slide(widget, QPoint(0, 752), 300, [&] {
        steps << "in";
        MainQueue::after(2000, widget, [&] {
            steps << "stayed";
            Animation::slide(widget, QPoint(0, 812), 300, [&] { steps << "out"; });
        });
    });
    MainQueue::advance(300);
    EXPECT_EQ(widget->pos(), QPoint(0, 752));
    MainQueue::advance(1999);
    EXPECT_EQ(steps, QStringList{"in"});
    MainQueue::advance(1);
    MainQueue::advance(100);
    EXPECT_GT(widget->y(), 752);
    EXPECT_LT(widget->y(), 812);
    MainQueue::runPending();
    EXPECT_EQ(widget->pos(), QPoint(0, 812));
    EXPECT_EQ(steps, (QStringList{"in", "stayed", "out"}));
}

TEST_F(AnimationUi, ANewerFadeReplacesTheRunningOneAndSettingTheOpacityEndsIt)
{
    QStringList completed;
    Animation::fade(widget, 0.0, 1000, [&] { completed << "out"; });
    MainQueue::advance(500);
    Animation::fade(widget, 1.0, 300, [&] { completed << "in"; });
    MainQueue::runPending();
    EXPECT_EQ(completed, QStringList{"in"});
    EXPECT_DOUBLE_EQ(Animation::opacity(widget), 1.0);

    Animation::fade(widget, 0.0, 300, [&] { completed << "ended"; });
    Animation::setOpacity(widget, 0.5);
    MainQueue::runPending();
    EXPECT_DOUBLE_EQ(Animation::opacity(widget), 0.5);
    EXPECT_EQ(completed, QStringList{"in"});

    // Fades and slides of one widget run side by side.
    Animation::fade(widget, 1.0, 300, [&] { completed << "fade"; });
    Animation::slide(widget, QPoint(0, 700), 300, [&] { completed << "slide"; });
    MainQueue::runPending();
    EXPECT_EQ(completed, (QStringList{"in", "fade", "slide"}));
}

TEST_F(AnimationUi, AnAnimationOfADestroyedWidgetEndsSilently)
{
    bool completed = false;
    Animation::fade(widget, 0.0, 300, [&] { completed = true; });
    MainQueue::advance(100);
    delete widget;
    MainQueue::runPending();
    EXPECT_FALSE(completed);
    EXPECT_EQ(MainQueue::pendingCount(), 0);
}

TEST(Animation, InTheNormalModeItRunsOnTheEventLoop)
{
    QWidget widget;
    bool completed = false;
    Animation::fade(&widget, 0.25, 0, [&] { completed = true; });
    EXPECT_FALSE(completed);  // never synchronously
    EXPECT_TRUE(testsupport::waitUntil([&] { return completed; }));
    EXPECT_DOUBLE_EQ(Animation::opacity(&widget), 0.25);
}
