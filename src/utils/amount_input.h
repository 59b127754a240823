#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform::ui {
class TextField;
}

// The typing rule of the app's amount fields (amounts, prices, quantities, discounts, the
// shipping fee, the withholding amount): only "0123456789," may be inserted (deletions always
// pass), within the text and up to a maximum length counted on what the field shows (grouping
// dots and a prefix included); after every edit the text is regrouped with "." between thousands
// and "," before at most 6 decimals, behind the field's prefix when it has one. A field's text is
// read back with every decimal typed.
namespace AmountInput {

inline constexpr int kMaxLength = 26;
inline constexpr int kDecimalLength = 6;
inline const QString kPrefix = QStringLiteral("Rp. ");

// Whether inserting `replacement` over `length` characters at `location` of `current` may
// happen: a deletion always; otherwise only digits and ",", a range inside the text, and a
// result of at most `maxLength` characters (no limit when negative).
bool acceptsChange(const QString& current, int location, int length, const QString& replacement, int maxLength);
// The text without every `prefix` and every ".".
QString stripped(const QString& text, const QString& prefix = kPrefix);
// The typed text regrouped, without a prefix ("" reads as 0).
QString regrouped(const QString& text);
// The typed text regrouped behind `prefix`.
QString regroupedWithPrefix(const QString& text, const QString& prefix = kPrefix);
// The typed text regrouped with a maximum (a value above it shows the maximum).
QString regroupedWithMaximum(const QString& text, double maxValue);
// The number of a typed text (prefix and groups removed), with every decimal typed; 0 when the
// text is no number.
double read(const QString& text);
// A number written for a field: groups, at most `fractionDigits` decimals, no trailing zeros.
QString editText(double number, int fractionDigits = kDecimalLength);

// Puts the rule on `field`: insertions up to `maxLength` characters, and after each edit the user
// makes the regrouped text (capped at `maxValue()` when that gives one) behind `prefix`, without
// the grouping dots when `grouping` is off (quantities); `changed` then receives the text without
// prefix and dots.
struct Options {
    int maxLength = kMaxLength;
    QString prefix;
    std::function<std::optional<double>()> maxValue;
    bool grouping = true;
};
void install(platform::ui::TextField* field, const Options& options, std::function<void(const QString& raw)> changed);

}  // namespace AmountInput
