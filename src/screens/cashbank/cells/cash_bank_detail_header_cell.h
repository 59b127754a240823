#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// The first row of an account's register: the account's name and number on the left, the
// "Balance" caption over the balance on the right. The register fills it.
class CashBankDetailHeaderCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit CashBankDetailHeaderCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return lblName_; }
    LKLabel* lblNumber() const { return lblNumber_; }
    LKLabel* lblBalance() const { return lblBalance_; }
    LKLabel* lblTotal() const { return lblTotal_; }

protected:
    void initialization() override;

private:
    LKLabel* lblName_ = nullptr;
    LKLabel* lblNumber_ = nullptr;
    LKLabel* lblBalance_ = nullptr;
    LKLabel* lblTotal_ = nullptr;
};
