#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// A row of the stock screen: a warehouse's name and the stock of the product held there.
class NewProductStockInfoCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit NewProductStockInfoCell(QWidget* parent = nullptr);

    LKLabel* lblWarehouseName() const { return lblWarehouseName_; }
    LKLabel* lblStock() const { return lblStock_; }

    void configureCellWithWarehouse(const QString& warehouse, const QString& stock);

protected:
    void initialization() override;

private:
    LKLabel* lblWarehouseName_ = nullptr;
    LKLabel* lblStock_ = nullptr;
};
