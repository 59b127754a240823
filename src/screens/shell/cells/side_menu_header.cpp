#include "screens/shell/cells/side_menu_header.h"

#include "utils/uicolor_ext.h"

#include <QPainter>

SideMenuHeader::SideMenuHeader(QWidget* parent)
    : BaseView(parent)
{
}

void SideMenuHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), UIColorExt::navyBlueColor());
    painter.fillRect(QRectF(0, height() / 2.0 - kSeparatorHeight / 2, width(), kSeparatorHeight),
                     UIColorExt::sidemenuSeparatorColor());
}
