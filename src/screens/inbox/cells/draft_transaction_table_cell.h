/*
 * Declares a list row that remembers the kind it was last configured with, so that the list can
 * read it back on selection.
 */
#pragma once

#include "components/base_table_view_cell.h"
#include "models/menu_enums.h"

class LKLabel;

namespace platform::ui {
class ImageView;
}

// A row of the approval categories: the kind's picture and name.
class DraftTransactionTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit DraftTransactionTableCell(QWidget* parent = nullptr);

    platform::ui::ImageView* draftImage() const { return draftImage_; }
    LKLabel* titleLabel() const { return titleLabel_; }
    RequireApproveType cellType() const { return cellType_; }

    void configure(RequireApproveType type);

protected:
    void initialization() override;

private:
    // Null until initialization has run; the picture and the label are then children of the cell.
    platform::ui::ImageView* draftImage_ = nullptr;
    LKLabel* titleLabel_ = nullptr;
    RequireApproveType cellType_ = RequireApproveType::sales;
};
