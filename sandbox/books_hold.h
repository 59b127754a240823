#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

// The hold on a company's books: reads share it, a write holds it alone. A write that asks for it
// waits only for the reads already in: from then on a read that comes waits behind the write, so
// that a stream of reads never keeps a write out (a reader-first lock, as std::shared_mutex is on
// this platform, lets every new read in beside the waiting write). The reads that waited behind a
// write all go in when it ends, before the next write, so that a stream of writes never keeps them
// out either.
//
// Writes go one at a time: a write first takes its turn (`takeTurn`), which keeps other writes out
// but lets reads in, so that it checks its rules against the books as the write before it left
// them while reads go on; it holds them alone only once it changes them (`goAlone`), and it may go
// on sharing them once it has changed them (`unlockToShared`): the reads come in while it writes
// its answer, and the next write takes its turn. `lock` is the turn and the hold alone at once.
//
// It meets the standard's SharedMutex requirements (std::unique_lock, std::shared_lock). Neither
// side may be taken twice by one thread.
class BooksHold {
public:
    void lock()
    {
        takeTurn();
        goAlone();
    }

    // Keeps the other writes out, not the reads.
    void takeTurn()
    {
        std::unique_lock lock(mutex_);
        ++waitingWrites_;
        changed_.wait(lock, [this] { return !turnTaken_; });
        turnTaken_ = true;
        --waitingWrites_;
    }

    // With the turn: waits for the reads in, holding off the reads that come from now on.
    void goAlone()
    {
        std::unique_lock lock(mutex_);
        ++waitingWrites_;
        writeAhead_ = true;
        changed_.wait(lock, [this] { return readers_ == 0; });
        --waitingWrites_;
    }

    bool try_lock()
    {
        const std::lock_guard lock(mutex_);
        if (turnTaken_ || readers_ > 0)
            return false;
        turnTaken_ = true;
        writeAhead_ = true;
        return true;
    }

    // Ends the write, with its turn or alone.
    void unlock() { endWrite(0); }

    // Turns the write held alone into a share of the hold, letting in the reads that wait and giving
    // the next write its turn.
    void unlockToShared() { endWrite(1); }

    void lock_shared()
    {
        std::unique_lock lock(mutex_);
        if (!writeAhead_) {
            ++readers_;
            return;
        }
        // Let in, and counted, by the end of the write ahead of it.
        ++waitingReads_;
        const std::size_t arrived = writesEnded_;
        changed_.wait(lock, [this, arrived] { return writesEnded_ != arrived; });
    }

    bool try_lock_shared()
    {
        const std::lock_guard lock(mutex_);
        if (writeAhead_)
            return false;
        ++readers_;
        return true;
    }

    void unlock_shared()
    {
        bool last = false;
        {
            const std::lock_guard lock(mutex_);
            last = --readers_ == 0;
        }
        if (last)
            changed_.notify_all();
    }

    // The writes and the reads that wait for the hold (for tests).
    int waitingWrites() const
    {
        const std::lock_guard lock(mutex_);
        return waitingWrites_;
    }
    int waitingReads() const
    {
        const std::lock_guard lock(mutex_);
        return waitingReads_;
    }

private:
    // Ends the write, letting in every read that waits (and `staying` more: the write's own).
    void endWrite(int staying)
    {
        {
            const std::lock_guard lock(mutex_);
            turnTaken_ = false;
            writeAhead_ = false;
            readers_ += waitingReads_ + staying;
            waitingReads_ = 0;
            ++writesEnded_;
        }
        changed_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int readers_ = 0;          // reads that hold it
    int waitingReads_ = 0;     // reads that wait behind the write ahead
    int waitingWrites_ = 0;    // writes that wait for their turn or for the reads in
    bool turnTaken_ = false;   // a write has its turn
    bool writeAhead_ = false;  // the write with the turn holds it alone, or waits for the reads in
    std::size_t writesEnded_ = 0;
};
