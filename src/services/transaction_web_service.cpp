/*
 * Sends the document requests of the older layer and turns their JSON answers into model objects
 * or texts for a success block. Several methods borrow path and parameters from
 * TransactionService, others build their own. Creates and edits meet in saveTransaction(), which
 * takes kind, path, content and event from the draft and accepts an answer only when it holds a
 * stored document; deletes meet in sendDelete(). After a save, a delete or an approval,
 * DocumentChanges::post() is called before the caller's success block.
 */
#include "services/transaction_web_service.h"

#include "models/enum_util.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_overview.h"
#include "models/transaction.h"
#include "models/trx_deposit.h"
#include "models/trx_expense.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_payment.h"
#include "models/trx_purchase.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "services/document_changes.h"
#include "services/error_util.h"
#include "services/transaction_service.h"
#include "session/analytics_helper.h"
#include "utils/constants_page_size.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

#include <QVariant>

namespace {

// Null is turned into "", so the word can be joined into a path or used as an answer key even for
// a kind that has none.
QString pathWord(qint64 type)
{
    return NSStringExt::nullToEmptyWithString(EnumUtil::pathForTransactionType(type));
}

// Reads the key in two steps, JSON value to text and then null to "", so the text blocks get an
// empty string where the answer has no text.
QString textOf(const QJsonObject& answer, const QString& key)
{
    const QString text = NSDictionaryExt::textReading(NSDictionaryExt::stringValueForKey(answer, key));
    return NSStringExt::nullToEmptyWithString(text);
}

// A given document, or a new one standing for "no document" (kind 0, identifier 0).
std::shared_ptr<TransInvoice> orNewDocument(const std::shared_ptr<TransInvoice>& transaction)
{
    // The caller's own object is returned when there is one, so methods that fill or post the
    // document work on that object and not on a copy.
    return transaction ? transaction : std::make_shared<TransInvoice>();
}

}  // namespace

// ---------------------------------------------------------------------------
// Draft kinds
// ---------------------------------------------------------------------------

TransactionWebService::DraftKind TransactionWebService::kindOf(const Transaction& transaction)
{
    // The class of the draft decides, not its type field. The first cast that matches wins, so a
    // class derived from one tested here has to be tested before it.
    if (const auto* sales = dynamic_cast<const TRXInvoiceSales*>(&transaction)) {
        // An order is looked for before a quote; a draft that is neither counts as an invoice.
        if (sales->isOrder())
            return {TransactionTypeSalesOrder, "Create Sales Order", "Edit Sales Order", "Delete Sales Invoice"};
        if (sales->isQuote())
            return {TransactionTypeSalesQuote, "Create Sales Quote", "Edit Sales Quote", "Delete Sales Invoice"};
        return {TransactionTypeSalesInvoice, "Create Sales Invoice", "Edit Sales Invoice", "Delete Sales Invoice"};
    }
    if (const auto* purchase = dynamic_cast<const TRXPurchase*>(&transaction)) {
        if (purchase->isOrder())
            return {TransactionTypePurchaseOrder, "Create Purchase Order", "Edit Purchase Order",
                    "Delete Purchase Invoice"};
        return {TransactionTypePurchaseInvoice, "Create Purchase Invoice", "Edit Purchase Invoice",
                "Delete Purchase Invoice"};
    }
    if (dynamic_cast<const TRXExpense*>(&transaction))
        return {TransactionTypeExpense, "Create Expense", "Edit Expense", "Delete Expense"};
    if (const auto* payment = dynamic_cast<const TRXPayment*>(&transaction)) {
        // The class alone does not tell the direction of a payment: paymentType 0 gives a receive
        // payment, 1 a purchase payment. Another value, say 2, gives the empty kind, and
        // saveTransaction() then sends nothing.
        if (payment->paymentType == 0)
            return {TransactionTypeReceivePayment, "Create Receive Payment", "Edit Receive Payment",
                    "Delete Receive Payment"};
        if (payment->paymentType == 1)
            return {TransactionTypePurchasePayment, "Create Purchase Payment", "Edit Purchase Payment",
                    "Delete Purchase Payment"};
        return {};
    }
    if (dynamic_cast<const TRXWithdrawal*>(&transaction))
        return {TransactionTypeBankWithdrawal, "Create Bank Withdrawal", "Edit Bank Withdrawal", "Delete Bank Withdrawal"};
    if (dynamic_cast<const TRXDeposit*>(&transaction))
        return {TransactionTypeBankDeposit, "Create Bank Deposit", "Edit Bank Deposit", "Delete Bank Deposit"};
    if (dynamic_cast<const TRXTransfer*>(&transaction))
        return {TransactionTypeBankTransfer, "Create Bank Transfer", "Edit Bank Transfer", "Delete Bank Transfer"};
    // A class not listed above gives the empty kind, whose type 0 is the mark saveTransaction()
    // tests.
    return {};
}

