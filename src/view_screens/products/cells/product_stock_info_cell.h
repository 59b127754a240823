#pragma once

#include "screens/product/cells/new_product_stock_info_cell.h"

// A row of the stock screen: a warehouse's name and the stock of the product held there
// (configureCellWithWarehouse), drawn as the products area's stock row.
class ProductStockInfoCell : public NewProductStockInfoCell {
    Q_OBJECT
public:
    explicit ProductStockInfoCell(QWidget* parent = nullptr);
};
