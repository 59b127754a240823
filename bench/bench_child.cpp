#include "bench_child.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

qint64 benchChildNumber(const char* flag, const char* kind, const QString& dataRoot, int timeoutMs)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dataRoot);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataRoot + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dataRoot + QStringLiteral("/config"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(flag) + QLatin1String(kind)});
    if (!child.waitForFinished(timeoutMs) || child.exitCode() != 0)
        return 0;
    bool ok = false;
    const qint64 number = child.readAllStandardOutput().trimmed().split('\n').last().toLongLong(&ok);
    return ok ? number : 0;
}
