/*
 * Turns doubles into amount texts and amount texts back into doubles. When writing, the number
 * formatters go through digitsOf, which formats the magnitude and keeps recent results per thread;
 * its callers then add a minus sign, parentheses or a prefix in their own style, so rounding is
 * settled before the sign is chosen. When reading, a text is first checked against the number
 * style, then loses its dots and goes to the platform formatter with grouping switched off. Many
 * overloads only fill in digit limits and forward to a fuller form.
 */
#include "utils/amount_format.h"

#include "platform/number_formatter.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

using Rounding = platform::NumberFormatter::RoundingMode;

const QString kCurrencyPrefix = QStringLiteral("Rp.  ");

// The digits N of |value|: grouped with ".", decimals after ",", rounded to `maxDigits`, trailing
// zeros dropped down to `minDigits`.
// The texts of the last few numbers are kept (per thread): readers format the same rates and
// amounts over and over, and the same settings always give the same text.
QString digitsOf(double value, int maxDigits, int minDigits, Rounding rounding)
{
    // The key of a kept text is the number's bits together with both limits and the rounding mode.
    // Another formatter setting that varies between calls has to join this key, or calls with
    // different settings would share one text.
    struct Recent {
        quint64 bits = 0;
        // The default bits are those of 0.0, so -1 is what keeps an unfilled slot from answering a
        // request for zero with its empty text.
        int maxDigits = -1;
        int minDigits = -1;
        Rounding rounding = Rounding::HalfEven;
        QString text;
    };
    constexpr std::size_t kKept = 8;
    // Each thread has its own slots and its own write position, so no lock is needed.
    thread_local std::array<Recent, kKept> recent;
    thread_local std::size_t next = 0;

    // 5 and -5 share one entry. The sign is left to the callers, who have to see the rounded
    // digits before they can decide on it.
    const double magnitude = std::fabs(value);
    quint64 bits = 0;
    // Comparing bit patterns lets a NaN find its own entry again; a comparison of doubles with ==
    // would never match it.
    std::memcpy(&bits, &magnitude, sizeof bits);
    for (const Recent& entry : recent) {
        if (entry.maxDigits == maxDigits && entry.bits == bits && entry.minDigits == minDigits &&
            entry.rounding == rounding)
            return entry.text;
    }
    platform::NumberFormatter formatter;
    formatter.maximumFractionDigits = maxDigits;
    formatter.minimumFractionDigits = minDigits;
    formatter.roundingMode = rounding;
    QString text = formatter.stringFromNumber(magnitude);
    // The slots are filled in a ring: after slot 7 the next write goes to slot 0. A hit does not
    // move an entry, so the one written longest ago is replaced even if it was just used.
    recent[next] = Recent{bits, maxDigits, minDigits, rounding, text};
    next = (next + 1) % kKept;
    return text;
}

// Works on the finished text, so it sees the value after rounding: "0" and "0,00" are zero, "0,01"
// is not. An empty text counts as zero too.
bool isZeroDigits(const QString& digits)
{
    for (const QChar c : digits) {
        if (c != QLatin1Char('0') && c != QLatin1Char('.') && c != QLatin1Char(','))
            return false;
    }
    return true;
}

// N with "-" in front for a negative value; a value that rounds to zero shows no sign.
QString signedDigits(double value, int maxDigits, int minDigits, Rounding rounding)
{
    const QString digits = digitsOf(value, maxDigits, minDigits, rounding);
    // With two fixed digits and half-up rounding, -0.004 gives "0,00" and stays unsigned, while
    // -0.006 gives "0,01" and becomes "-0,01".
    return value < 0 && !isZeroDigits(digits) ? QLatin1Char('-') + digits : digits;
}

// Every "-" removed and the rest wrapped in parentheses, when the text holds a "-".
QString parenthesisedWhenNegative(QString text)
{
    if (!text.contains(QLatin1Char('-')))
        return text;
    // The sign can stand behind a prefix, so it is removed wherever it is: "Rp.  -5,00" becomes
    // "(Rp.  5,00)".
    text.remove(QLatin1Char('-'));
    return QLatin1Char('(') + text + QLatin1Char(')');
}

