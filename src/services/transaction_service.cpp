/*
 * Describes document requests as values and sends nothing itself. A static factory picks the case
 * and fills just the fields that case uses; the caller then reads baseCore(), path(), body() and
 * headers() and passes them to whatever sends the request. path() and body() switch on the same
 * case and read the same fields, so a new case needs a factory and a branch in both. The verb is
 * not part of the description: the caller has to pick the one in the header's table.
 */
#include "services/transaction_service.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "services/helper.h"
#include "services/lookup_resource.h"
#include "utils/constants_page_size.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"

#include <QJsonDocument>
#include <QStringList>

#include <cstdio>

namespace {

// QString::number ignores the user's locale, so 1234567 becomes "1234567", with no group
// separators that would break a path.
QString decimal(qint64 value)
{
    return QString::number(value);
}

// A kind without a path word gives "", so the path keeps its shape with an empty segment: "v1//42"
// for document 42.
QString pathWord(qint64 type)
{
    return NSStringExt::nullToEmptyWithString(EnumUtil::pathForTransactionType(type));
}

// For the approval lists, which name their size "per_page"; the status list in body() calls it
// "page_size" instead.
QJsonObject pageQuery(qint64 page)
{
    return QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("per_page"), Constants::PageSize::kItem15}};
}

}  // namespace

// Copies the three values the document cases need, so the request holds no reference to the
// document and a later change to it does not alter the request.
void TransactionService::setDocument(const TransInvoice& transaction)
{
    type_ = transaction.type;
    id_ = transaction.ID;
    transactionNo_ = transaction.transactionNo;
}

// The pattern of every factory here: the private constructor fixes the case, the fields it needs
// are filled, and the rest keep their defaults (0, null text, a null warehouse).
TransactionService TransactionService::getOverview(qint64 overviewType)
{
    TransactionService service(Case::getOverview);
    service.type_ = overviewType;
    return service;
}

// The status decides more than a filter: path() and body() both test it for emptiness, and a null
// string counts as empty too.
TransactionService TransactionService::getListTransaction(qint64 type, qint64 page, const QString& keyword,
                                                          const QString& status)
{
    TransactionService service(Case::getListTransaction);
    service.type_ = type;
    service.page_ = page;
    service.keyword_ = keyword;
    service.status_ = status;
    return service;
}

TransactionService TransactionService::getListApproval(qint64 page)
{
    TransactionService service(Case::getListApproval);
    service.page_ = page;
    return service;
}

// `type` is the kind of the document whose history is read, `relatedType` the kind of the
// documents listed: path() turns them into v1/P(type)/<id>/P(relatedType).
TransactionService TransactionService::getListHistoryByTransaction(qint64 transactionID, qint64 type,
                                                                   qint64 relatedType, qint64 page)
{
    TransactionService service(Case::getListHistoryByTransaction);
    service.id_ = transactionID;
    service.type_ = type;
    service.relatedType_ = relatedType;
    service.page_ = page;
    return service;
}

TransactionService TransactionService::getOrderListHistrory(qint64 orderID, qint64 orderType)
{
    TransactionService service(Case::getOrderListHistrory);
    service.id_ = orderID;
    service.type_ = orderType;
    return service;
}

TransactionService TransactionService::getDetail(const TransInvoice& transaction)
{
    TransactionService service(Case::getDetail);
    service.setDocument(transaction);
    return service;
}

TransactionService TransactionService::export_(const TransInvoice& transaction)
{
    TransactionService service(Case::export_);
    service.setDocument(transaction);
    return service;
}

TransactionService TransactionService::downloadFromDetail(const TransInvoice& transaction)
{
    TransactionService service(Case::downloadFromDetail);
    service.setDocument(transaction);
    return service;
}

TransactionService TransactionService::downloadFromUrl(const QUrl& url)
{
    TransactionService service(Case::downloadFromUrl);
    service.url_ = url;
    return service;
}

TransactionService TransactionService::shareLink(const TransInvoice& transaction)
{
    TransactionService service(Case::shareLink);
    service.setDocument(transaction);
    return service;
}

TransactionService TransactionService::delete_(const TransInvoice& transaction)
{
    TransactionService service(Case::delete_);
    service.setDocument(transaction);
    return service;
}

TransactionService TransactionService::approve(const TransInvoice& transaction)
{
    TransactionService service(Case::approve);
    service.setDocument(transaction);
    return service;
}

// Here id_ carries an attachment's ID, not a document's; path() puts it behind the attachments
// address without a kind.
TransactionService TransactionService::deleteAttachment(qint64 attachmentID)
{
    TransactionService service(Case::deleteAttachment);
    service.id_ = attachmentID;
    return service;
}

TransactionService TransactionService::uploadAttachment(const QString& fileName, const QString& token)
{
    TransactionService service(Case::uploadAttachment);
    service.fileName_ = fileName;
    service.token_ = token;
    return service;
}

