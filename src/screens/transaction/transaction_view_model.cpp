/*
 * Sends the document area's requests through the shared NetworkService and turns the answers into
 * model objects for a completion callback. A request method pairs an endpoint from
 * TransactionService with a reader that checks the shape of the JSON before building anything; a
 * failed request skips the reader and passes its error on with empty values. Approving, saving and
 * deleting a document also announce it through DocumentChanges. The callbacks capture copies and
 * not the view model itself, so an answer may arrive after it is gone. A completion may be left
 * empty, in which case no result is reported.
 */
#include "screens/transaction/transaction_view_model.h"

#include "models/approval_log_result.h"
#include "models/enum_util.h"
#include "models/json_node.h"
#include "models/product.h"
#include "models/record_reading.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_overview.h"
#include "models/trx_create_normal.h"
#include "platform/log.h"
#include "services/answer_reading.h"
#include "services/document_changes.h"
#include "services/network_service.h"
#include "services/transaction_service.h"
#include "services/transaction_web_service.h"
#include "session/analytics_helper.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

#include <QJsonArray>

namespace {

// The integer under the key when it holds one (a whole number), else 0.
qint64 integerOrZero(const QJsonObject& object, const QString& key)
{
    return RecordReading::wholeNumber(object.value(key)).value_or(0);
}

// The three approval inboxes read alike.
void readApprovalList(const TransactionService& endpoint, const TransactionViewModel::ApprovalListCompletion& completion)
{
    // The completion is captured by value, because the reference parameter ends with this call
    // while the answer comes later.
    NetworkService::shared().get(
        endpoint,
        [completion](const QJsonValue& answer) { TransactionViewModel::readApprovalListAnswer(answer, completion); },
        [completion](const platform::Error& error) {
            // No rows, a total of 0 and an error: the error is what tells a failed request from an
            // empty inbox, which gives the same first two values.
            if (completion)
                completion(std::nullopt, 0, error);
        });
}

// The answer of a request whose body is not read.
void sendWithoutReading(const TransactionService& endpoint, const TransactionViewModel::FlagCompletion& completion)
{
    // The request goes out through deleteResource, so this helper suits deletions only; both of
    // its callers delete something. Any answer that reaches the success callback counts as done,
    // whatever its body holds.
    NetworkService::shared().deleteResource(
        endpoint,
        [completion](const QJsonValue&) {
            if (completion)
                completion(true, std::nullopt);
        },
        [completion](const platform::Error& error) {
            if (completion)
                completion(false, error);
        });
}

// Shared by both downloads together with fileFailure. The completion sees one of three outcomes: a
// file and no error, no file and no error, or no file and an error.
NetworkService::DownloadSuccess fileSuccess(const TransactionViewModel::FileCompletion& completion)
{
    return [completion](const QUrl& fileUrl) {
        if (!completion)
            return;
        // A download that succeeds with an empty or invalid URL reports neither a file nor an
        // error, so callers have to test the file itself and not just the absence of an error.
        if (fileUrl.isValid() && !fileUrl.isEmpty())
            completion(fileUrl, std::nullopt);
        else
            completion(std::nullopt, std::nullopt);
    };
}

NetworkService::Failure fileFailure(const TransactionViewModel::FileCompletion& completion)
{
    return [completion](const platform::Error& error) {
        if (completion)
            completion(std::nullopt, error);
    };
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading the answers
// ---------------------------------------------------------------------------

void TransactionViewModel::readApprovalListAnswer(const QJsonValue& answer, const ApprovalListCompletion& completion)
{
    // Without a listener there is nothing to deliver, so the answer is not parsed at all; the
    // other readers start the same way.
    if (!completion)
        return;
    const std::optional<QJsonArray> data = AnswerReading::listRows(answer, QStringLiteral("data"));
    if (!data) {
        completion(std::nullopt, 0, AnswerReading::invalidResponseFormat());
        return;
    }
    // An empty inbox is reported as no list, with total 0 and no error, and "total_data" is not
    // looked at. This differs from readListAnswer, which hands an empty list on as a list.
    if (data->isEmpty()) {
        completion(std::nullopt, 0, std::nullopt);
        return;
    }
    // The total comes from the answer's own count and not from the number of rows on this page: 10
    // rows with "total_data" 37 report 37.
    completion(TransInvoice::initWithArrayDic(*data),
               NSDictionaryExt::integerValueForKey(answer.toObject(), QStringLiteral("total_data")), std::nullopt);
}

void TransactionViewModel::readOverviewAnswer(qint64 overviewType, const QJsonValue& answer,
                                              const OverviewCompletion& completion)
{
    if (!completion)
        return;
    if (!answer.isObject()) {
        completion(nullptr, false, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonObject object = answer.toObject();
    const QJsonValue overviewValue = NSDictionaryExt::valueForKey(object, QStringLiteral("overview"));
    // Stays empty when "overview" is missing, null or not an object. That is not treated as an
    // error: the overview is still built below, from no dictionary, and the show flag is still
    // worked out.
    std::optional<QJsonObject> overview;
    if (overviewValue.isObject())
        overview = overviewValue.toObject();
    // A flag key that is present must hold a Boolean; absent, the section shows its overview.
    const auto flagOf = [&object](const QString& key, bool whenAbsent) {
        // Presence is tested apart from the value, because the two lead to different results. With
        // a default of true, {"show_overview_sales": null} gives false, while an answer without
        // the key gives true.
        if (!object.contains(key))
            return whenAbsent;
        const QJsonValue value = object.value(key);
        return value.isBool() && value.toBool();
    };
    bool show = true;
    // Each family has its own key, and the defaults differ: for types 0 and 1 a missing key shows
    // the overview, for type 2 it hides it. Any other type keeps the initial true.
    if (overviewType == 0)
        show = flagOf(QStringLiteral("show_overview_purchase"), true);
    else if (overviewType == 1)
        show = flagOf(QStringLiteral("show_overview_sales"), true);
    else if (overviewType == 2)
        show = flagOf(QStringLiteral("show_overview_cashbank"), false);
    completion(TransOverview::initWithDictionary(overview, overviewType), show, std::nullopt);
}

// Wraps the plain JSON value in a Node so that both forms of answer go through the one reader
// below and follow the same rules.
void TransactionViewModel::readListAnswer(qint64 type, const QJsonValue& answer, const ListCompletion& completion)
{
    readListAnswer(type, RecordReading::Node(answer), completion);
}

void TransactionViewModel::readListAnswer(qint64 type, const RecordReading::Node& answer,
                                          const ListCompletion& completion)
{
    if (!completion)
        return;
    // The key that holds the rows depends on the document type, and the type passed in must
    // therefore be the one the request was made for; another type would look under another key.
    const std::optional<RecordReading::Node> rows =
        AnswerReading::listRows(answer, NSStringExt::nullToEmptyWithString(EnumUtil::pathForTransactionType(type)));
    if (!rows) {
        completion(std::nullopt, AnswerReading::invalidResponseFormat(), 0);
        return;
    }
    // Zero rows are still a success here and arrive as an empty list. A "total_pages" that is
    // missing or not a whole number becomes 0 and does not fail the list. Note the order of
    // arguments: the error comes before the page count.
    completion(TransInvoice::initWithArray(*rows, type), std::nullopt,
               RecordReading::wholeNumber(answer.member(QStringLiteral("total_pages")).toJsonValue()).value_or(0));
}

void TransactionViewModel::readDetailAnswer(qint64 type, const QJsonValue& answer, const DocumentCompletion& completion)
{
    readDetailAnswer(type, RecordReading::Node(answer), completion);
}

void TransactionViewModel::readDetailAnswer(qint64 type, const RecordReading::Node& answer,
                                            const DocumentCompletion& completion)
{
    if (!completion)
        return;
    // The member is looked up before the answer is known to be an object; the test below covers
    // both levels at once, so nothing is built from a wrong shape.
    const RecordReading::Node detail =
        answer.member(NSStringExt::nullToEmptyWithString(EnumUtil::keyDetailForTransactionType(type)));
    if (!answer.isObject() || !detail.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    auto document = std::make_shared<TransInvoice>();
    // The type comes from the request and is not read from the answer here. It is set before the
    // details are filled in, so the document already knows its kind while it reads them.
    document->type = type;
    document->setupDetailWithDictionary(detail);
    completion(document, std::nullopt);
}

void TransactionViewModel::readHistoryAnswer(qint64 relatedType, const QJsonValue& answer,
                                             const HistoryCompletion& completion)
{
    if (!completion)
        return;
    // For a value that is not an object, Qt's toObject() returns an empty one. The lookup is then
    // harmless, and the test after it reports the bad format.
    const QJsonObject object = answer.toObject();
    const QJsonValue rows = object.value(NSStringExt::nullToEmptyWithString(EnumUtil::pathForTransactionType(relatedType)));
    // The rows are required: a missing key or an array holding anything but objects fails the
    // whole answer, unlike the order history below, where a single list may be absent.
    if (!answer.isObject() || !AnswerReading::isArrayOfObjects(rows)) {
        completion(std::nullopt, 0, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(TransInvoice::initWithArray(rows, relatedType), integerOrZero(object, QStringLiteral("total_pages")),
               std::nullopt);
}

void TransactionViewModel::readOrderHistoryAnswer(qint64 orderType, const QJsonValue& answer,
                                                  const OrderHistoryCompletion& completion)
{
    if (!completion)
        return;
    if (!answer.isObject()) {
        completion(std::nullopt, std::nullopt, std::nullopt, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonObject object = answer.toObject();
    // Every order type other than a sales order is read as a purchase order, so callers should
    // pass one of those two.
    const bool sales = orderType == TransactionTypeSalesOrder;
    // Each list is judged by itself: if "payments" is missing or malformed, it becomes an empty
    // list while invoices and deliveries are still delivered, and no error is raised.
    const auto listOf = [&object](const QString& key, qint64 kind) {
        const QJsonValue rows = object.value(key);
        return AnswerReading::isArrayOfObjects(rows) ? TransInvoice::initWithArray(rows, kind)
                                                     : QList<std::shared_ptr<TransInvoice>>();
    };
    // The rows take their kind from the order and the key, not from a field read here. For a sales
    // order, "payments" become TransactionTypeSalesOrderPayment; for a purchase order they become
    // TransactionTypePurchasePayment.
    completion(listOf(QStringLiteral("invoices"), sales ? TransactionTypeSalesInvoice : TransactionTypePurchaseInvoice),
               listOf(QStringLiteral("payments"), sales ? TransactionTypeSalesOrderPayment : TransactionTypePurchasePayment),
               listOf(QStringLiteral("deliveries"),
                      sales ? TransactionTypeSalesDelivery : TransactionTypePurchaseDelivery),
               std::nullopt);
}

void TransactionViewModel::readApprovalLogAnswer(const QJsonValue& answer, const ApprovalLogCompletion& completion)
{
    if (!completion)
        return;
    if (!answer.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(ApprovalLogResult::initWithDictionary(answer.toObject()), std::nullopt);
}

void TransactionViewModel::readCanApproveAnswer(const QJsonValue& answer, const FlagCompletion& completion)
{
    if (!completion)
        return;
    if (!answer.isObject()) {
        completion(false, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue flag = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("can_approve"));
    // Only a JSON true grants approval: 1, "true", null or a missing key all give false. That
    // false comes without an error, which separates "may not approve" from an answer that could
    // not be read.
    const bool canApprove = flag.isBool() && flag.toBool();
    qCInfo(platform::lcApp, "canApprove: %s", canApprove ? "true" : "false");
    completion(canApprove, std::nullopt);
}

void TransactionViewModel::readProductsStockAnswer(const QJsonValue& answer, const ProductsCompletion& completion)
{
    if (!completion)
        return;
    // On a non-object answer this lookup yields an undefined value, which the test below turns
    // into the empty list.
    const QJsonValue products = answer.toObject().value(QStringLiteral("products"));
    // Any other answer is an empty list, without an error.
    if (!answer.isObject() || !AnswerReading::isArrayOfObjects(products)) {
        completion({}, std::nullopt);
        return;
    }
    completion(Product::initWithArray(products, QStringLiteral("product")), std::nullopt);
}

void TransactionViewModel::readAttachmentAnswer(const QJsonValue& answer, const AttachmentCompletion& completion)
{
    if (!completion)
        return;
    const QJsonValue attachment = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("transaction_attachment"));
    // Both the answer and the attachment inside it must be objects; otherwise the caller gets a
    // null attachment with a format error, never a half-filled one.
    if (!answer.isObject() || !attachment.isObject()) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(TransAttachment::initWithDictionary(attachment.toObject()), std::nullopt);
}

void TransactionViewModel::readUrlAnswer(const QJsonValue& answer, const TextCompletion& completion)
{
    if (!completion)
        return;
    if (!answer.isObject()) {
        completion(QString(), AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue url = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("url"));
    // An object without a text "url" gives a null string and no error, so callers must check the
    // text as well as the error before using it.
    completion(url.isString() ? url.toString() : QString(), std::nullopt);
}

void TransactionViewModel::readEmailAnswer(const QJsonValue& answer, const EmailCompletion& completion)
{
    if (!completion)
        return;
    const QJsonObject object = answer.toObject();
    const QJsonValue text = NSDictionaryExt::valueForKey(object, QStringLiteral("message"));
    const std::optional<qint64> sentTotal = RecordReading::wholeNumber(NSDictionaryExt::valueForKey(object, QStringLiteral("sent_total")));
    // The total is tested for presence, not for its value: a "sent_total" of 0 passes and is
    // delivered as 0. If the text or the total is missing, the completion gets a null text, no
    // total and no error, where most readers here report a bad format.
    if (!answer.isObject() || !text.isString() || !sentTotal) {
        completion(QString(), std::nullopt, std::nullopt);
        return;
    }
    completion(NSDictionaryExt::textReading(text), sentTotal, std::nullopt);
}

// ---------------------------------------------------------------------------
// Lists, detail, history and approvals
// ---------------------------------------------------------------------------

void TransactionViewModel::getListApproval(qint64 page, ApprovalListCompletion completion) const
{
    readApprovalList(TransactionService::getListApproval(page), completion);
}

void TransactionViewModel::getPurchaseListApproval(qint64 page, ApprovalListCompletion completion) const
{
    readApprovalList(TransactionService::getPurchaseListApproval(page), completion);
}

void TransactionViewModel::getExpenseListApproval(qint64 page, ApprovalListCompletion completion) const
{
    readApprovalList(TransactionService::getExpenseListApproval(page), completion);
}

void TransactionViewModel::getOverview(qint64 overviewType, OverviewCompletion completion) const
{
    // Only the type and the completion travel into the callback; the type is needed again because
    // it decides which show flag is read from the answer.
    NetworkService::shared().get(
        TransactionService::getOverview(overviewType),
        [overviewType, completion](const QJsonValue& answer) { readOverviewAnswer(overviewType, answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, false, error);
        });
}

void TransactionViewModel::getListTransaction(qint64 type, qint64 page, const QString& keyword, const QString& status,
                                              ListCompletion completion) const
{
    // getForReading delivers a JsonAnswer instead of a plain JSON value. Its root is read inside
    // the callback, while the answer it belongs to is still alive.
    NetworkService::shared().getForReading(
        TransactionService::getListTransaction(type, page, keyword, status),
        [type, completion](const RecordReading::JsonAnswer& answer) { readListAnswer(type, answer.root(), completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(std::nullopt, error, 0);
        });
}

void TransactionViewModel::getDetail(const TransInvoice& transaction, DocumentCompletion completion) const
{
    // Copied out now, because the caller's document is held by reference and may be gone or
    // changed by the time the answer arrives.
    const qint64 type = transaction.type;
    NetworkService::shared().getForReading(
        TransactionService::getDetail(transaction),
        [type, completion](const RecordReading::JsonAnswer& answer) { readDetailAnswer(type, answer.root(), completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}

void TransactionViewModel::getListHistoryByTransaction(qint64 transactionID, qint64 type, qint64 relatedType,
                                                       qint64 page, HistoryCompletion completion) const
{
    // The request needs both types, but the reader needs just the related one: the rows listed are
    // the related documents, stored under that type's key and built as that type.
    NetworkService::shared().get(
        TransactionService::getListHistoryByTransaction(transactionID, type, relatedType, page),
        [relatedType, completion](const QJsonValue& answer) { readHistoryAnswer(relatedType, answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(std::nullopt, 0, error);
        });
}

void TransactionViewModel::getOrderListHistrory(qint64 orderID, qint64 orderType,
                                                OrderHistoryCompletion completion) const
{
    NetworkService::shared().get(
        TransactionService::getOrderListHistrory(orderID, orderType),
        [orderType, completion](const QJsonValue& answer) { readOrderHistoryAnswer(orderType, answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(std::nullopt, std::nullopt, std::nullopt, error);
        });
}

void TransactionViewModel::getApprovalLog(qint64 transactionID, ApprovalLogCompletion completion) const
{
    NetworkService::shared().get(
        TransactionService::getApprovalLog(transactionID),
        [completion](const QJsonValue& answer) { readApprovalLogAnswer(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}

void TransactionViewModel::checkIfUserCanApprove(const TransInvoice& transaction, FlagCompletion completion) const
{
    NetworkService::shared().getApprove(
        TransactionService::checkUserApprove(transaction),
        [completion](const NetworkService::ApproveAnswer& answer) {
            // The approve answer is a variant. If it holds something other than a JSON value,
            // get_if returns null and an undefined value is passed on instead; the reader then
            // reports false with a format error, so both cases share one path.
            const QJsonValue* value = std::get_if<QJsonValue>(&answer);
            readCanApproveAnswer(value ? *value : QJsonValue(QJsonValue::Undefined), completion);
        },
        [completion](const platform::Error& error) {
            if (completion)
                completion(false, error);
        });
}

void TransactionViewModel::approve(const TransInvoice& transaction, FlagCompletion completion) const
{
    // A copy is kept for the announcement, since the reference may not outlive the request. It
    // holds the document as it was when approval was sent; nothing from the answer is merged into
    // it.
    auto approved = std::make_shared<TransInvoice>(transaction);
    NetworkService::shared().patch(
        TransactionService::approve(transaction),
        [completion, approved](const QJsonValue& answer) {
            // Only an object counts as an approval. For any other body nothing is announced and
            // the completion gets false without an error, so callers have to look at the flag too.
            // The announcement goes out before the completion runs.
            if (answer.isObject())
                DocumentChanges::post(approved);
            if (completion)
                completion(answer.isObject(), std::nullopt);
        },
        [completion](const platform::Error& error) {
            if (completion)
                completion(false, error);
        });
}

// ---------------------------------------------------------------------------
// Saving, files, sharing and e-mail
// ---------------------------------------------------------------------------

void TransactionViewModel::create(std::shared_ptr<const TRXCreateNormal> transaction,
                                  DocumentCompletion completion) const
{
    // Creating and editing differ only in the flag given to save(), which picks the HTTP method
    // and the analytics name.
    save(std::move(transaction), false, std::move(completion));
}

void TransactionViewModel::edit(std::shared_ptr<const TRXCreateNormal> transaction, DocumentCompletion completion) const
{
    save(std::move(transaction), true, std::move(completion));
}

void TransactionViewModel::save(std::shared_ptr<const TRXCreateNormal> transaction, bool isEdit,
                                DocumentCompletion completion) const
{
    // Must be read before the transaction is moved into the endpoint further down, as the pointer
    // is null after that. A null transaction counts as type 0.
    const qint64 type = transaction ? transaction->type : 0;
    auto success = [type, isEdit, completion](const QJsonValue& answer) {
        const std::shared_ptr<TransInvoice> document = TransactionWebService::savedDocumentOf(type, answer);
        // An answer without the stored document is a malformed answer, not a silent success.
        if (!document) {
            // Leaving early here also keeps the analytics event and the change announcement from
            // being sent for a save that returned no document.
            if (completion)
                completion(nullptr, AnswerReading::invalidResponseFormat());
            return;
        }
        AnalyticsHelper::logEventWithMessage(EnumUtil::getAnalyticsNameAfterSaveSuccess(type, isEdit));
        // The stored document from the answer is announced, not the form's input, and this happens
        // even if no completion was given. The caller is told last, so listeners have been
        // notified by then.
        DocumentChanges::post(document);
        if (completion)
            completion(document, std::nullopt);
    };
    auto failure = [completion](const platform::Error& error) {
        if (completion)
            completion(nullptr, error);
    };
    // One endpoint builder serves new and existing documents alike. Moving the transaction is fine
    // at this point because the callbacks above captured only its type, not the pointer.
    const TransactionService endpoint = TransactionService::editTransaction(std::move(transaction));
    // An edit is sent as PATCH and a new document as POST; the endpoint and both callbacks are the
    // same.
    if (isEdit)
        NetworkService::shared().patch(endpoint, success, failure);
    else
        NetworkService::shared().post(endpoint, success, failure);
}

// The trailing underscore is needed because delete is a C++ keyword; export_ below has it for the
// same reason.
void TransactionViewModel::delete_(const TransInvoice& transaction, FlagCompletion completion) const
{
    // This copy outlives the caller's document, which may be released while the request is
    // running, so listeners can still be told which one was deleted. It is announced only when the
    // deletion succeeded.
    auto gone = std::make_shared<TransInvoice>(transaction);
    sendWithoutReading(TransactionService::delete_(transaction), [gone, completion](bool deleted, const Error& error) {
        if (deleted)
            DocumentChanges::post(gone);
        if (completion)
            completion(deleted, error);
    });
}

void TransactionViewModel::deleteAttachment(qint64 attachmentID, FlagCompletion completion) const
{
    // The completion is passed straight through: removing an attachment posts nothing to
    // DocumentChanges, so a screen that shows the attachment has to refresh from this callback.
    sendWithoutReading(TransactionService::deleteAttachment(attachmentID), completion);
}

void TransactionViewModel::updateProductsStock(const QList<std::shared_ptr<TransItem>>& items,
                                               std::shared_ptr<const Warehouse> warehouse,
                                               ProductsCompletion completion) const
{
    // An empty list can mean three things here: no products, an answer of another shape, or a
    // failed request. Only the last carries an error.
    NetworkService::shared().get(
        TransactionService::updateProductsStock(items, std::move(warehouse)),
        [completion](const QJsonValue& answer) { readProductsStockAnswer(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion({}, error);
        });
}

void TransactionViewModel::uploadAttachment(const QByteArray& data, const QString& fileName, const QString& mimeType,
                                            const QString& token, AttachmentCompletion completion) const
{
    // The file name is used twice, for the uploaded data and for the endpoint, and has to be the
    // same in both.
    NetworkService::shared().uploadAttachment(
        data, fileName, mimeType, TransactionService::uploadAttachment(fileName, token),
        [completion](const QJsonValue& answer) { readAttachmentAnswer(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}

void TransactionViewModel::export_(const TransInvoice& transaction, TextCompletion completion) const
{
    // Export is sent as a POST while shareLink below is a GET, yet both answers carry a "url" text
    // and share one reader and its rule for a missing link.
    NetworkService::shared().post(
        TransactionService::export_(transaction),
        [completion](const QJsonValue& answer) { readUrlAnswer(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(QString(), error);
        });
}

void TransactionViewModel::shareLink(const TransInvoice& transaction, TextCompletion completion) const
{
    NetworkService::shared().get(
        TransactionService::shareLink(transaction),
        [completion](const QJsonValue& answer) { readUrlAnswer(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(QString(), error);
        });
}

void TransactionViewModel::downloadFromDetail(const TransInvoice& transaction, FileCompletion completion) const
{
    // The result is a file URL and not JSON, so no reader is involved; fileSuccess and fileFailure
    // take that role here and in the download below.
    NetworkService::shared().download(TransactionService::downloadFromDetail(transaction), fileSuccess(completion),
                                      fileFailure(completion));
}

void TransactionViewModel::downloadFromUrl(const QUrl& url, FileCompletion completion) const
{
    // Takes a URL the caller already has instead of a document, and goes through another
    // NetworkService method, but reports its outcome in the same three ways.
    NetworkService::shared().downloadFromRawString(TransactionService::downloadFromUrl(url), fileSuccess(completion),
                                                   fileFailure(completion));
}

void TransactionViewModel::sendEmailWithTransaction(const TransInvoice& transaction, const QString& emailFrom,
                                                    const QString& emailTo, const QString& emailCc,
                                                    const QString& message, EmailCompletion completion) const
{
    // Here the error is set for a failed request only. An answer that cannot be read ends without
    // one, so callers should take the presence of the sent total as the sign that the mail request
    // was answered properly.
    NetworkService::shared().post(
        TransactionService::sendEmailWithTransaction(transaction, emailFrom, emailTo, emailCc, message),
        [completion](const QJsonValue& answer) { readEmailAnswer(answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(QString(), std::nullopt, error);
        });
}
