/*
 * Answers come from device_, and each evaluation is recorded at once while its reply waits in the
 * main queue.
 */
#include "platform/biometric.h"

#include "platform/main_queue.h"

namespace platform {

Biometric& Biometric::shared()
{
    static Biometric biometric;
    return biometric;
}

std::optional<int> Biometric::canEvaluatePolicy(int policy) const
{
    Q_UNUSED(policy);
    return device_.canEvaluateError;
}

void Biometric::evaluatePolicy(int policy, const QString& reason, const QString& fallbackTitle,
                               const QString& cancelTitle, Reply reply)
{
    requests_.append({policy, reason, fallbackTitle, cancelTitle});
    // An error from canEvaluateError wins. The result is fixed here, so a later setDevice() or
    // reset() leaves a queued reply unchanged; the default device replies false, -6.
    const std::optional<int> error = device_.canEvaluateError ? device_.canEvaluateError : device_.evaluateError;
    MainQueue::after(0, [reply = std::move(reply), error] {
        if (reply)
            reply(!error.has_value(), error.value_or(0));
    });
}

void Biometric::reset()
{
    device_ = Device();
    requests_.clear();
}

}  // namespace platform
