#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;
class TransInvoice;

// One quote of the quotation lists: its number and contact on the left, its date, the caption
// "Balance due" and the amount on the right, and a hairline under the row that the last row of a
// section hides. Amounts are shown as the record formats them.
class ShowOrderTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ShowOrderTableCell(QWidget* parent = nullptr);

    LKLabel* orderTitleLabel = nullptr;
    LKLabel* nameLabel = nullptr;
    LKLabel* balanceTitleLabel = nullptr;
    LKLabel* dateLabel = nullptr;
    LKLabel* moneyLabel = nullptr;
    QWidget* lineView = nullptr;

    void loadData(const TransInvoice& data, bool hiddenLine);

    // The amount a row shows: the settled figure of a paid invoice, a fully paid order or a paid
    // expense, the subtotal of a journal entry as written, otherwise the balance due.
    static QString moneyText(const TransInvoice& data);

protected:
    void initialization() override;
};
