/*
 * Passes name, address and link flag unchanged to the inherited configure(), which draws the row.
 */
#include "view_screens/products/cells/warehouse_cell.h"

WarehouseCell::WarehouseCell(QWidget* parent) : NewWarehouseCell(parent) {}

void WarehouseCell::configureCellWithName(const QString& name, const QString& address, bool isClickable)
{
    configure(name, address, isClickable);
}
