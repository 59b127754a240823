#pragma once

#include "components/base_table_view_cell.h"

#include <memory>

class LKLabel;
class TransInvoice;

// A document waiting for approval: number (blue when its detail can open, grey otherwise),
// contact, date and total.
class RequireApprovalCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit RequireApprovalCell(QWidget* parent = nullptr);

    LKLabel* transactionNoLabel() const { return transactionNoLabel_; }
    LKLabel* customerNameLabel() const { return customerNameLabel_; }
    LKLabel* transactionDateLabel() const { return transactionDateLabel_; }
    LKLabel* totalTitleLabel() const { return totalTitleLabel_; }
    LKLabel* balanceDue() const { return balanceDue_; }

    void loadData(const TransInvoice& document);

protected:
    void initialization() override;

private:
    LKLabel* transactionNoLabel_ = nullptr;
    LKLabel* customerNameLabel_ = nullptr;
    LKLabel* transactionDateLabel_ = nullptr;
    LKLabel* totalTitleLabel_ = nullptr;
    LKLabel* balanceDue_ = nullptr;
    QWidget* vBottomLine_ = nullptr;
};

// The empty state of the approval lists (and, with its own texts, of the notification list).
class RequireApprovalEmptyCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit RequireApprovalEmptyCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    LKLabel* contentLabel() const { return contentLabel_; }

protected:
    void initialization() override;

private:
    LKLabel* titleLabel_ = nullptr;
    LKLabel* contentLabel_ = nullptr;
};
