#include "screens/transaction/form/create_form_view_model.h"

#include "models/account.h"
#include "models/product.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction.h"
#include "services/resource_web_service.h"
#include "services/select_resources_service.h"
#include "services/transaction_web_service.h"

namespace {

// The request layer's failure callback as one completion taking the error with its reported code.
BaseWebService::FailureBlock failureOf(std::function<void(const platform::Error& error)> completion)
{
    return [completion = std::move(completion)](const platform::Error& error, int code) {
        completion(error.withCode(code));
    };
}

}  // namespace

void CreateFormViewModel::createTransaction(const std::shared_ptr<Transaction>& draft,
                                            DocumentCompletion completion) const
{
    TransactionWebService::sharedInstance().createTransaction(
        draft,
        [completion](const std::shared_ptr<TransInvoice>& document, const QString&) { completion(document, std::nullopt); },
        failureOf([completion](const platform::Error& error) { completion(nullptr, error); }));
}

void CreateFormViewModel::editTransaction(const std::shared_ptr<Transaction>& draft, DocumentCompletion completion) const
{
    TransactionWebService::sharedInstance().editTransaction(
        draft,
        [completion](const std::shared_ptr<TransInvoice>& document, const QString&) { completion(document, std::nullopt); },
        failureOf([completion](const platform::Error& error) { completion(nullptr, error); }));
}

void CreateFormViewModel::uploadAttachment(const QByteArray& data, const QString& fileName, const QString& mimeType,
                                           const QString& token, AttachmentCompletion completion) const
{
    TransactionWebService::sharedInstance().uploadAttachmentWithData(
        data, fileName, mimeType, token,
        [completion](const std::shared_ptr<TransAttachment>& attachment, const QString&) {
            completion(attachment, std::nullopt);
        },
        failureOf([completion](const platform::Error& error) { completion(nullptr, error); }));
}

void CreateFormViewModel::deleteAttachment(qint64 attachmentID, DoneCompletion completion) const
{
    TransactionWebService::sharedInstance().deleteAttachmentWithID(
        attachmentID, [completion](const QString&) { completion(std::nullopt); },
        failureOf([completion](const platform::Error& error) { completion(error); }));
}

void CreateFormViewModel::getAccountWithType(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                             AccountsCompletion completion) const
{
    ResourceWebService::sharedInstance().getAccountWithType(
        accountType, priority, page, keyword,
        [completion](const QList<std::shared_ptr<Account>>& accounts) { completion(accounts, std::nullopt); },
        failureOf([completion](const platform::Error& error) { completion({}, error); }));
}

void CreateFormViewModel::getTermResourceOnPage(qint64 page, const QString& keyword, TermsCompletion completion) const
{
    SelectResourcesService::sharedInstance().getTermResourceOnPage(
        page, keyword, [completion](const QList<std::shared_ptr<Term>>& terms, const QJsonValue&) { completion(terms, std::nullopt); },
        failureOf([completion](const platform::Error& error) { completion({}, error); }));
}

void CreateFormViewModel::getInvoiceDetailWithTransaction(const std::shared_ptr<TransInvoice>& document,
                                                          DocumentCompletion completion) const
{
    TransactionWebService::sharedInstance().getInvoiceDetailWithTransaction(
        document,
        [completion](const std::shared_ptr<TransInvoice>& detail) { completion(detail, std::nullopt); },
        failureOf([completion](const platform::Error& error) { completion(nullptr, error); }));
}

void CreateFormViewModel::getStockInfoForProducts(const QList<std::shared_ptr<TransItem>>& lines,
                                                  const QJsonValue& warehouseID, ProductsCompletion completion) const
{
    ResourceWebService::sharedInstance().getStockInfoForProducts(
        lines, warehouseID,
        [completion](const QList<std::shared_ptr<Product>>& products) { completion(products, std::nullopt); },
        failureOf([completion](const platform::Error& error) { completion({}, error); }));
}
