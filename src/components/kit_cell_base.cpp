#include "components/kit_cell_base.h"

#include "components/lk_label.h"

#include <QPainter>

KitRowCell::KitRowCell(QWidget* parent, const KitCellStyle& style) : KitCellBase(parent), style_(style) {}

void KitRowCell::setSelectionStyle(SelectionStyle style)
{
    selectionStyle_ = style;
    update();
}

void KitRowCell::setSelected(bool selected)
{
    KitCellBase::setSelected(selected);
    update();
}

void KitRowCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool shaded = isSelected() && selectionStyle_ == SelectionStyle::Default;
    painter.fillRect(rect(), shaded ? style_.selectedBackgroundColor : style_.backgroundColor);
    painter.fillRect(QRect(style_.margin, height() - 1, width() - style_.margin, 1), style_.separatorColor);
}

QBoxLayout* KitRowCell::rowLayout(QWidget* cell, const KitCellStyle& style, QBoxLayout::Direction direction)
{
    auto* layout = new QBoxLayout(direction, cell);
    layout->setContentsMargins(style.margin, style.verticalMargin, style.margin, style.verticalMargin);
    layout->setSpacing(style.spacing);
    return layout;
}

LKLabel* KitRowCell::caption(const KitCellStyle& style, const char* name)
{
    LKLabel* label = LKLabel::initWithMediumBoldLabelSize(1, style.titleColor);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}
