#include "utils/decimal_input.h"

#include "utils/amount_format.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonValue>
#include <QStringList>

#include <algorithm>

namespace NSStringExt {

namespace {

QString withoutGrouping(QString text)
{
    return text.remove(QLatin1Char('.'));
}

// 2 when the code units before `end` form a surrogate pair, else 1.
qsizetype characterWidthBefore(const QString& text, qsizetype end)
{
    if (end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate())
        return 2;
    return 1;
}

}  // namespace

QString formatToNumberWithStringAndMaxDecimalDigitWithGroupingSeparator(const QString& text, int maxDecimalDigit,
                                                                         bool withGroupingSeparator)
{
    QString source = text;
    // One leading zero goes, unless a separator follows it: "0," stays, so that 0,5 reads back
    // as typed. A comma typed into an empty whole-number part gets its "0" for the same reason.
    if (source.size() >= 2 && source.at(0) == QLatin1Char('0') && source.at(1) != QLatin1Char('.') &&
        source.at(1) != QLatin1Char(','))
        source.remove(0, 1);
    if (source.startsWith(QLatin1Char(',')))
        source.prepend(QLatin1Char('0'));

    const QStringList parts = source.split(QLatin1Char(','));
    // Too many decimals: undo the keystroke that went past the limit.
    if (parts.size() >= 2 && parts.at(1).size() > maxDecimalDigit)
        return source.chopped(1);
    // A comma just typed (or a second one right after it): keep it, without re-grouping.
    if (source.contains(QLatin1Char(',')) && parts.at(1).isEmpty()) {
        if (parts.size() > 2)
            source = parts.at(0) + QLatin1Char(',') + parts.at(1);
        return source;
    }
    if (parts.size() >= 2) {
        QString integer = withoutGrouping(parts.at(0));
        if (withGroupingSeparator)
            integer = addGroupingSeparatorWithString(integer);
        return integer + QLatin1Char(',') + parts.at(1);
    }
    const QString integer = withoutGrouping(source);
    return withGroupingSeparator ? addGroupingSeparatorWithString(integer) : integer;
}

QString formatToNumberWithStringAndMaxDecimalDigit(const QString& text, int maxDecimalDigit)
{
    return formatToNumberWithStringAndMaxDecimalDigitWithGroupingSeparator(text, maxDecimalDigit, true);
}

QString formatToNumberWithStringAndMaxDecimalDigitWithMaximumNumber(const QString& text, int maxDecimalDigit,
                                                                   qint64 maximumNumber)
{
    // The real reading stops at the comma: only the whole-number part is compared.
    const double value = NSDictionaryExt::realReading(QJsonValue(withoutGrouping(text)));
    if (static_cast<double>(maximumNumber) < value)
        return QString::number(maximumNumber);
    return formatToNumberWithStringAndMaxDecimalDigit(text, maxDecimalDigit);
}

QString addGroupingSeparatorWithString(const QString& text)
{
    // Built reversed, then turned around; a character is a code point (a surrogate pair stays whole).
    QString reversed;
    reversed.reserve(text.size() + text.size() / 3);
    qsizetype position = 0;
    for (qsizetype end = text.size(); end > 0;) {
        const qsizetype width = characterWidthBefore(text, end);
        if (++position > 1 && position % 3 == 1)
            reversed.append(QLatin1Char('.'));
        reversed.append(QStringView(text).mid(end - width, width));
        end -= width;
    }
    return reversedString(reversed);
}

QString reversedString(const QString& text)
{
    QString reversed;
    reversed.reserve(text.size());
    for (qsizetype end = text.size(); end > 0;) {
        const qsizetype width = characterWidthBefore(text, end);
        reversed.append(QStringView(text).mid(end - width, width));
        end -= width;
    }
    return reversed;
}

}  // namespace NSStringExt

namespace Helpers {

QString formatDecimalInputText(const QString& text, int decimalLength)
{
    if (text.contains(QLatin1Char(','))) {
        const QStringList parts = text.split(QLatin1Char(','));
        const double integer = NSStringExt::formattedToDoubleFromString(parts.at(0));
        const QString integerText = NSStringExt::editFormattedWithoutCurrencyWithNumber(integer, 2);
        const QString decimals = parts.at(1).left(std::max(decimalLength, 0));
        return integerText + QLatin1Char(',') + decimals;
    }
    const double value = NSStringExt::formattedToDoubleFromString(text);
    return NSStringExt::editFormattedWithoutCurrencyWithNumber(value, decimalLength);
}

QString formatDecimalInputText(const QString& text, int decimalLength, double maxValue)
{
    const double value = NSStringExt::formattedToDoubleFromString(text);
    if (value > maxValue)
        return NSStringExt::editFormattedWithoutCurrencyWithNumber(maxValue, decimalLength);
    return formatDecimalInputText(text, decimalLength);
}

bool isValidInputNumber(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
    });
}

}  // namespace Helpers
