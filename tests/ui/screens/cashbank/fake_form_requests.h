#pragma once

// The bank forms' requests held for the test to answer, and plain screens standing in for the
// field sub-editors that are not built yet.
#include "platform/ui/screen_factory.h"
#include "platform/ui/view_controller.h"
#include "screens/shell/route_targets.h"
#include "screens/transaction/form/create_form_view_model.h"

#include <QList>

#include <initializer_list>

namespace cashbanktest {

// Records every save, default-account and document-detail request with its completion.
class FakeRequests : public CreateFormViewModel {
public:
    struct Save {
        bool edit;
        std::shared_ptr<Transaction> draft;
        DocumentCompletion completion;
    };
    struct Accounts {
        qint64 type, priority, page;
        QString keyword;
        AccountsCompletion completion;
    };
    struct Detail {
        std::shared_ptr<TransInvoice> document;
        DocumentCompletion completion;
    };
    mutable QList<Save> saves;
    mutable QList<Accounts> accounts;
    mutable QList<Detail> details;

    void createTransaction(const std::shared_ptr<Transaction>& draft, DocumentCompletion completion) const override
    {
        saves.append({false, draft, std::move(completion)});
    }
    void editTransaction(const std::shared_ptr<Transaction>& draft, DocumentCompletion completion) const override
    {
        saves.append({true, draft, std::move(completion)});
    }
    void getAccountWithType(qint64 type, qint64 priority, qint64 page, const QString& keyword,
                            AccountsCompletion completion) const override
    {
        accounts.append({type, priority, page, keyword, std::move(completion)});
    }
    void getInvoiceDetailWithTransaction(const std::shared_ptr<TransInvoice>& document,
                                         DocumentCompletion completion) const override
    {
        details.append({document, std::move(completion)});
    }
};

}  // namespace cashbanktest
