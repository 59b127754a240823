/*
 * Wraps callables with guarded and checks that the owner passed first decides, at the time of the
 * call, whether the callable runs. A living owner lets arguments and results through; a deleted or
 * null one turns the call into a no-op.
 */
#include "platform/ui/guarded.h"

#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::ui::guarded;

TEST(Guarded, RunsWithItsArgumentsWhileTheOwnerLives)
{
    QObject owner;
    QString seen;
    std::function<void(int, const QString&)> completion = guarded(&owner, [&](int code, const QString& text) {
        seen = QString::number(code) + text;
    });
    completion(7, "x");
    EXPECT_EQ(seen, "7x");

    std::function<int(int)> doubled = guarded(&owner, [](int v) { return v * 2; });
    EXPECT_EQ(doubled(21), 42);
}

TEST(Guarded, DoesNothingOnceTheOwnerIsGone)
{
    auto owner = std::make_unique<QObject>();
    int calls = 0;
    auto completion = guarded(owner.get(), [&calls](const QString&) { ++calls; });
    std::function<int()> answer = guarded(owner.get(), [] { return 5; });
    // Both wrappers outlive their owner from here on, as a late completion would.
    owner.reset();

    completion(QStringLiteral("late answer"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(answer(), 0);  // a skipped completion with a result answers a default one
}

TEST(Guarded, NullOwnerNeverRuns)
{
    bool ran = false;
    // Called at once: a null owner counts as gone from the start.
    guarded(nullptr, [&] { ran = true; })();
    EXPECT_FALSE(ran);
}