// Wraps the draft's content under its kind's answer key. savedDocumentOf() looks for the stored
// document under the same key, so the two have to stay in step. Payments have a dictionary method
// of their own, so the class is tested once more here.
QJsonObject TransactionWebService::bodyOf(const Transaction& transaction, const DraftKind& kind)
{
    const auto* payment = dynamic_cast<const TRXPayment*>(&transaction);
    return QJsonObject{{NSStringExt::nullToEmptyWithString(EnumUtil::keyDetailForTransactionType(kind.type)),
                        payment ? payment->toPaymentDictionary() : transaction.toDictionary()}};
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

void TransactionWebService::getOverViewWithType(qint64 overviewType, OverviewBlock onSuccess,
                                                FailureBlock onFailure) const
{
    // A kind without an overview asks for the empty path.
    QString path = QStringLiteral("");
    // Here 2 alone means expenses and other values keep the empty path, unlike
    // TransactionService::getOverview(), where every value but 0 and 1 means expenses.
    if (overviewType == 0)
        path = QStringLiteral("v1/overview/purchases/");
    else if (overviewType == 1)
        path = QStringLiteral("v1/overview/sales/");
    else if (overviewType == 2)
        path = QStringLiteral("v1/overview/expenses/");
    request(jwtManager(), Method::Get, path, std::nullopt,
            [overviewType, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QJsonValue overviewValue = NSDictionaryExt::valueForKey(answer, QStringLiteral("overview"));
                // Stays without a value when "overview" is missing or not an object, so the model
                // can tell no overview from one without entries.
                std::optional<QJsonObject> overview;
                if (overviewValue.isObject())
                    overview = overviewValue.toObject();
                // A missing flag counts as true: the overview is hidden just by a flag that is
                // there and reads as false. The lambda holds the answer by reference, so it must
                // not outlive this handler.
                const auto flagOf = [&answer](const QString& key) {
                    return !answer.contains(key) || NSDictionaryExt::boolValueForKey(answer, key);
                };
                // Sales and purchases have a flag each; an expenses overview (2) has none and is
                // shown whatever the answer says.
                bool show = true;
                if (overviewType == 1)
                    show = flagOf(QStringLiteral("show_overview_sales"));
                else if (overviewType == 0)
                    show = flagOf(QStringLiteral("show_overview_purchase"));
                if (onSuccess)
                    onSuccess(TransOverview::initWithDictionary(overview, overviewType), show);
            },
            std::move(onFailure));
}

void TransactionWebService::getTransactionWithType(qint64 type, qint64 page, const QString& keyword,
                                                   DocumentsBlock onSuccess, FailureBlock onFailure) const
{
    // The null status selects the plain list: path v1/L(type)/ with 10 rows a page. Its rows come
    // under the kind's path word, and type is passed on with them to say what kind they are.
    const TransactionService endpoint = TransactionService::getListTransaction(type, page, keyword, QString());
    requestList(jwtManager(), Method::Get, endpoint.path(), endpoint.body(), pathWord(type),
                [type, onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject&) {
                    if (onSuccess)
                        onSuccess(TransInvoice::initWithArray(rows, type));
                },
                std::move(onFailure));
}

void TransactionWebService::getTransactionWithType(qint64 type, const QString& status, qint64 page, qint64 pageSize,
                                                   const QString& keyword, CountedDocumentsBlock onSuccess,
                                                   FailureBlock onFailure) const
{
    const QString path =
        QStringLiteral("v1/") + NSStringExt::nullToEmptyWithString(EnumUtil::minifiedPathForTransactionType(type)) +
        QStringLiteral("/list");
    // Built here and not by TransactionService, whose status list has a fixed 20 rows: the
    // caller's pageSize goes out as "per_page", so 25 asks for 25.
    const QJsonObject params{{QStringLiteral("page"), page},
                             {QStringLiteral("per_page"), pageSize},
                             {QStringLiteral("q[transaction_no_or_person_display_name_or_tags_name_cont]"),
                              NSStringExt::nullToEmptyWithString(keyword)},
                             {QStringLiteral("transaction_status"), NSStringExt::nullToEmptyWithString(status)}};
    // These rows come under "data" whatever the kind, and initWithArrayDic() gets no kind from
    // here, unlike initWithArray() in the plain list. "total_data" is passed on beside the rows,
    // so a caller can work out the pages: a total of 45 at 20 rows a page makes 3.
    requestList(jwtManager(), Method::Get, path, params, QStringLiteral("data"),
                [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                    if (onSuccess)
                        onSuccess(TransInvoice::initWithArrayDic(rows),
                                  NSDictionaryExt::integerValueForKey(answer, QStringLiteral("total_data")));
                },
                std::move(onFailure));
}

void TransactionWebService::getApprovalTransactionWith(qint64 page, qint64 pageSize, const QString& /*keyword*/,
                                                       CountedDocumentsBlock onSuccess, FailureBlock onFailure) const
{
    const QJsonObject params{{QStringLiteral("page"), page}, {QStringLiteral("per_page"), pageSize}};
    // Answered in the form of the status list: rows under "data", the count under "total_data".
    requestList(jwtManager(), Method::Get, QStringLiteral("v1/approval/sales_list"), params, QStringLiteral("data"),
                [onSuccess = std::move(onSuccess)](const QJsonArray& rows, const QJsonObject& answer) {
                    if (onSuccess)
                        onSuccess(TransInvoice::initWithArrayDic(rows),
                                  NSDictionaryExt::integerValueForKey(answer, QStringLiteral("total_data")));
                },
                std::move(onFailure));
}

// `transactionType` is the kind of the document whose history is read, `type` the kind of the
// documents listed. The answer is keyed by the listed kind's path word, so `type` serves for the
// end of the path, the key and the rows.
void TransactionWebService::getHistoryTransactionWithTransactionID(qint64 transactionID, qint64 transactionType,
                                                                   qint64 type, DocumentsBlock onSuccess,
                                                                   FailureBlock onFailure) const
{
    const TransactionService endpoint =
        TransactionService::getListHistoryByTransaction(transactionID, transactionType, type, 1);
    request(jwtManager(), Method::Get, endpoint.path(), std::nullopt,
            [type, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(TransInvoice::initWithArray(answer.value(pathWord(type)), type));
            },
            std::move(onFailure));
}

void TransactionWebService::getHistoryOrderWithTransactionID(qint64 transactionID, qint64 type,
                                                             OrderHistoryBlock onSuccess, FailureBlock onFailure) const
{
    const TransactionService endpoint = TransactionService::getOrderListHistrory(transactionID, type);
    request(jwtManager(), Method::Get, endpoint.path(), std::nullopt,
            [type, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // A sales or purchase order fills all three lists; another kind still reaches
                // onSuccess, with three empty ones.
                Documents invoices;
                Documents payments;
                Documents deliveries;
                // Both order kinds use the same three keys, so the kind of the rows has to come
                // from the order: "invoices" holds sales invoices for a sales order and purchase
                // invoices for a purchase order.
                const auto listOf = [&answer](const QString& key, qint64 kind) {
                    return TransInvoice::initWithArray(NSDictionaryExt::arrayValueForKey(answer, key), kind);
                };
                if (type == TransactionTypeSalesOrder) {
                    invoices = listOf(QStringLiteral("invoices"), TransactionTypeSalesInvoice);
                    // A sales order's payments have a kind of their own, while those of a purchase
                    // order count as ordinary purchase payments, so the two branches do not mirror
                    // each other.
                    payments = listOf(QStringLiteral("payments"), TransactionTypeSalesOrderPayment);
                    deliveries = listOf(QStringLiteral("deliveries"), TransactionTypeSalesDelivery);
                } else if (type == TransactionTypePurchaseOrder) {
                    invoices = listOf(QStringLiteral("invoices"), TransactionTypePurchaseInvoice);
                    payments = listOf(QStringLiteral("payments"), TransactionTypePurchasePayment);
                    deliveries = listOf(QStringLiteral("deliveries"), TransactionTypePurchaseDelivery);
                }
                if (onSuccess)
                    onSuccess(invoices, payments, deliveries);
            },
            std::move(onFailure));
}

void TransactionWebService::getInvoiceDetailWithTransaction(const std::shared_ptr<TransInvoice>& given,
                                                            DocumentBlock onSuccess, FailureBlock onFailure) const
{
    // The handler shares ownership of the document, so it lives until the answer arrives even if
    // the caller has let go of it.
    const std::shared_ptr<TransInvoice> transaction = orNewDocument(given);
    const TransactionService endpoint = TransactionService::getDetail(*transaction);
    request(jwtManager(), Method::Get, endpoint.path(), std::nullopt,
            [transaction, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QString key =
                    NSStringExt::nullToEmptyWithString(EnumUtil::keyDetailForTransactionType(transaction->type));
                // Fills the given document in place, and onSuccess gets that same object, so
                // everyone who holds it sees the new detail. toObject() turns a value that is not
                // an object into an empty one, so the call is made then too.
                transaction->setupDetailWithDictionary(NSDictionaryExt::dictionaryValueForKey(answer, key).toObject());
                if (onSuccess)
                    onSuccess(transaction);
            },
            std::move(onFailure));
}

// ---------------------------------------------------------------------------
// Files, sharing and e-mail
// ---------------------------------------------------------------------------

void TransactionWebService::exportTransactionWithTransaction(const std::shared_ptr<TransInvoice>& transaction,
                                                             TextBlock onSuccess, FailureBlock onFailure) const
{
    // A document made by orNewDocument() lives to the end of this statement. That is enough, as
    // the endpoint copies type, ID and number and keeps no reference.
    const TransactionService endpoint = TransactionService::export_(*orNewDocument(transaction));
    request(jwtManager(), Method::Post, endpoint.path(), endpoint.body(),
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(textOf(answer, QStringLiteral("url")));
            },
            std::move(onFailure));
}

