#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;
class QLabel;

// A component of a bundle: its name (in the link colour when it is a product that opens its own
// detail), the quantity line "<quantity> x <unit price>" of a product, and the amount.
class NewProductBundleInfoCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kQuantityHeight = 17;

    explicit NewProductBundleInfoCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return lblName_; }
    LKLabel* lblQuantity() const { return lblQuantity_; }
    LKLabel* lblAmount() const { return lblAmount_; }
    // The quantity line's height: kQuantityHeight while it shows, 0 when not.
    int lblQtyHeight() const { return lblQtyHeight_; }

    void configureCellWithName(const QString& name, const QString& quantity, const QString& amount, bool isClickable);
    void setQtyVisible(bool isVisible);

protected:
    void initialization() override;

private:
    LKLabel* lblName_ = nullptr;
    LKLabel* lblQuantity_ = nullptr;
    LKLabel* lblAmount_ = nullptr;
    int lblQtyHeight_ = kQuantityHeight;
};
