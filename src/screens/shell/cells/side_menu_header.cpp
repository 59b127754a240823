#include "screens/shell/cells/side_menu_header.h"

#include "utils/uicolor_ext.h"

#include <QPainter>

#include <algorithm>

SideMenuHeader::SideMenuHeader(QWidget* parent)
    : BaseView(parent)
{
}

void SideMenuHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), UIColorExt::navyBlueColor());
    // At least one pixel, so that the line shows on every screen.
    const double thickness = std::max(kSeparatorHeight, 1.0 / devicePixelRatioF());
    painter.fillRect(QRectF(0, (height() - thickness) / 2.0, width(), thickness), UIColorExt::sidemenuSeparatorColor());
}
