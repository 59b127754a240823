/*
 * Answers configuration values from two JSON objects, looking in the fetched one first and then in
 * the defaults. Each fetch replaces the earlier one whole.
 */
#include "platform/remote_config.h"

#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace platform {

RemoteConfig& RemoteConfig::shared()
{
    static RemoteConfig config;
    return config;
}

bool RemoteConfig::fetchFromFile(const QString& path, QString* error)
{
    // Cleared before the file is opened, so a failed fetch also drops the keys of an earlier one.
    fetched_ = QJsonObject();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (!document.isObject()) {
        if (error)
            *error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not a JSON object");
        return false;
    }
    fetched_ = document.object();
    return true;
}

QJsonValue RemoteConfig::valueForKey(const QString& key) const
{
    // The key's presence decides, not its value: a key set to null in the file still hides its
    // default.
    if (fetched_.contains(key))
        return fetched_.value(key);
    return defaults_.value(key);
}

void RemoteConfig::reset()
{
    defaults_ = QJsonObject();
    fetched_ = QJsonObject();
}

QString RemoteConfig::defaultFilePath()
{
    return QDir(AppPaths::dataDirectory()).filePath(QStringLiteral("remote_config.json"));
}

}  // namespace platform
