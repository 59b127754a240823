/*
 * Sets a title and a detail label side by side and paints the selection shade and the arrow
 * itself. The layout's right margin reserves the space in which paintEvent() draws the arrow, so
 * both rely on the same accessory constants.
 */
#include "platform/ui/detail_table_view_cell.h"

#include "platform/ui/widget_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace platform::ui {

namespace {
constexpr int kAccessoryWidth = 8;
constexpr int kAccessoryHeight = 13;
constexpr int kAccessoryGap = 12;
}  // namespace

DetailTableViewCell::DetailTableViewCell(QWidget* parent, const DetailTableViewCellStyle& style)
    : TableViewCell(parent), style_(style), textLabel_(new QLabel(this)), detailTextLabel_(new QLabel(this))
{
    textLabel_->setObjectName(QStringLiteral("textLabel"));
    detailTextLabel_->setObjectName(QStringLiteral("detailTextLabel"));
    textLabel_->setFont(style.titleFont);
    setTextColor(textLabel_, style.titleColor);
    detailTextLabel_->setFont(style.detailFont);
    setTextColor(detailTextLabel_, style.detailColor);
    detailTextLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(style.margin, 0, style.margin, 0);
    row->setSpacing(style.margin / 2);
    row->addWidget(textLabel_);
    // The detail label takes all the spare width, and its right alignment then puts the text at
    // the trailing edge.
    row->addWidget(detailTextLabel_, 1);
}

void DetailTableViewCell::setSelectionStyle(SelectionStyle style)
{
    selectionStyle_ = style;
    update();
}

void DetailTableViewCell::setAccessoryType(AccessoryType type)
{
    if (accessoryType_ == type)
        return;
    accessoryType_ = type;
    // With a margin of 16 the labels end 36 from the right edge when there is an arrow: 16 margin,
    // 8 arrow and 12 gap.
    const int right = style_.margin + (type == AccessoryType::None ? 0 : kAccessoryWidth + kAccessoryGap);
    layout()->setContentsMargins(style_.margin, 0, right, 0);
    update();
}

void DetailTableViewCell::setSelected(bool selected)
{
    TableViewCell::setSelected(selected);
    update();
}

QSize DetailTableViewCell::sizeHint() const
{
    // The height comes from the style alone, whatever the labels would need; only the width
    // follows the base class.
    return QSize(TableViewCell::sizeHint().width(), style_.height);
}

void DetailTableViewCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With the None style the row still counts as selected but shows no shade.
    if (isSelected() && selectionStyle_ == SelectionStyle::Default)
        painter.fillRect(rect(), style_.selectedBackgroundColor);
    if (accessoryType_ == AccessoryType::DisclosureIndicator) {
        painter.setRenderHint(QPainter::Antialiasing);
        // In a row of 320 by 44 with margin 16, the arrow runs from (296, 15.5) to its tip at
        // (304, 22) and back to (296, 28.5).
        const double right = width() - style_.margin;
        const double middle = height() / 2.0;
        QPainterPath chevron;
        chevron.moveTo(right - kAccessoryWidth, middle - kAccessoryHeight / 2.0);
        chevron.lineTo(right, middle);
        chevron.lineTo(right - kAccessoryWidth, middle + kAccessoryHeight / 2.0);
        painter.setPen(QPen(style_.accessoryColor, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(chevron);
    }
}

}  // namespace platform::ui
