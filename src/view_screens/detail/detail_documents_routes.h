#pragma once

#include <memory>

class DetailTransactionViewController;
class QObject;
class PaymentTransactionDetailViewController;
class SendEmailViewController;
class TransInvoice;
class TransactionHistoryOrderViewController;
class TransactionHistoryViewController;

// The makers of the screens that the document detail screens open beside the detail itself.
namespace DetailDocumentsRoutes {

// The history of a sales invoice or quote, a purchase invoice or an expense (a document of any
// other kind gets a screen without tabs); null for no document.
TransactionHistoryViewController* makeTransactionHistory(const std::shared_ptr<TransInvoice>& document);

// The invoices, payments and deliveries of a sales or purchase order, a tab each; null for no
// document.
TransactionHistoryOrderViewController* makeTransactionHistoryOrder(const std::shared_ptr<TransInvoice>& document);

// The e-mail screen of a stored document; `delegate` is told of a send or of Back when it adopts
// SendEmailViewControllerDelegate.
SendEmailViewController* makeSendEmail(const std::shared_ptr<TransInvoice>& document, QObject* delegate);

// The detail of a stored payment ("PaymentTransactionDetailViewController"); `delegate` is told of
// a delete and asked to reload after a change when it adopts
// DetailTransactionViewControllerDelegate. Null for no payment.
PaymentTransactionDetailViewController* makePaymentTransactionDetail(const std::shared_ptr<TransInvoice>& payment,
                                                                     QObject* delegate);

// The detail of a stored sales or purchase document ("DetailTransactionViewController");
// `delegate` is told of a delete and asked to reload after a change when it adopts
// DetailTransactionViewControllerDelegate. Null for no document.
DetailTransactionViewController* makeDetailTransaction(const std::shared_ptr<TransInvoice>& document,
                                                       QObject* delegate);

}  // namespace DetailDocumentsRoutes
