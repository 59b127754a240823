// Presenting full screen and over full screen, sliding and fading, and dismissing with completions.
#include "platform/main_queue.h"
#include "platform/ui/animation.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

using platform::MainQueue;
using namespace platform::ui;

namespace {
using PresentationUi = WindowTest;
}  // namespace

TEST_F(PresentationUi, AFullScreenSlidesUpThenPutsTheScreensBelowAway)
{
    auto* sheet = new ViewController;
    int completed = 0;
    root->presentViewController(sheet, true, [&] { ++completed; });
    EXPECT_EQ(window.topViewController(), sheet);
    EXPECT_TRUE(sheet->isAppeared());  // the lifecycle does not wait for the slide
    EXPECT_EQ(sheet->y(), window.height());
    EXPECT_TRUE(root->isVisible());  // still in view while the sheet comes up
    MainQueue::advance(150);
    EXPECT_GT(sheet->y(), 0);
    EXPECT_LT(sheet->y(), window.height());
    EXPECT_EQ(completed, 0);
    MainQueue::advance(150);
    EXPECT_EQ(sheet->geometry(), window.rect());
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(completed, 1);

    QPointer<ViewController> gone(sheet);
    sheet->dismissViewController(true, [&] { ++completed; });
    EXPECT_EQ(window.topViewController(), root);
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(sheet->isVisible());  // slides down over the root
    MainQueue::advance(300);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(sheet->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(PresentationUi, OverFullScreenFadesInAndLeavesTheScreenBelowInView)
{
    auto* veil = new ViewController;
    veil->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    veil->setModalTransitionStyle(ViewController::ModalTransitionStyle::CrossDissolve);
    root->presentViewController(veil);
    EXPECT_EQ(Animation::opacity(veil), 0.0);
    EXPECT_EQ(veil->pos(), QPoint(0, 0));
    MainQueue::advance(300);
    EXPECT_EQ(Animation::opacity(veil), 1.0);
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(veil->isVisible());

    // A full-screen one over it puts both away once in place.
    auto* full = new ViewController;
    veil->presentViewController(full, false);
    EXPECT_FALSE(root->isVisible());
    EXPECT_FALSE(veil->isVisible());
    EXPECT_EQ(veil->presentedViewController(), full);

    root->dismissViewController(false);  // dismisses everything over the root
    EXPECT_EQ(window.presentedViewControllers().size(), 0);
    EXPECT_TRUE(root->isVisible());
}

TEST_F(PresentationUi, DismissingWhatWasNeverPresentedStillCompletes)
{
    int completed = 0;
    root->dismissViewController(true, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
}

TEST_F(PresentationUi, AScreenThatStaysOnTopKeepsWhatComesFromBelowUnderItUntilItGoes)
{
    auto* lock = new ViewController;
    window.setStaysOnTop(lock);
    root->presentViewController(lock, false);
    root->dismissViewController(false);  // only the lock's own hand takes it away
    EXPECT_EQ(window.topViewController(), lock);
    int changes = 0;
    QObject::connect(&window, &Window::screensChanged, [&changes] { ++changes; });

    // From below, animated or not, a screen goes under the lock at once, out of sight.
    auto* shell = new ViewController;
    int completed = 0;
    root->presentViewController(shell, true, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(window.topViewController(), lock);
    EXPECT_EQ(window.presentedViewControllers(), QList<ViewController*>({shell, lock}));
    EXPECT_FALSE(shell->isVisible());
    EXPECT_FALSE(shell->isAppeared());
    auto* detail = new ViewController;
    shell->presentViewController(detail, true);
    EXPECT_EQ(window.presentedViewControllers(), QList<ViewController*>({shell, detail, lock}));
    EXPECT_EQ(shell->presentedViewController(), detail);
    EXPECT_FALSE(detail->isVisible());

    // What the lock presents comes over it.
    auto* alert = new ViewController;
    alert->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    lock->presentViewController(alert, false);
    EXPECT_EQ(window.topViewController(), alert);
    alert->dismissViewController(false);

    // A screen under the lock that goes leaves the lock where it is.
    detail->dismissViewController(false);
    EXPECT_EQ(window.presentedViewControllers(), QList<ViewController*>({shell, lock}));
    EXPECT_TRUE(lock->isVisible());
    EXPECT_FALSE(shell->isVisible());

    // Once the lock goes, the screens under it are in view.
    lock->dismissViewController(true);
    MainQueue::advance(Window::kTransitionMs);
    EXPECT_EQ(window.topViewController(), shell);
    EXPECT_TRUE(shell->isVisible());
    EXPECT_TRUE(shell->isAppeared());
    EXPECT_EQ(root->presentedViewController(), shell);
    EXPECT_EQ(changes, 6);
}
