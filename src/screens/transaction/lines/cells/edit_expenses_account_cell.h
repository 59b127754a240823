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

// Told what the user changes in an expense-line row; `index` is the row's line.
class EditExpensesAccountCellDelegate {
public:
    virtual ~EditExpensesAccountCellDelegate() = default;
    virtual void editTax(int index) = 0;
    virtual void updateDescription(const QString& text, int index) = 0;
    virtual void updateAmount(double amount, int index) = 0;
    virtual void removeItem(int index) = 0;
};

// One account line of the expense-line editor: the account's name, a description that grows
// with its text, the amount ("Rp. ", at most 6 decimals) and the tax, with delete.
class EditExpensesAccountCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit EditExpensesAccountCell(QWidget* parent = nullptr);

    void setDelegate(EditExpensesAccountCellDelegate* delegate) { delegate_ = delegate; }
    void loadProduct(const std::shared_ptr<TransItem>& item, int index);

    void selectTaxAction();
    // The amount area: the cursor goes into the amount field.
    void amountAction();
    void removeItemAction();
    void changeUnitPrice();
    void textViewDidChange();

protected:
    void initialization() override;

private:
    void localization();
    void createAccessibilityIdentifier();

    int productIndex_ = 0;
    platform::ui::WeakDelegate<EditExpensesAccountCellDelegate> delegate_;

    QWidget* mainView_ = nullptr;
    LKLabel* nameLabel_ = nullptr;
    QPlainTextEdit* descriptionTextview_ = nullptr;
    LKLabel* descriptionTitleLabel_ = nullptr;
    LKLabel* amountTitleLabel_ = nullptr;
    platform::ui::TextField* amountTextfield_ = nullptr;
    LKLabel* taxTitleLabel_ = nullptr;
    LKLabel* taxValueLabel_ = nullptr;
    QPushButton* selectTaxButton_ = nullptr;
    QPushButton* deleteItemButton_ = nullptr;
};
