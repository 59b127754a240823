#pragma once

#include "platform/ui/table_view_cell.h"

#include <QString>

class LKLabel;
struct SettingMenu;
namespace platform::ui {
class ImageView;
}

// A row of the settings groups: icon, title, a trailing text (the current language on the
// language row, empty elsewhere), the arrow, and the lines that frame each group as one block.
class SettingItemCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr int kIconSide = 24;
    static constexpr int kArrowSide = 16;

    explicit SettingItemCell(QWidget* parent = nullptr);

    QWidget* vLineTop() const { return vLineTop_; }
    platform::ui::ImageView* imgIcon() const { return imgIcon_; }
    LKLabel* lblName() const { return lblName_; }
    LKLabel* lblSubName() const { return lblSubName_; }
    QWidget* vLineCenter() const { return vLineCenter_; }
    QWidget* vLineBottom() const { return vLineBottom_; }
    platform::ui::ImageView* imgArrow() const { return imgArrow_; }
    // The picture the icon shows.
    QString iconName() const { return iconName_; }

    // Sets every line, text and picture anew from the row's place in its group and its record.
    void loadData(bool isFirst, bool isLast, int count, const SettingMenu& menu);

private:
    QWidget* vLineTop_ = nullptr;
    platform::ui::ImageView* imgIcon_ = nullptr;
    LKLabel* lblName_ = nullptr;
    LKLabel* lblSubName_ = nullptr;
    QWidget* vLineCenter_ = nullptr;
    QWidget* vLineBottom_ = nullptr;
    platform::ui::ImageView* imgArrow_ = nullptr;
    QString iconName_;
};
