#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// A row of the warehouse list: the warehouse's name over its address. The name is blue when a
// tap opens the warehouse's detail, dark grey when it does not.
class NewWarehouseCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit NewWarehouseCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return lblName_; }
    LKLabel* lblAddress() const { return lblAddress_; }

    void configure(const QString& name, const QString& address, bool isClickable);

protected:
    void initialization() override;

private:
    LKLabel* lblName_ = nullptr;
    LKLabel* lblAddress_ = nullptr;
};
