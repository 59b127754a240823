#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/weak_delegate.h"

#include <QString>

class LKLabel;
class QLineEdit;
class QPushButton;
class TRXInvoiceOrder;
class TRXInvoiceSales;
class TRXPurchase;

// What the header cells of the table forms ask of their form: open a picker, or store the typed
// number. The first five are asked by every header cell; the others only by the expense header
// cell, and a form without them hears nothing of those rows.
class InputTransactionTableViewCellDelegate {
public:
    virtual ~InputTransactionTableViewCellDelegate() = default;
    virtual void selectCustomer() = 0;
    virtual void selectTransactionDate() = 0;
    // The expiry date of a quote, the due date of every other document.
    virtual void selectExpiryDate() = 0;
    virtual void selectTerm() = 0;
    // The number field's text after each change, trimmed of spaces and tabs at both ends.
    virtual void transactionNo(const QString& number) = 0;
    virtual void updatePayLater(bool isPayLater) { Q_UNUSED(isPayLater); }
    virtual void selectPayFrom() {}
    virtual void selectPaymentMethod() {}
};

// The first row of the sales and purchase table forms: the contact box (dashed while the draft
// has no contact), the document number, the transaction date, the term, the expiry or due date
// and, for a converted document, the number of the document it came from. It never changes the
// draft: each tap and each edit of the number goes to the delegate, and the form loads the row
// again from the draft.
class InputTransactionTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit InputTransactionTableViewCell(QWidget* parent = nullptr);

    InputTransactionTableViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(InputTransactionTableViewCellDelegate* delegate) { delegate_ = delegate; }

    void loadSalesInfo(TRXInvoiceSales& draft);
    void loadPurchaseInfo(TRXPurchase& draft);
    // Shows the row of the order (first) or quote the draft was converted from, when it has one;
    // never hides it.
    void updateSalesConvertFrom(const TRXInvoiceOrder& draft);
    void updatePurchaseConvertFrom(const TRXInvoiceOrder& draft);

    void selectCustomerAction();
    void selectTransactionDateAction();
    void selectExpiryDateAction();
    void selectTermAction();
    void textViewChangeTransactionNo(const QString& text);

    // The contact box
    QWidget* parentCustomerView = nullptr;
    QWidget* existedCustomerView = nullptr;
    LKLabel* fromContactTitleLabel = nullptr;
    LKLabel* usernameLabel = nullptr;
    LKLabel* emailLabel = nullptr;
    QWidget* emptyCustomerView = nullptr;
    LKLabel* selectCustomerTitleLabel = nullptr;
    QPushButton* selectCustomerButton = nullptr;
    // The number
    LKLabel* transactionNoTitleLabel = nullptr;
    QLineEdit* transactionNoTextfield = nullptr;
    // The converted-from row
    QWidget* convertFromView = nullptr;
    LKLabel* convertFromTitleLabel = nullptr;
    LKLabel* convertFromValueLabel = nullptr;
    // Dates and term
    QWidget* transactionDateView = nullptr;
    LKLabel* transactionDateTitleLabel = nullptr;
    LKLabel* transactionDateValueLabel = nullptr;
    QWidget* termView = nullptr;
    LKLabel* termTitleLabel = nullptr;
    LKLabel* termValueLabel = nullptr;
    QWidget* expiryDateView = nullptr;
    LKLabel* expiryDateTitleLabel = nullptr;
    LKLabel* expiryDateValueLabel = nullptr;

protected:
    void initialization() override;

private:
    void build();
    void initUI();
    void initLayer();
    void localization();
    void loadCommon(TRXInvoiceOrder& draft, bool isPurchase);

    platform::ui::WeakDelegate<InputTransactionTableViewCellDelegate> delegate_;
};
