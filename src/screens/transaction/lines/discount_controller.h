#pragma once

#include "components/lk_popover_view.h"
#include "models/trans_more_amount_object.h"
#include "screens/transaction/lines/more_amount_sheet_controller.h"

#include <QPointer>
#include <QtPlugin>

#include <functional>
#include <optional>

namespace platform::ui {
class TextField;
}
class LKLabel;
class QPushButton;

// Told the discount edited in the discount sheet, after the sheet has gone: the record and
// false after add, no record and true after delete.
class DiscountControllerDelegate {
public:
    virtual ~DiscountControllerDelegate() = default;
    virtual void updatedDiscount(const std::optional<TransMoreAmountObject>& item, bool isRemoved) = 0;
};
#define DiscountControllerDelegate_iid "DiscountControllerDelegate"
Q_DECLARE_INTERFACE(DiscountControllerDelegate, DiscountControllerDelegate_iid)

// The bottom sheet of a document's discount: before or after tax, in Rp or %, and the amount
// (at most 6 decimals; in % never above 100). It edits its own copy of the record; add and
// delete report after the sheet has gone, close and a drag of 170 points report nothing.
class DiscountController : public MoreAmountSheetController, public LKPopoverViewDataSource, public LKPopoverViewDelegate {
    Q_OBJECT
public:
    explicit DiscountController(QWidget* parent = nullptr);

    void changeCalculateAction();
    void changeDiscountUsingAction();
    void textfieldDidChange();

    LKPopoverView* popoverCalculation() const { return popoverCalculation_; }
    LKPopoverView* popoverDiscountUsing() const { return popoverDiscountUsing_; }

    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    // Neither list shows icons or check marks.
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

protected:
    void viewDidLoad() override;
    platform::ui::TextField* amountField() const override;
    void tellDelegate(QObject* delegate, const std::optional<TransMoreAmountObject>& item, bool isRemoved) override;

private:
    void build();
    void initData();
    void localization();

    LKLabel* lblCalculateTitle_ = nullptr;
    LKLabel* lblCalculateValue_ = nullptr;
    LKLabel* lblDiscountUsingTitle_ = nullptr;
    LKLabel* lblDiscountUsingValue_ = nullptr;
    LKLabel* lblAmountTitle_ = nullptr;
    platform::ui::TextField* txtAmount_ = nullptr;
    LKPopoverView* popoverCalculation_ = nullptr;
    LKPopoverView* popoverDiscountUsing_ = nullptr;
};
