#pragma once

#include "screens/shell/csat_special_view_controller_delegate.h"

#include <QtPlugin>

#include <memory>

class TransInvoice;

// Told by the newer detail screen when the user leaves it after a change made there (an
// approval among them) or after a delete (`deleted` true). A list adopts it (Q_INTERFACES) so
// that the router hands it to the detail screen as its delegate.
class TransactionDetailControllerDelegate {
public:
    virtual ~TransactionDetailControllerDelegate() = default;
    virtual void shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool deleted) = 0;
};

// Told by the table-view detail screen whenever a document was created, edited or deleted while
// it was open.
class TransactionDetailViewControllerDelegate {
public:
    virtual ~TransactionDetailViewControllerDelegate() = default;
    virtual void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) = 0;
};

// Told by the older detail screens after the document was deleted there, or when the user
// leaves after a change (the document's kind). Both answers are optional.
class DetailTransactionViewControllerDelegate {
public:
    virtual ~DetailTransactionViewControllerDelegate() = default;
    virtual void deleted(const std::shared_ptr<TransInvoice>& document) { Q_UNUSED(document); }
    virtual void reloadAfterSuccessWith(qint64 type) { Q_UNUSED(type); }
};

// Told by the older entry forms (the table forms of sales, purchases and expenses) about their
// saves. Every answer is optional:
// - `onSuccessfullyCreatedSalesQuote`: a stored document was edited (the form then closes);
// - `saveSuccessfullyWith`: a document of that transaction type was saved (the purchase form);
// - `saveSuccessfully`: the user leaves a form that created documents with "create new";
// - `linkToDetail`: a plain create closes and its detail should show;
// - `saveAndSendEmail`: "create and send" closes and the created document's e-mail should open.
class CreateSaleQuoteViewControllerDelegate {
public:
    virtual ~CreateSaleQuoteViewControllerDelegate() = default;
    virtual void onSuccessfullyCreatedSalesQuote(const std::shared_ptr<TransInvoice>& document) { Q_UNUSED(document); }
    virtual void saveSuccessfullyWith(qint64 type) { Q_UNUSED(type); }
    virtual void saveSuccessfully() {}
    virtual void linkToDetail(const std::shared_ptr<TransInvoice>& document) { Q_UNUSED(document); }
    virtual void saveAndSendEmail(const std::shared_ptr<TransInvoice>& document) { Q_UNUSED(document); }
};

// What the screens that the newer detail screen opens tell it (it adopts each, so that the router
// hands it to them as their delegate). Answers that a screen sends "when its delegate answers it"
// do nothing by default.

// The send-by-e-mail screen: after sending, or when it is closed without sending.
class NewSendEmailControllerDelegate {
public:
    virtual ~NewSendEmailControllerDelegate() = default;
    virtual void sendEmailSuccessfullySent() = 0;
    virtual void backToView() = 0;
};

// The older e-mail screen.
class SendEmailViewControllerDelegate {
public:
    virtual ~SendEmailViewControllerDelegate() = default;
    virtual void onEmailSuccessfullySent() {}
    virtual void backView() {}
};

// The bank withdrawal form after a withdrawal was saved (null when it has none to give).
class CreateBankWithdrawalViewControllerDelegate {
public:
    virtual ~CreateBankWithdrawalViewControllerDelegate() = default;
    virtual void onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal)
    {
        Q_UNUSED(withdrawal);
    }
};

// The bank deposit form after a deposit was saved (null when it has none to give).
class CreateBankDepositViewControllerDelegate {
public:
    virtual ~CreateBankDepositViewControllerDelegate() = default;
    virtual void onSuccessfullyCreatedBankDeposit(const std::shared_ptr<TransInvoice>& deposit) { Q_UNUSED(deposit); }
};

// The bank transfer form after a transfer was saved (null when it has none to give).
class CreateBankTransferViewControllerDelegate {
public:
    virtual ~CreateBankTransferViewControllerDelegate() = default;
    virtual void onSuccessfullyCreatedBankTransfer(const std::shared_ptr<TransInvoice>& transfer) { Q_UNUSED(transfer); }
};

// The opener of the purchase field-list form, told of a created purchase order or invoice.
class CreatePurchaseViewControllerDelegate {
public:
    virtual ~CreatePurchaseViewControllerDelegate() = default;
    virtual void onSuccessfullyCreatedPurchaseInvoice(const std::shared_ptr<TransInvoice>& document) = 0;
};

// The payment form after a payment was saved (null when it has none to give).
class CreatePaymentViewControllerDelegate {
public:
    virtual ~CreatePaymentViewControllerDelegate() = default;
    virtual void onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment) { Q_UNUSED(payment); }
    // A stored payment was changed.
    virtual void editSuccessfully(const std::shared_ptr<TransInvoice>& payment) { Q_UNUSED(payment); }
};

// The expense field-list form after a new expense was saved (null when it has none to give).
class CreateExpenseViewControllerDelegate {
public:
    virtual ~CreateExpenseViewControllerDelegate() = default;
    virtual void onSuccessfullyCreatedExpense(const std::shared_ptr<TransInvoice>& expense) { Q_UNUSED(expense); }
};

Q_DECLARE_INTERFACE(CreateBankDepositViewControllerDelegate, "CreateBankDepositViewControllerDelegate")
Q_DECLARE_INTERFACE(CreateBankTransferViewControllerDelegate, "CreateBankTransferViewControllerDelegate")
Q_DECLARE_INTERFACE(CreateBankWithdrawalViewControllerDelegate, "CreateBankWithdrawalViewControllerDelegate")
Q_DECLARE_INTERFACE(CreatePurchaseViewControllerDelegate, "CreatePurchaseViewControllerDelegate")
Q_DECLARE_INTERFACE(CreateExpenseViewControllerDelegate, "CreateExpenseViewControllerDelegate")
Q_DECLARE_INTERFACE(CreatePaymentViewControllerDelegate, "CreatePaymentViewControllerDelegate")
Q_DECLARE_INTERFACE(CreateSaleQuoteViewControllerDelegate, "CreateSaleQuoteViewControllerDelegate")
Q_DECLARE_INTERFACE(DetailTransactionViewControllerDelegate, "DetailTransactionViewControllerDelegate")
Q_DECLARE_INTERFACE(NewSendEmailControllerDelegate, "NewSendEmailControllerDelegate")
Q_DECLARE_INTERFACE(SendEmailViewControllerDelegate, "SendEmailViewControllerDelegate")
Q_DECLARE_INTERFACE(TransactionDetailControllerDelegate, "TransactionDetailControllerDelegate")
Q_DECLARE_INTERFACE(TransactionDetailViewControllerDelegate, "TransactionDetailViewControllerDelegate")
