#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// The row of the customer and vendor lists: the display name in the link colour, the company the
// contact belongs to, and the balance under its "Balance" caption. The list hands it ready texts
// (the balance comes formatted with its currency) and says whether balances may be shown; every
// configure() sets all four texts, so a reused row keeps nothing of its earlier contact.
class NewContactTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit NewContactTableCell(QWidget* parent = nullptr);

    void configure(const QString& name, const QString& companyName, const QString& balance);
    // Hides or shows the balance and its caption together.
    void setBalanceHidden(bool hidden);

    LKLabel* nameLabel() const { return nameLabel_; }
    LKLabel* companyLabel() const { return companyLabel_; }
    LKLabel* balanceTitleLabel() const { return balanceTitleLabel_; }
    LKLabel* balanceLabel() const { return balanceLabel_; }

protected:
    void initialization() override;

private:
    LKLabel* nameLabel_ = nullptr;
    LKLabel* companyLabel_ = nullptr;
    LKLabel* balanceTitleLabel_ = nullptr;
    LKLabel* balanceLabel_ = nullptr;
};
