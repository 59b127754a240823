#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/detail/transaction_detail_cell.h"

class TransInvoice;

// Told when the user taps the cash account of a payment.
class SaleDetailInfoTableViewCellDelegate {
public:
    virtual ~SaleDetailInfoTableViewCellDelegate() = default;
    virtual void linkToCashDetail() = 0;
};

// The header card of a document detail table: the number and a status badge in the status
// colour, the contact with its e-mail, and three captioned values chosen by the kind of document
// (transaction date, due or expiry date and term for invoices, orders and quotes; payment
// method, payment date and the cash account, a link, for payments). Other kinds show the common
// part only. The card is the detail screens' info card under the names this table uses.
class SaleDetailInfoTableViewCell : public TransactionDetailCell {
    Q_OBJECT
public:
    explicit SaleDetailInfoTableViewCell(QWidget* parent = nullptr);

    // The card's parts.
    QWidget* mainView() const { return vMain; }
    LKLabel* transactionNumberLabel() const { return lblTransactionNo; }
    QWidget* groupTransactionTypeView() const { return vGroupStatus; }
    LKLabel* transactionTypeLabel() const { return lblStatus; }
    QWidget* transactionTypeView() const { return vStatusColor; }
    LKLabel* toTitleLabel() const { return lblTitle1; }
    LKLabel* customerNameLabel() const { return lblName; }
    LKLabel* emailNameLabel() const { return lblEmail; }
    LKLabel* transactionDateLabel() const { return lblTypeTitle1; }
    LKLabel* dueDateTitleLable() const { return lblTypeTitle2; }
    LKLabel* termTitleLabe() const { return lblTypeTitle3; }
    LKLabel* transactionDateValueLabel() const { return lblTypeValue1; }
    LKLabel* dueDateValueLabel() const { return lblTypeValue2; }
    LKLabel* termValueLabel() const { return lblTypeValue3; }
    QPushButton* depositToButton() const { return btnDeposit; }

    SaleDetailInfoTableViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SaleDetailInfoTableViewCellDelegate* delegate) { delegate_ = delegate; }

    // Fills the card for the document: the common part, then the values of its kind.
    void loadData(const TransInvoice& invoice);
    // The link's action: tells the delegate.
    void depositToAction();

protected:
    void initialization() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadDocumentValues(const TransInvoice& invoice);
    void loadPaymentValues(const TransInvoice& invoice);

    platform::ui::WeakDelegate<SaleDetailInfoTableViewCellDelegate> delegate_;
};
