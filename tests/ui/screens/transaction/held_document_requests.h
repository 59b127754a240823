/*
 * Lets a test decide when, in what order and with what result a screen's document requests are
 * answered. The view model's overrides append each completion to lists in a shared record and
 * return without calling it, so the screen stays in its waiting state until the test invokes the
 * stored completion. The test and the view model hold the same record, which therefore stays
 * readable after the screen and its view model are destroyed.
 */
#pragma once

#include "models/trans_invoice.h"
#include "screens/transaction/transaction_view_model.h"

#include <QList>
#include <QUrl>

#include <memory>

namespace testsupport {

// Every document request a detail screen makes, with its completion held until the test answers it.
struct DocumentRequests {
    // Grows in step with `details`: entry i is the document type asked for by the request whose
    // completion is details[i].
    QList<qint64> detailTypes;
    QList<TransactionViewModel::DocumentCompletion> details;
    QList<TransactionViewModel::FlagCompletion> checks;
    QList<TransactionViewModel::FlagCompletion> approvals;
    QList<TransactionViewModel::FlagCompletion> deletes;
    QList<TransactionViewModel::TextCompletion> exports;
    // Paired by index with `downloads`; direct downloads have no address and are kept in their own
    // list.
    QList<QUrl> downloadedAddresses;
    QList<TransactionViewModel::FileCompletion> downloads;
    QList<TransactionViewModel::FileCompletion> directDownloads;
    QList<TransactionViewModel::TextCompletion> shareLinks;
};

// A view model that holds every request in `DocumentRequests` instead of sending it.
class HoldingViewModel : public TransactionViewModel {
public:
    explicit HoldingViewModel(std::shared_ptr<DocumentRequests> requests) : requests_(std::move(requests)) {}

    void getDetail(const TransInvoice& transaction, DocumentCompletion completion) const override
    {
        requests_->detailTypes << transaction.type;
        requests_->details << completion;
    }
    void checkIfUserCanApprove(const TransInvoice&, FlagCompletion completion) const override
    {
        requests_->checks << completion;
    }
    void approve(const TransInvoice&, FlagCompletion completion) const override { requests_->approvals << completion; }
    void delete_(const TransInvoice&, FlagCompletion completion) const override { requests_->deletes << completion; }
    void export_(const TransInvoice&, TextCompletion completion) const override { requests_->exports << completion; }
    void downloadFromUrl(const QUrl& url, FileCompletion completion) const override
    {
        requests_->downloadedAddresses << url;
        requests_->downloads << completion;
    }
    void downloadFromDetail(const TransInvoice&, FileCompletion completion) const override
    {
        requests_->directDownloads << completion;
    }
    void shareLink(const TransInvoice&, TextCompletion completion) const override { requests_->shareLinks << completion; }

private:
    // The overrides are const, yet they can append because only the pointer is const in them, not
    // the record it points to.
    std::shared_ptr<DocumentRequests> requests_;
};

}  // namespace testsupport
