/*
 * Compares, deduplicates and orders loosely typed record values so that lists can be cut into
 * sections. The class templates collect values through the caller's accessor and pass them here:
 * distinctDates and distinctUpperTexts produce section keys, and propertyMatches tests whether a
 * row belongs to a key. Text keys are written in upper case and matching upper-cases the property
 * through the same upperText, so the two sides must change together.
 */
#include "utils/array_util.h"

#include "platform/date_formatter.h"
#include "utils/constants_language.h"
#include "utils/language_util.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isMissing(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    // A bool counts as a number: true is compared as 1 and so matches the text "1".
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// A number cut toward zero, held at the ends of the 64-bit range.
qint64 truncatedInteger(const QVariant& number)
{
    switch (number.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = number.toDouble();
        // NaN fails both range tests below and would reach the cast, which is undefined for it.
        if (std::isnan(value))
            return 0;
        // As a double this constant is 2^63, the first value that no longer fits, hence >= rather
        // than >.
        if (value >= 9223372036854775807.0)
            return std::numeric_limits<qint64>::max();
        if (value <= -9223372036854775808.0)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(std::trunc(value));
    }
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const qulonglong value = number.toULongLong();
        return value > qulonglong(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                       : qint64(value);
    }
    default:
        return number.toLongLong();
    }
}

// A decimal text read as an integer: leading white space skipped, an optional sign, then the
// digits up to the first other character; 0 without digits; held at the ends of the range.
qint64 integerOfText(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    quint64 magnitude = 0;
    // The negative range reaches one further than the positive one, so the limit depends on the
    // sign.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1 : quint64(std::numeric_limits<qint64>::max());
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const quint64 digit = quint64(c.unicode() - u'0');
        // Tested before multiplying so that nothing wraps: after 922337203685477580 a 7 still fits
        // a positive number, an 8 gives the limit. Once there, further digits keep it there.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (negative)
        return magnitude == limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    return qint64(magnitude);
}

qint64 integerOfValue(const QVariant& value)
{
    if (isNumber(value))
        return truncatedInteger(value);
    if (value.typeId() == QMetaType::QString)
        return integerOfText(value.toString());
    // An invalid value or one of another type reads as 0, so a numeric property of 0 matches it.
    return 0;
}

QString upperText(const QVariant& value)
{
    return isMissing(value) ? QStringLiteral("") : value.toString().toUpper();
}

}  // namespace

bool ArrayUtil::propertyMatches(const QVariant& property, const QVariant& value)
{
    // Both sides are cut to integers: 12.9 matches the text "12abc", as each gives 12.
    if (!isMissing(property) && isNumber(property))
        return truncatedInteger(property) == integerOfValue(value);
    // A missing `value` matches no text property, not even a missing one; that one is found with
    // the empty text.
    if (isMissing(value) || value.typeId() != QMetaType::QString)
        return false;
    return upperText(property) == value.toString();
}

QStringList ArrayUtil::distinctDates(const QList<QDateTime>& dates, const QString& dateFormat, bool ascending)
{
    QList<QDateTime> distinct;
    for (const QDateTime& date : dates) {
        // QDateTime compares instants, so one moment given in two time zones is kept once, in the
        // form met first.
        if (date.isValid() && !distinct.contains(date))
            distinct.append(date);
    }
    std::sort(distinct.begin(), distinct.end(), [ascending](const QDateTime& a, const QDateTime& b) {
        return ascending ? a < b : b < a;
    });
    const QString locale = LanguageUtil::currentLanguage() == kLanguageEN ? QStringLiteral("en") : QStringLiteral("id_ID");
    const platform::DateFormatter formatter(dateFormat, locale, platform::SystemTimeZone::current());
    QStringList texts;
    texts.reserve(distinct.size());
    for (const QDateTime& date : distinct)
        texts.append(formatter.stringFromDate(date));
    return texts;
}

QStringList ArrayUtil::distinctUpperTexts(const QVariantList& values)
{
    QStringList texts;
    for (const QVariant& value : values) {
        // Upper-casing comes before the duplicate test, so "abc" and "ABC" give one key.
        const QString text = upperText(value);
        if (!texts.contains(text))
            texts.append(text);
    }
    sortInPlainOrder(texts);
    return texts;
}

bool ArrayUtil::isInPlainOrder(const QString& a, const QString& b)
{
    // QString's own < compares UTF-16 units, which would place characters beyond U+FFFF before
    // those from U+E000 on. Whole code points avoid that.
    const QList<uint> left = a.toUcs4();
    const QList<uint> right = b.toUcs4();
    return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend());
}

void ArrayUtil::sortInPlainOrder(QStringList& texts)
{
    std::stable_sort(texts.begin(), texts.end(), &ArrayUtil::isInPlainOrder);
}
