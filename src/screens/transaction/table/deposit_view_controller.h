#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/table/table_amount_sheet_controller.h"

#include <memory>

namespace platform::ui {
class TextField;
}
class TransMoreAmount;

// Told of the deposit edited in the deposit sheet, once the sheet has gone.
class DepositViewControllerDelegate {
public:
    virtual ~DepositViewControllerDelegate() = default;
    // After Add: the record with its cash or bank account and its amount in rupiah.
    virtual void updatedDeposit(const std::shared_ptr<TransMoreAmount>& depositTrans) = 0;
    // After the remove button.
    virtual void removeDeposit() = 0;
};

// The sheet of a sales or purchase document's deposit (down payment): the cash or bank account
// it goes to and its amount, typed behind "Rp. " up to 26 characters; or its removal. The account
// changes in the record when it is picked, the amount on Add.
class DepositViewController : public TableAmountSheetController {
    Q_OBJECT
public:
    explicit DepositViewController(QWidget* parent = nullptr);

    // Set by the opener before the sheet loads.
    std::shared_ptr<TransMoreAmount> depositTrans;
    DepositViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(DepositViewControllerDelegate* delegate) { delegate_ = delegate; }

    LKLabel* accountValueLabel() const { return accountValueLabel_; }
    platform::ui::TextField* depositAmountTextfield() const { return depositAmountTextfield_; }

    void clickAddAction();
    void deleteAction();
    void changeAccountAction();
    void selectedTextfieldInput();
    void textviewChangeAccountAction();
    // The account chosen in the account picker.
    void selectAccount(const std::shared_ptr<Account>& account);

protected:
    void viewDidLoad() override;

private:
    void build();
    void initData();
    void localization();

    LKLabel* accountTitleLabel_ = nullptr;
    LKLabel* accountValueLabel_ = nullptr;
    LKLabel* depositAmountTitleLabel_ = nullptr;
    platform::ui::TextField* depositAmountTextfield_ = nullptr;
    platform::ui::WeakDelegate<DepositViewControllerDelegate> delegate_;
};
