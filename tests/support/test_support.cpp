#include "support/test_support.h"

#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

namespace testsupport {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(LEKORA_FIXTURES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QJsonObject fixtureObject(const QString& name)
{
    return QJsonDocument::fromJson(fixture(name)).object();
}

QString testDataRoot()
{
    return platform::AppPaths::dataDirectory();
}

}  // namespace testsupport
