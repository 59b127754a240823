#pragma once

#include "platform/error.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class ApprovalLogResult;
class Product;
class TRXCreateNormal;
class TransAttachment;
class TransInvoice;
class TransItem;
class TransOverview;
class Warehouse;
namespace RecordReading {
class Node;
}

// The newer screens' client of every document request (TransactionService through
// NetworkService::shared()). Each operation calls its completion exactly once per request (a 403
// answer calls none: the session ends); absent values are none, errors are NetworkService's
// errors or the shape error "Invalid Response Format" with code 200. It keeps no state. A document
// saved, approved or deleted through it is posted once on the app's road for changed documents
// (DocumentChanges), before the completion runs, so that every list, overview and history that
// shows it fetches again; its callers post nothing themselves.
class TransactionViewModel {
public:
    using Error = std::optional<platform::Error>;
    using Documents = std::optional<QList<std::shared_ptr<TransInvoice>>>;

    using OverviewCompletion =
        std::function<void(const std::shared_ptr<TransOverview>& overview, bool show, const Error& error)>;
    using ListCompletion = std::function<void(const Documents& documents, const Error& error, qint64 totalPages)>;
    using DocumentCompletion = std::function<void(const std::shared_ptr<TransInvoice>& document, const Error& error)>;
    using HistoryCompletion = std::function<void(const Documents& documents, qint64 totalPages, const Error& error)>;
    using OrderHistoryCompletion = std::function<void(const Documents& invoices, const Documents& payments,
                                                      const Documents& deliveries, const Error& error)>;
    using ApprovalListCompletion = std::function<void(const Documents& documents, qint64 total, const Error& error)>;
    using ApprovalLogCompletion =
        std::function<void(const std::shared_ptr<ApprovalLogResult>& log, const Error& error)>;
    using FlagCompletion = std::function<void(bool flag, const Error& error)>;
    using ProductsCompletion =
        std::function<void(const QList<std::shared_ptr<Product>>& products, const Error& error)>;
    using AttachmentCompletion =
        std::function<void(const std::shared_ptr<TransAttachment>& attachment, const Error& error)>;
    // A null text stands for none.
    using TextCompletion = std::function<void(const QString& text, const Error& error)>;
    using FileCompletion = std::function<void(const std::optional<QUrl>& fileUrl, const Error& error)>;
    using EmailCompletion =
        std::function<void(const QString& message, const std::optional<qint64>& sentTotal, const Error& error)>;

    TransactionViewModel() = default;
    virtual ~TransactionViewModel() = default;

    // --- Lists, detail, history and approvals ---

    // The sales approval inbox, 15 a page: the "data" rows (initWithArrayDic) and "total_data"; an
    // empty "data" gives (none, 0, none), another shape (none, 0, "Invalid Response Format").
    virtual void getListApproval(qint64 page, ApprovalListCompletion completion) const;
    // TransactionOverviewType 0, 1, 2. The show flag: purchases and sales true without their
    // "show_overview_..." key, else its Boolean value; expenses "show_overview_cashbank" (false
    // when absent); other kinds true.
    virtual void getOverview(qint64 overviewType, OverviewCompletion completion) const;
    // The documents under the kind's path word (list reader with the kind) and "total_pages" (0
    // when absent); an answer of another shape: (none, "Invalid Response Format", 0).
    virtual void getListTransaction(qint64 type, qint64 page, const QString& keyword, const QString& status,
                                    ListCompletion completion) const;
    // A new document of the same kind filled from the object under the kind's answer key; the
    // document passed in is not changed. No such object: the shape error.
    virtual void getDetail(const TransInvoice& transaction, DocumentCompletion completion) const;
    // One page of the related documents under the related kind's path word and "total_pages"
    // (0 when absent); none there: the shape error.
    virtual void getListHistoryByTransaction(qint64 transactionID, qint64 type, qint64 relatedType, qint64 page,
                                             HistoryCompletion completion) const;
    // "invoices", "payments", "deliveries" read as 1, 11, 21 for a sales order (3), else 9, 10, 22;
    // on success the three lists are always present.
    virtual void getOrderListHistrory(qint64 orderID, qint64 orderType, OrderHistoryCompletion completion) const;

    // --- Saving, files, sharing and e-mail ---

