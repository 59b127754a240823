#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

#include <memory>

class LKLabel;
class QBoxLayout;
class QPushButton;
class TRXExpense;
class TRXInvoiceOrder;
class TRXInvoiceSales;
class TRXPurchase;

// Told of the taps on the lines-and-totals row. Every operation is optional: a form overrides
// the ones it answers, and the others do nothing.
class ProductTableViewCellDelegate {
public:
    virtual ~ProductTableViewCellDelegate() = default;
    virtual void selectProduct() {}
    // The extra amounts were expanded (true) or collapsed (false).
    virtual void reloadTableCell(bool isShowMoreAmount) { Q_UNUSED(isShowMoreAmount); }
    virtual void addMoreBalance() {}
    virtual void selectDeposit() {}
    virtual void selectDiscount() {}
    virtual void selectWithholding() {}
};

// The closing row of the lines section of the table entry forms: a dashed area that opens the
// line picker, the subtotal, the net of the extra amounts with its expand button, the extra
// amounts themselves while expanded (discount per line, discount, deposit, withholding, amount
// paid, one line per tax, shipping fee, add other field) and the balance due. The row only shows
// what the draft computes and hands every tap to its delegate; the expanded state lives in the
// draft. A hidden row takes no room, so the height follows the draft.
class ProductTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    // The space between the last line row and the totals once the select area is gone.
    static constexpr int kTopBalanceWithoutSelect = 8;

    explicit ProductTableViewCell(QWidget* parent = nullptr);

    ProductTableViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ProductTableViewCellDelegate* delegate) { delegate_ = delegate; }

    // Configuration by the form, each pass of its cell-for-row step.
    void reloadSalesData(const std::shared_ptr<TRXInvoiceSales>& draft);
    void reloadPurchaseData(const std::shared_ptr<TRXPurchase>& draft);
    void reloadExpensesData(const std::shared_ptr<TRXExpense>& draft);

    // Actions of the controls.
    void selectProductAction();
    void showMoreAmount();
    void selectDiscountPerLineAction();
    void selectDiscountAction();
    void selectDepositAction();
    void selectWithHoldingAction();
    void selectAddMoreFieldAction();

    // The expand button's selected state: the extra amounts are shown.
    bool isMoreAmountSelected() const { return moreAmountSelected_; }
    // The picture the expand button shows ("ic-sale-up-blue" or "ic-sale-down-blue").
    const QString& moreAmountImageName() const { return moreAmountImageName_; }
    // The space above the totals (the design's constraintTopBalance).
    int constraintTopBalance() const;

    QWidget* selectProductView = nullptr;
    LKLabel* selectProductTitleLabel = nullptr;
    LKLabel* fromProductTitleLabel = nullptr;
    LKLabel* subTotalTitleLabel = nullptr;
    LKLabel* subTotalValueLabel = nullptr;
    LKLabel* moreAmountTitleLabel = nullptr;
    QPushButton* selectMoreAmountButton = nullptr;
    LKLabel* moreAmountValueLabel = nullptr;
    QWidget* discountPerLineView = nullptr;
    LKLabel* discountPerlinesTitleLabel = nullptr;
    LKLabel* discountPerLineValueLabel = nullptr;
    QWidget* discountView = nullptr;
    LKLabel* discountTitleLabel = nullptr;
    LKLabel* discountValueLabel = nullptr;
    QPushButton* discountButton = nullptr;
    QWidget* depositView = nullptr;
    LKLabel* depositTitleLabel = nullptr;
    LKLabel* depositValueLabel = nullptr;
    QWidget* vEmpty1 = nullptr;
    QWidget* withholdingView = nullptr;
    LKLabel* withHoldingTitleLabel = nullptr;
    LKLabel* withHoldingValueLabel = nullptr;
    QWidget* paymentPaidView = nullptr;
    LKLabel* paymentPaidTitleLabel = nullptr;
    LKLabel* paymentPaidValueLabel = nullptr;
    QWidget* vEmpty2 = nullptr;
    QWidget* taxView = nullptr;
    LKLabel* taxTitleLabel = nullptr;
    LKLabel* taxValueLabel = nullptr;
    QWidget* shippingFeeView = nullptr;
    LKLabel* shippingFeeTitleLabel = nullptr;
    LKLabel* shippingFeeValueLabel = nullptr;
    QWidget* addOtherInfoView = nullptr;
    LKLabel* addOtherInfoTitleLabel = nullptr;
    QPushButton* addOtherFieldButton = nullptr;
    QWidget* emptySpaceView = nullptr;
    QWidget* totalBalanceView = nullptr;
    LKLabel* balanceDueTitleLabel = nullptr;
    LKLabel* balanceDueValueLabel = nullptr;

protected:
    void initialization() override;

private:
    void localization();
    // The sales and purchase configuration around its load step: the deposit's grey where the
    // form offers no deposit (`overviewType` 1 from the sales form, 0 from the purchase form) and
    // the expanded state first, a converted invoice's select area last.
    void beginInvoiceOrder(TRXInvoiceOrder& draft, qint64 overviewType, bool isShowMoreAmount);
    void endInvoiceOrder(TRXInvoiceOrder& draft);
    // The load step of each draft family: the rows, then the values.
    void loadSalesShowMoreAmountAction(TRXInvoiceSales& draft);
    void loadPurchaseShowMoreAmountAction(TRXPurchase& draft);
    void loadShowMoreAmountAction(TRXInvoiceOrder& draft, bool isShowDiscount, bool isShowDeposit,
                                  bool isShowWithholding, bool isHiddenAddMoreOtherInfo);
    void loadMoreAmountRows(TRXInvoiceOrder& draft, bool isShowDiscount, bool isShowDeposit, bool isShowWithholding,
                            bool isHiddenAddMoreOtherInfo);
    // The values step, one for every family.
    void calculateSalesTotalBalance(TRXInvoiceSales& draft);
    void calculatePurchaseTotalBalance(TRXPurchase& draft);
    void calculateTotalBalance(TRXInvoiceOrder& draft);
    void calculateExpensesBalance(TRXExpense& draft);
    void setMoreAmountImage(bool expanded);
    void setConstraintTopBalance(int constant);
    void showTaxLines(const QList<std::shared_ptr<class TransTax>>& taxDetails);

    platform::ui::WeakDelegate<ProductTableViewCellDelegate> delegate_;
    QWidget* topBalanceSpace_ = nullptr;
    QBoxLayout* column_ = nullptr;
    QString moreAmountImageName_;
    bool moreAmountSelected_ = false;
};
