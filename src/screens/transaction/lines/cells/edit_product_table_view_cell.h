#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/weak_delegate.h"

#include <memory>

namespace platform::ui {
class TextField;
}
class LKLabel;
class QPlainTextEdit;
class QPushButton;
class TransItem;

// Told what the user changes in a product-line row; `index` is the row's line.
class EditProductTableViewCellDelegate {
public:
    virtual ~EditProductTableViewCellDelegate() = default;
    virtual void editTax(int index) = 0;
    virtual void updateDescription(const QString& text, int index) = 0;
    virtual void updateUnitPrice(double price, const QString& unitString, int index) = 0;
    virtual void updateDiscount(double discount, const QString& discountStr, int index) = 0;
    virtual void updateQuantity(double quantity, const QString& qtyString, int index) = 0;
    virtual void removeProduct(int index) = 0;
};

// One product line of the product-line editor: name, a description that grows with its text,
// the quantity with decrease and increase buttons and the unit, the unit price, the discount in
// percent (at most 100), the tax, delete, and a stock warning. While a document converts from an
// order the row cannot be deleted and its price, discount and tax are locked, and a quantity
// may drop to 0.
class EditProductTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit EditProductTableViewCell(QWidget* parent = nullptr);

    void setIsHiddenSelectProduct(bool hidden) { isHiddenSelectProduct_ = hidden; }
    void setDelegate(EditProductTableViewCellDelegate* delegate) { delegate_ = delegate; }
    void loadProduct(const std::shared_ptr<TransItem>& product, qint64 transactionType, int index);

    // Actions of the controls.
    void removeProductAction();
    void selectTaxAction();
    void decreaseQuantityAction();
    void increaseQuantityAction();
    // The price and discount areas: the cursor goes into their field (not while it is locked).
    void unitPriceAction();
    void discountAction();
    void changeUnitPrice();
    void changeDiscountAction();
    void changeQuantityAction();
    // The end of the quantity's editing: the typed quantity (0: the floor) goes on the line.
    void textFieldDidEndEditing();
    void textViewDidChange();

    bool isStockWarningShown() const;
    QPlainTextEdit* descriptionTextview() const { return descriptionTextview_; }
    int descriptionHeight() const;

protected:
    void initialization() override;

private:
    void localization();
    void isCheckOutOfStock();
    void calculateTextview(bool always);
    void checkConvertFrom();
    void updateConstraintQuantity();
    void setQuantity(double quantity);
    double quantityFloor() const;
    void endEditing();

    std::shared_ptr<TransItem> product_;
    qint64 variantType_ = 0;
    int positionIndex_ = 0;
    bool isHiddenSelectProduct_ = false;
    platform::ui::WeakDelegate<EditProductTableViewCellDelegate> delegate_;

    QWidget* mainView_ = nullptr;
    LKLabel* productNameLabel_ = nullptr;
    QPlainTextEdit* descriptionTextview_ = nullptr;
    LKLabel* descriptionTitleLabel_ = nullptr;
    LKLabel* unitPriceTitleLabel_ = nullptr;
    platform::ui::TextField* unitPriceTextfield_ = nullptr;
    LKLabel* discountTitleLabel_ = nullptr;
    platform::ui::TextField* discountTextfield_ = nullptr;
    LKLabel* percentLabel_ = nullptr;
    LKLabel* taxTitleLabel_ = nullptr;
    LKLabel* taxValueLabel_ = nullptr;
    QPushButton* selectTaxButton_ = nullptr;
    QPushButton* decreaseButton_ = nullptr;
    platform::ui::TextField* quantityTextfield_ = nullptr;
    QPushButton* increaseButton_ = nullptr;
    LKLabel* unitLabel_ = nullptr;
    LKLabel* stockNotEnoughTitleLabel_ = nullptr;
    QPushButton* deleteProductButton_ = nullptr;
};
