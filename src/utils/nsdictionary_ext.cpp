/*
 * Reads members of a JSON object leniently, converting numbers, booleans and text to the integer,
 * real, truth or text asked for. The by-key functions first report the lookup to MemberProbe, then
 * either return the stored value, some with a typed default for an absent member, or pass it to a
 * reading. The reading overloads for QJsonValue and QJsonValueConstRef share one template per
 * result type, so both convert alike. Values with no conversion, such as null, arrays and objects,
 * read as 0, false or a null text.
 */
#include "utils/nsdictionary_ext.h"

#include "utils/member_probe.h"
#include "utils/nsstring_ext.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace NSDictionaryExt {

namespace {

// A missing key gives undefined and a stored null gives null; both count as absent here.
bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

qsizetype skipBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads the leading integer and ignores what follows: " -12abc" gives -12, "3.9" gives 3, and text
// without leading digits gives 0.
qint64 integerOfText(const QString& text)
{
    qsizetype i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Accumulate as a negative number so that the smallest 64-bit value fits; clamp on overflow.
    qint64 value = 0;
    bool overflow = false;
    for (; i < text.size() && isDigit(text.at(i)); ++i) {
        const int digit = text.at(i).unicode() - '0';
        // The division truncates toward zero, so this is the exact limit for another digit. With
        // value at -922337203685477580, digit 8 still fits and lands on the minimum, while digit 9
        // overflows.
        if (!overflow && value < (std::numeric_limits<qint64>::min() + digit) / 10)
            overflow = true;
        if (!overflow)
            value = value * 10 - digit;
    }
    if (overflow)
        return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    // The minimum has no positive counterpart, so "9223372036854775808" without a minus clamps to
    // the maximum instead of being negated.
    if (!negative)
        return value == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : -value;
    return value;
}

double realOfText(const QString& text)
{
    const qsizetype start = skipBlanks(text);
    qsizetype i = start;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && isDigit(text.at(i))) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && isDigit(text.at(i))) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point count, so a lone sign or point reads as 0.
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < text.size() && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            ++j;
        const qsizetype exponentStart = j;
        while (j < text.size() && isDigit(text.at(j)))
            ++j;
        // An exponent joins the number only if it has digits: "2e3" gives 2000, but "2e+" stops
        // before the "e" and gives 2.
        if (j > exponentStart)
            end = j;
    }
    bool ok = false;
    const double value = QStringView(text).mid(start, end - start).toDouble(&ok);
    if (ok)
        return value;
    // Out of range: the sign decides the infinity.
    return text.mid(start, 1) == QLatin1String("-") ? -HUGE_VAL : HUGE_VAL;
}

// Decides by the first character after blanks, one sign and leading zeros: "007" and "yes" are
// true, "0", "no" and "0.5" are false.
bool truthOfText(const QString& text)
{
    qsizetype i = skipBlanks(text);
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    while (i < text.size() && text.at(i) == QLatin1Char('0'))
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text.at(i);
    return c == QLatin1Char('Y') || c == QLatin1Char('y') || c == QLatin1Char('T') || c == QLatin1Char('t') ||
           (c >= QLatin1Char('1') && c <= QLatin1Char('9'));
}

// Qt's JSON type is Double for integers too; only the variant's type shows that the value is
// stored as a 64-bit integer.
template <class Value>
bool holdsInteger(const Value& value)
{
    return value.toVariant().typeId() == QMetaType::LongLong;
}

// Below 2^53 in size a whole number reads the same whether the value holds it as an integer or
// as a double, so only larger numbers ask which one it is (a question that costs a QVariant).
constexpr double kExactWholeLimit = 9007199254740992.0;  // 2^53

// The readings of a value, alike for a value and for a member read in place in its object.
template <class Value>
qint64 integerOf(const Value& value)
{
    switch (value.type()) {
    case QJsonValue::Double: {
        if (const double given = value.toDouble(); std::fabs(given) < kExactWholeLimit)
            return qint64(std::trunc(given));
        // Going through double would round large integers: 9007199254740993 would come back as
        // 9007199254740992.
        if (holdsInteger(value))
            return value.toInteger();
        const double d = std::trunc(value.toDouble());
        if (std::isnan(d))
            return 0;
        // This literal rounds to 2^63 as a double, so the test catches every value too large for
        // qint64, whose conversion would be undefined.
        if (d >= 9223372036854775807.0)
            return std::numeric_limits<qint64>::max();
        if (d <= -9223372036854775808.0)
            return std::numeric_limits<qint64>::min();
        return qint64(d);
    }
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::String:
        return integerOfText(value.toString());
    default:
        return 0;
    }
}

