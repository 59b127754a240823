#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Value conversions shared by the stored records: reading the service's answers with the
// kind checks of the stored imports, and writing fields to and from their stored form.
namespace StoredValues {

// --- Answers ------------------------------------------------------------------------------
// Each reader answers false for a value of an unexpected kind (the import then fails).

// A text: none (null QString) when missing or null.
bool readText(const QJsonObject& answer, const QString& key, QString& out);
// A text: "" when missing or null.
bool readTextOrEmpty(const QJsonObject& answer, const QString& key, QString& out);
// A text: "" when null, none when missing.
bool readTextEmptyWhenNull(const QJsonObject& answer, const QString& key, QString& out);
// An integer or none: none when missing or null; a JSON number otherwise.
bool readOptionalInteger(const QJsonObject& answer, const QString& key, std::optional<qint64>& out);

// The elements of a list joined by "#" (numbers in decimal); "" for anything but a non-empty list.
QString joinedRoles(const QJsonValue& roles);

// --- Stored form --------------------------------------------------------------------------

QJsonValue fromText(const QString& text);                          // none -> null
QString toText(const QJsonValue& value);                           // null or missing -> none
QJsonValue fromOptionalInteger(const std::optional<qint64>& value);
std::optional<qint64> toOptionalInteger(const QJsonValue& value);
qint64 toInteger(const QJsonValue& value);
bool toBool(const QJsonValue& value);

// A non-null empty text.
inline QString emptyText()
{
    return QStringLiteral("");
}

template <class T>
QJsonArray keysOf(const QList<std::shared_ptr<T>>& records)
{
    QJsonArray keys;
    for (const auto& record : records) {
        if (record)
            keys.append(record->storedKey());
    }
    return keys;
}

}  // namespace StoredValues
