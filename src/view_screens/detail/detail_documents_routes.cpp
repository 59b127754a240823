#include "view_screens/detail/detail_documents_routes.h"

#include "view_screens/detail/email/send_email_view_controller.h"
#include "view_screens/detail/history/transaction_history_view_controller.h"

namespace DetailDocumentsRoutes {

TransactionHistoryViewController* makeTransactionHistory(const std::shared_ptr<TransInvoice>& document)
{
    return document ? new TransactionHistoryViewController(document) : nullptr;
}

SendEmailViewController* makeSendEmail(const std::shared_ptr<TransInvoice>& document, QObject* delegate)
{
    auto* email = new SendEmailViewController;
    email->setInvoice(document);
    email->setDelegate(delegate);
    return email;
}

}  // namespace DetailDocumentsRoutes