// QChar::isDigit would also accept the digits of other scripts, which the number style does not
// allow.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// An optional "-", digit runs joined by single ".", then optionally "," and a digit run.
bool isInNumberStyle(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text.at(i) == QLatin1Char('-'))
        ++i;
    // Moves the shared position `i` past the digits and reports whether there were any. An empty
    // run is refused, which rules out ".5", "1..2" and "1,".
    auto digitRun = [&]() {
        const qsizetype start = i;
        while (i < n && isAsciiDigit(text.at(i)))
            ++i;
        return i > start;
    };
    if (!digitRun())
        return false;
    while (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        if (!digitRun())
            return false;
    }
    if (i < n && text.at(i) == QLatin1Char(',')) {
        ++i;
        if (!digitRun())
            return false;
    }
    // Characters left over, such as a second comma or a trailing blank, make the whole text no
    // number.
    return i == n;
}

}  // namespace

namespace NSStringExt {

// This overload rounds half-up, the one with a digit count half-even: 0.125 gives "0,13" here and
// "0,12" there with two digits.
QString formattedWithoutCurrencyWithNumber(double number)
{
    return signedDigits(number, 2, 0, Rounding::HalfUp);
}

QString formattedWithoutCurrencyWithNumber(double number, int fractionDigits)
{
    return signedDigits(number, fractionDigits, 0, Rounding::HalfEven);
}

QString editFormattedWithoutCurrencyWithNumber(double number, int fractionDigits)
{
    return signedDigits(number, fractionDigits, 0, Rounding::HalfEven);
}

QString editQuantityFormattedWithoutCurrencyWithNumber(double number, int fractionDigits)
{
    return signedDigits(number, fractionDigits, 0, Rounding::HalfEven);
}

QString formatDoubleToString(double number, int maxDecimalDigit)
{
    // -0.0 compares equal to 0 and is caught here as well.
    if (number == 0)
        return QStringLiteral("0");
    return signedDigits(number, maxDecimalDigit, 0, Rounding::HalfUp);
}

QString formattedShortWithCurrency(double number, const QString& currency)
{
    // The magnitude is formatted so that the digits bring no sign of their own; the sign belongs
    // in front of the currency.
    const QString digits = formatDoubleToString(std::fabs(number), 2);
    const bool negative = number < 0 && !isZeroDigits(digits);
    return (negative ? QStringLiteral("-") : QString()) + currency + QLatin1Char(' ') + digits;
}

QString formattedWithoutCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit, int minDecimalDigit,
                                                        const QString& returnEmptyForString)
{
    // Only the emptiness of this argument matters; its content is never shown. The shorter
    // overloads pass "_" simply to have a text that is not empty.
    if (returnEmptyForString.isEmpty())
        return QStringLiteral("");
    return parenthesisedWhenNegative(signedDigits(number, maxDecimalDigit, minDecimalDigit, Rounding::HalfUp));
}

QString formattedWithoutCurrencyInLekoraFormatWithNumber(double number)
{
    return formattedWithoutCurrencyInLekoraFormatWithNumber(number, 2, 2, QStringLiteral("_"));
}

QString formattedWithoutCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit)
{
    return formattedWithoutCurrencyInLekoraFormatWithNumber(number, maxDecimalDigit, 2, QStringLiteral("_"));
}

QString formattedWithoutCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit, int minDecimalDigit)
{
    return formattedWithoutCurrencyInLekoraFormatWithNumber(number, maxDecimalDigit, minDecimalDigit,
                                                            QStringLiteral("_"));
}

QString formattedWithCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit, int minDecimalDigit)
{
    return formattedWithCurrency(true, number, maxDecimalDigit, minDecimalDigit);
}

QString formattedWithCurrencyInLekoraFormatWithNumber(double number)
{
    return formattedWithCurrencyInLekoraFormatWithNumber(number, 2, 2);
}

QString formattedWithCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit)
{
    return formattedWithCurrencyInLekoraFormatWithNumber(number, maxDecimalDigit, 2);
}

QString formattedWithCurrency(bool withCurrency, double number, int maxDecimalDigit, int minDecimalDigit)
{
    const QString text = signedDigits(number, maxDecimalDigit, minDecimalDigit, Rounding::HalfUp);
    // The prefix is added before the parentheses so that they enclose it: -1234.5 goes from "Rp.
    // -1.234,50" to "(Rp.  1.234,50)".
    return parenthesisedWhenNegative(withCurrency ? kCurrencyPrefix + text : text);
}

