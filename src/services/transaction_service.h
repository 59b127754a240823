#pragma once

#include "services/endpoint.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

class TRXCreateNormal;
class TransInvoice;
class TransItem;
class Warehouse;

// The document requests of the newer layer: overviews, paged lists, approval inboxes, related
// and order histories, detail, PDF export and download, share links, delete, approve,
// attachments, stock per warehouse, create and edit, e-mail, the approver check and the
// approval log. Every case is signed in ("jwt/" + BASE_CORE in production, BASE_CORE in
// staging; `downloadFromUrl` none) with the signed-in headers. P(kind) is the kind's path word,
// L(kind) its list path, K(kind) its answer key; a kind without one gives "".
//
// | case                        | verb (caller)       | path                                                       | parameters |
// | getOverview                 | get                 | v1/overview/purchases/ (0), v1/overview/sales/ (1), v1/overview/expenses (other) | {} |
// | getListTransaction          | get                 | v1/L(kind)/ (no status), v1/L(kind)/list (status)          | page, page_size 10, key / page, page_size 20, q[...cont], transaction_status |
// | getListApproval             | get                 | v1/approval/sales_list                                     | page, per_page 15 |
// | getListHistoryByTransaction | get                 | v1/P(kind)/<id>/P(related)                                 | page |
// | getOrderListHistrory        | get                 | v1/P(kind)/<id>/history                                    | {} |
// | getDetail                   | get                 | v1/P(kind)/<ID>                                            | {} |
// | export_                     | post                | v1/transaction_pdfs/export                                 | {"export": {transaction_type_id, transaction_no}} |
// | downloadFromDetail          | download            | v1/P(kind)/<ID>.pdf                                        | {} |
// | downloadFromUrl             | downloadFromRawString | the absolute address                                     | {} |
// | shareLink                   | get                 | v1/sales_invoices|sales_orders|sales_quotes/<ID>/register_tiny_url | {} |
// | delete_                     | deleteResource      | v1/P(kind)/<ID>                                            | {} |
// | approve                     | patch               | v1/P(kind)/<ID>/approve_rule_based?source=iOS              | {} |
// | deleteAttachment            | deleteResource      | internal/transaction_attachments/<id>                      | {} |
// | uploadAttachment            | uploadAttachment    | internal/transaction_attachments                           | transaction_token, source |
// | updateProductsStock         | get                 | LookupResource::stockPath(the lines' itemIDs)              | LookupResource::stockQuery: warehouse_id (null without one) |
// | editTransaction             | post / patch        | Helper::getUrl(draft)                                      | {K(kind): getParamForCreate(), or createParamForPayment() for 2 and 10} |
// | sendEmailWithTransaction    | post                | v1/transaction_pdfs/send_email                             | {"email": {...}} |
// | checkUserApprove            | getApprove          | v1/transactions/<ID>/check_approver                        | none |
// | getPurchaseListApproval     | get                 | v1/approval/purchase_list                                  | page, per_page 15 |
// | getExpenseListApproval      | get                 | v1/approval/expense_list                                   | page, per_page 15 |
// | getApprovalLog              | get                 | v1/transactions/<id>/approval_log                          | {} |
//
// `export` and `delete` are C++ keywords: those two cases carry a trailing underscore.
class TransactionService : public Endpoint {
public:
    enum class Case {
        getOverview,
        getListTransaction,
        getListApproval,
        getListHistoryByTransaction,
        getOrderListHistrory,
        getDetail,
        export_,
        downloadFromDetail,
        downloadFromUrl,
        shareLink,
        delete_,
        approve,
        deleteAttachment,
        uploadAttachment,
        updateProductsStock,
        editTransaction,
        sendEmailWithTransaction,
        checkUserApprove,
        getPurchaseListApproval,
        getExpenseListApproval,
        getApprovalLog,
    };

    // `overviewType` a TransactionOverviewType.
    static TransactionService getOverview(qint64 overviewType);
    // `type` a TransactionType; an empty `status` asks for the plain list.
    static TransactionService getListTransaction(qint64 type, qint64 page, const QString& keyword,
                                                 const QString& status);
    static TransactionService getListApproval(qint64 page);
    static TransactionService getListHistoryByTransaction(qint64 transactionID, qint64 type, qint64 relatedType,
                                                          qint64 page);
    static TransactionService getOrderListHistrory(qint64 orderID, qint64 orderType);
    // The document cases read the document's type, ID and transactionNo when they are made.
    static TransactionService getDetail(const TransInvoice& transaction);
    static TransactionService export_(const TransInvoice& transaction);
    static TransactionService downloadFromDetail(const TransInvoice& transaction);
    static TransactionService downloadFromUrl(const QUrl& url);
    static TransactionService shareLink(const TransInvoice& transaction);
    static TransactionService delete_(const TransInvoice& transaction);
    static TransactionService approve(const TransInvoice& transaction);
    static TransactionService deleteAttachment(qint64 attachmentID);
    static TransactionService uploadAttachment(const QString& fileName, const QString& token);
    // The stock look-up shared with the older layer: the lines' product ids, in order, repeats
    // kept; `warehouse` none, or one without an identifier, for "warehouse_id" null.
    static TransactionService updateProductsStock(const QList<std::shared_ptr<TransItem>>& items,
                                                  std::shared_ptr<const Warehouse> warehouse);
    // The draft's path and body are read when the request is described (the draft is only read).
    static TransactionService editTransaction(std::shared_ptr<const TRXCreateNormal> transaction);
    static TransactionService sendEmailWithTransaction(const TransInvoice& transaction, const QString& emailFrom,
                                                       const QString& emailTo, const QString& emailCc,
                                                       const QString& message);
    static TransactionService checkUserApprove(const TransInvoice& transaction);
    static TransactionService getPurchaseListApproval(qint64 page);
    static TransactionService getExpenseListApproval(qint64 page);
    static TransactionService getApprovalLog(qint64 transactionID);

    Case kind() const { return case_; }

    QString baseCore() const override;
    QString path() const override;
    std::optional<QJsonObject> body() const override;
    std::optional<EndpointHeaders> headers() const override;

    // A debugging aid: the dictionary as indented JSON on the console.
    static void printJson(const QJsonObject& dictionary);

private:
    explicit TransactionService(Case kind) : case_(kind) {}
    void setDocument(const TransInvoice& transaction);

    Case case_;
    qint64 type_ = 0;         // document kind, overview kind, order kind
    qint64 relatedType_ = 0;  // related kind of a history
    qint64 id_ = 0;           // document, order or attachment id
    qint64 page_ = 0;
    QString transactionNo_;   // null when the document has none
    QString keyword_;
    QString status_;
    QString fileName_;
    QString token_;
    QString emailFrom_;
    QString emailTo_;
    QString emailCc_;
    QString message_;
    QUrl url_;
    QList<qint64> itemIDs_;
    QJsonValue warehouseID_{QJsonValue::Null};  // the stock look-up's warehouse; null for none
    std::shared_ptr<const TRXCreateNormal> draft_;
};
