#pragma once

#include <QString>

#include <functional>
#include <optional>

class EntryLineEdit;

// The typing rules of the amount fields of the other-info editors (the shipping fee, the
// withholding amount): only the digits and "," go in, at most 26 characters (the grouping dots
// on display count), and after every edit the field shows the text again with "." between
// thousands and at most six decimals after ",". What is handed on is what the field shows,
// without its dots.
namespace AmountInput {

inline constexpr int kMaxLength = 26;
inline constexpr int kDecimalLength = 6;

// Whether a replacement may go into a field showing `current` with `selectedLength` characters
// selected (the range it replaces).
bool shouldChangeCharacters(const QString& current, int selectedLength, const QString& replacement);
// The field's new text for what it holds now (dots removed first), capped at `maxValue` when given.
QString reformat(const QString& text, std::optional<double> maxValue = std::nullopt);
// The text without its grouping dots.
QString raw(const QString& text);

// Puts the rules on `field`: `changed` receives the raw text of what the field shows after each
// edit the user makes. `maxValue` is asked at each edit (none: no cap).
void install(EntryLineEdit* field, std::function<std::optional<double>()> maxValue,
             std::function<void(const QString& raw)> changed);

}  // namespace AmountInput
