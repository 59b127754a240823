/*
 * Checks MainQueue on a clock that the test moves by hand, then once on the real event loop, and
 * Debouncer on top of it. In manual mode after() just stores a step; advance() runs what falls due
 * and runPending() what is waiting. Mode and clock belong to the class and not to an object, so
 * the tests share them.
 */
#include "platform/main_queue.h"

#include "platform/debouncer.h"

#include "support/test_support.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

using platform::MainQueue;

TEST(MainQueue, ManualModeRunsStepsInDueOrderIncludingStepsTheyAdd)
{
    MainQueue::setManual(true);
    QStringList ran;
    MainQueue::after(300, [&] { ran << "b@300"; });
    MainQueue::after(100, [&] {
        ran << "a@100";
        MainQueue::after(100, [&] { ran << "nested@200"; });
    });
    MainQueue::after(300, [&] { ran << "c@300"; });  // same time: in the order added

    MainQueue::advance(99);
    EXPECT_TRUE(ran.isEmpty());
    // 99 + 201 = 300. The nested step is due at 100 + 100 = 200, counted from the step that added
    // it and not from the end of this advance, so it runs before b.
    MainQueue::advance(201);
    EXPECT_EQ(ran, (QStringList{"a@100", "nested@200", "b@300", "c@300"}));
    EXPECT_EQ(MainQueue::pendingCount(), 0);
    EXPECT_EQ(MainQueue::now(), 300);
}

TEST(MainQueue, StepWithDestroyedContextIsDropped)
{
    MainQueue::setManual(true);
    int ran = 0;
    auto* context = new QObject;
    MainQueue::after(10, context, [&] { ++ran; });
    MainQueue::after(10, [&] { ++ran; });
    delete context;
    MainQueue::runPending();
    EXPECT_EQ(ran, 1);
}

TEST(MainQueue, NormalModeRunsOnTheEventLoop)
{
    bool ran = false;
    MainQueue::after(0, [&] { ran = true; });
    EXPECT_FALSE(ran);  // never synchronously
    EXPECT_TRUE(testsupport::waitUntil([&] { return ran; }));
}

TEST(MainQueue, DebouncerRunsOnlyTheLastOfABurst)
{
    MainQueue::setManual(true);
    platform::Debouncer debouncer(1000);
    QObject context;
    QStringList ran;
    debouncer.schedule(&context, [&] { ran << "a"; });
    MainQueue::advance(900);
    debouncer.schedule(&context, [&] { ran << "ab"; });
    // The second call came at 900 and moved the due time from 1000 to 1900. At 1899 it is still
    // too early; the next tick runs it.
    MainQueue::advance(999);
    EXPECT_TRUE(ran.isEmpty());
    MainQueue::advance(1);
    EXPECT_EQ(ran, QStringList{"ab"});

    // Cancelled, or its context gone: nothing runs.
    debouncer.schedule(&context, [&] { ran << "cancelled"; });
    debouncer.cancel();
    {
        QObject gone;
        debouncer.schedule(&gone, [&] { ran << "gone"; });
    }
    MainQueue::runPending();
    EXPECT_EQ(ran, QStringList{"ab"});
}
