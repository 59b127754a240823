/*
 * Checks how NotificationCenter delivers posts: in order, filtered by object, and on the main
 * thread. An observer belongs to an owner QObject and goes when that owner is destroyed, or when
 * it is removed by token or by owner. The first four tests share the default centre and one name,
 * so an observer left over from one would be called in the next; their owners are locals, which
 * ends the observers with the test.
 */
#include "platform/notification_center.h"

#include "support/test_support.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

using platform::Notification;
using platform::NotificationCenter;

namespace {
const QString kName = QStringLiteral("testNotification");
}

TEST(NotificationCenter, DeliversInTheOrderObserversWereAddedWithObjectAndUserInfo)
{
    auto& center = NotificationCenter::defaultCenter();
    QObject owner;
    QObject sender;
    QStringList calls;
    center.addObserver(&owner, kName, [&](const Notification& n) {
        calls << "first:" + n.userInfo.value("id").toString();
        EXPECT_EQ(n.object, &sender);
    });
    center.addObserver(&owner, kName, [&](const Notification&) { calls << "second"; });
    center.addObserver(&owner, QStringLiteral("other"), [&](const Notification&) { calls << "other"; });

    // The id 7 becomes the "7" in "first:7". The observer of the other name stays silent.
    center.post(kName, &sender, {{"id", 7}});
    EXPECT_EQ(calls, (QStringList{"first:7", "second"}));
}

TEST(NotificationCenter, ObserversGoAwayWithTheirOwnerOrWhenRemoved)
{
    auto& center = NotificationCenter::defaultCenter();
    int calls = 0;
    auto owner = std::make_unique<QObject>();
    QObject keeper;
    // One observer adds 1 and the other adds 10, so the sum tells which of them ran.
    center.addObserver(owner.get(), kName, [&](const Notification&) { ++calls; });
    const quint64 token = center.addObserver(&keeper, kName, [&](const Notification&) { calls += 10; });

    owner.reset();
    center.post(kName);
    EXPECT_EQ(calls, 10);

    center.removeObserver(token);
    center.post(kName);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(center.observerCount(kName), 0);
}

TEST(NotificationCenter, ObjectFilterAndRemovalDuringDelivery)
{
    auto& center = NotificationCenter::defaultCenter();
    QObject owner;
    QObject wanted;
    QObject other;
    int filtered = 0;
    int later = 0;
    // The last argument limits this observer to posts whose object is wanted.
    center.addObserver(&owner, kName, [&](const Notification&) { ++filtered; }, &wanted);
    // The first observer removes every observer of its owner, the second must not run.
    QObject remover;
    center.addObserver(&remover, kName, [&](const Notification&) { center.removeObserver(&owner); });
    center.addObserver(&owner, kName, [&](const Notification&) { ++later; });

    // The object is not the wanted one, so the filtered observer is passed over. The remover's
    // observer then runs and takes the last one away in the middle of the delivery, which leaves
    // both counts at 0.
    center.post(kName, &other);
    EXPECT_EQ(filtered, 0);
    EXPECT_EQ(later, 0);
    center.removeObserver(&remover);
}

TEST(NotificationCenter, PostFromAnotherThreadIsDeliveredOnTheMainThread)
{
    auto& center = NotificationCenter::defaultCenter();
    QObject owner;
    QThread* deliveredOn = nullptr;
    center.addObserver(&owner, kName, [&](const Notification&) { deliveredOn = QThread::currentThread(); });
    std::thread worker([&] { center.post(kName); });
    worker.join();
    // The post has returned and its thread has ended, yet nothing is delivered until this thread's
    // event loop runs.
    EXPECT_EQ(deliveredOn, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return deliveredOn != nullptr; }));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}

// A static QObject that observes (one made before the default centre) goes after the centre at exit.
// Its going must leave alone whatever now lies where the centre was: here a new centre in the same
// place, whose observer with the same token stays.
TEST(NotificationCenter, AnOwnerThatOutlivesItsCentreLeavesTheCentreAlone)
{
    // An optional keeps its value inside itself, so the second emplace builds the new centre at
    // the address of the first.
    std::optional<NotificationCenter> center;
    center.emplace();
    auto outliving = std::make_unique<QObject>();
    center->addObserver(outliving.get(), kName, [](const Notification&) {});
    center.reset();

    center.emplace();
    QObject owner;
    int calls = 0;
    center->addObserver(&owner, kName, [&](const Notification&) { ++calls; });
    // The old owner is destroyed after the new centre has its observer, so a removal by address
    // and token would hit that observer.
    outliving.reset();

    center->post(kName);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center->observerCount(kName), 1);
}
