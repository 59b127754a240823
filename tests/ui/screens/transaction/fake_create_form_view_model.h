/*
 * Records the requests of the entry forms in one list per kind of request, in call order, so that
 * a test can check the arguments and then run a stored completion by index. Creating and editing
 * share one list and are told apart by a flag. Nothing is answered until the test does so, which
 * lets it place user actions between a request and its answer. The free functions at the end build
 * the errors and small model objects that such answers carry.
 */
#pragma once

// A fake of the entry forms' requests (CreateFormViewModel): every call is held with its
// completion for the test to answer, or to leave unanswered.
#include "models/account.h"
#include "models/product.h"
#include "models/term.h"
#include "models/trans_item.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction.h"
#include "screens/transaction/form/create_form_view_model.h"

#include <QJsonValue>
#include <QList>

namespace formtest {

class FakeCreateFormViewModel : public CreateFormViewModel {
public:
    // The draft is shared with the form, not copied, so a change made after the save shows here
    // too. Check its values before the form is touched again.
    struct Save {
        bool edit;
        std::shared_ptr<Transaction> draft;
        DocumentCompletion completion;
    };
    struct Upload {
        QByteArray data;
        QString fileName;
        QString mimeType;
        QString token;
        AttachmentCompletion completion;
    };
    struct Delete {
        qint64 ID;
        DoneCompletion completion;
    };
    struct Accounts {
        qint64 accountType;
        qint64 priority;
        qint64 page;
        QString keyword;
        AccountsCompletion completion;
    };
    // The lists are mutable because the overridden request methods are const and still have to
    // record.
    mutable QList<Save> saves;
    mutable QList<Upload> uploads;
    mutable QList<Delete> deletes;
    struct Terms {
        qint64 page;
        QString keyword;
        TermsCompletion completion;
    };
    struct Detail {
        std::shared_ptr<TransInvoice> document;
        DocumentCompletion completion;
    };
    mutable QList<Accounts> accounts;
    mutable QList<Terms> terms;
    mutable QList<Detail> details;
    // The list is a copy, but its lines are the form's own objects, so later edits to a line are
    // visible through it.
    struct Stock {
        QList<std::shared_ptr<TransItem>> lines;
        QJsonValue warehouseID;
        ProductsCompletion completion;
    };
    mutable QList<Stock> stocks;

    void createTransaction(const std::shared_ptr<Transaction>& draft, DocumentCompletion completion) const override
    {
        saves.append({false, draft, std::move(completion)});
    }
    void editTransaction(const std::shared_ptr<Transaction>& draft, DocumentCompletion completion) const override
    {
        saves.append({true, draft, std::move(completion)});
    }
    void uploadAttachment(const QByteArray& data, const QString& fileName, const QString& mimeType,
                          const QString& token, AttachmentCompletion completion) const override
    {
        uploads.append({data, fileName, mimeType, token, std::move(completion)});
    }
    void deleteAttachment(qint64 attachmentID, DoneCompletion completion) const override
    {
        deletes.append({attachmentID, std::move(completion)});
    }
    void getAccountWithType(qint64 accountType, qint64 priority, qint64 page, const QString& keyword,
                            AccountsCompletion completion) const override
    {
        accounts.append({accountType, priority, page, keyword, std::move(completion)});
    }
    void getTermResourceOnPage(qint64 page, const QString& keyword, TermsCompletion completion) const override
    {
        terms.append({page, keyword, std::move(completion)});
    }
    void getInvoiceDetailWithTransaction(const std::shared_ptr<TransInvoice>& document,
                                         DocumentCompletion completion) const override
    {
        details.append({document, std::move(completion)});
    }
    void getStockInfoForProducts(const QList<std::shared_ptr<TransItem>>& lines, const QJsonValue& warehouseID,
                                 ProductsCompletion completion) const override
    {
        stocks.append({lines, warehouseID, std::move(completion)});
    }
};

// Fills in the domain, code and message, and leaves the other fields at their defaults. The domain
// is fixed to "test", so code that looks for another domain does not match it.
inline platform::Error failure(int code, const QString& message)
{
    platform::Error error;
    error.domain = QStringLiteral("test");
    error.code = code;
    error.message = message;
    return error;
}

inline std::shared_ptr<Account> account(qint64 id, const QString& name, const QString& number)
{
    auto made = std::make_shared<Account>();
    made->ID = id;
    made->name = name;
    made->number = number;
    return made;
}

// The extension is what follows the last dot: "nota.pdf" gives "pdf" and "a.b.jpg" gives "jpg". A
// name without a dot is returned whole, so "scan" gets the extension "scan".
inline std::shared_ptr<TransAttachment> attachment(qint64 id, const QString& name, qint64 type = 0)
{
    auto made = std::make_shared<TransAttachment>();
    made->ID = id;
    made->name = name;
    made->type = type;
    made->extension = name.section(QLatin1Char('.'), -1);
    return made;
}

// Sets no number, person or lines; a test that depends on them fills them in itself.
inline std::shared_ptr<TransInvoice> document(qint64 id, qint64 type)
{
    auto made = std::make_shared<TransInvoice>();
    made->ID = id;
    made->type = type;
    return made;
}

}  // namespace formtest
