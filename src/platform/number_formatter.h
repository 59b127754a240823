#pragma once

#include <QString>

#include <optional>

namespace platform {

// A number <-> text formatter with explicit separators, fraction digits, rounding and affixes.
//
// The settings are plain public fields; the ICU formatters behind them are built once per set of
// settings and kept (per thread), so a formatter holds no hidden state and a copy is a full
// copy. Defaults are the app's
// number style: "." groups thousands, "," separates decimals, grouping on, 0 to 2 fraction
// digits, half-even rounding, "-" before negatives.
class NumberFormatter {
public:
    enum class RoundingMode {
        Ceiling,   // toward +infinity
        Floor,     // toward -infinity
        Down,      // toward zero
        Up,        // away from zero
        HalfEven,  // nearest, ties to the even digit
        HalfDown,  // nearest, ties toward zero
        HalfUp,    // nearest, ties away from zero
    };

    QString groupingSeparator = QStringLiteral(".");
    QString decimalSeparator = QStringLiteral(",");
    bool usesGroupingSeparator = true;
    int minimumIntegerDigits = 1;   // zeros fill the integer part up to this many digits
    int minimumFractionDigits = 0;  // clamped to [0, maximumFractionDigits]
    int maximumFractionDigits = 2;  // clamped to [0, kMaximumFractionDigitsLimit]
    RoundingMode roundingMode = RoundingMode::HalfEven;
    QString positivePrefix;
    QString positiveSuffix;
    QString negativePrefix = QStringLiteral("-");
    QString negativeSuffix;

    static constexpr int kMaximumFractionDigitsLimit = 340;

    // The value as text. Rounding is decimal: the double is first written in its shortest
    // round-trip decimal form, and that decimal is rounded (1.005 to two digits half-up is 1,01).
    // Not-finite values give "NaN" or the infinity sign with the affixes.
    QString stringFromNumber(double value) const;

    // The number the whole text states with these settings; no value when the text is not such
    // a number (empty, trailing characters, misplaced separators, out of the double range).
    std::optional<double> numberFromString(const QString& text) const;
};

}  // namespace platform