QString formattedWithCurrency(bool withCurrency, double number)
{
    return formattedWithCurrency(withCurrency, number, 2, 2);
}

QString formattedWithCurrency(bool withCurrency, double number, int maxDecimalDigit)
{
    return formattedWithCurrency(withCurrency, number, maxDecimalDigit, 2);
}

QString formattedWithoutCurrencyInLekoraWebFormatWithNumber(double number)
{
    return formattedWithCurrency(false, number, 2, 2);
}

QString formattedWithoutCurrencyInLekoraWebFormatWithNumber(double number, int maxDecimalDigit)
{
    return formattedWithCurrency(false, number, maxDecimalDigit, 2);
}

QString formattedWithoutCurrencyInLekoraWebFormatWithNumber(double number, int maxDecimalDigit, int minDecimalDigit)
{
    return formattedWithCurrency(false, number, maxDecimalDigit, minDecimalDigit);
}

QString formattedWithCurrencyWithNumber(double number)
{
    return kCurrencyPrefix + signedDigits(number, 2, 2, Rounding::HalfEven);
}

std::optional<double> numberFromLekoraFormattedString(const QString& text)
{
    // The check has to come before the dots are removed, because "1..2" would otherwise turn into
    // a valid "12".
    if (!isInNumberStyle(text))
        return std::nullopt;
    platform::NumberFormatter reader;
    reader.usesGroupingSeparator = false;
    reader.maximumFractionDigits = platform::NumberFormatter::kMaximumFractionDigitsLimit;
    // Only the decimal comma is left at this point: "1.234,5" is passed on as "1234,5" and read as
    // 1234.5.
    return reader.numberFromString(parsableStringFromLekoraFormattedString(text));
}

double formattedToDoubleFromString(const QString& text)
{
    // A text that is no number and a real zero both give 0 here; a caller that must tell them
    // apart uses numberFromLekoraFormattedString.
    return numberFromLekoraFormattedString(text).value_or(0.0);
}

// A dot is a group mark wherever it stands, so "1.5" becomes "15".
QString parsableStringFromLekoraFormattedString(const QString& text)
{
    QString parsable = text;
    return parsable.remove(QLatin1Char('.'));
}

QString lekoraFormattedStringFromParsableString(const QString& text)
{
    return text;
}

QString addCurrencySymbolToString(const QString& text)
{
    return kCurrencyPrefix + text;
}

}  // namespace NSStringExt

namespace DoubleExt {

QString formatToString(double value, const QString& sufix, int maxDigit, int minDigit)
{
    // Zero returns before the digit limits are used: with both limits 0 it still gives "0,00"
    // after `sufix`, while 0.001 gives just "0".
    if (value == 0)
        return sufix + QStringLiteral("0,00");
    const QString digits = digitsOf(value, maxDigit, minDigit, Rounding::HalfUp);
    const bool negative = value < 0 && !isZeroDigits(digits);
    return (negative ? QStringLiteral("-") : QString()) + sufix + digits;
}

}  // namespace DoubleExt

namespace StringExt {

double formatToDouble(const QString& text, int maxDigit, int minDigit)
{
    Q_UNUSED(maxDigit);
    Q_UNUSED(minDigit);
    return NSStringExt::formattedToDoubleFromString(text);
}

}  // namespace StringExt

namespace Helpers {

double convertAmountStrToDouble(const QString& text)
{
    QString amount = text;
    // Only the plain blank is removed; other white space stays in the text, which then reads as 0.
    amount.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    // The opening parenthesis decides the sign. A ")" without it is left in place and makes the
    // text no number.
    if (amount.contains(QLatin1Char('('))) {
        amount.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        return -NSStringExt::formattedToDoubleFromString(amount);
    }
    return NSStringExt::formattedToDoubleFromString(amount);
}

QString formatDecimalWith(double number, int decimalLength)
{
    return NSStringExt::editFormattedWithoutCurrencyWithNumber(number, decimalLength);
}

}  // namespace Helpers
