#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;
class QPushButton;

// A row of the account tree view: the account's name (with its depth prefix) over its number,
// then the "Balance" caption over the balance text, and a fold arrow on the right for an account
// with sub-accounts. The caption and balance hide together.
class AccountCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit AccountCell(QWidget* parent = nullptr);

    QPushButton* btnArrow() const { return btnArrow_; }
    LKLabel* lblAccountName() const { return lblAccountName_; }
    LKLabel* lblAccountNumber() const { return lblAccountNumber_; }
    LKLabel* lblBalanceTitle() const { return lblBalanceTitle_; }
    LKLabel* lblBalance() const { return lblBalance_; }
    // The name of the arrow's picture ("ArrowDown-Grey" or "ArrowUp-Grey").
    QString arrowImageName() const { return arrowImageName_; }

    void configureCellWithAccountName(const QString& name, const QString& number, const QString& balance,
                                      bool hasChildren);
    void setTitleColor(const QColor& color);
    // True: the arrow that opens the row (pointing down); false: the one that closes it.
    void setExpandable(bool expandable);
    void setBalanceHidden(bool hidden);

protected:
    void initialization() override;

private:
    QPushButton* btnArrow_ = nullptr;
    LKLabel* lblAccountName_ = nullptr;
    LKLabel* lblAccountNumber_ = nullptr;
    LKLabel* lblBalanceTitle_ = nullptr;
    LKLabel* lblBalance_ = nullptr;
    QString arrowImageName_;
};
