#pragma once

#include "platform/ui/table_view_cell.h"

class LKLabel;
namespace platform::ui {
class ImageView;
}

// A row of the view-based company list: the company's name and, on the company the user works
// in, a tick.
class ListOfCompaniesCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static constexpr int kTickSide = 20;

    explicit ListOfCompaniesCell(QWidget* parent = nullptr);

    LKLabel* lblCompanyName() const { return lblCompanyName_; }
    platform::ui::ImageView* imgChecked() const { return imgChecked_; }

    void configureCellWithName(const QString& name, bool isActive);

private:
    LKLabel* lblCompanyName_ = nullptr;
    platform::ui::ImageView* imgChecked_ = nullptr;
};
