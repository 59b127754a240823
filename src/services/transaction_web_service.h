#pragma once

#include "services/base_web_service.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class TransAttachment;
class TransInvoice;
class TransOverview;
class Transaction;
class QVariant;

// The document service of the older layer (signed-in requests through jwtManager). It sends the
// requests of TransactionService, except where noted; every method follows the base class's call
// shape unless noted.
//
// Create, edit, approval and delete post the changed document on the app's road for it
// (DocumentChanges: kNotificationTransactionDetailChanged, user info "Transaction": the saved or
// approved document, or the record that was deleted); create, edit and delete also log the title-case analytics events
// ("Create Sales Invoice", "Edit Expense", "Delete Purchase Invoice" ...).
class TransactionWebService : public BaseWebService, public SharedInstance<TransactionWebService> {
public:
    using Documents = QList<std::shared_ptr<TransInvoice>>;
    using OverviewBlock = std::function<void(const std::shared_ptr<TransOverview>& overview, bool show)>;
    using DocumentsBlock = std::function<void(const Documents& documents)>;
    using CountedDocumentsBlock = std::function<void(const Documents& documents, qint64 total)>;
    using OrderHistoryBlock =
        std::function<void(const Documents& invoices, const Documents& payments, const Documents& deliveries)>;
    using DocumentBlock = std::function<void(const std::shared_ptr<TransInvoice>& document)>;
    using SavedBlock = std::function<void(const std::shared_ptr<TransInvoice>& document, const QString& text)>;
    using TextBlock = std::function<void(const QString& text)>;
    using EmailBlock = std::function<void(const QString& message, qint64 sentTotal)>;
    using AttachmentBlock = std::function<void(const std::shared_ptr<TransAttachment>& attachment, const QString& text)>;
    using DoneBlock = std::function<void()>;

    // GET "v1/overview/purchases/" (0), "v1/overview/sales/" (1), "v1/overview/expenses/" (2); the
    // empty path for any other kind.
    // Show flag: purchases and sales their "show_overview_..." Boolean (true without the key);
    // expenses always true.
    void getOverViewWithType(qint64 overviewType, OverviewBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/<list path>/" (page, page_size 10, key); the array under the kind's path word.
    void getTransactionWithType(qint64 type, qint64 page, const QString& keyword, DocumentsBlock onSuccess,
                                FailureBlock onFailure) const;
    // GET "v1/<list path>/list" (page, per_page, q[...cont], transaction_status); "data" rows and
    // "total_data".
    void getTransactionWithType(qint64 type, const QString& status, qint64 page, qint64 pageSize,
                                const QString& keyword, CountedDocumentsBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/approval/sales_list" (page, per_page); the keyword is not sent.
    void getApprovalTransactionWith(qint64 page, qint64 pageSize, const QString& keyword,
                                    CountedDocumentsBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/<path>/<id>/<related path>"; the array under the related path word.
    void getHistoryTransactionWithTransactionID(qint64 transactionID, qint64 transactionType, qint64 type,
                                                DocumentsBlock onSuccess, FailureBlock onFailure) const;
    // GET "v1/<path>/<id>/history"; orders 3 and 16 read their three lists, other kinds give three
    // empty lists.
    void getHistoryOrderWithTransactionID(qint64 transactionID, qint64 type, OrderHistoryBlock onSuccess,
                                          FailureBlock onFailure) const;
    // GET "v1/<path>/<ID>"; the object under the kind's answer key refills the given document.
    void getInvoiceDetailWithTransaction(const std::shared_ptr<TransInvoice>& transaction, DocumentBlock onSuccess,
                                         FailureBlock onFailure) const;
    // POST "v1/transaction_pdfs/export"; the "url" text.
    void exportTransactionWithTransaction(const std::shared_ptr<TransInvoice>& transaction, TextBlock onSuccess,
                                          FailureBlock onFailure) const;
    // Downloads "v1/<path>/<ID>.pdf" into the documents folder; the saved file.
    void newExportTransactionWithTransaction(const std::shared_ptr<TransInvoice>& transaction, FileBlock onSuccess,
                                             FailureBlock onFailure) const;
    // GET "v1/<sales path>/<ID>/register_tiny_url"; the "url" text.
    void getTransactionPaymentUrlWithTransaction(const std::shared_ptr<TransInvoice>& transaction,
                                                 TextBlock onSuccess, FailureBlock onFailure) const;
    // POST "v1/transaction_pdfs/send_email" ({"email": {...}} with "subject" null); "message" and
    // "sent_total".
    void sendEmailWithTransaction(const std::shared_ptr<TransInvoice>& transaction, const QString& sendFrom,
                                  const QString& sendTo, const QString& ccTo, const QString& message,
                                  EmailBlock onSuccess, FailureBlock onFailure) const;
    // POST the draft's kind path with {<key>: toDictionary() or toPaymentDictionary()}. A draft of
    // no known kind sends nothing and fails with code 0.
    void createTransaction(const std::shared_ptr<Transaction>& transaction, SavedBlock onSuccess,
                           FailureBlock onFailure) const;
    // PATCH "<kind path>/<ID>" with the same body.
    void editTransaction(const std::shared_ptr<Transaction>& transaction, SavedBlock onSuccess,
                         FailureBlock onFailure) const;
    // DELETE "v1/<path of its type>/<ID>"; any 2xx answer is a success. A draft logs its kind's
    // delete event; a stored document logs none.
    void deleteTransaction(const std::shared_ptr<Transaction>& transaction, DoneBlock onSuccess,
                           FailureBlock onFailure) const;
    void deleteTransaction(const std::shared_ptr<TransInvoice>& transaction, DoneBlock onSuccess,
                           FailureBlock onFailure) const;
    // Multipart POST "internal/transaction_attachments"; "transaction_attachment" of the answer.
    void uploadAttachmentWithData(const QByteArray& data, const QString& fileName, const QString& mimeType,
                                  const QString& token, AttachmentBlock onSuccess, FailureBlock onFailure) const;
    // DELETE "internal/transaction_attachments/<id>"; any 2xx answer is a success.
    void deleteAttachmentWithID(qint64 attachmentID, TextBlock onSuccess, FailureBlock onFailure) const;
    // PATCH "v1/<path>/<ID>/approve"; the same document on a JSON-object answer.
    void approvalTransaction(const std::shared_ptr<TransInvoice>& transaction, DocumentBlock onSuccess,
                             FailureBlock onFailure) const;

    // The kind of a draft: its type code, create path, body key, body and event names; `type` 0
    // for a draft of no known kind.
    struct DraftKind {
        qint64 type = 0;
        QString createEvent;
        QString editEvent;
        QString deleteEvent;
    };
    static DraftKind kindOf(const Transaction& transaction);
    // The document a save's answer stores: the object under the answer key of `type`, read as a
    // document of that type. None when the answer holds no such object: then nothing was stored
    // as far as the client can tell, and the save has failed.
    static std::shared_ptr<TransInvoice> savedDocumentOf(qint64 type, const QJsonValue& answer);
    // {<key of the kind>: the draft's body}.
    static QJsonObject bodyOf(const Transaction& transaction, const DraftKind& kind);

private:
    friend class SharedInstance<TransactionWebService>;
    TransactionWebService() = default;

    void saveTransaction(bool isEdit, const std::shared_ptr<Transaction>& transaction, SavedBlock onSuccess,
                         FailureBlock onFailure) const;
    void sendDelete(qint64 type, qint64 ID, const QString& eventName, const QVariant& record, DoneBlock onSuccess,
                    FailureBlock onFailure) const;
};
