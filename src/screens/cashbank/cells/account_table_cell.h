#pragma once

#include "components/base_table_view_cell.h"

class Account;
class LKLabel;
class TransInvoice;

namespace platform::ui {
class ImageView;
}

// A row of the cash and bank lists, in one of two modes. An account: its name and number (with
// the depth prefixes the list wrote into them), the "Balance" caption over the service's balance
// text when balances may be shown, and a fold arrow when it has sub-accounts. A document: its
// kind (or kind and number), blue when its detail can open and grey otherwise, its memo, and
// "Total" over its formatted total. Every load sets every text, so a reused row shows its new
// record in full.
class AccountTableCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit AccountTableCell(QWidget* parent = nullptr);

    LKLabel* lblName() const { return lblName_; }
    LKLabel* lblNumber() const { return lblNumber_; }
    LKLabel* lblBalance() const { return lblBalance_; }
    LKLabel* lblTotal() const { return lblTotal_; }
    platform::ui::ImageView* imgIcon() const { return imgIcon_; }
    // The room right of the arrow: 16 beside a shown arrow, -4 (the arrow's column folded away) without.
    int constraintRightOfIcon() const { return constraintRightOfIcon_; }

    // Account mode: `canShowMainBalance` false empties the caption and the amount.
    void loadData(const Account& account, bool canShowMainBalance);
    // Document mode; the arrow is left as it was, its column folded away.
    void loadData(const TransInvoice& document);

protected:
    void initialization() override;

private:
    LKLabel* lblName_ = nullptr;
    LKLabel* lblNumber_ = nullptr;
    LKLabel* lblBalance_ = nullptr;
    LKLabel* lblTotal_ = nullptr;
    platform::ui::ImageView* imgIcon_ = nullptr;
    int constraintRightOfIcon_ = -4;

    static constexpr int kIconSpacing = 16;
    static constexpr int kNoIconSpacing = -4;
    static constexpr int kIconSize = 16;

    void setConstraintRightOfIcon(int constant);
};
