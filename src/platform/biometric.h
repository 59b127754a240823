#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The fingerprint or face check of the device. This desktop has no sensor: every question is
// answered "not available" (code -6) unless a test has scripted the device. Answers of an
// evaluation come back through the main queue, as the platform's would.
class Biometric {
public:
    enum Policy { kBiometricsOnly = 1, kBiometricsOrPasscode = 2 };
    enum ErrorCode {
        kAuthenticationFailed = -1,
        kUserCancel = -2,
        kUserFallback = -3,
        kSystemCancel = -4,
        kNotAvailable = -6,
        kLockout = -8,
    };
    enum class Kind { None, TouchID, FaceID };

    // What the device answers; the default is a desktop without a sensor.
    struct Device {
        Kind kind = Kind::None;
        std::optional<int> canEvaluateError = kNotAvailable;  // none: the policy can be evaluated
        std::optional<int> evaluateError;                     // none: the check succeeds
    };
    // One evaluation as asked, kept for tests.
    struct Request {
        int policy = 0;
        QString reason;
        QString fallbackTitle;
        QString cancelTitle;
    };
    using Reply = std::function<void(bool success, int errorCode)>;

    static Biometric& shared();

    void setDevice(const Device& device) { device_ = device; }
    const Device& device() const { return device_; }

    // Nothing when `policy` can be evaluated, else the error code.
    std::optional<int> canEvaluatePolicy(int policy) const;
    void evaluatePolicy(int policy, const QString& reason, const QString& fallbackTitle, const QString& cancelTitle,
                        Reply reply);
    bool isTouchIDAvailable() const { return device_.kind == Kind::TouchID && !device_.canEvaluateError; }
    bool isFaceIDAvailable() const { return device_.kind == Kind::FaceID && !device_.canEvaluateError; }

    const QList<Request>& requests() const { return requests_; }
    void reset();

private:
    Biometric() = default;

    Device device_;
    QList<Request> requests_;
};

}  // namespace platform
