/*
 * Adds a caption to the front of the inherited text field row and refits the font of amounts as
 * they change.
 */
#include "screens/ctdetail/shipping/ct_title_field_cell.h"

#include "components/lk_label.h"

#include <QBoxLayout>

CTTitleFieldCell::CTTitleFieldCell(QWidget* parent, const KitCellStyle& style) : TextFieldCell(parent, style)
{
    lblTitle_ = LKLabel::initWithLabelSize(3, style.titleColor);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    if (auto* row = qobject_cast<QBoxLayout*>(layout())) {
        row->insertWidget(0, lblTitle_);
        // Inserting the caption at 0 moved the field to index 1, which now takes the spare width.
        row->setStretch(1, 1);
        row->setSpacing(style.margin);
    }
}

void CTTitleFieldCell::setTitle(const QString& title)
{
    lblTitle_->setText(title);
}

void CTTitleFieldCell::tellTextDidChange(const QString& text)
{
    // The font is refitted before the base handles the change, so fontSize_ is already current by
    // then.
    if (isCurrencyMode())
        EntryField::shrinkFontToFit(txtField(), EntryField::kFontSize, &fontSize_);
    TextFieldCell::tellTextDidChange(text);
}
