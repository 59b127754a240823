/*
 * Each schedule raises a shared counter, and its delayed step runs only if the counter still holds
 * that step's number.
 */
#include "platform/debouncer.h"

#include "platform/main_queue.h"

namespace platform {

void Debouncer::schedule(QObject* context, std::function<void()> step)
{
    const quint64 generation = ++*generation_;
    MainQueue::after(delayMs_, context, [latest = generation_, generation, step = std::move(step)] {
        if (*latest == generation)
            step();
    });
}

}  // namespace platform
