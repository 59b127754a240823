#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;
namespace platform::ui {
class ImageView;
}

// The one-choice row of the resource picker: a title, a smaller second line under it (hidden
// while empty) and a check mark at the right when the row is the chosen one.
class TableSelectRowCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit TableSelectRowCell(QWidget* parent = nullptr);

    LKLabel* textLabel() const { return textLabel_; }
    LKLabel* detailTextLabel() const { return detailTextLabel_; }
    bool isChecked() const { return checked_; }

    // `highlight` colours the title dodgerBlueColor and the second line greyTextColor (the warehouse list).
    void configure(const QString& title, const QString& subtitle, bool checked, bool highlight);

protected:
    void initialization() override;

private:
    LKLabel* textLabel_ = nullptr;
    LKLabel* detailTextLabel_ = nullptr;
    platform::ui::ImageView* accessory_ = nullptr;
    bool checked_ = false;
};
