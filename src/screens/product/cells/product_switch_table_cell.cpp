#include "screens/product/cells/product_switch_table_cell.h"

ProductSwitchTableCell::ProductSwitchTableCell(QWidget* parent) : SwitchCell(parent)
{
    // The form's settings slide the switch to its state.
    setAnimatesSwitch(true);
    connect(switchPIN(), &QAbstractButton::clicked, this, &ProductSwitchTableCell::pinSwitchDidChangeState);
}

void ProductSwitchTableCell::pinSwitchDidChangeState()
{
    if (ProductSwitchTableCellDelegate* delegate = productDelegate_.get())
        delegate->productSwitchTableCell(this, switchPIN()->isChecked());
}
