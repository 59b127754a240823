#include "support/test_support.h"

#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace testsupport {

namespace {

QJsonDocument fixtureDocument(const QString& name)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(fixture(name), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture %s is no valid JSON: %s at %d", qPrintable(name), qPrintable(error.errorString()),
               error.offset);
    return document;
}

}  // namespace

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
    const QJsonDocument document = fixtureDocument(name);
    if (!document.isObject())
        qFatal("fixture %s is no JSON object", qPrintable(name));
    return document.object();
}

QJsonArray fixtureArray(const QString& name)
{
    const QJsonDocument document = fixtureDocument(name);
    if (!document.isArray())
        qFatal("fixture %s is no JSON array", qPrintable(name));
    return document.array();
}

QString testDataRoot()
{
    return platform::AppPaths::dataDirectory();
}

QString galleryDir()
{
    const QString folder = QStringLiteral(LEKORA_GALLERY_DIR);
    if (!QDir().mkpath(folder))
        qFatal("cannot make the gallery folder %s", qPrintable(folder));
    return folder;
}

}  // namespace testsupport
