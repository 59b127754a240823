#pragma once

#include "components/base_table_view_cell.h"
#include "models/menu_enums.h"
#include "platform/ui/weak_delegate.h"

class LKLabel;
class ProductOtherFieldCellDelegate;
class QWidget;
class TRXCreateNormal;

// The one row of a payment's lines section: balance due, payment amount, withholding and total
// of the payment draft. A tap on the payment amount or the withholding is passed on as the
// totals rows pass theirs (`payment`, `withholding`); the row computes and keeps no amounts.
class CreatePaymentCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit CreatePaymentCell(QWidget* parent = nullptr);

    // Told of the taps (`onSelect`), held weakly; without one, taps do nothing.
    ProductOtherFieldCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ProductOtherFieldCellDelegate* delegate);
    void loadData(const TRXCreateNormal& draft);

    void paymentAmountAction();
    void withholdingAction();

    LKLabel* lblBalanceDueTitle() const { return lblBalanceDueTitle_; }
    LKLabel* lblBalanceDueValue() const { return lblBalanceDueValue_; }
    LKLabel* lblPaymentAmountTitle() const { return lblPaymentAmountTitle_; }
    LKLabel* lblPaymentAmountValue() const { return lblPaymentAmountValue_; }
    LKLabel* lblWithholdingTitle() const { return lblWithholdingTitle_; }
    LKLabel* lblWithholdingValue() const { return lblWithholdingValue_; }
    LKLabel* lblTotalAmountTitle() const { return lblTotalAmountTitle_; }
    LKLabel* lblTotalAmountValue() const { return lblTotalAmountValue_; }

protected:
    void initialization() override;

private:
    QWidget* addRow(const QString& name, LKLabel** title, const QString& titleName, LKLabel** value,
                    const QString& valueName, bool tappable, bool bold);

    platform::ui::WeakDelegate<ProductOtherFieldCellDelegate> delegate_;
    LKLabel* lblBalanceDueTitle_ = nullptr;
    LKLabel* lblBalanceDueValue_ = nullptr;
    LKLabel* lblPaymentAmountTitle_ = nullptr;
    LKLabel* lblPaymentAmountValue_ = nullptr;
    LKLabel* lblWithholdingTitle_ = nullptr;
    LKLabel* lblWithholdingValue_ = nullptr;
    LKLabel* lblTotalAmountTitle_ = nullptr;
    LKLabel* lblTotalAmountValue_ = nullptr;
};