// Integers beyond 2^53 may be rounded here, as the result is a double.
template <class Value>
double realOf(const Value& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QJsonValue::String:
        return realOfText(value.toString());
    default:
        return 0.0;
    }
}

template <class Value>
bool truthOf(const Value& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        // The whole part as the integer reading clamps it: 0.5 is false, 1e300 true.
        return integerOf(value) != 0;
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::String:
        return truthOfText(value.toString());
    default:
        return false;
    }
}

template <class Value>
QString textOf(const Value& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        // Only this reading strips direction controls; stringValueForKey returns the string as
        // stored.
        return NSStringExt::withoutDirectionControls(value.toString());
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers print without a fraction or exponent: 5.0 gives "5".
        if (std::fabs(d) < kExactWholeLimit && d == std::trunc(d))
            return QString::number(qint64(d));
        if (holdsInteger(value))
            return QString::number(value.toInteger());
        // Whole doubles from 2^53 up to, but not including, 1e16 still print as plain digits; 1e16
        // falls through to the format below and gives "1e+16".
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e16)
            return QString::number(qint64(d));
        return QString::asprintf("%.16g", d);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QString();
    }
}

}  // namespace

// The default replaces only an absent member; a value of another type, such as a number, comes
// back unconverted.
QJsonValue stringValueForKey(const QJsonObject& object, const QString& key)
{
    MemberProbe::noteLookup(object, key);
    const QJsonValue value = object.value(key);
    return isAbsent(value) ? QJsonValue(QString()) : value;
}

QJsonValue numberValueForKey(const QJsonObject& object, const QString& key)
{
    MemberProbe::noteLookup(object, key);
    const QJsonValue value = object.value(key);
    return isAbsent(value) ? QJsonValue(qint64(0)) : value;
}

QJsonValue arrayValueForKey(const QJsonObject& object, const QString& key)
{
    MemberProbe::noteLookup(object, key);
    const QJsonValue value = object.value(key);
    return isAbsent(value) ? QJsonValue(QJsonArray()) : value;
}

QJsonValue dictionaryValueForKey(const QJsonObject& object, const QString& key)
{
    MemberProbe::noteLookup(object, key);
    const QJsonValue value = object.value(key);
    return isAbsent(value) ? QJsonValue(QJsonObject()) : value;
}

// Without a default, the caller can still tell a missing key (undefined) from a stored null.
QJsonValue valueForKey(const QJsonObject& object, const QString& key)
{
    MemberProbe::noteLookup(object, key);
    return object.value(key);
}

// A missing key yields an undefined value, which reads as 0.
qint64 integerValueForKey(const QJsonObject& object, const QString& key)
{
    MemberProbe::noteLookup(object, key);
    return integerReading(object.value(key));
}

double doubleValueForKey(const QJsonObject& object, const QString& key)
{
    MemberProbe::noteLookup(object, key);
    return realReading(object.value(key));
}

bool boolValueForKey(const QJsonObject& object, const QString& key)
{
    MemberProbe::noteLookup(object, key);
    return truthReading(object.value(key));
}

// False for a stored null, although the probe reports that key as held.
bool hasKey(const QJsonObject& object, const QString& key)
{
    MemberProbe::noteLookup(object, key);
    return !isAbsent(object.value(key));
}

qint64 integerReading(const QJsonValue& value)
{
    return integerOf(value);
}

// Reads an element through its reference, without first making a QJsonValue of it.
qint64 integerReading(QJsonValueConstRef value)
{
    return integerOf(value);
}

double realReading(const QJsonValue& value)
{
    return realOf(value);
}

double realReading(QJsonValueConstRef value)
{
    return realOf(value);
}

bool truthReading(const QJsonValue& value)
{
    return truthOf(value);
}

bool truthReading(QJsonValueConstRef value)
{
    return truthOf(value);
}

QString textReading(const QJsonValue& value)
{
    return textOf(value);
}

QString textReading(QJsonValueConstRef value)
{
    return textOf(value);
}

}  // namespace NSDictionaryExt
