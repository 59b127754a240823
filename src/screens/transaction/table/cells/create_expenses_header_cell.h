#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/weak_delegate.h"

#include <memory>

class InputTransactionTableViewCellDelegate;
class LKLabel;
class QLineEdit;
class QPushButton;
class ToggleSwitch;
class TRXExpense;

// The first row of the table expense form: the expense number, the vendor (a dashed box with the
// beneficiary prompt while there is none), the transaction date, the pay-later switch with the due
// date and term it brings, the payment method and the pay-from account. Every tap and every edit
// of the number goes to the form through its delegate; the form changes the expense and loads the
// row again.
class CreateExpensesHeaderCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit CreateExpensesHeaderCell(QWidget* parent = nullptr);

    InputTransactionTableViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(InputTransactionTableViewCellDelegate* delegate) { delegate_ = delegate; }
    const std::shared_ptr<TRXExpense>& trans() const { return trans_; }

    // Keeps the expense and shows it.
    void loadTransactionInfo(const std::shared_ptr<TRXExpense>& expense);
    // The paid or the pay-later layout, from the expense kept.
    void updatePayLater();

    void editChangedAction(const QString& text);
    void selectVendorAction();
    void selectTransactionDateAction();
    void switchAction();
    void selectDueDateAction();
    void selectTermAction();
    void selectPaymentMethodAction();
    void selectPayFromAction();

    LKLabel* expensesNoTitleLabel = nullptr;
    QLineEdit* expensesNoTextfield = nullptr;
    QWidget* vendorView = nullptr;
    QWidget* parentExistVendorView = nullptr;
    LKLabel* fromContactTitleLabel = nullptr;
    LKLabel* vendorNameLabel = nullptr;
    LKLabel* vendorEmailLabel = nullptr;
    QWidget* parentEmptyVendorView = nullptr;
    LKLabel* selectVendorTitleLabel = nullptr;
    QPushButton* selectVendorButton = nullptr;
    QWidget* transactionDateView = nullptr;
    LKLabel* transactionDateTitleLabel = nullptr;
    LKLabel* transactionDateValueLabel = nullptr;
    QWidget* payLaterView = nullptr;
    LKLabel* payLaterTitleLabel = nullptr;
    ToggleSwitch* payLaterSwitch = nullptr;
    QWidget* dueDateView = nullptr;
    LKLabel* dueDateTitleLabel = nullptr;
    LKLabel* dueDateValueLabel = nullptr;
    QWidget* termView = nullptr;
    LKLabel* termTitleLabel = nullptr;
    LKLabel* termValueLabel = nullptr;
    QWidget* paymentMethodView = nullptr;
    LKLabel* paymentMethodTitleLabel = nullptr;
    LKLabel* paymentMethodValueLabel = nullptr;
    QWidget* payFromView = nullptr;
    LKLabel* payFromTitleLabel = nullptr;
    LKLabel* payFromValueLabel = nullptr;

protected:
    void initialization() override;

private:
    void build();
    void initUI();
    void initLayer();
    void localization();

    std::shared_ptr<TRXExpense> trans_;
    platform::ui::WeakDelegate<InputTransactionTableViewCellDelegate> delegate_;
};
