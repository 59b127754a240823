/*
 * Paints a row's ground and hairline by hand from its style, and fits the margins of the row's
 * layout to a wanted height. The setters only store state and ask for a repaint; `paintEvent`
 * reads it. The two fitting methods change the layout itself, so call them after the layout is
 * installed: without one they do nothing.
 */
#include "components/kit_cell_base.h"

#include "components/lk_label.h"

#include <QLayout>
#include <QPainter>

#include <algorithm>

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
    // Drawn after the ground, which would cover it. With a margin of 16 in a row 375 wide it runs
    // from 16 to the right edge, 359 points long.
    painter.fillRect(QRect(style_.margin, height() - 1, width() - style_.margin, 1), style_.separatorColor);
}

void KitRowCell::fitVerticalRoom(int room)
{
    if (QLayout* row = layout()) {
        const QMargins m = row->contentsMargins();
        // A room of 28 with a spacing of 4 gives margins of 12 each; a room smaller than the
        // spacing gives 0.
        const int margin = std::max(0, (room - style_.spacing) / 2);
        row->setContentsMargins(m.left(), margin, m.right(), margin);
    }
}

void KitRowCell::fitIntoHeight(int height)
{
    auto* row = qobject_cast<QBoxLayout*>(layout());
    if (!row)
        return;
    constexpr int kLeastEdge = 2;
    const QMargins m = row->contentsMargins();
    // With the vertical margins at 0 the size hint below measures the lines alone.
    row->setContentsMargins(m.left(), 0, m.right(), 0);
    int lines = row->sizeHint().height();
    if (row->direction() == QBoxLayout::TopToBottom) {
        // Two lines of 20 with a spacing of 4 need 44; in a height of 44 only 40 are allowed, so
        // the spacing falls to 0. The loop ends there even if the lines are still too tall. The
        // reduced spacing stays: a later call with a greater height does not widen it again.
        while (lines > height - 2 * kLeastEdge && row->spacing() > 0) {
            row->setSpacing(row->spacing() - 1);
            lines = row->sizeHint().height();
        }
    }
    const int above = std::max(0, (height - lines) / 2);
    // The rest goes below, so an odd point is not lost: 5 spare points become 2 above and 3 below.
    const int below = std::max(0, height - lines - above);
    row->setContentsMargins(m.left(), above, m.right(), below);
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
