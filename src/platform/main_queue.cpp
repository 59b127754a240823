/*
 * Runs functions after a delay, either on Qt timers or, in manual mode, from a list of steps that
 * runs only when the caller moves a simulated clock. Both modes share one scheduling function,
 * which picks the mode at the time of the call. The state has no lock, so manual mode belongs to a
 * single thread.
 */
#include "platform/main_queue.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

struct Step {
    qint64 due = 0;
    quint64 sequence = 0;
    // Tells a step made without a context from one whose context has since been destroyed; the
    // pointer is null in both cases.
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void()> fn;
};

struct ManualState {
    bool manual = false;
    qint64 clock = 0;
    quint64 nextSequence = 0;
    std::vector<Step> steps;
};

ManualState& state()
{
    static ManualState s;
    return s;
}

void schedule(int ms, QObject* context, std::function<void()> fn)
{
    if (!fn)
        return;
    ms = std::max(ms, 0);
    ManualState& s = state();
    if (s.manual) {
        s.steps.push_back(Step{s.clock + ms, s.nextSequence++, context != nullptr, context, std::move(fn)});
        return;
    }
    QObject* receiver = context ? context : QCoreApplication::instance();
    if (!receiver) {
        return;
    }
    QTimer::singleShot(ms, receiver, std::move(fn));
}

}  // namespace

void MainQueue::after(int ms, std::function<void()> fn)
{
    schedule(ms, nullptr, std::move(fn));
}

void MainQueue::after(int ms, QObject* context, std::function<void()> fn)
{
    schedule(ms, context, std::move(fn));
}

// Switching in either direction drops the waiting steps unrun and sets the clock back to 0.
void MainQueue::setManual(bool manual)
{
    ManualState& s = state();
    s.manual = manual;
    s.steps.clear();
    s.clock = 0;
}

bool MainQueue::isManual()
{
    return state().manual;
}

// Runs due steps by time, then by order of scheduling. From clock 0, advance(30) runs a step due
// at 10; if that schedules another 15 ms on, it runs at 25 in the same call, and the clock ends at
// 30.
void MainQueue::advance(int ms)
{
    ManualState& s = state();
    const qint64 target = s.clock + std::max(ms, 0);
    for (;;) {
        auto next = std::min_element(s.steps.begin(), s.steps.end(), [](const Step& a, const Step& b) {
            return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
        });
        if (next == s.steps.end() || next->due > target)
            break;
        // Taken out of the list before it runs, because the function may schedule more steps and
        // so invalidate the iterator.
        Step step = std::move(*next);
        s.steps.erase(next);
        s.clock = std::max(s.clock, step.due);
        if (step.hasContext && step.context.isNull())
            continue;
        step.fn();
    }
    s.clock = target;
}

void MainQueue::runPending()
{
    ManualState& s = state();
    // Repeats because steps may schedule others; it ends only once none are left.
    while (!s.steps.empty()) {
        const auto last = std::max_element(s.steps.begin(), s.steps.end(),
                                           [](const Step& a, const Step& b) { return a.due < b.due; });
        advance(int(last->due - s.clock));
    }
}

int MainQueue::pendingCount()
{
    return int(state().steps.size());
}

qint64 MainQueue::now()
{
    return state().clock;
}

}  // namespace platform
