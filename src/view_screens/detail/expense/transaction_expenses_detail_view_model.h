#pragma once

#include "platform/error.h"

#include <QUrl>

#include <functional>
#include <memory>

class TransInvoice;

// The expense detail screen's requests, through the shared TransactionWebService. Each calls
// exactly one of its blocks per request (a 403 answer calls none: the session ends); a failure's
// error carries the code the request layer reported.
class TransactionExpensesDetailViewModel {
public:
    using Failure = std::function<void(const platform::Error& error)>;
    using DocumentBlock = std::function<void(const std::shared_ptr<TransInvoice>& expense)>;

    virtual ~TransactionExpensesDetailViewModel() = default;

    // The stored expense read from "v1/expenses/<ID>" into a copy of `expense` (the opener's
    // record is left as it is).
    virtual void getDetail(const std::shared_ptr<TransInvoice>& expense, DocumentBlock onSuccess,
                           Failure onFailure) const;
    // DELETE of the expense; on success the service has posted "notifiactionTransactionDetailChanged".
    virtual void deleteTransaction(const std::shared_ptr<TransInvoice>& expense, std::function<void()> onSuccess,
                                   Failure onFailure) const;
    // The expense's PDF saved in the documents folder: the local file.
    virtual void exportPdf(const std::shared_ptr<TransInvoice>& expense, std::function<void(const QUrl& file)> onSuccess,
                           Failure onFailure) const;
};
