#pragma once

#include "components/lk_popover_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/transaction/table/table_amount_sheet_controller.h"

#include <memory>

namespace platform::ui {
class TextField;
}
class TransMoreAmount;

// Told of the document discount edited in the discount sheet, once the sheet has gone.
class DiscountViewControllerDelegate {
public:
    virtual ~DiscountViewControllerDelegate() = default;
    // After Add: the document's own discount record with its unit, amount and tax order.
    virtual void updated(const std::shared_ptr<TransMoreAmount>& discountTrans) = 0;
    // After the remove button.
    virtual void removeDiscount() = 0;
};

// The sheet of the discount on a whole sales or purchase document: before or after tax, "Rp" or
// "%", and the amount; or its removal. It edits the document's own record: the unit and the tax
// order at once, the amount on Add. Taken before tax, the discount lowers what the taxes are
// computed on (`isTaxAfterDiscount` true): the record reads the flag as the discount sub-editor,
// the drafts' tax maths and the service's "tax_after_discount" do, so that the document is saved
// with the tax order the sheet showed.
class DiscountViewController : public TableAmountSheetController,
                               public LKPopoverViewDataSource,
                               public LKPopoverViewDelegate {
    Q_OBJECT
public:
    explicit DiscountViewController(QWidget* parent = nullptr);
    // Writes a debug line as it goes.
    ~DiscountViewController() override;

    // Set by the opener before the sheet loads: the document's own record, not a copy.
    std::shared_ptr<TransMoreAmount> discountTrans;
    DiscountViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(DiscountViewControllerDelegate* delegate) { delegate_ = delegate; }

    LKLabel* calculationValueLabel() const { return calculationValueLabel_; }
    LKLabel* discountUsingValueLabel() const { return discountUsingValueLabel_; }
    platform::ui::TextField* discountAmountTextfield() const { return discountAmountTextfield_; }
    LKPopoverView* popoverCalculation() const { return popoverCalculation_; }
    LKPopoverView* popoverDiscountUsing() const { return popoverDiscountUsing_; }

    void clickAddAction();
    void deleteAction();
    void changeCalculationAction();
    void changeDiscountUsingAction();
    void textviewChangeAccountAction();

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
    void closeAndAnswerDiscount(std::function<void(DiscountViewControllerDelegate*)> answer);

    LKLabel* calculationTitleLabel_ = nullptr;
    LKLabel* calculationValueLabel_ = nullptr;
    LKLabel* discountUsingTitleLabel_ = nullptr;
    LKLabel* discountUsingValueLabel_ = nullptr;
    LKLabel* discountAmountTitleLabel_ = nullptr;
    platform::ui::TextField* discountAmountTextfield_ = nullptr;
    LKPopoverView* popoverCalculation_ = nullptr;
    LKPopoverView* popoverDiscountUsing_ = nullptr;
    platform::ui::WeakDelegate<DiscountViewControllerDelegate> delegate_;
};