void TransactionWebService::newExportTransactionWithTransaction(const std::shared_ptr<TransInvoice>& transaction,
                                                                FileBlock onSuccess, FailureBlock onFailure) const
{
    // The PDF is fetched from the document's own address, whereas the export above asks the
    // service for an address and hands that on as text.
    const TransactionService endpoint = TransactionService::downloadFromDetail(*orNewDocument(transaction));
    downloadFileFromRelativeURLString(endpoint.path(), QJsonObject(), std::move(onSuccess), std::move(onFailure));
}

void TransactionWebService::getTransactionPaymentUrlWithTransaction(const std::shared_ptr<TransInvoice>& transaction,
                                                                    TextBlock onSuccess, FailureBlock onFailure) const
{
    // The endpoint has words for sales invoices, sales orders and sales quotes, so the document
    // has to be one of these.
    const TransactionService endpoint = TransactionService::shareLink(*orNewDocument(transaction));
    request(jwtManager(), Method::Get, endpoint.path(), std::nullopt,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(textOf(answer, QStringLiteral("url")));
            },
            std::move(onFailure));
}

void TransactionWebService::sendEmailWithTransaction(const std::shared_ptr<TransInvoice>& given,
                                                     const QString& sendFrom, const QString& sendTo,
                                                     const QString& ccTo, const QString& message,
                                                     EmailBlock onSuccess, FailureBlock onFailure) const
{
    const std::shared_ptr<TransInvoice> transaction = orNewDocument(given);
    // Built here instead of by TransactionService::sendEmailWithTransaction(): the content is the
    // same but for "subject", which is JSON null here and "" there.
    const QJsonObject params{{QStringLiteral("email"),
                              QJsonObject{{QStringLiteral("transaction_type_id"), transaction->type},
                                          {QStringLiteral("email_to"), NSStringExt::nullToEmptyWithString(sendTo)},
                                          {QStringLiteral("cc_to"), NSStringExt::nullToEmptyWithString(ccTo)},
                                          {QStringLiteral("email_from"), NSStringExt::nullToEmptyWithString(sendFrom)},
                                          {QStringLiteral("subject"), QJsonValue::Null},
                                          {QStringLiteral("message"), NSStringExt::nullToEmptyWithString(message)},
                                          {QStringLiteral("transaction_no"),
                                           NSStringExt::nullToEmptyWithString(transaction->transactionNo)}}}};
    request(jwtManager(), Method::Post, QStringLiteral("v1/transaction_pdfs/send_email"), params,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(textOf(answer, QStringLiteral("message")),
                              NSDictionaryExt::integerValueForKey(answer, QStringLiteral("sent_total")));
            },
            std::move(onFailure));
}

