/*
 * Guards and rewrites the text of amount fields. AmountTextField works out the range an insertion
 * would replace and asks its callback, for which acceptsChange supplies the rules; the regrouping
 * functions and read both start from stripped, so old separators never count as input.
 */
#include "screens/transaction/lines/amount_input.h"

#include "utils/amount_format.h"
#include "utils/decimal_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace AmountInput {

bool acceptsChange(const QString& current, int location, int length, const QString& replacement, int maxLength)
{
    if (replacement.isEmpty())
        return true;
    if (!Helpers::isValidInputNumber(replacement))
        return false;
    if (location < 0 || length < 0 || location + length > current.size())
        return false;
    if (maxLength < 0)
        return true;
    // The limit applies to the resulting text, separators included: in "1.250", one character
    // typed over two gives 5 + 1 - 2 = 4.
    return current.size() + replacement.size() - length <= maxLength;
}

QString stripped(const QString& text)
{
    QString rest = text;
    // The prefix goes first: removing the dots before it would turn "Rp. " into "Rp ", which no
    // longer matches. "Rp. 1.250,5" ends as "1250,5".
    rest.remove(kPrefix);
    rest.remove(QLatin1Char('.'));
    return rest;
}

QString regrouped(const QString& text)
{
    return Helpers::formatDecimalInputText(stripped(text), kDecimalLength);
}

QString regroupedWithPrefix(const QString& text)
{
    return kPrefix + regrouped(text);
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

}  // namespace AmountInput

AmountTextField::AmountTextField(QWidget* parent)
    : QLineEdit(parent)
{
}

bool AmountTextField::allows(const QString& replacement) const
{
    if (!shouldChange_ || replacement.isEmpty())
        return true;
    // Without a selection the range is empty and sits at the cursor, so nothing counts as
    // replaced.
    const int location = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? int(selectedText().size()) : 0;
    return shouldChange_(location, length, replacement);
}

void AmountTextField::insertReplacement(const QString& replacement)
{
    if (!allows(replacement))
        return;
    insert(replacement);
}

void AmountTextField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text() : QString();
        insertReplacement(pasted);
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Backspace, Delete and control shortcuts carry no printable text, so they skip the check and
    // reach QLineEdit.
    const bool inserts = !typed.isEmpty() && typed.at(0).isPrint();
    if (inserts && !allows(typed)) {
        // A refused key is still accepted as an event, which keeps it from passing on to the
        // parent widget.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
