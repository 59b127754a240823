#include "platform/system_time_zone.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QThread>

#include <optional>

namespace platform {

namespace {

std::optional<QTimeZone>& keptZone()
{
    static std::optional<QTimeZone> zone;
    return zone;
}

// The watcher of the zone's files, made once with the application as parent, so it goes with
// it (and with it the kept zone).
bool watchesZoneChanges()
{
    static QPointer<QFileSystemWatcher> watcher;
    if (watcher)
        return true;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return false;
    watcher = new QFileSystemWatcher(app);
    watcher->setObjectName(QLatin1String(SystemTimeZone::kWatcherName));
    // The link names the zone; its folder sees the link replaced.
    const QString localTime = QStringLiteral("/etc/localtime");
    for (const QString& path : {localTime, QFileInfo(localTime).absolutePath()}) {
        if (QFileInfo::exists(path))
            watcher->addPath(path);
    }
    const auto forget = [] { keptZone().reset(); };
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, forget);
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, forget);
    QObject::connect(watcher, &QObject::destroyed, forget);
    return true;
}

}  // namespace

QTimeZone SystemTimeZone::current()
{
    std::optional<QTimeZone>& zone = keptZone();
    if (zone)
        return *zone;
    if (!watchesZoneChanges())
        return QTimeZone::systemTimeZone();
    zone = QTimeZone::systemTimeZone();
    return *zone;
}

}  // namespace platform
