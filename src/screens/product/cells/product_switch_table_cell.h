#pragma once

#include "components/text_field_subtitle_cell.h"
#include "platform/ui/weak_delegate.h"

class ProductSwitchTableCell;

// Told when the user turns a switch row of the product form on or off.
class ProductSwitchTableCellDelegate {
public:
    virtual ~ProductSwitchTableCellDelegate() = default;
    virtual void productSwitchTableCell(ProductSwitchTableCell* cell, bool isOn) = 0;
};

// A switch row of the product form (stock tracking, buying, selling): the kit's caption and
// switch, told to the form's own delegate. The form tells the rows apart by the cell's tag. A
// switch set from code slides to its state; it, or one the user cannot change, tells nobody.
class ProductSwitchTableCell : public SwitchCell {
    Q_OBJECT
public:
    explicit ProductSwitchTableCell(QWidget* parent = nullptr);

    ProductSwitchTableCellDelegate* productDelegate() const { return productDelegate_.get(); }
    void setDelegate(ProductSwitchTableCellDelegate* delegate) { productDelegate_ = delegate; }

    // The switch's user action: tells the delegate the state the switch now has.
    void pinSwitchDidChangeState();

private:
    platform::ui::WeakDelegate<ProductSwitchTableCellDelegate> productDelegate_;
};
