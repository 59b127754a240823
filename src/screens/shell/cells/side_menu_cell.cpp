/*
 * Adapts the section row to icons handed over as QIcon, and sets the icon's room before showing
 * the content.
 */
#include "screens/shell/cells/side_menu_cell.h"

#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QIcon>

SideMenuCell::SideMenuCell(QWidget* parent)
    : SideMenuTableCell(parent)
{
    setGroundColor(UIColorExt::navyBlueColor());
    setHighlightsWhilePressed(true);
}

void SideMenuCell::configureCellWithTitleAndIconAndActive(const QString& title, const QIcon& icon, bool active)
{
    // Both sizes are set on each call, so a reused row regains its icon room.
    const bool hasIcon = !icon.isNull();
    widthImgIcon_ = hasIcon ? kIconWidth : 0;
    leadingImgIcon_ = hasIcon ? kIconLeading : 0;
    setIconRoom(leadingImgIcon_, widthImgIcon_);
    showRow(title, icon, active, active ? UIFontExt::normalBoldFont() : UIFontExt::normalFont());
}
