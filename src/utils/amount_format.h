#pragma once

#include <QString>

#include <optional>

// Amounts in the app's one number style, whatever the device's region: "." groups thousands,
// "," separates decimals (one million and a half reads 1.000.000,5). Currency amounts carry the
// prefix "Rp.  " (two spaces). Every call sets up its own formatter; all are stateless.
//
// Rounding is decimal: a double is first written in its shortest round-trip form and that
// decimal is rounded, so 1.005 to two digits half-up is 1,01. A negative value that rounds to
// zero is shown without its sign.
namespace NSStringExt {

// Plain formatters: no prefix, minimum 0 fraction digits, "-" before negatives.
QString formattedWithoutCurrencyWithNumber(double number);                        // max 2, half-up
QString formattedWithoutCurrencyWithNumber(double number, int fractionDigits);    // half-even
QString editFormattedWithoutCurrencyWithNumber(double number, int fractionDigits);          // half-even
QString editQuantityFormattedWithoutCurrencyWithNumber(double number, int fractionDigits);  // half-even
QString formatDoubleToString(double number, int maxDecimalDigit);  // half-up; "0" for zero

// App format: half-up, negatives in parentheses and never with "-".
// The core gives the empty text when `returnEmptyForString` is empty or null (an empty field
// stays empty); the convenience forms always format.
QString formattedWithoutCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit, int minDecimalDigit,
                                                        const QString& returnEmptyForString);
QString formattedWithoutCurrencyInLekoraFormatWithNumber(double number);  // 2, 2
QString formattedWithoutCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit);  // min 2
QString formattedWithoutCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit, int minDecimalDigit);
// With the prefix inside the parentheses: (Rp.  1.234,50).
QString formattedWithCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit, int minDecimalDigit);
QString formattedWithCurrencyInLekoraFormatWithNumber(double number);                       // 2, 2
QString formattedWithCurrencyInLekoraFormatWithNumber(double number, int maxDecimalDigit);  // min 2

// Web format: the app format with the prefix chosen by `withCurrency`.
QString formattedWithCurrency(bool withCurrency, double number, int maxDecimalDigit, int minDecimalDigit);
QString formattedWithCurrency(bool withCurrency, double number);                       // 2, 2
QString formattedWithCurrency(bool withCurrency, double number, int maxDecimalDigit);  // min 2
QString formattedWithoutCurrencyInLekoraWebFormatWithNumber(double number);                       // 2, 2
QString formattedWithoutCurrencyInLekoraWebFormatWithNumber(double number, int maxDecimalDigit);  // min 2
QString formattedWithoutCurrencyInLekoraWebFormatWithNumber(double number, int maxDecimalDigit,
                                                           int minDecimalDigit);

// Exactly two fraction digits, half-even, the minus sign after the prefix: Rp.  -1.234,50.
QString formattedWithCurrencyWithNumber(double number);

// The short form beside a currency text: "-" below zero, the currency, one blank, then the digits
// of the magnitude as `formatDoubleToString` with at most two writes them (half-up, "0" for zero).
// With "Rp." 1500 gives Rp. 1.500, -2000.5 gives -Rp. 2.000,5 and 0 gives Rp. 0.
QString formattedShortWithCurrency(double number, const QString& currency);

// Readers. The whole text must be a number in the style: an optional leading "-", integer
// digits that may be grouped with "." (group sizes are not checked), optionally "," and
// decimal digits. Anything else (a prefix, parentheses, letters, a second comma, blanks) is no
// number.
double formattedToDoubleFromString(const QString& text);  // 0 when no number
std::optional<double> numberFromLekoraFormattedString(const QString& text);

QString parsableStringFromLekoraFormattedString(const QString& text);  // every "." removed
QString lekoraFormattedStringFromParsableString(const QString& text);  // unchanged
QString addCurrencySymbolToString(const QString& text);                // "Rp.  " + text

}  // namespace NSStringExt

namespace DoubleExt {

// "-" when below zero, then `sufix`, then the digits (half-up); zero gives `sufix` + "0,00"
// whatever the digit arguments: -1234.5 gives -Rp. 1.234,50.
QString formatToString(double value, const QString& sufix = QStringLiteral("Rp. "), int maxDigit = 2,
                       int minDigit = 2);

}  // namespace DoubleExt

namespace StringExt {

// The reading of `NSStringExt::formattedToDoubleFromString`; the value read is not rounded to
// the digit limits (the texts read carry no more digits than were typed).
double formatToDouble(const QString& text, int maxDigit = 2, int minDigit = 2);

}  // namespace StringExt

namespace Helpers {

// Reads an amount that may be shown in parentheses: blanks and "." are removed, then
// "(1234,56)" reads as -1234.56. A prefix is not removed: a text with one reads as 0.
double convertAmountStrToDouble(const QString& text);
// The edit form of the number (`editFormattedWithoutCurrencyWithNumber`).
QString formatDecimalWith(double number, int decimalLength);

}  // namespace Helpers