// ---------------------------------------------------------------------------
// Create, edit, delete, attachments, approval
// ---------------------------------------------------------------------------

void TransactionWebService::createTransaction(const std::shared_ptr<Transaction>& transaction, SavedBlock onSuccess,
                                              FailureBlock onFailure) const
{
    // With false the shared save is a POST to v1/<word>; editTransaction() passes true for a PATCH
    // to v1/<word>/<ID>.
    saveTransaction(false, transaction, std::move(onSuccess), std::move(onFailure));
}

void TransactionWebService::editTransaction(const std::shared_ptr<Transaction>& transaction, SavedBlock onSuccess,
                                            FailureBlock onFailure) const
{
    saveTransaction(true, transaction, std::move(onSuccess), std::move(onFailure));
}

void TransactionWebService::saveTransaction(bool isEdit, const std::shared_ptr<Transaction>& transaction,
                                            SavedBlock onSuccess, FailureBlock onFailure) const
{
    // A missing draft and one of unknown class both end as type 0. Past the check below the draft
    // is therefore there, which the dereferences further down rely on. For type 0 onFailure is
    // called at once, before this method returns, so a caller must be ready for it by then.
    const DraftKind kind = transaction ? kindOf(*transaction) : DraftKind();
    if (kind.type == 0) {
        // No kind, no path: nothing is sent.
        if (onFailure)
            onFailure(ErrorUtil::errorWithMessage(QStringLiteral("Unknown transaction kind"), 0), 0);
        return;
    }
    QString path = QStringLiteral("v1/") + pathWord(kind.type);
    if (isEdit)
        path += QLatin1Char('/') + QString::number(transaction->ID);
    const QString eventName = isEdit ? kind.editEvent : kind.createEvent;
    // onFailure is copied into the handler, not moved, because request() gets it as well: one use
    // is for a failed request, the other for an answer without a stored document.
    request(jwtManager(), isEdit ? Method::Patch : Method::Post, path, bodyOf(*transaction, kind),
            [kind, eventName, onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                const std::shared_ptr<TransInvoice> document = savedDocumentOf(kind.type, answer);
                if (!document) {
                    // An answer without the stored document is no success: the form keeps what
                    // was typed and says that the save failed.
                    if (onFailure)
                        onFailure(ErrorUtil::invalidFormatError(), 200);
                    return;
                }
                // The order is event, change notice, then the caller's block. None of the three is
                // reached by an answer turned away above.
                AnalyticsHelper::logEventWithMessage(eventName);
                DocumentChanges::post(document);
                if (onSuccess)
                    onSuccess(document, QStringLiteral(""));
            },
            onFailure);
}

