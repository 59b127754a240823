/*
 * Converts between JSON values and record fields. The answer readers report an unexpected kind by
 * returning false, while the stored-form conversions have no failure result. Text keeps two empty
 * states apart: a null QString means none and is stored as JSON null, and a non-null "" is stored
 * as text, so both survive a round trip.
 */
#include "models/stored_values.h"

#include "utils/nsdictionary_ext.h"

namespace StoredValues {

namespace {

bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

QString nonNull(const QString& text)
{
    return text.isNull() ? emptyText() : text;
}

}  // namespace

bool readText(const QJsonObject& answer, const QString& key, QString& out)
{
    const QJsonValue value = answer.value(key);
    if (isAbsent(value)) {
        // Overwrites what the caller's variable held, so a missing key clears an earlier value. A
        // value of the wrong kind returns false with the variable untouched.
        out = QString();
        return true;
    }
    if (!value.isString())
        return false;
    out = nonNull(value.toString());
    return true;
}

bool readTextOrEmpty(const QJsonObject& answer, const QString& key, QString& out)
{
    if (!readText(answer, key, out))
        return false;
    out = nonNull(out);
    return true;
}

bool readTextEmptyWhenNull(const QJsonObject& answer, const QString& key, QString& out)
{
    // True for a JSON null only; a missing key reads as undefined and goes on to readText, which
    // gives none.
    if (answer.value(key).isNull()) {
        out = emptyText();
        return true;
    }
    return readText(answer, key, out);
}

bool readOptionalInteger(const QJsonObject& answer, const QString& key, std::optional<qint64>& out)
{
    const QJsonValue value = answer.value(key);
    if (isAbsent(value)) {
        out.reset();
        return true;
    }
    if (!value.isDouble())
        return false;
    out = NSDictionaryExt::integerReading(value);
    return true;
}

QString joinedRoles(const QJsonValue& roles)
{
    QStringList names;
    // toArray() gives an empty array for a non-array, so the loop is skipped and the result is "".
    // Roles 3 and 7 give "3#7".
    for (const QJsonValue& role : roles.toArray())
        names << NSDictionaryExt::textReading(role);
    return nonNull(names.join(QLatin1Char('#')));
}

QJsonValue fromText(const QString& text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QString toText(const QJsonValue& value)
{
    return value.isString() ? nonNull(value.toString()) : QString();
}

QJsonValue fromOptionalInteger(const std::optional<qint64>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

std::optional<qint64> toOptionalInteger(const QJsonValue& value)
{
    // Without this check a stored null could not come back as none.
    if (!value.isDouble())
        return std::nullopt;
    return NSDictionaryExt::integerReading(value);
}

qint64 toInteger(const QJsonValue& value)
{
    return NSDictionaryExt::integerReading(value);
}

bool toBool(const QJsonValue& value)
{
    return NSDictionaryExt::truthReading(value);
}

}  // namespace StoredValues
