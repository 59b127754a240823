#pragma once

#include <QWidget>

class LKLabel;

// The header over the sales-by-customer list: the caption "Grand Total" and the report's grand
// total as the service sent it.
class NewSaleCustomerHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit NewSaleCustomerHeaderView(QWidget* parent = nullptr);

    LKLabel* grandTotalLabel() const { return grandTotalLabel_; }
    LKLabel* totalLabel() const { return totalLabel_; }

    void configure(const QString& grandTotal);
    // The same, under the name the view-based report gives it.
    void setupWithTotal(const QString& total) { configure(total); }

private:
    LKLabel* grandTotalLabel_ = nullptr;
    LKLabel* totalLabel_ = nullptr;
};