// A null line is entered as 0 instead of being skipped, so itemIDs_ has one entry per line in the
// same order: product 7, a null line and product 7 again give 7, 0, 7. The warehouse is read down
// to its number here, so neither the lines nor the warehouse are kept.
TransactionService TransactionService::updateProductsStock(const QList<std::shared_ptr<TransItem>>& items,
                                                           std::shared_ptr<const Warehouse> warehouse)
{
    TransactionService service(Case::updateProductsStock);
    for (const auto& item : items)
        service.itemIDs_.append(item ? item->itemID : 0);
    // A warehouse without an identifier counts as none.
    if (warehouse && !warehouse->ID.isUndefined() && !warehouse->ID.isNull())
        service.warehouseID_ = NSDictionaryExt::integerReading(warehouse->ID);
    return service;
}

// Unlike the document cases, this one keeps the draft itself. path() and body() read it at each
// call, so it has to stay unchanged between the two, or address and content may describe different
// states.
TransactionService TransactionService::editTransaction(std::shared_ptr<const TRXCreateNormal> transaction)
{
    TransactionService service(Case::editTransaction);
    service.draft_ = std::move(transaction);
    return service;
}

TransactionService TransactionService::sendEmailWithTransaction(const TransInvoice& transaction,
                                                                const QString& emailFrom, const QString& emailTo,
                                                                const QString& emailCc, const QString& message)
{
    TransactionService service(Case::sendEmailWithTransaction);
    service.setDocument(transaction);
    service.emailFrom_ = emailFrom;
    service.emailTo_ = emailTo;
    service.emailCc_ = emailCc;
    service.message_ = message;
    return service;
}

TransactionService TransactionService::checkUserApprove(const TransInvoice& transaction)
{
    TransactionService service(Case::checkUserApprove);
    service.setDocument(transaction);
    return service;
}

TransactionService TransactionService::getPurchaseListApproval(qint64 page)
{
    TransactionService service(Case::getPurchaseListApproval);
    service.page_ = page;
    return service;
}

TransactionService TransactionService::getExpenseListApproval(qint64 page)
{
    TransactionService service(Case::getExpenseListApproval);
    service.page_ = page;
    return service;
}

TransactionService TransactionService::getApprovalLog(qint64 transactionID)
{
    TransactionService service(Case::getApprovalLog);
    service.id_ = transactionID;
    return service;
}

QString TransactionService::baseCore() const
{
    // This case's path is a complete address, so a base in front of it would break it.
    if (case_ == Case::downloadFromUrl)
        return QStringLiteral("");
    return Helper::getSignedInBaseCore();
}

QString TransactionService::path() const
{
    const QString v1 = QStringLiteral("v1/");
    // Built for every case but used just by those that address one document by kind and ID, as in
    // "v1/<word>/42". For the rest type_ and id_ may be 0 and the text is dropped.
    const QString documentPath = v1 + pathWord(type_) + QLatin1Char('/') + decimal(id_);
    switch (case_) {
    case Case::getOverview:
        // 0 and 1 are told apart; every other value, 2 as well as an unknown one, ends at
        // expenses.
        if (type_ == 0)
            return QStringLiteral("v1/overview/purchases/");
        if (type_ == 1)
            return QStringLiteral("v1/overview/sales/");
        return QStringLiteral("v1/overview/expenses");
    // The list word comes from a mapping of its own, not from pathWord(). The ending has to match
    // the parameters that body() picks by the same test: "/" for the plain list, "/list" for one
    // filtered by status.
    case Case::getListTransaction: {
        const QString list = v1 + NSStringExt::nullToEmptyWithString(EnumUtil::minifiedPathForTransactionType(type_));
        return status_.isEmpty() ? list + QLatin1Char('/') : list + QStringLiteral("/list");
    }
    case Case::getListApproval:
        return QStringLiteral("v1/approval/sales_list");
    case Case::getPurchaseListApproval:
        return QStringLiteral("v1/approval/purchase_list");
    case Case::getExpenseListApproval:
        return QStringLiteral("v1/approval/expense_list");
    case Case::getListHistoryByTransaction:
        return documentPath + QLatin1Char('/') + pathWord(relatedType_);
    case Case::getOrderListHistrory:
        return documentPath + QStringLiteral("/history");
    case Case::getDetail:
    case Case::delete_:
        return documentPath;
    case Case::export_:
        return QStringLiteral("v1/transaction_pdfs/export");
    case Case::downloadFromDetail:
        return documentPath + QStringLiteral(".pdf");
    case Case::downloadFromUrl:
        // Fully encoded, so a space is written as %20 and the address can be sent as it stands.
        return url_.toString(QUrl::FullyEncoded);
    // The words are spelled out here instead of taken from pathWord(), and just three sales kinds
    // have one.
    case Case::shareLink: {
        QString word;
        if (type_ == TransactionTypeSalesInvoice)
            word = QStringLiteral("sales_invoices");
        else if (type_ == TransactionTypeSalesOrder)
            word = QStringLiteral("sales_orders");
        else if (type_ == TransactionTypeSalesQuote)
            word = QStringLiteral("sales_quotes");
        return v1 + word + QLatin1Char('/') + decimal(id_) + QStringLiteral("/register_tiny_url");
    }
    // The query is part of the path, as body() gives no parameters for this case.
    case Case::approve:
        return documentPath + QStringLiteral("/approve_rule_based?source=iOS");
    case Case::deleteAttachment:
        return QStringLiteral("internal/transaction_attachments/") + decimal(id_);
    case Case::uploadAttachment:
        return QStringLiteral("internal/transaction_attachments");
    case Case::updateProductsStock:
        return LookupResource::stockPath(itemIDs_);
    case Case::editTransaction:
        return draft_ ? Helper::getUrl(*draft_) : v1;
    case Case::sendEmailWithTransaction:
        return QStringLiteral("v1/transaction_pdfs/send_email");
    case Case::checkUserApprove:
        return QStringLiteral("v1/transactions/") + decimal(id_) + QStringLiteral("/check_approver");
    case Case::getApprovalLog:
        return QStringLiteral("v1/transactions/") + decimal(id_) + QStringLiteral("/approval_log");
    }
    return QString();
}

