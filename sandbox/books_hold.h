#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

// The hold on a company's books: reads share it, a write holds it alone. A write that asks for it
// waits only for the reads already in: from then on a read that comes waits behind the write, so
// that a stream of reads never keeps a write out (a reader-first lock, as std::shared_mutex is on
// this platform, lets every new read in beside the waiting write). The reads that waited behind a
// write all go in when it ends, before the next write, so that a stream of writes never keeps them
// out either. A write that has changed what it changes may go on sharing the hold
// (`unlockToShared`): the reads come in while it writes its answer, and the next write waits for it.
//
// It meets the standard's SharedMutex requirements (std::unique_lock, std::shared_lock). Neither
// side may be taken twice by one thread.
class BooksHold {
public:
    void lock()
    {
        std::unique_lock lock(mutex_);
        ++waitingWrites_;
        changed_.wait(lock, [this] { return !writeAhead_; });
        // From here on the reads that come wait behind this write.
        writeAhead_ = true;
        changed_.wait(lock, [this] { return readers_ == 0; });
        --waitingWrites_;
    }

    bool try_lock()
    {
        const std::lock_guard lock(mutex_);
        if (writeAhead_ || readers_ > 0)
            return false;
        writeAhead_ = true;
        return true;
    }

    void unlock() { endWrite(0); }

    // Turns the write held alone into a share of the hold, letting in the reads that wait.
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
    // Ends the write held alone, letting in every read that waits (and `staying` more: the write's own).
    void endWrite(int staying)
    {
        {
            const std::lock_guard lock(mutex_);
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
    bool writeAhead_ = false;  // a write holds it alone, or waits for the reads in
    std::size_t writesEnded_ = 0;
};
