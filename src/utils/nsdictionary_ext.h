#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Typed readers on a decoded JSON object. They never fail: a missing key and a JSON null
// both give the reader's default, and values of an unexpected kind are either handed back
// unchanged (the pass-through readers) or converted by the integer, real or truth reading.
namespace NSDictionaryExt {

// Pass-through readers.
QJsonValue stringValueForKey(const QJsonObject& object, const QString& key);      // "" when absent
QJsonValue numberValueForKey(const QJsonObject& object, const QString& key);      // 0 when absent
QJsonValue arrayValueForKey(const QJsonObject& object, const QString& key);       // [] when absent
QJsonValue dictionaryValueForKey(const QJsonObject& object, const QString& key);  // {} when absent

// The value as sent: undefined when the key is missing, JSON null when it holds null.
QJsonValue valueForKey(const QJsonObject& object, const QString& key);

// Converting readers.
qint64 integerValueForKey(const QJsonObject& object, const QString& key);
double doubleValueForKey(const QJsonObject& object, const QString& key);
bool boolValueForKey(const QJsonObject& object, const QString& key);

bool hasKey(const QJsonObject& object, const QString& key);

// The three readings of any JSON value (lists and objects read as 0, 0.0 and false), also of a
// member read in place in its object.
qint64 integerReading(const QJsonValue& value);
double realReading(const QJsonValue& value);
bool truthReading(const QJsonValue& value);
qint64 integerReading(QJsonValueConstRef value);
double realReading(QJsonValueConstRef value);
bool truthReading(QJsonValueConstRef value);

// The value as text: a text as it is, a number in decimal (integers exact, others in the
// shortest form of at most 16 significant digits), true/false as "1"/"0", anything else "".
QString textReading(const QJsonValue& value);
QString textReading(QJsonValueConstRef value);

}  // namespace NSDictionaryExt
