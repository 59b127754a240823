/*
 * Fetches one page of unpaid expenses through the shared resource service and turns its loosely
 * typed page count into a plain number for the picker.
 */
#include "screens/ctdetail/expense/ct_expense_list_view_model.h"

#include "models/trans_invoice.h"
#include "services/select_resources_service.h"

#include <QJsonValue>

void CTExpenseListViewModel::getUnpaidExpenses(qint64 personID, qint64 relatedExpenseID, int page,
                                               const QString& keyword, const QList<qint64>& excludedIDs,
                                               PageCompletion onSuccess, FailureCompletion onFailure)
{
    SelectResourcesService::sharedInstance().getUnpaidExpenseListForPersonID(
        personID, relatedExpenseID, page, keyword, excludedIDs,
        [onSuccess = std::move(onSuccess)](const QList<std::shared_ptr<TransInvoice>>& expenses,
                                           const QJsonValue& totalPages) {
            // Either callback may be empty, and an answer without a taker is then dropped, as
            // calling an empty std::function throws.
            if (!onSuccess)
                return;
            // A count sent as text is read as well; anything else counts no pages.
            const int total = totalPages.isDouble() ? int(totalPages.toInteger())
                                                    : totalPages.toString().toInt();
            // The count handed on is never negative: 3 and "3" both give 3, while "abc", null and
            // -1 give 0.
            onSuccess(expenses, std::max(total, 0));
        },
        [onFailure = std::move(onFailure)](const platform::Error& error, int code) {
            if (onFailure)
                onFailure(error, code);
        });
}
