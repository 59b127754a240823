/*
 * Lays out a list row as icon, title and check mark, and paints the ground and the hairline behind
 * them. setStyle() hands fonts, colours and sizes to the child widgets and keeps a copy for
 * paintEvent(). The icon and the check mark are shown or hidden by their setters, and the layout
 * gives a hidden one no room.
 */
#include "components/lk_list_item_cell.h"

#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

// The background colour is left unset and so invalid, which paintEvent() takes as no fill.
LKListItemCellStyle::LKListItemCellStyle()
    : font(UIFontExt::customRegularFont(kLabelSizeDefault)),
      textColor(UIColorExt::darkGreyColor()),
      checkColor(UIColorExt::blueColor()),
      selectedBackgroundColor(UIColorExt::pressedGreyColor()),
      separatorColor(Constants::Color::borderColor())
{
}

LKListItemCellStyle LKListItemCellStyle::small()
{
    LKListItemCellStyle st;
    st.font = UIFontExt::customRegularFont(kLabelSizeSmall);
    return st;
}

LKListItemCellStyle LKListItemCellStyle::grouped()
{
    LKListItemCellStyle st;
    st.backgroundColor = Qt::white;
    return st;
}

LKListItemIcon::LKListItemIcon(QWidget* parent) : QWidget(parent) {}

void LKListItemIcon::setIcon(const QIcon& icon)
{
    icon_ = icon;
    update();
}

void LKListItemIcon::paintEvent(QPaintEvent*)
{
    if (icon_.isNull())
        return;
    QPainter painter(this);
    // The picture is fitted to the whole widget, so the fixed size from setStyle() decides how
    // large it is drawn.
    icon_.paint(&painter, rect());
}

LKListItemCell::LKListItemCell(QWidget* parent, const LKListItemCellStyle& st) : TableViewCell(parent)
{
    iconView_ = new LKListItemIcon(this);
    iconView_->setObjectName(QStringLiteral("imageView"));
    iconView_->hide();
    textLabel_ = new QLabel(this);
    textLabel_->setObjectName(QStringLiteral("textLabel"));
    checkView_ = new LKListItemIcon(this);
    checkView_->setObjectName(QStringLiteral("checkView"));
    checkView_->hide();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 0, kPadding, 0);
    row->setSpacing(kPaddingSmall + kPaddingTiny);
    row->addWidget(iconView_);
    // The title takes all spare width, which pushes the check mark to the trailing edge.
    row->addWidget(textLabel_, 1);
    row->addWidget(checkView_);
    // Comes last because it writes to all three child widgets.
    setStyle(st);
}

void LKListItemCell::setStyle(const LKListItemCellStyle& st)
{
    st_ = st;
    textLabel_->setFont(st.font);
    QPalette palette = textLabel_->palette();
    palette.setColor(QPalette::WindowText, st.textColor);
    textLabel_->setPalette(palette);
    iconView_->setFixedSize(st.iconSize, st.iconSize);
    checkView_->setFixedSize(st.checkSize, st.checkSize);
    // The colour is worked into the picture here, so a new check colour needs another setStyle().
    checkView_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Checked"), st.checkColor));
    update();
}

void LKListItemCell::setTitle(const QString& title)
{
    textLabel_->setText(title);
}

void LKListItemCell::setIcon(const QIcon& icon)
{
    iconView_->setIcon(icon);
    iconView_->setVisible(!icon.isNull());
}

void LKListItemCell::setChecked(bool checked)
{
    checked_ = checked;
    checkView_->setVisible(checked);
}

void LKListItemCell::setSelected(bool selected)
{
    TableViewCell::setSelected(selected);
    update();
}

// Going through the setters also hides the icon and check views. The style is kept.
void LKListItemCell::prepareForReuse()
{
    setTitle(QString());
    setIcon(QIcon());
    setChecked(false);
}

QSize LKListItemCell::sizeHint() const
{
    return QSize(TableViewCell::sizeHint().width(), kRowHeight);
}

void LKListItemCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Selection wins over the style's own ground; with neither, only the hairline is painted.
    if (isSelected())
        painter.fillRect(rect(), st_.selectedBackgroundColor);
    else if (st_.backgroundColor.isValid())
        painter.fillRect(rect(), st_.backgroundColor);
    // Drawn after the ground, which would cover it. With the title at 51 in a row 320 wide and 44
    // high, it starts at 51, is 269 wide and lies at height 43.
    painter.fillRect(QRect(textLabel_->x(), height() - 1, width() - textLabel_->x(), 1), st_.separatorColor);
}
