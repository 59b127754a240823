#pragma once

#include <QString>

// Re-formatting of amount, price, quantity and percentage fields while the user types, in the
// number style of amount_format.h. A screen passes the field's whole new text after every change
// and puts the result back. Two families serve different screens; both are stateless.
namespace NSStringExt {

// Text family: works on the characters; "." is re-grouped, at most `maxDecimalDigit` decimals
// are kept (a keystroke past the limit is undone), a second comma and what follows it are
// dropped, and one leading "0" before a digit is dropped ("05" shows "5", "0," stays "0,";
// a leading "," shows "0,").
QString formatToNumberWithStringAndMaxDecimalDigitWithGroupingSeparator(const QString& text, int maxDecimalDigit,
                                                                         bool withGroupingSeparator);
// The form above with grouping on.
QString formatToNumberWithStringAndMaxDecimalDigit(const QString& text, int maxDecimalDigit);
// The maximum as plain digits when the whole-number part is above it, else the form above
// (only the whole-number part is compared: 100,5 passes a maximum of 100).
QString formatToNumberWithStringAndMaxDecimalDigitWithMaximumNumber(const QString& text, int maxDecimalDigit,
                                                                   qint64 maximumNumber);

// "." inserted between groups of three characters counted from the right (every character
// counts): 1234567 gives 1.234.567.
QString addGroupingSeparatorWithString(const QString& text);
QString reversedString(const QString& text);

}  // namespace NSStringExt

namespace Helpers {

// Number family: the integer part is read as a number and written again (an emptied field
// shows 0); the decimals are kept as typed, cut to `decimalLength`.
QString formatDecimalInputText(const QString& text, int decimalLength);
// As above, but a value (decimals included) above `maxValue` shows `maxValue` instead.
QString formatDecimalInputText(const QString& text, int decimalLength, double maxValue);
// True when the inserted text holds nothing but the digits 0 to 9 and "," (or is empty).
bool isValidInputNumber(const QString& text);

}  // namespace Helpers