    // The "url" text of the answer (none when absent or not a text).
    virtual void export_(const TransInvoice& transaction, TextCompletion completion) const;
    // The PDF saved in the documents folder under the answer's file name.
    virtual void downloadFromDetail(const TransInvoice& transaction, FileCompletion completion) const;
    virtual void downloadFromUrl(const QUrl& url, FileCompletion completion) const;
    // Sales invoices, orders and quotes: the "url" text of the answer.
    virtual void shareLink(const TransInvoice& transaction, TextCompletion completion) const;
    // The answer is not read: (true, none) or (false, error).
    virtual void delete_(const TransInvoice& transaction, FlagCompletion completion) const;
    // Any JSON object answer approves; another answer gives (false, none).
    virtual void approve(const TransInvoice& transaction, FlagCompletion completion) const;
    virtual void deleteAttachment(qint64 attachmentID, FlagCompletion completion) const;
    // The file as the part "file" beside "transaction_token" and "source" (the file name); the
    // answer's "transaction_attachment", else the shape error.
    virtual void uploadAttachment(const QByteArray& data, const QString& fileName, const QString& mimeType,
                                  const QString& token, AttachmentCompletion completion) const;
    // The stock of the lines' products in the warehouse (none, or one without an identifier:
    // "warehouse_id" null): the products of the answer's "products" (each element's "product");
    // never none. Any other answer is an empty list without an error; a failure an empty list and
    // the error.
    virtual void updateProductsStock(const QList<std::shared_ptr<TransItem>>& items,
                                     std::shared_ptr<const Warehouse> warehouse, ProductsCompletion completion) const;
    // PATCH of the draft to "v1/<path word>/<id>"; see create.
    virtual void edit(std::shared_ptr<const TRXCreateNormal> transaction, DocumentCompletion completion) const;
    // POST of the draft to "v1/<path word>". The stored document is read from the object under
    // the kind's answer key and takes the draft's kind; the analytics event of
    // EnumUtil::getAnalyticsNameAfterSaveSuccess is logged. An answer without that object is the
    // shape error (no document, no event).
    virtual void create(std::shared_ptr<const TRXCreateNormal> transaction, DocumentCompletion completion) const;
    // {"email": {...}} with an empty subject: the answer's "message" text and "sent_total"
    // integer, both or (none, none, none).
    virtual void sendEmailWithTransaction(const TransInvoice& transaction, const QString& emailFrom,
                                          const QString& emailTo, const QString& emailCc, const QString& message,
                                          EmailCompletion completion) const;
    // "can_approve" as a Boolean (false otherwise); a 422 answer is read like any answer.
    virtual void checkIfUserCanApprove(const TransInvoice& transaction, FlagCompletion completion) const;
    virtual void getPurchaseListApproval(qint64 page, ApprovalListCompletion completion) const;
    virtual void getExpenseListApproval(qint64 page, ApprovalListCompletion completion) const;
    // The whole answer object as an ApprovalLogResult, else the shape error.
    virtual void getApprovalLog(qint64 transactionID, ApprovalLogCompletion completion) const;

    // --- Reading the answers ---
    // Each takes what its request's success block receives and calls the completion as the
    // operation above does; none touches the network, so they can be exercised on their own.

    static void readApprovalListAnswer(const QJsonValue& answer, const ApprovalListCompletion& completion);
    static void readOverviewAnswer(qint64 overviewType, const QJsonValue& answer, const OverviewCompletion& completion);
    static void readListAnswer(qint64 type, const QJsonValue& answer, const ListCompletion& completion);
    static void readDetailAnswer(qint64 type, const QJsonValue& answer, const DocumentCompletion& completion);
    // The same readings of a node (the requests hand them the answer decoded for reading).
    static void readListAnswer(qint64 type, const RecordReading::Node& answer, const ListCompletion& completion);
    static void readDetailAnswer(qint64 type, const RecordReading::Node& answer, const DocumentCompletion& completion);
    static void readHistoryAnswer(qint64 relatedType, const QJsonValue& answer, const HistoryCompletion& completion);
    static void readOrderHistoryAnswer(qint64 orderType, const QJsonValue& answer,
                                       const OrderHistoryCompletion& completion);
    static void readApprovalLogAnswer(const QJsonValue& answer, const ApprovalLogCompletion& completion);
    // An answer that is not a JSON object (also a failure read in its place) is the shape error.
    static void readCanApproveAnswer(const QJsonValue& answer, const FlagCompletion& completion);
    static void readProductsStockAnswer(const QJsonValue& answer, const ProductsCompletion& completion);
    static void readAttachmentAnswer(const QJsonValue& answer, const AttachmentCompletion& completion);
    static void readUrlAnswer(const QJsonValue& answer, const TextCompletion& completion);
    static void readEmailAnswer(const QJsonValue& answer, const EmailCompletion& completion);

private:
    void save(std::shared_ptr<const TRXCreateNormal> transaction, bool isEdit, DocumentCompletion completion) const;
};
