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

bool RemoteConfig::fetchFromFile(const QString& path)
{
    fetched_ = QJsonObject();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    fetched_ = document.object();
    return true;
}

QJsonValue RemoteConfig::valueForKey(const QString& key) const
{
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
