#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;
class TransInvoice;

// A document row of the account lists: the document's kind (or kind and number), blue when its
// detail can open and grey otherwise, its memo, and "Total" over its formatted total.
class AccountTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit AccountTableCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return lblName_; }
    LKLabel* lblNumber() const { return lblNumber_; }
    LKLabel* lblBalance() const { return lblBalance_; }
    LKLabel* lblTotal() const { return lblTotal_; }

    void loadData(const TransInvoice& document);

protected:
    void initialization() override;

private:
    LKLabel* lblName_ = nullptr;
    LKLabel* lblNumber_ = nullptr;
    LKLabel* lblBalance_ = nullptr;
    LKLabel* lblTotal_ = nullptr;
};
