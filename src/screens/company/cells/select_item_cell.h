#pragma once

#include "platform/ui/table_view_cell.h"

#include <QString>

class LKLabel;
namespace platform::ui {
class ImageView;
}

// A row of the company list: the company's name, a tick on the company the user works in, and a
// line under the row.
class SelectItemCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr int kTickSide = 20;

    explicit SelectItemCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return lblName_; }
    platform::ui::ImageView* imgCheck() const { return imgCheck_; }
    QWidget* vLine() const { return vLine_; }
    // The picture the tick shows: "Checked", or "" for none.
    QString checkImageName() const { return checkImageName_; }

    void loadData(const QString& name, bool isActive, bool showsLine);

private:
    LKLabel* lblName_ = nullptr;
    platform::ui::ImageView* imgCheck_ = nullptr;
    QWidget* vLine_ = nullptr;
    QString checkImageName_;
};
