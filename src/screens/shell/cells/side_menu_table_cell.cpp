/*
 * Builds a section row whose look can be adjusted by derived rows. loadTitle() looks the icon up
 * by name and hands over to showRow(), which derived rows can call with their own icon and font.
 * The active and pressed flags and the ground colour meet in backgroundColor(), which paintEvent()
 * asks on each repaint, so code that changes a flag calls update().
 */
#include "screens/shell/cells/side_menu_table_cell.h"

#include "components/lk_label.h"
#include "platform/ui/image_view.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int kRowMargin = 16;
constexpr int kRowVerticalMargin = 12;
constexpr int kIconSize = 20;
constexpr qint64 kRowTextSize = 2;  // 16 points

LKLabelStyle rowTextStyle(bool bold)
{
    return LKLabelStyle::forSizeCode(kRowTextSize, bold ? LabelWeight::Bold : LabelWeight::Regular, Qt::white);
}

}  // namespace

SideMenuTableCell::SideMenuTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void SideMenuTableCell::initialization()
{
    BaseTableViewCell::initialization();
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(kRowMargin, kRowVerticalMargin, kRowMargin, kRowVerticalMargin);
    row_->setSpacing(kRowMargin);
    imgIcon_ = new platform::ui::ImageView(this, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setFixedSize(kIconSize, kIconSize);
    lblTitleName_ = new LKLabel(this, rowTextStyle(false));
    lblTitleName_->setObjectName(QStringLiteral("lblTitleName"));
    row_->addWidget(imgIcon_);
    row_->addWidget(lblTitleName_, 1);
}

void SideMenuTableCell::loadTitle(const QString& title, const QString& iconName, bool active)
{
    // Only the font is taken from the style; the white text colour stays as set in
    // initialization().
    showRow(title, UIImageExt::imageNamed(iconName), active, rowTextStyle(active).font);
}

void SideMenuTableCell::showRow(const QString& title, const QIcon& icon, bool active, const QFont& font)
{
    runInitialization();
    active_ = active;
    lblTitleName_->setText(title);
    lblTitleName_->setFont(font);
    imgIcon_->setImage(icon);
    update();
}

void SideMenuTableCell::setIconRoom(int leading, int width)
{
    // The layout and the icon do not exist before this call, and a derived constructor or load
    // method may come here first.
    runInitialization();
    QMargins margins = row_->contentsMargins();
    // Only the left margin changes. With a leading of 12 and a width of 20 the title starts at 12
    // + 20 + 16 = 48; with both at 0 it starts at 16.
    margins.setLeft(leading);
    row_->setContentsMargins(margins);
    imgIcon_->setFixedWidth(width);  // still spaced from the title when it has no room
}

QColor SideMenuTableCell::backgroundColor() const
{
    // Blue wins over the ground colour, so pressing an active row changes nothing visible.
    return active_ || highlighted_ ? UIColorExt::blueColor() : ground_;
}

void SideMenuTableCell::paintEvent(QPaintEvent* event)
{
    const QColor colour = backgroundColor();
    if (colour.alpha() > 0)
        QPainter(this).fillRect(rect(), colour);
    BaseTableViewCell::paintEvent(event);
}

void SideMenuTableCell::mousePressEvent(QMouseEvent* event)
{
    // Rows that have not asked for highlighting keep the flag false while pressed.
    highlighted_ = highlightsWhilePressed_;
    update();
    BaseTableViewCell::mousePressEvent(event);
}

void SideMenuTableCell::mouseReleaseEvent(QMouseEvent* event)
{
    highlighted_ = false;
    update();
    BaseTableViewCell::mouseReleaseEvent(event);
}
