#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace platform {

// Remote configuration of this desktop: the defaults the app sets, overlaid by the keys of an
// optional local JSON file ("remote_config.json" in the data folder unless another is loaded).
class RemoteConfig {
public:
    static RemoteConfig& shared();

    void setDefaults(const QJsonObject& defaults) { defaults_ = defaults; }
    // Reads the file's object over the defaults; a missing or unreadable file leaves only the
    // defaults (false), and `error`, when given, says why.
    bool fetchFromFile(const QString& path = defaultFilePath(), QString* error = nullptr);
    QJsonValue valueForKey(const QString& key) const;
    void reset();

    static QString defaultFilePath();

private:
    RemoteConfig() = default;

    QJsonObject defaults_;
    QJsonObject fetched_;
};

}  // namespace platform
