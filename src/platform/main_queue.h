#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace platform {

// The one scheduler of deferred work on the main event loop.
//
// In the normal mode `after` starts a single-shot timer. In the manual mode (tests)
// nothing runs by itself: `advance(ms)` moves a virtual clock forward and runs, in due
// order, every step that falls due, including steps scheduled by the steps it runs.
class MainQueue {
public:
    // Runs `fn` on the main thread after `ms` milliseconds.
    static void after(int ms, std::function<void()> fn);
    // As above, but the step is dropped when `context` is destroyed first.
    static void after(int ms, QObject* context, std::function<void()> fn);

    static void setManual(bool manual);
    static bool isManual();
    static void advance(int ms);
    static void runPending();  // advance until nothing is pending
    static int pendingCount();
    static qint64 now();  // the virtual clock, in milliseconds (manual mode)
};

}  // namespace platform
