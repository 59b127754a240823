#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// A document line of the bank forms: the account's name over its number at the left, the line's
// tax name and its amount at the right. The tax column is 80 points wide while it has text and
// takes no room without.
class CTItemCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kTaxWidth = 80;
    static constexpr int kHeight = 60;

    explicit CTItemCell(QWidget* parent = nullptr);

    LKLabel* lblTitle() const { return lblTitle_; }
    LKLabel* lblDetail() const { return lblDetail_; }
    LKLabel* lblSubtotal() const { return lblSubtotal_; }
    LKLabel* lblTax() const { return lblTax_; }

    void configureCellWithTitle(const QString& title, const QString& detail, const QString& subtotal, const QString& tax);
    QSize sizeHint() const override;

protected:
    void initialization() override;
    void paintEvent(QPaintEvent* event) override;

private:
    LKLabel* lblTitle_ = nullptr;
    LKLabel* lblDetail_ = nullptr;
    LKLabel* lblSubtotal_ = nullptr;
    LKLabel* lblTax_ = nullptr;
};
