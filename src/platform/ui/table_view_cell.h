#pragma once

#include "platform/ui/reusable_cell.h"

namespace platform::ui {

// A row of a table view. Rows that size themselves answer hasHeightForWidth()/heightForWidth()
// (a layout with word-wrapped labels does) or their sizeHint().
class TableViewCell : public ReusableCell {
    Q_OBJECT
public:
    explicit TableViewCell(QWidget* parent = nullptr);
};

}  // namespace platform::ui
