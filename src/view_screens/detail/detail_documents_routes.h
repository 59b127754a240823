#pragma once

#include <memory>

class QObject;
class SendEmailViewController;
class TransInvoice;
class TransactionHistoryViewController;

// The makers of the screens that the document detail screens open beside the detail itself.
namespace DetailDocumentsRoutes {

// The history of a sales invoice or quote, a purchase invoice or an expense (a document of any
// other kind gets a screen without tabs); null for no document.
TransactionHistoryViewController* makeTransactionHistory(const std::shared_ptr<TransInvoice>& document);

// The e-mail screen of a stored document; `delegate` is told of a send or of Back when it adopts
// SendEmailViewControllerDelegate.
SendEmailViewController* makeSendEmail(const std::shared_ptr<TransInvoice>& document, QObject* delegate);

}  // namespace DetailDocumentsRoutes
