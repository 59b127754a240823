#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// A row of the unpaid expense picker: the expense's number at the left, its balance due (as the
// service formats it) at the right.
class CTExpenseListCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 68;

    explicit CTExpenseListCell(QWidget* parent = nullptr);

    LKLabel* lblExpenseNo() const { return lblExpenseNo_; }
    LKLabel* lblBalanceDue() const { return lblBalanceDue_; }

    void configureCellWithExpenseNumber(const QString& expenseNumber, const QString& balanceDue);
    QSize sizeHint() const override;

protected:
    void initialization() override;
    void paintEvent(QPaintEvent* event) override;

private:
    LKLabel* lblExpenseNo_ = nullptr;
    LKLabel* lblBalanceDue_ = nullptr;
};
