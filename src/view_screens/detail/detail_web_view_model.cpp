/*
 * Sends a shared copy of the document for approval and folds the service's two callbacks into one
 * optional completion: true without an error, or false with the error carrying the service's code.
 */
#include "view_screens/detail/detail_web_view_model.h"

#include "models/trans_invoice.h"
#include "services/transaction_web_service.h"

void DetailWebViewModel::approve(const TransInvoice& transaction, FlagCompletion completion) const
{
    TransactionWebService::sharedInstance().approvalTransaction(
        std::make_shared<TransInvoice>(transaction),
        [completion](const std::shared_ptr<TransInvoice>&) {
            if (completion)
                completion(true, std::nullopt);
        },
        [completion](const platform::Error& error, int code) {
            if (completion)
                completion(false, error.withCode(code));
        });
}
