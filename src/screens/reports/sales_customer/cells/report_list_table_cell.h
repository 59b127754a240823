#pragma once

#include "components/base_table_view_cell.h"

#include <memory>

class LKLabel;
class ReportCustomerData;

// One customer of the sales-by-customer report: the name and the number of transactions on the
// left, the subtotal under its caption on the right, all as the service sent them.
class ReportListTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ReportListTableCell(QWidget* parent = nullptr);

    LKLabel* customerNameLabel() const { return customerNameLabel_; }
    LKLabel* totalTitleLabel() const { return totalTitleLabel_; }
    LKLabel* numberTransactionLabel() const { return numberTransactionLabel_; }
    LKLabel* subtotalLabel() const { return subtotalLabel_; }

    // Name and subtotal unchanged; the count as "1 Transaction" / "n Transactions" in English,
    // "n <Transaction>" in any other language (asked at every fill).
    void loadData(const std::shared_ptr<ReportCustomerData>& customer);
    static QString transactionCountText(qint64 count);

protected:
    void initialization() override;

private:
    LKLabel* customerNameLabel_ = nullptr;
    LKLabel* totalTitleLabel_ = nullptr;
    LKLabel* numberTransactionLabel_ = nullptr;
    LKLabel* subtotalLabel_ = nullptr;
};
