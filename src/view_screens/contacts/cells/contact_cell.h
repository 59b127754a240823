#pragma once

#include "screens/contact/cells/new_contact_table_cell.h"

// The row of the view-based contact lists: the contact row under the "Common-Balance" caption.
// The list hands it finished texts (the balance comes formatted by the service) and attaches its
// own swipe buttons; the cell formats nothing and puts in no placeholder. Every configure() sets
// all the texts again, so a reused row keeps nothing of its earlier contact but the balance's
// hidden state.
class ContactCell : public NewContactTableCell {
    Q_OBJECT
public:
    explicit ContactCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return nameLabel(); }
    LKLabel* lblCompany() const { return companyLabel(); }
    LKLabel* lblBalanceTitle() const { return balanceTitleLabel(); }
    LKLabel* lblBalance() const { return balanceLabel(); }

protected:
    void initialization() override;
    QString balanceCaption() const override;
};
