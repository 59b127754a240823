#pragma once

#include "screens/shell/cells/side_menu_table_cell.h"

// A row of the table-style side menu (SideMenuView): the section rows' look on the menu's navy,
// with the icon given by the owner; a row without an icon gives the icon no room.
class SideMenuCell : public SideMenuTableCell {
    Q_OBJECT
public:
    static constexpr int kIconWidth = 20;
    static constexpr int kIconLeading = 12;

    explicit SideMenuCell(QWidget* parent = nullptr);

    int widthImgIcon() const { return widthImgIcon_; }
    int leadingImgIcon() const { return leadingImgIcon_; }

    void configureCellWithTitleAndIconAndActive(const QString& title, const QIcon& icon, bool active);

private:
    int widthImgIcon_ = kIconWidth;
    int leadingImgIcon_ = kIconLeading;
};