// Gives the stored document, or null, which saveTransaction() reports as a failure. Null stands
// for an answer that is no object, one without an object under the kind's key, and a document
// whose ID is 0 or less.
std::shared_ptr<TransInvoice> TransactionWebService::savedDocumentOf(qint64 type, const QJsonValue& answer)
{
    // Reading comes before the tests below and needs no guard: toObject() on another kind of value
    // gives an empty object, and a missing key gives an undefined value.
    const QJsonValue stored =
        answer.toObject().value(NSStringExt::nullToEmptyWithString(EnumUtil::keyDetailForTransactionType(type)));
    if (!answer.isObject() || !stored.isObject())
        return nullptr;
    std::shared_ptr<TransInvoice> document = TransInvoice::initWithDictionary(stored.toObject());
    // A document read without its identifier is none the service stored.
    if (!document || document->ID <= 0)
        return nullptr;
    // Set from the draft's kind, so the document that is posted and handed on has the kind the
    // request was made for, whatever was read from the answer.
    document->type = type;
    return document;
}

void TransactionWebService::deleteTransaction(const std::shared_ptr<Transaction>& transaction, DoneBlock onSuccess,
                                              FailureBlock onFailure) const
{
    // Path and event name have different sources: the path takes the draft's type field, the event
    // its class through kindOf(). The type field therefore has to be set before a delete, whereas
    // saveTransaction() asks kindOf() for its path as well.
    const qint64 type = transaction ? transaction->type : 0;
    const qint64 ID = transaction ? transaction->ID : 0;
    const QString eventName = transaction ? kindOf(*transaction).deleteEvent : QString();
    sendDelete(type, ID, eventName, QVariant::fromValue(transaction), std::move(onSuccess), std::move(onFailure));
}

