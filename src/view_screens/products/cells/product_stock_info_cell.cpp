/*
 * Adds only a constructor; the warehouse stock row is inherited whole from
 * NewProductStockInfoCell.
 */
#include "view_screens/products/cells/product_stock_info_cell.h"

ProductStockInfoCell::ProductStockInfoCell(QWidget* parent) : NewProductStockInfoCell(parent) {}
