#include "screens/product/cells/text_field_subtitle_new_cell.h"

TextFieldSubtitleNewCell::TextFieldSubtitleNewCell(QWidget* parent) : TextFieldSubtitleCell(parent)
{
    TextFieldSubtitleCell::setDelegate(this);
}

void TextFieldSubtitleNewCell::setNumberOnly(bool isNumber, bool currencyMode)
{
    TextFieldSubtitleCell::setNumberOnly(isNumber, isNumber && currencyMode);
}

// Every tap on the row starts an edit and is told, also a tap while the field is being edited:
// the owner puts its value back in the field's editable form.
void TextFieldSubtitleNewCell::textFieldSubtitleCellDidStartEditing(TextFieldSubtitleCell*)
{
    if (TextFieldSubtitleNewCellDelegate* delegate = newDelegate_.get())
        delegate->textFieldSubtitleCellDidStartEditing(this);
}

void TextFieldSubtitleNewCell::textFieldSubtitleCellSubtitleDidChangeWithText(TextFieldSubtitleCell*,
                                                                               const QString& text)
{
    if (TextFieldSubtitleNewCellDelegate* delegate = newDelegate_.get())
        delegate->textFieldSubtitleCell(this, text);
}

// Outside currency mode the kit row's shrink-to-fit and change report stay off.
void TextFieldSubtitleNewCell::textDidChange()
{
    if (isCurrencyMode())
        TextFieldSubtitleCell::textDidChange();
}

// Return ends editing and so does the field's loss of focus that follows: the owner's handler
// bears hearing it twice.
void TextFieldSubtitleNewCell::textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleCell*)
{
    if (TextFieldSubtitleNewCellDelegate* delegate = newDelegate_.get())
        delegate->textFieldSubtitleCellDidFinishEditing(this);
}
