// The hold on a company's books: a write waits only for the reads already in, the reads that come
// after it wait behind it, and the reads that waited behind a write go in before the next write;
// writes take their turns one at a time, and reads go on beside a write until it changes the books.
#include "books_hold.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Yields until `done` answers true: the other thread has come to wait in the hold.
template<typename Done>
void yieldUntil(Done done)
{
    while (!done())
        std::this_thread::yield();
}

// What the threads did, in the order they did it.
class Steps {
public:
    void add(const std::string& step)
    {
        const std::lock_guard lock(mutex_);
        steps_.push_back(step);
    }
    std::vector<std::string> taken() const
    {
        const std::lock_guard lock(mutex_);
        return steps_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> steps_;
};

TEST(BooksHold, AWaitingWriteHoldsOffTheReadsThatComeAfterIt)
{
    BooksHold hold;
    hold.lock_shared();  // a read already in
    Steps steps;
    std::latch written(1);
    std::latch letGo(1);
    std::thread write([&] {
        const std::unique_lock held(hold);
        steps.add("write");
        written.count_down();
        letGo.wait();
    });
    yieldUntil([&] { return hold.waitingWrites() == 1; });
    // The write waits for the read in, and a read that comes now waits behind the write.
    EXPECT_FALSE(hold.try_lock_shared());
    std::thread lateRead([&] {
        const std::shared_lock held(hold);
        steps.add("late read");
    });
    yieldUntil([&] { return hold.waitingReads() == 1; });
    EXPECT_TRUE(steps.taken().empty());
    hold.unlock_shared();  // the read in ends: the write goes in
    written.wait();
    EXPECT_FALSE(hold.try_lock_shared());
    letGo.count_down();
    write.join();
    lateRead.join();
    EXPECT_EQ(steps.taken(), (std::vector<std::string>{"write", "late read"}));
    EXPECT_TRUE(hold.try_lock_shared());
    hold.unlock_shared();
}

TEST(BooksHold, TheReadsThatWaitedBehindAWriteGoInBeforeTheNextWrite)
{
    BooksHold hold;
    hold.lock();  // a write holds the books
    Steps steps;
    std::latch readsIn(2);
    std::latch letGo(1);
    std::vector<std::thread> reads;
    for (int i = 0; i < 2; ++i) {
        reads.emplace_back([&] {
            const std::shared_lock held(hold);
            steps.add("read");
            readsIn.count_down();
            letGo.wait();
        });
    }
    yieldUntil([&] { return hold.waitingReads() == 2; });
    std::thread nextWrite([&] {
        const std::unique_lock held(hold);
        steps.add("next write");
    });
    yieldUntil([&] { return hold.waitingWrites() == 1; });
    hold.unlock();
    // Both reads are in together, and the next write waits for them.
    readsIn.wait();
    EXPECT_FALSE(hold.try_lock());
    letGo.count_down();
    for (std::thread& read : reads)
        read.join();
    nextWrite.join();
    EXPECT_EQ(steps.taken(), (std::vector<std::string>{"read", "read", "next write"}));
}

TEST(BooksHold, AWriteThatHasChangedTheBooksSharesThemWithReadsAndHoldsOffTheNextWrite)
{
    BooksHold hold;
    hold.lock();
    std::latch readIn(1);
    std::thread read([&] {
        const std::shared_lock held(hold);
        readIn.count_down();
    });
    yieldUntil([&] { return hold.waitingReads() == 1; });
    hold.unlockToShared();
    // The read waiting goes in beside the write writing its answer; a new read comes in too.
    readIn.wait();
    EXPECT_TRUE(hold.try_lock_shared());
    hold.unlock_shared();
    read.join();
    // The next write waits until the answer is written.
    EXPECT_FALSE(hold.try_lock());
    hold.unlock_shared();
    EXPECT_TRUE(hold.try_lock());
    hold.unlock();
}

TEST(BooksHold, AWriteWithItsTurnKeepsOtherWritesOutAndReadsGoOnUntilItChangesTheBooks)
{
    BooksHold hold;
    hold.takeTurn();
    // Reads go on while the write checks its rules.
    ASSERT_TRUE(hold.try_lock_shared());
    Steps steps;
    std::thread otherWrite([&] {
        const std::unique_lock held(hold);
        steps.add("other write");
    });
    yieldUntil([&] { return hold.waitingWrites() == 1; });
    EXPECT_FALSE(hold.try_lock());
    EXPECT_TRUE(hold.try_lock_shared());
    hold.unlock_shared();
    // Changing the books, it waits for the read still in and holds off those that come.
    std::latch alone(1);
    std::thread change([&] {
        hold.goAlone();
        steps.add("change");
        alone.count_down();
    });
    yieldUntil([&] { return hold.waitingWrites() == 2; });
    EXPECT_FALSE(hold.try_lock_shared());
    EXPECT_TRUE(steps.taken().empty());
    hold.unlock_shared();
    alone.wait();
    change.join();
    hold.unlock();
    otherWrite.join();
    EXPECT_EQ(steps.taken(), (std::vector<std::string>{"change", "other write"}));
}

}  // namespace
