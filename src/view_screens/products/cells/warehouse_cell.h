#pragma once

#include "screens/product/cells/new_warehouse_cell.h"

// The row of the view-based warehouse list: the warehouse's name over its address, the name in
// dodgerBlueColor when the row opens the warehouse's detail and in dark grey when it does not.
class WarehouseCell : public NewWarehouseCell {
    Q_OBJECT
public:
    explicit WarehouseCell(QWidget* parent = nullptr);

    void configureCellWithName(const QString& name, const QString& address, bool isClickable);
};
