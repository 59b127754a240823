/*
 * Gates a replacement before it enters the field, then regroups the text after the edit and hands
 * on the dotless form, read back from the field so that formatting and any cap are already in it.
 */
#include "screens/other_info/amount_input.h"

#include "components/text_field_subtitle_cell.h"
#include "utils/decimal_input.h"

namespace AmountInput {

bool shouldChangeCharacters(const QString& current, int selectedLength, const QString& replacement)
{
    if (replacement.isEmpty())
        return true;
    if (!Helpers::isValidInputNumber(replacement))
        return false;
    // With 26 characters shown and 3 selected, 3 new ones give 26 + 3 - 3 = 26 and pass; 4 give 27
    // and don't.
    return current.size() + replacement.size() - selectedLength <= kMaxLength;
}

QString raw(const QString& text)
{
    QString plain = text;
    return plain.remove(QLatin1Char('.'));
}

QString reformat(const QString& text, std::optional<double> maxValue)
{
    const QString plain = raw(text);
    return maxValue ? Helpers::formatDecimalInputText(plain, kDecimalLength, *maxValue)
                    : Helpers::formatDecimalInputText(plain, kDecimalLength);
}

void install(EntryLineEdit* field, std::function<std::optional<double>()> maxValue,
             std::function<void(const QString& raw)> changed)
{
    field->shouldChangeCharacters = [field](const QString& replacement) {
        return shouldChangeCharacters(field->text(), int(field->selectedText().size()), replacement);
    };
    QObject::connect(field, &QLineEdit::textEdited, field, [field, maxValue, changed](const QString& text) {
        // QLineEdit::setText doesn't emit textEdited, so this rewrite can't re-enter the handler.
        field->setText(reformat(text, maxValue ? maxValue() : std::nullopt));
        if (changed)
            changed(raw(field->text()));
    });
}

}  // namespace AmountInput
