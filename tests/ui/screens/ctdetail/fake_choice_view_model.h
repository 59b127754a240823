#pragma once

#include "screens/ctdetail/choice/ct_choice_view_model.h"

#include <QList>

#include <memory>

// The term and tax look-ups held for the test to answer.
class FakeChoiceViewModel : public CTChoiceViewModel {
public:
    template <class Completion>
    struct Call {
        qint64 page = 0;
        QString keyword;
        Completion completion;
    };
    // Shared so that a test keeps it after handing the model to a screen.
    struct Log {
        QList<Call<TermsCompletion>> terms;
        QList<Call<TaxesCompletion>> taxes;
    };
    std::shared_ptr<Log> log = std::make_shared<Log>();

    void getTermOnPage(qint64 page, const QString& keyword, TermsCompletion completion) const override
    {
        log->terms.append({page, keyword, std::move(completion)});
    }
    void getTaxOnPage(qint64 page, const QString& keyword, TaxesCompletion completion) const override
    {
        log->taxes.append({page, keyword, std::move(completion)});
    }
};
