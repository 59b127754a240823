#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

#include <cmath>
#include <optional>

// Small readings shared by the record readers of this folder, on top of NSDictionaryExt.
namespace RecordReading {

// The text under the key (`stringValueForKey`): "" when the key is missing or null; a number
// becomes its decimal text; a list or an object gives "".
inline QString textForKey(const QJsonObject& dictionary, const QString& key)
{
    const QString text = NSDictionaryExt::textReading(NSDictionaryExt::stringValueForKey(dictionary, key));
    return NSStringExt::nullToEmptyWithString(text);
}

// The text under the key as sent: absent (a null QString) when the key is missing or null; a
// number becomes its decimal text; a list or an object gives "".
inline QString textAsSent(const QJsonObject& dictionary, const QString& key)
{
    if (!NSDictionaryExt::hasKey(dictionary, key))
        return QString();
    return NSStringExt::nullToEmptyWithString(NSDictionaryExt::textReading(dictionary.value(key)));
}

// The value under the key as sent: undefined (absent) when the key is missing or null.
inline QJsonValue valueAsSent(const QJsonObject& dictionary, const QString& key)
{
    return NSDictionaryExt::hasKey(dictionary, key) ? dictionary.value(key) : QJsonValue(QJsonValue::Undefined);
}

// The object under the key; an empty object when the key is missing, null or holds no object.
inline QJsonObject objectForKey(const QJsonObject& dictionary, const QString& key)
{
    return NSDictionaryExt::dictionaryValueForKey(dictionary, key).toObject();
}

// The list under the key; an empty list when the key is missing, null or holds no list.
inline QJsonArray arrayForKey(const QJsonObject& dictionary, const QString& key)
{
    return NSDictionaryExt::arrayValueForKey(dictionary, key).toArray();
}

// An identifier as sent: a missing key stays undefined and a JSON null stays null (both mean
// absent to the readers; a form may still need to tell them apart).
inline QJsonValue identifierAsSent(const QJsonObject& dictionary, const QString& key)
{
    if (NSDictionaryExt::hasKey(dictionary, key))
        return NSDictionaryExt::numberValueForKey(dictionary, key);
    return dictionary.contains(key) ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonValue::Undefined);
}

// A JSON number that is a whole number within the 64-bit range (exact for integers beyond 2^53);
// none for a fraction, a number out of that range and any other kind of value.
inline std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    if (value.toVariant().typeId() == QMetaType::LongLong)
        return value.toInteger();
    const double number = value.toDouble();
    // 2^63 itself is out of range; -2^63 is the smallest 64-bit integer.
    if (!std::isfinite(number) || std::trunc(number) != number || number >= 9223372036854775808.0 ||
        number < -9223372036854775808.0)
        return std::nullopt;
    return qint64(number);
}

// Element 0 of a list; undefined when the value is not a list or the list is empty.
inline QJsonValue firstElement(const QJsonValue& list)
{
    if (!list.isArray())
        return QJsonValue(QJsonValue::Undefined);
    const QJsonArray elements = list.toArray();
    return elements.isEmpty() ? QJsonValue(QJsonValue::Undefined) : elements.first();
}

// The web address a text names: an empty QUrl when the text is empty, not a valid address or
// not absolute.
inline QUrl linkFromText(const QString& text)
{
    if (text.isEmpty())
        return QUrl();
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return QUrl();
    return url;
}

}  // namespace RecordReading
