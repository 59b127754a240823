#pragma once

#include "components/base_table_view_cell.h"

class LKLabel;

// A document line of the entry forms: the line's name over a detail line (an account number, a
// quantity and price: whatever the form gives) at the left, the tax name on the detail's line and
// the line subtotal at the right; the name runs over the tax column. The tax column is 80 points
// wide while it has visible text and takes no room without. A form where stock matters marks a
// line short of stock in red on a pink ground. The name and the detail keep one line each (the
// row keeps its 60 points); one longer than its room ends in an ellipsis.
class CTItemCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr int kTaxWidth = 80;
    static constexpr int kHeight = 60;

    explicit CTItemCell(QWidget* parent = nullptr);

    LKLabel* lblProductName() const { return lblProductName_; }
    LKLabel* lblDetail() const { return lblDetail_; }
    LKLabel* lblSubtotal() const { return lblSubtotal_; }
    LKLabel* lblTax() const { return lblTax_; }

    void configureCellWithTitle(const QString& title, const QString& detail, const QString& subtotal, const QString& tax);
    // True: the detail in the toolkit's red on the warning pink; false: the detail in the toolkit's
    // light grey on white.
    void setNotEnoughStock(bool notEnoughStock);
    QSize sizeHint() const override;
    // The whole detail text, as given.
    QString detail() const { return detail_; }

protected:
    void initialization() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void elideTexts();

    QString title_;
    QString detail_;
    LKLabel* lblProductName_ = nullptr;
    LKLabel* lblDetail_ = nullptr;
    LKLabel* lblSubtotal_ = nullptr;
    LKLabel* lblTax_ = nullptr;
};
