/*
 * Filters what is typed into an amount field and rewrites the field's text after each edit.
 * install hooks up both halves: acceptsChange judges an insertion before it happens, and the
 * textEdited handler then strips, caps and regroups the result, writes it back and reports the raw
 * text. The other functions convert between shown text, raw text and numbers for callers that
 * handle a field themselves.
 */
#include "utils/amount_input.h"

#include "platform/ui/text_field.h"
#include "utils/amount_format.h"
#include "utils/decimal_input.h"

namespace AmountInput {

bool acceptsChange(const QString& current, int location, int length, const QString& replacement, int maxLength)
{
    // Deletions pass before the range and length checks, so a text already over the limit can
    // still be shortened.
    if (replacement.isEmpty())
        return true;
    if (!Helpers::isValidInputNumber(replacement))
        return false;
    if (location < 0 || length < 0 || location + length > current.size())
        return false;
    if (maxLength < 0)
        return true;
    // The replaced characters are subtracted: in a full field of 26, replacing one digit with
    // another stays at 26 and passes, while adding one gives 27 and is refused.
    return current.size() + replacement.size() - length <= maxLength;
}

QString stripped(const QString& text, const QString& prefix)
{
    QString rest = text;
    // The prefix has to go before the dots. "Rp. " contains a dot itself, so removing dots first
    // would leave a prefix that no longer matches.
    if (!prefix.isEmpty())
        rest.remove(prefix);
    rest.remove(QLatin1Char('.'));
    return rest;
}

QString regrouped(const QString& text)
{
    return Helpers::formatDecimalInputText(stripped(text), kDecimalLength);
}

QString regroupedWithPrefix(const QString& text, const QString& prefix)
{
    // Stripping the prefix first keeps it from being doubled when the text already shows it.
    return prefix + Helpers::formatDecimalInputText(stripped(text, prefix), kDecimalLength);
}

QString regroupedWithMaximum(const QString& text, double maxValue)
{
    return Helpers::formatDecimalInputText(stripped(text), kDecimalLength, maxValue);
}

double read(const QString& text)
{
    // Read with as many decimals as may be typed, so 1,123456 stays 1.123456.
    return StringExt::formatToDouble(stripped(text), kDecimalLength, 0);
}

QString editText(double number, int fractionDigits)
{
    return NSStringExt::editFormattedWithoutCurrencyWithNumber(number, fractionDigits);
}

void install(platform::ui::TextField* field, const Options& options, std::function<void(const QString& raw)> changed)
{
    const int maxLength = options.maxLength;
    field->setShouldChangeCharacters([field, maxLength](int location, int length, const QString& replacement) {
        return acceptsChange(field->text(), location, length, replacement, maxLength);
    });
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [field, options, changed = std::move(changed)](const QString& text) {
                         // The maximum is asked for at each edit, so it may change while the field
                         // is in use.
                         const std::optional<double> cap = options.maxValue ? options.maxValue() : std::nullopt;
                         QString shown = cap ? regroupedWithMaximum(stripped(text, options.prefix), *cap)
                                             : regrouped(stripped(text, options.prefix));
                         if (!options.grouping)
                             shown.remove(QLatin1Char('.'));
                         // QLineEdit does not emit textEdited for setText, so this does not call
                         // the handler again.
                         field->setText(options.prefix + shown);
                         // Reported from the field after the rewrite, so the receiver gets the
                         // capped and regrouped value rather than the keystrokes.
                         if (changed)
                             changed(stripped(field->text(), options.prefix));
                     });
}

}  // namespace AmountInput
