#pragma once

#include "components/base_table_view_cell.h"
#include "models/menu_enums.h"
#include "platform/ui/weak_delegate.h"

#include <QStringList>

#include <memory>

class LKLabel;
class QAbstractButton;
class TRXCreateNormal;
namespace platform::ui {
class ImageView;
}

// Told of the taps on the totals row (and on the payment summary row of the payment forms).
class ProductOtherFieldCellDelegate {
public:
    virtual ~ProductOtherFieldCellDelegate() = default;
    virtual void onSelect(ProductOtherFieldType type) = 0;
    // The price-includes-tax switch was tapped (never while it is read-only).
    virtual void toggleAction() = 0;
};

// The last row of the entry form's lines: the select-item row, the price-includes-tax switch,
// the subtotal, the more-amounts line with its block of detail rows (discount per line,
// discount, deposit, withholding, payment, taxes, shipping fee, add other field) and the balance
// due. Every figure is read from the draft; the row decides which rows show, writes the figures
// and reports taps. A hidden row takes no room, so the row's height follows the draft.
class ProductOtherFieldCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit ProductOtherFieldCell(QWidget* parent = nullptr);

    ProductOtherFieldCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ProductOtherFieldCellDelegate* delegate) { delegate_ = delegate; }

    const std::shared_ptr<TRXCreateNormal>& transaction() const { return transaction_; }
    // Redraws the row for the draft.
    void setTransaction(const std::shared_ptr<TRXCreateNormal>& transaction);
    // Shows or hides the switch row, makes it read-only or not and shows its state.
    void configureTaxView(bool isHidden, bool isDisable, bool isOn);

    // The tax lines of a draft: one title ("Tax (<name>)") and one amount per tax, in the
    // draft's order, so that the lines add up to its total tax.
    static void taxLines(const TRXCreateNormal& draft, QStringList* titles, QStringList* amounts);

    QWidget* vSelectProduct = nullptr;
    QWidget* vSelectGap = nullptr;  // the room under the select-item row, gone with it
    LKLabel* lblSelectItem = nullptr;
    LKLabel* lblFrom = nullptr;
    QWidget* taxView = nullptr;
    QWidget* vTaxGap = nullptr;  // the room under the switch row, gone with it
    LKLabel* taxTitle = nullptr;
    platform::ui::ImageView* taxImage = nullptr;
    QAbstractButton* btnInclusiveTax = nullptr;
    QWidget* vSubTotal = nullptr;
    LKLabel* lblSubtotalTitle = nullptr;
    LKLabel* lblSubtotalValue = nullptr;
    LKLabel* lblMoreAmountTitle = nullptr;
    LKLabel* lblMoreAmountValue = nullptr;
    QAbstractButton* btnMoreAmount = nullptr;
    platform::ui::ImageView* imgIcon = nullptr;
    QWidget* vEmptyTop = nullptr;
    QWidget* vDiscountPerLine = nullptr;
    LKLabel* lblDiscountPerLineTitle = nullptr;
    LKLabel* lblDiscountPerLineValue = nullptr;
    QWidget* vDiscount = nullptr;
    LKLabel* lblDiscountTitle = nullptr;
    LKLabel* lblDiscountValue = nullptr;
    QAbstractButton* btnDiscount = nullptr;
    QWidget* vDeposit = nullptr;
    LKLabel* lblDepositTitle = nullptr;
    LKLabel* lblDepositValue = nullptr;
    QAbstractButton* btnDeposit = nullptr;
    QWidget* vWithholding = nullptr;
    LKLabel* lblWithholdingTitle = nullptr;
    LKLabel* lblWithholdingValue = nullptr;
    QAbstractButton* btnWithholding = nullptr;
    QWidget* vPaymentPaid = nullptr;
    LKLabel* lblPaymentPaidTitle = nullptr;
    LKLabel* lblPaymentPaidValue = nullptr;
    QWidget* vTax = nullptr;
    LKLabel* lblTaxTitle = nullptr;
    LKLabel* lblTaxValue = nullptr;
    QWidget* vShippingFee = nullptr;
    LKLabel* lblShippingFeeTitle = nullptr;
    LKLabel* lblShippingFeeValue = nullptr;
    QWidget* vAddOtherField = nullptr;
    LKLabel* lblAddOtherField = nullptr;
    QWidget* vEmptyBottom = nullptr;
    LKLabel* lblBalanceDueTitle = nullptr;
    LKLabel* lblBalanceDueValue = nullptr;

    // The state of the switch row: taps are ignored while it is read-only.
    bool isDisable() const { return isDisable_; }
    // The picture the switch shows ("img_toggle_on", "img_toggle_off_disable", ...).
    QString taxImageName() const { return taxImageName_; }
    // The picture of the more-amounts arrow ("ic-sale-up-blue" or "ic-sale-down-blue").
    QString iconImageName() const { return iconImageName_; }

protected:
    void initialization() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void localization();
    void reloadForSales();
    void reloadForPurchase();
    // The payment row's title for a draft with an amount received, and whether the row shows.
    void titlePaymentRow();
    bool showsPaymentRow() const;
    void loadDataForSales();
    bool isShowAddMoreField() const;
    void reloadForExpense();
    void loadAmount();
    void showTaxValue();
    // Shows or hides the switch row, with the rooms above and below it.
    void hiddenTaxInclusive(bool isHidden);
    void setArrow(bool expanded);
    void select(ProductOtherFieldType type);
    // The row's tap handlers, each telling the delegate which part was tapped.
    void selectItemAction() { select(ProductOtherFieldType::selectProduct); }
    void moreAmountAction() { select(ProductOtherFieldType::expandMoreAmount); }
    void discountAction() { select(ProductOtherFieldType::discount); }
    void depositAction() { select(ProductOtherFieldType::deposit); }
    void withholdingAction() { select(ProductOtherFieldType::withholding); }
    void addOtherFieldAction() { select(ProductOtherFieldType::addOtherField); }
    void includesTaxAction();

    platform::ui::WeakDelegate<ProductOtherFieldCellDelegate> delegate_;
    std::shared_ptr<TRXCreateNormal> transaction_;
    bool isDisable_ = false;
    QString taxImageName_;
    QString iconImageName_;
    int constraintTopBalanceView_ = 16;
};
