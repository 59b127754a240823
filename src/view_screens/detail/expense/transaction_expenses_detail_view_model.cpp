/*
 * Forwards the expense screen's read, delete and PDF requests to the shared TransactionWebService
 * and hands the answers back through the caller's blocks. Each method returns before any request
 * when the expense is null, wraps the success block so that an empty one is tolerated, and passes
 * the failure block through one adapter.
 */
#include "view_screens/detail/expense/transaction_expenses_detail_view_model.h"

#include "models/trans_invoice.h"
#include "services/transaction_web_service.h"

namespace {

// Fits a one-argument failure block to the two-argument form the service takes, folding the
// separate code into the error. The block is moved into the returned lambda, which owns it from
// then on.
BaseWebService::FailureBlock coded(TransactionExpensesDetailViewModel::Failure onFailure)
{
    return [onFailure = std::move(onFailure)](const platform::Error& error, int code) {
        if (onFailure)
            onFailure(error.withCode(code));
    };
}

}  // namespace

void TransactionExpensesDetailViewModel::getDetail(const std::shared_ptr<TransInvoice>& expense,
                                                   DocumentBlock onSuccess, Failure onFailure) const
{
    // A null expense ends here with neither block called, so a caller must not wait for an answer
    // to it.
    if (!expense)
        return;
    TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
        std::make_shared<TransInvoice>(*expense),
        [onSuccess = std::move(onSuccess)](const std::shared_ptr<TransInvoice>& document) {
            if (onSuccess)
                onSuccess(document);
        },
        coded(std::move(onFailure)));
}

void TransactionExpensesDetailViewModel::deleteTransaction(const std::shared_ptr<TransInvoice>& expense,
                                                           std::function<void()> onSuccess, Failure onFailure) const
{
    if (!expense)
        return;
    // The caller's own record goes to the service here, not a copy as in getDetail.
    TransactionWebService::sharedInstance().deleteTransaction(
        expense,
        [onSuccess = std::move(onSuccess)] {
            if (onSuccess)
                onSuccess();
        },
        coded(std::move(onFailure)));
}

void TransactionExpensesDetailViewModel::exportPdf(const std::shared_ptr<TransInvoice>& expense,
                                                   std::function<void(const QUrl& file)> onSuccess,
                                                   Failure onFailure) const
{
    if (!expense)
        return;
    TransactionWebService::sharedInstance().newExportTransactionWithTransaction(
        expense,
        [onSuccess = std::move(onSuccess)](const QUrl& file) {
            if (onSuccess)
                onSuccess(file);
        },
        coded(std::move(onFailure)));
}
