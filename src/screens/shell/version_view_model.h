#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

// The app-version check: the service's lowest build that may still run, its newest build and the
// store link of the update.
class VersionViewModel {
public:
    using Completion = std::function<void(qint64 minimum, qint64 current, const std::optional<QString>& link,
                                          const std::optional<platform::Error>& error)>;

    VersionViewModel() = default;
    virtual ~VersionViewModel() = default;

    // GET the version record (key header only); completes once on the main thread with the three
    // values, or with 0, 0, no link and the error.
    virtual void getLatestVersion(Completion completion) const;

    // The reading step: not an object is "Invalid Response Format" (200); version texts that are
    // not whole numbers (or not texts) count as 0, a missing or non-text "extra" as "".
    static void readVersionAnswer(const QJsonValue& answer, const Completion& completion);
    // A whole number written in decimal digits (an optional sign), else 0.
    static qint64 wholeNumber(const QJsonValue& value);
};
