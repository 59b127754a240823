/*
 * Gives the tests their fixtures, a way to wait on the event loop, and small helpers for files,
 * sealed text and analytics. The JSON readers share one parser, which takes its bytes from the
 * plain fixture reader, so a missing or malformed file ends the run before a test sees any data.
 * Waiting runs Qt events on the calling thread, and settling builds on that wait.
 */
#include "support/test_support.h"

#include "support/build_paths.h"

#include "platform/analytics.h"
#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>

#include <sodium.h>

namespace testsupport {

namespace {

// Parse errors are fatal here, which leaves the two callers to check only the shape. The message
// gives the offset at which parsing stopped.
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
        // The condition is asked once more after the time has run out, so what the last round of
        // events brought still counts.
        if (timer.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

bool settle(const std::function<bool()>& done, int timeoutMs)
{
    const bool finished = waitUntil(done, timeoutMs);
    // These rounds run after a timeout too, and they cannot change the answer, which is already
    // fixed.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return finished;
}

QByteArray fixture(const QString& name)
{
    QFile file(fixturesDir() + QLatin1Char('/') + name);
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

QString sealedTheOlderWay(const QString& value, const QString& secret)
{
    // Only a negative result is a failure: sodium_init answers 1 when an earlier call has already
    // started the library.
    if (sodium_init() < 0)
        qFatal("the cipher library could not start");
    const QByteArray secretBytes = secret.toUtf8();
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_generichash(key, sizeof key, reinterpret_cast<const unsigned char*>(secretBytes.constData()),
                       size_t(secretBytes.size()), nullptr, 0);
    const QByteArray plain = value.toUtf8();
    // The layout is nonce (24 bytes), authentication tag (16), then ciphertext as long as the
    // text: 5 bytes of text seal to 45, which is 60 Base64 characters.
    QByteArray sealed(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // A fresh random nonce makes two seals of the same value differ, so a test cannot compare them
    // as text.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          size_t(plain.size()), out, key);
    return QString::fromLatin1(sealed.toBase64());
}

QByteArray fileContents(const QUrl& file)
{
    QFile f(file.toLocalFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString closedPortAddress()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port. It is read before the close, since a server that no
    // longer listens reports 0.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

int analyticsEventsNamed(const QString& name)
{
    int count = 0;
    for (const QJsonObject& line : platform::Analytics::loggedLines())
        count += line.value("kind").toString() == "event" && line.value("name").toString() == name;
    return count;
}

QJsonObject with(QJsonObject object, const QJsonObject& more)
{
    // Members are replaced by top-level key: a nested object is swapped whole, not merged.
    for (auto it = more.begin(); it != more.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QString galleryDir()
{
    const QString folder = galleryPath();
    if (!QDir().mkpath(folder))
        qFatal("cannot make the gallery folder %s", qPrintable(folder));
    return folder;
}

}  // namespace testsupport
