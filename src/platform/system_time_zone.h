#pragma once

#include <QTimeZone>

namespace platform {

// The device's time zone, asked of the system once and kept: `QTimeZone::systemTimeZone()`
// looks at the file system on every call, and the record readers need the zone for every date
// they read. The kept zone follows the system's: a file-system watcher on the files the zone is
// read from (/etc/localtime and its folder) drops it when they change, so the next call asks
// again. Without an application object, or off its thread, nothing is kept.
class SystemTimeZone {
public:
    static QTimeZone current();

    // The object name of the watcher (a child of the application).
    static constexpr const char* kWatcherName = "systemTimeZoneWatcher";
};

}  // namespace platform