void TransactionWebService::deleteTransaction(const std::shared_ptr<TransInvoice>& transaction, DoneBlock onSuccess,
                                              FailureBlock onFailure) const
{
    const qint64 type = transaction ? transaction->type : 0;
    const qint64 ID = transaction ? transaction->ID : 0;
    // A TransInvoice has no draft class from which kindOf() could name an event, so an empty name
    // is passed and sendDelete() logs nothing.
    sendDelete(type, ID, QString(), QVariant::fromValue(transaction), std::move(onSuccess), std::move(onFailure));
}

// `record` is the deleted object wrapped in a QVariant, which lets both overloads share this
// method and gives listeners the object itself. The variant holds a shared pointer, so the object
// stays alive until the answer has come.
void TransactionWebService::sendDelete(qint64 type, qint64 ID, const QString& eventName, const QVariant& record,
                                       DoneBlock onSuccess, FailureBlock onFailure) const
{
    const QString path = QStringLiteral("v1/") + pathWord(type) + QLatin1Char('/') + QString::number(ID);
    // The handler does not read the answer: being called is what counts as deleted, whatever the
    // content.
    requestAnswer(jwtManager(), Method::Delete, path, std::nullopt,
                  [eventName, record, onSuccess = std::move(onSuccess)](const QJsonValue&) {
                      if (!eventName.isEmpty())
                          AnalyticsHelper::logEventWithMessage(eventName);
                      DocumentChanges::post(record);
                      if (onSuccess)
                          onSuccess();
                  },
                  std::move(onFailure));
}

void TransactionWebService::uploadAttachmentWithData(const QByteArray& data, const QString& fileName,
                                                     const QString& mimeType, const QString& token,
                                                     AttachmentBlock onSuccess, FailureBlock onFailure) const
{
    // The file name goes out twice: as the "source" parameter through the endpoint and as the name
    // of the "file" part.
    const TransactionService endpoint = TransactionService::uploadAttachment(fileName, token);
    requestMultipart(jwtManager(), endpoint.path(), endpoint.body().value_or(QJsonObject()),
                     {UploadPart{QStringLiteral("file"), fileName, mimeType, data}},
                     [onSuccess, onFailure](const QJsonValue& answer) {
                         // The handler is given any JSON value, so the object test is made here:
                         // an array or null ends in onFailure and not in an attachment read from
                         // nothing. That is why onFailure is copied into the handler and also
                         // passed to the request.
                         if (!answer.isObject()) {
                             if (onFailure)
                                 onFailure(ErrorUtil::invalidFormatError(), 200);
                             return;
                         }
                         const QJsonObject attachment =
                             NSDictionaryExt::dictionaryValueForKey(answer.toObject(),
                                                                    QStringLiteral("transaction_attachment"))
                                 .toObject();
                         if (onSuccess)
                             onSuccess(TransAttachment::initWithDictionary(attachment), QStringLiteral(""));
                     },
                     onFailure);
}

void TransactionWebService::deleteAttachmentWithID(qint64 attachmentID, TextBlock onSuccess,
                                                   FailureBlock onFailure) const
{
    const TransactionService endpoint = TransactionService::deleteAttachment(attachmentID);
    // The ID is already in the path, so no parameters go along; onSuccess gets an empty text
    // because the answer is not read.
    requestAnswer(jwtManager(), Method::Delete, endpoint.path(), std::nullopt,
                  [onSuccess = std::move(onSuccess)](const QJsonValue&) {
                      if (onSuccess)
                          onSuccess(QStringLiteral(""));
                  },
                  std::move(onFailure));
}

void TransactionWebService::approvalTransaction(const std::shared_ptr<TransInvoice>& given, DocumentBlock onSuccess,
                                                FailureBlock onFailure) const
{
    const std::shared_ptr<TransInvoice> transaction = orNewDocument(given);
    // This is the plain approve address, not the "/approve_rule_based?source=iOS" one that
    // TransactionService::approve() describes, so a change to one path does not reach the other.
    const QString path = QStringLiteral("v1/") + pathWord(transaction->type) + QLatin1Char('/') +
                         QString::number(transaction->ID) + QStringLiteral("/approve");
    request(jwtManager(), Method::Patch, path, std::nullopt,
            [transaction, onSuccess = std::move(onSuccess)](const QJsonObject&) {
                // The answer is not read, so the object posted and handed on is the given one,
                // with the values it had before the approval. A caller that needs the new state
                // has to load it, for example with getInvoiceDetailWithTransaction().
                DocumentChanges::post(transaction);
                if (onSuccess)
                    onSuccess(transaction);
            },
            std::move(onFailure));
}
