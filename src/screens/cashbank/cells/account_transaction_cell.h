#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

namespace platform::ui {
class ImageView;
}

// A row of one transaction of an account: its number over its description, the "Total" caption
// over the total, and the reconciled mark when the transaction is reconciled.
class AccountTransactionCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit AccountTransactionCell(QWidget* parent = nullptr);

    LKLabel* lblTransactionNo() const { return lblTransactionNo_; }
    LKLabel* lblDescription() const { return lblDescription_; }
    LKLabel* lblTotalTitle() const { return lblTotalTitle_; }
    LKLabel* lblTotal() const { return lblTotal_; }
    platform::ui::ImageView* imgReconciled() const { return imgReconciled_; }

    void configureCellWithTransactionNo(const QString& number, const QString& description, const QString& total,
                                        bool isReconciled);
    void setTitleColor(const QColor& color);

protected:
    void initialization() override;

private:
    LKLabel* lblTransactionNo_ = nullptr;
    LKLabel* lblDescription_ = nullptr;
    LKLabel* lblTotalTitle_ = nullptr;
    LKLabel* lblTotal_ = nullptr;
    platform::ui::ImageView* imgReconciled_ = nullptr;
};
