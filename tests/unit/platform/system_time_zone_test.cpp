#include "platform/system_time_zone.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <time.h>

using platform::SystemTimeZone;

namespace {

// Sets TZ for the test and puts it back afterwards.
class ZoneVariable {
public:
    explicit ZoneVariable(const QByteArray& zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneVariable()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

// What the watcher does when the system's zone files change.
void announceZoneFilesChanged()
{
    auto* watcher = qApp->findChild<QFileSystemWatcher*>(QLatin1String(SystemTimeZone::kWatcherName));
    ASSERT_TRUE(watcher);
    QMetaObject::invokeMethod(watcher, "directoryChanged", Q_ARG(QString, QStringLiteral("/etc")));
}

}  // namespace

TEST(SystemTimeZone, KeepsTheSystemsZoneUntilItsFilesChange)
{
    EXPECT_EQ(SystemTimeZone::current(), QTimeZone::systemTimeZone());
    const QByteArray before = SystemTimeZone::current().id();
    const QByteArray other = before == "Asia/Jakarta" ? "Europe/Berlin" : "Asia/Jakarta";
    {
        ZoneVariable variable(other);
        // Kept: the zone is not asked for again...
        EXPECT_EQ(SystemTimeZone::current().id(), before);
        // ...until the zone's files change.
        announceZoneFilesChanged();
        EXPECT_EQ(SystemTimeZone::current().id(), other);
    }
    announceZoneFilesChanged();
    EXPECT_EQ(SystemTimeZone::current().id(), before);
}
