#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace platform {

// The analytics and crash-report service, kept on this machine: every call appends one JSON line
// to analytics.jsonl in the app data folder. Nothing goes over the network. A line holds "time"
// (UTC, ISO 8601 with milliseconds), "kind" and the call's values:
//   {"kind": "event", "name": ..., "parameters": {...}}
//   {"kind": "userProperty", "name": ..., "value": ...}
//   {"kind": "customValue", "key": ..., "value": ...}      (crash-report keys)
//   {"kind": "userID", "value": ...}                        (crash-report user)
// Integers in parameters and values stay exact (64-bit). Called on the main thread.
class Analytics {
public:
    // An event with its parameters; the name is written exactly as given.
    static void logEvent(const QString& name, const QVariantMap& parameters = {});
    static void setUserProperty(const QString& value, const QString& name);

    // Crash-report keys attached to later crash reports.
    static void setCustomValue(const QVariant& value, const QString& key);
    static void setUserID(const QString& userID);

    // Where the lines go, and the lines written so far (unreadable lines are skipped).
    static QString logFilePath();
    static QList<QJsonObject> loggedLines();
};

}  // namespace platform
