#pragma once

#include "screens/transaction/transaction_view_model.h"

#include <QString>

class TransInvoice;

// The requests of the detail screens' history pages and e-mail screen, through the shared
// TransactionWebService. Each calls its completion once per request (a 403 answer calls none:
// the session ends); a failure's error carries the code the request layer reported.
class DetailDocumentsViewModel {
public:
    using Documents = TransactionViewModel::Documents;
    using Error = TransactionViewModel::Error;
    // The whole list comes in one answer: the page count is always 1.
    using HistoryCompletion = TransactionViewModel::HistoryCompletion;
    using EmailCompletion = TransactionViewModel::EmailCompletion;

    virtual ~DetailDocumentsViewModel() = default;

    // Every document of kind `type` related to the document (`transactionID`, `transactionType`),
    // in one GET without paging, each read as that kind.
    virtual void getHistoryTransaction(qint64 transactionID, qint64 transactionType, qint64 type,
                                       HistoryCompletion completion) const;
    // Has the service e-mail the document's PDF: the texts go as typed (an absent one as the
    // empty text) and the subject as null, left to the service. The answer's "message" and
    // "sent_total".
    virtual void sendEmailWithTransaction(const TransInvoice& transaction, const QString& emailFrom,
                                          const QString& emailTo, const QString& emailCc, const QString& message,
                                          EmailCompletion completion) const;
};
