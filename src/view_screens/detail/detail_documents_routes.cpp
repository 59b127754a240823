#include "view_screens/detail/detail_documents_routes.h"

#include "view_screens/detail/history/transaction_history_view_controller.h"

namespace DetailDocumentsRoutes {

TransactionHistoryViewController* makeTransactionHistory(const std::shared_ptr<TransInvoice>& document)
{
    return document ? new TransactionHistoryViewController(document) : nullptr;
}

}  // namespace DetailDocumentsRoutes
