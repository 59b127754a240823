#pragma once

#include "components/lk_popover_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/transaction/table/table_amount_sheet_controller.h"

#include <memory>

namespace platform::ui {
class TextField;
}
class TransMoreAmount;

// Told of the withholding edited in the withholding sheet, once the sheet has gone.
class WithholdingViewControllerDelegate {
public:
    virtual ~WithholdingViewControllerDelegate() = default;
    // After Add: the record with its account, unit (`discountType` 0 Rp, 1 %) and amount.
    virtual void updatedWithholding(const std::shared_ptr<TransMoreAmount>& withholdingTrans) = 0;
    // After the remove button; an opener that hides that button need not listen.
    virtual void removeWithholding() {}
};

// The sheet in which the user sets the withholding of a table form's document: the account that
// takes it, "Rp" or "%", and the amount; or removes it. It edits the record it is given in place
// (the amount as it is typed) and answers only after Add or remove. Add stays disabled until the
// record has an account.
class WithholdingViewController : public TableAmountSheetController,
                                  public LKPopoverViewDataSource,
                                  public LKPopoverViewDelegate {
    Q_OBJECT
public:
    explicit WithholdingViewController(QWidget* parent = nullptr);

    // Set by the opener before the sheet loads.
    std::shared_ptr<TransMoreAmount> withholdingTrans;
    bool isHiddenRecycle = false;
    WithholdingViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(WithholdingViewControllerDelegate* delegate) { delegate_ = delegate; }

    LKLabel* accountValueLabel() const { return accountValueLabel_; }
    LKLabel* withholdingUsingValueLabel() const { return withholdingUsingValueLabel_; }
    platform::ui::TextField* withholdingAmountTextfield() const { return withholdingAmountTextfield_; }
    LKPopoverView* popoverWithholdingUsing() const { return popoverWithholdingUsing_; }

    void clickAddAction();
    void deleteAction();
    void changeAccountAction();
    void changeWithholdingUsingAction();
    void textviewChangeAmountAction();
    // The account chosen in the account picker.
    void selectAccount(const std::shared_ptr<Account>& account);

    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

protected:
    void viewDidLoad() override;

private:
    void build();
    void initData();
    void localization();
    void updateAddButton();

    LKLabel* accountTitleLabel_ = nullptr;
    LKLabel* accountValueLabel_ = nullptr;
    LKLabel* withholdingUsingTitleLabel_ = nullptr;
    LKLabel* withholdingUsingValueLabel_ = nullptr;
    LKLabel* withholdingAmountTitleLabel_ = nullptr;
    platform::ui::TextField* withholdingAmountTextfield_ = nullptr;
    LKPopoverView* popoverWithholdingUsing_ = nullptr;
    platform::ui::WeakDelegate<WithholdingViewControllerDelegate> delegate_;
};
