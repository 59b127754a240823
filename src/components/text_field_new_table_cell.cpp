/*
 * Thin rows for the newer forms: constructors and configure calls pass straight to the base cells,
 * while the two field cells replace the base's report of an edit, so that it goes to newDelegate_
 * and not to the base cell's own delegate. An edit made with no delegate set is dropped.
 */
#include "components/text_field_new_table_cell.h"

VerticalSubtitleNewTableCell::VerticalSubtitleNewTableCell(QWidget* parent)
    : SubtitleRowCell(Qt::Vertical, 0.55, parent)
{
}

void VerticalSubtitleNewTableCell::configure(const QString& title, const QString& subTitle)
{
    configureCellWithTitle(title, subTitle);
}

void VerticalSubtitleNewTableCell::configurePlaceholder(const QString& title, const QString& placeholder)
{
    configureCellWithTitleAndLoadingPlaceholder(title, placeholder);
}

TextFieldNewTableCell::TextFieldNewTableCell(QWidget* parent) : TextFieldCell(parent) {}

void TextFieldNewTableCell::configure(const QString& inputText, const QString& placeholderText)
{
    configureCellWithInput(inputText, placeholderText);
}

void TextFieldNewTableCell::tellTextDidChange(const QString& text)
{
    if (TextFieldNewTableCellDelegate* delegate = newDelegate_.get())
        delegate->textFieldCell(this, text);
}

TextViewNewTableCell::TextViewNewTableCell(QWidget* parent) : TextViewCell(parent) {}

void TextViewNewTableCell::configure(const QString& placeholder, const QString& text)
{
    configureCellWithPlaceholder(placeholder, text);
}

// Reached from the base's textChanged handler, which stays silent while setInput() fills the view,
// so configure() reports nothing.
void TextViewNewTableCell::tellTextDidChange(const QString& text)
{
    if (TextViewNewTableCellDelegate* delegate = newDelegate_.get())
        delegate->textViewCell(this, text);
}
