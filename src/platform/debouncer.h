#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace platform {

// Runs the last of a burst of calls only: each `schedule` drops the step still waiting, and the
// new one runs on the main queue once `delayMs` have passed without a newer call. A step is also
// dropped when its context is destroyed first, or by `cancel`.
class Debouncer {
public:
    explicit Debouncer(int delayMs) : delayMs_(delayMs) {}

    void schedule(QObject* context, std::function<void()> step);
    void cancel() { ++*generation_; }
    int delayMs() const { return delayMs_; }

private:
    int delayMs_;
    std::shared_ptr<quint64> generation_ = std::make_shared<quint64>(0);
};

}  // namespace platform
