/*
 * Records analytics calls in a local file, one JSON object per line, and reads them back. The
 * public setters and logEvent each build an object whose "kind" tells them apart, and the shared
 * append adds the time and writes it.
 */
#include "platform/analytics.h"

#include "platform/app_paths.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>

namespace platform {

namespace {

// The object is taken by value so that the time can be added without touching the caller's.
void append(QJsonObject line)
{
    line.insert(QStringLiteral("time"),
                QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    QFile file(Analytics::logFilePath());
    // If the file cannot be opened the line is dropped silently, so logging does not report
    // failure to its callers.
    if (!AppPaths::openOwnerOnly(file, QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Compact form holds no line breaks, which keeps one record per line as loggedLines() expects.
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact));
    file.write("\n");
}

}  // namespace

void Analytics::logEvent(const QString& name, const QVariantMap& parameters)
{
    // Parameters are nested under their own key, so one called "time" or "name" cannot overwrite
    // the record's fields.
    append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters)}});
}

void Analytics::setUserProperty(const QString& value, const QString& name)
{
    append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("userProperty")},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("value"), value}});
}

void Analytics::setCustomValue(const QVariant& value, const QString& key)
{
    append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("customValue")},
                       {QStringLiteral("key"), key},
                       {QStringLiteral("value"), QJsonValue::fromVariant(value)}});
}

void Analytics::setUserID(const QString& userID)
{
    append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("userID")},
                       {QStringLiteral("value"), userID}});
}

QString Analytics::logFilePath()
{
    return AppPaths::dataDirectory() + QStringLiteral("/analytics.jsonl");
}

QList<QJsonObject> Analytics::loggedLines()
{
    QList<QJsonObject> lines;
    QFile file(logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readLine());
        // Blank, damaged or non-object lines are skipped, and the rest keep their file order.
        if (document.isObject())
            lines.append(document.object());
    }
    return lines;
}

}  // namespace platform
