#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/weak_delegate.h"

#include <memory>

class LKLabel;
class TRXPayment;
namespace platform::ui {
class TextField;
}

// Asked by the payment form's header row for its choosers, and told the number typed.
class InputPaymentCellDelegate {
public:
    virtual ~InputPaymentCellDelegate() = default;
    virtual void selectPaymentDate() = 0;
    // The deposit-to row (received payment) or the pay-from row (sent payment) was tapped.
    virtual void selectDepositTo() = 0;
    virtual void selectPaymentMethod() = 0;
    // The number field's text, without blanks and tabs at either end.
    virtual void transactionNo(const QString& number) = 0;
};

// The header row of the table payment form: the payment's own number (the only input), the
// number of the invoice paid, the contact with their e-mail in a bordered box, then the payment
// date, the account the money goes to (received) or comes from (sent) and the payment method,
// each a tap target. Every load rewrites all values.
class InputPaymentCell : public BaseTableViewCell {
    Q_OBJECT
public:
    static constexpr auto kNumberPlaceholder = "#Auto generate";

    explicit InputPaymentCell(QWidget* parent = nullptr);

    InputPaymentCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(InputPaymentCellDelegate* delegate) { delegate_ = delegate; }

    void loadTransactionInfo(const std::shared_ptr<TRXPayment>& payment);

    // Actions of the controls.
    void paymentDateAction();
    void depositToAction();
    void paymentMethodAction();
    void payFromAction();
    void transactionNoEditing();

    LKLabel* transactionNoTitleLabel = nullptr;
    platform::ui::TextField* transactionNoTextfield = nullptr;
    LKLabel* invoiceNoTitleLabel = nullptr;
    LKLabel* invoiceNoValueLabel = nullptr;
    QWidget* customerView = nullptr;
    LKLabel* usernameLabel = nullptr;
    LKLabel* emailLabel = nullptr;
    LKLabel* paymentDateTitleLabel = nullptr;
    LKLabel* paymentDateValueLabel = nullptr;
    QWidget* depositView = nullptr;
    LKLabel* depositToTitleLabel = nullptr;
    LKLabel* depositToValueLabel = nullptr;
    LKLabel* paymentMethodTitleLabel = nullptr;
    LKLabel* paymentMethodValueLabel = nullptr;
    QWidget* payFromView = nullptr;
    LKLabel* payFromTitleLabel = nullptr;
    LKLabel* payFromValueLabel = nullptr;

protected:
    void initialization() override;

private:
    void initUI();
    void initLayer();
    void localization();

    platform::ui::WeakDelegate<InputPaymentCellDelegate> delegate_;
};