// There are two forms of "nothing": an empty object for a request that takes no parameters, and
// std::nullopt for checkUserApprove alone, which has no parameter object at all. A caller that
// unwraps the result has to allow for the second.
std::optional<QJsonObject> TransactionService::body() const
{
    using namespace Constants::PageSize;
    const QString number = NSStringExt::nullToEmptyWithString(transactionNo_);
    switch (case_) {
    case Case::getListTransaction:
        // The plain list uses the shared list query with 10 rows a page; the status list spells
        // out its own search key and takes 20. Page 2 with a status therefore sends page 2,
        // page_size 20, the keyword and that status.
        if (status_.isEmpty()) {
            return LookupResource::listPageQuery(page_, kItem10, keyword_);
        }
        return QJsonObject{{QStringLiteral("page"), page_},
                           {QStringLiteral("page_size"), kItem20},
                           {QStringLiteral("q[transaction_no_or_person_display_name_or_tags_name_cont]"),
                            NSStringExt::nullToEmptyWithString(keyword_)},
                           {QStringLiteral("transaction_status"), status_}};
    case Case::getListApproval:
    case Case::getPurchaseListApproval:
    case Case::getExpenseListApproval:
        return pageQuery(page_);
    case Case::export_:
        return QJsonObject{{QStringLiteral("export"),
                            QJsonObject{{QStringLiteral("transaction_type_id"), type_},
                                        {QStringLiteral("transaction_no"), number}}}};
    case Case::uploadAttachment:
        return QJsonObject{{QStringLiteral("transaction_token"), NSStringExt::nullToEmptyWithString(token_)},
                           {QStringLiteral("source"), NSStringExt::nullToEmptyWithString(fileName_)}};
    case Case::updateProductsStock:
        return LookupResource::stockQuery(warehouseID_);
    case Case::editTransaction: {
        if (!draft_)
            return QJsonObject{{QStringLiteral(""), QJsonObject()}};
        const qint64 type = draft_->type;
        // Both payment kinds, received and purchase, build their content with a method of their
        // own; every other kind shares getParamForCreate().
        const bool isPayment = type == TransactionTypeReceivePayment || type == TransactionTypePurchasePayment;
        return QJsonObject{{NSStringExt::nullToEmptyWithString(EnumUtil::keyDetailForTransactionType(type)),
                            isPayment ? draft_->createParamForPayment() : draft_->getParamForCreate()}};
    }
    case Case::sendEmailWithTransaction:
        return QJsonObject{{QStringLiteral("email"),
                            QJsonObject{{QStringLiteral("transaction_type_id"), type_},
                                        {QStringLiteral("email_to"), NSStringExt::nullToEmptyWithString(emailTo_)},
                                        {QStringLiteral("cc_to"), NSStringExt::nullToEmptyWithString(emailCc_)},
                                        {QStringLiteral("email_from"), NSStringExt::nullToEmptyWithString(emailFrom_)},
                                        {QStringLiteral("subject"), QStringLiteral("")},
                                        {QStringLiteral("message"), NSStringExt::nullToEmptyWithString(message_)},
                                        {QStringLiteral("transaction_no"), number}}}};
    case Case::checkUserApprove:
        return std::nullopt;
    case Case::getListHistoryByTransaction:
        return QJsonObject{{QStringLiteral("page"), page_}};
    // Listed one by one instead of under a default, so a compiler that checks switches can point
    // out a new case missing here.
    case Case::getOverview:
    case Case::getOrderListHistrory:
    case Case::getDetail:
    case Case::downloadFromDetail:
    case Case::downloadFromUrl:
    case Case::shareLink:
    case Case::delete_:
    case Case::approve:
    case Case::deleteAttachment:
    case Case::getApprovalLog:
        break;
    }
    return QJsonObject();
}

std::optional<EndpointHeaders> TransactionService::headers() const
{
    return Helper::getHeaderEnpoint(true);
}

void TransactionService::printJson(const QJsonObject& dictionary)
{
    const QByteArray text = QJsonDocument(dictionary).toJson(QJsonDocument::Indented);
    // Written by length and not as a format string, so a "%" in the data is printed as it stands.
    // The flush brings the text out at once even when stdout is buffered.
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}
