#include "view_screens/detail/detail_documents_view_model.h"

#include "models/trans_invoice.h"
#include "services/transaction_web_service.h"

void DetailDocumentsViewModel::getHistoryTransaction(qint64 transactionID, qint64 transactionType, qint64 type,
                                                     HistoryCompletion completion) const
{
    TransactionWebService::sharedInstance().getHistoryTransactionWithTransactionID(
        transactionID, transactionType, type,
        [completion](const QList<std::shared_ptr<TransInvoice>>& documents) {
            if (completion)
                completion(documents, 1, std::nullopt);
        },
        [completion](const platform::Error& error, int code) {
            if (completion)
                completion(std::nullopt, 0, error.withCode(code));
        });
}

void DetailDocumentsViewModel::sendEmailWithTransaction(const TransInvoice& transaction, const QString& emailFrom,
                                                        const QString& emailTo, const QString& emailCc,
                                                        const QString& message, EmailCompletion completion) const
{
    TransactionWebService::sharedInstance().sendEmailWithTransaction(
        std::make_shared<TransInvoice>(transaction), emailFrom, emailTo, emailCc, message,
        [completion](const QString& text, qint64 sentTotal) {
            if (completion)
                completion(text, sentTotal, std::nullopt);
        },
        [completion](const platform::Error& error, int code) {
            if (completion)
                completion(QString(), std::nullopt, error.withCode(code));
        });
}
