#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// What a contact row shows, each text as its list words it.
struct ContactRow {
    QString name;
    QString company;  // the company the contact belongs to; empty leaves the line empty
    QString balance;  // formatted with its currency
};

// The row of the customer and vendor lists and the contact pickers: the display name in the link
// colour, the company the contact belongs to, and the balance under its caption. Each list builds
// the row's value and says whether balances may be shown; every configure() sets all four texts,
// so a reused row keeps nothing of its earlier contact.
class NewContactTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit NewContactTableCell(QWidget* parent = nullptr);

    void configure(const ContactRow& row);
    // Hides or shows the balance and its caption together.
    void setBalanceHidden(bool hidden);

    LKLabel* nameLabel() const { return nameLabel_; }
    LKLabel* companyLabel() const { return companyLabel_; }
    LKLabel* balanceTitleLabel() const { return balanceTitleLabel_; }
    LKLabel* balanceLabel() const { return balanceLabel_; }

protected:
    void initialization() override;
    // The caption over the balance: "Balance" of the contact table.
    virtual QString balanceCaption() const;

private:
    LKLabel* nameLabel_ = nullptr;
    LKLabel* companyLabel_ = nullptr;
    LKLabel* balanceTitleLabel_ = nullptr;
    LKLabel* balanceLabel_ = nullptr;
};
