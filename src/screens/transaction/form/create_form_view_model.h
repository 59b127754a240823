#pragma once

#include "platform/error.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Account;
class Product;
class Term;
class TransAttachment;
class TransInvoice;
class Transaction;
class TransItem;
class QJsonValue;

// The requests of the view-based entry forms (BaseCreateController and its forms): saving the
// draft, its attachments and the accounts a form starts with. Every completion runs once, on the
// main thread, with a result or with an error whose code is the one the request layer reports (the
// HTTP status, or -1001, -1009, -1005 in its place; an answer that is not a JSON object is
// "Invalid Response Format" with code 200). A 403 answer signs the user out and calls nothing.
class CreateFormViewModel {
public:
    using Error = std::optional<platform::Error>;
    using DocumentCompletion = std::function<void(const std::shared_ptr<TransInvoice>& document, const Error& error)>;
    using AttachmentCompletion =
        std::function<void(const std::shared_ptr<TransAttachment>& attachment, const Error& error)>;
    using DoneCompletion = std::function<void(const Error& error)>;
    using AccountsCompletion = std::function<void(const QList<std::shared_ptr<Account>>& accounts, const Error& error)>;
    using TermsCompletion = std::function<void(const QList<std::shared_ptr<Term>>& terms, const Error& error)>;
    using ProductsCompletion = std::function<void(const QList<std::shared_ptr<Product>>& products, const Error& error)>;

    CreateFormViewModel() = default;
    virtual ~CreateFormViewModel() = default;

    // POST of the draft's kind with {<kind key>: the draft's body}; the stored document.
    virtual void createTransaction(const std::shared_ptr<Transaction>& draft, DocumentCompletion completion) const;
    // PATCH "<kind path>/<ID>" with the same body; the stored document.
    virtual void editTransaction(const std::shared_ptr<Transaction>& draft, DocumentCompletion completion) const;
    // Multipart POST "internal/transaction_attachments" tied to the draft's `token`.
    virtual void uploadAttachment(const QByteArray& data, const QString& fileName, const QString& mimeType,
                                  const QString& token, AttachmentCompletion completion) const;
    // DELETE "internal/transaction_attachments/<id>".
    virtual void deleteAttachment(qint64 attachmentID, DoneCompletion completion) const;
    // One page of "internal/select2_resources/get_account" (AccountType, AccountPriority).
    virtual void getAccountWithType(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                                    AccountsCompletion completion) const;
    // One page of "internal/select2_resources/get_term" (unsaved terms).
    virtual void getTermResourceOnPage(qint64 page, const QString& keyword, TermsCompletion completion) const;
    // GET "v1/<kind path>/<ID>" of a stored document: the document read in full.
    virtual void getInvoiceDetailWithTransaction(const std::shared_ptr<TransInvoice>& document,
                                                 DocumentCompletion completion) const;
    // GET "internal/products/get_product_quantity_per_warehouse/<the lines' product ids>" with
    // "warehouse_id" (null: none): each product with its stock per warehouse.
    virtual void getStockInfoForProducts(const QList<std::shared_ptr<TransItem>>& lines, const QJsonValue& warehouseID,
                                         ProductsCompletion completion) const;
};
