#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/weak_delegate.h"

#include <memory>

class LKLabel;
class TRXPayment;

// Asked by the payment form's amounts row to open the amount or the withholding editor.
class CreateBalancePaymentCellDelegate {
public:
    virtual ~CreateBalancePaymentCellDelegate() = default;
    virtual void selectPaymentAmount() = 0;
    virtual void selectWithholding() = 0;
};

// The amounts row of the table payment form: the balance due of the invoice paid, the payment
// amount and the withholding (each a tap target for its editor) and the total. Every load
// rewrites the four amounts.
class CreateBalancePaymentCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit CreateBalancePaymentCell(QWidget* parent = nullptr);

    CreateBalancePaymentCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateBalancePaymentCellDelegate* delegate) { delegate_ = delegate; }

    void loadTransactionInfo(const std::shared_ptr<TRXPayment>& payment);

    // Actions of the controls.
    void selectPaymentAmountAction();
    void selectWithholdingAction();

    LKLabel* balanceDueTitleLabel = nullptr;
    LKLabel* balanceDueValueLabel = nullptr;
    LKLabel* paymentAmountTitleLabel = nullptr;
    LKLabel* paymentAmountValueLabel = nullptr;
    LKLabel* withholdingTitleLabel = nullptr;
    LKLabel* withholdingValueLabel = nullptr;
    LKLabel* totalAmountTitleLabel = nullptr;
    LKLabel* totalAmountValueLabel = nullptr;

protected:
    void initialization() override;

private:
    void localization();

    platform::ui::WeakDelegate<CreateBalancePaymentCellDelegate> delegate_;
};
