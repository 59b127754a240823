#pragma once

// The expense detail's view model for its screen tests: every request is kept with its blocks and
// answered when the test wants; and the fixture's expenses, read as the service's answer is read.

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "screens/transaction/transaction_view_model.h"
#include "support/test_support.h"
#include "view_screens/detail/expense/transaction_expenses_detail_view_model.h"

#include <QJsonObject>
#include <QList>
#include <QUrl>

#include <functional>
#include <memory>

namespace expensedetail {

// Every request of the screen with its blocks, answered when the test wants.
struct Calls {
    struct Detail {
        qint64 id = 0;
        TransactionExpensesDetailViewModel::DocumentBlock onSuccess;
        TransactionExpensesDetailViewModel::Failure onFailure;
    };
    struct Action {
        std::function<void()> onSuccess;
        std::function<void(const QUrl&)> onFile;
        TransactionExpensesDetailViewModel::Failure onFailure;
    };
    QList<Detail> details;
    QList<Action> deletes;
    QList<Action> exports;
};

class FakeModel : public TransactionExpensesDetailViewModel {
public:
    explicit FakeModel(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void getDetail(const std::shared_ptr<TransInvoice>& expense, DocumentBlock onSuccess, Failure onFailure) const override
    {
        calls_->details.append({expense->ID, std::move(onSuccess), std::move(onFailure)});
    }
    void deleteTransaction(const std::shared_ptr<TransInvoice>&, std::function<void()> onSuccess,
                           Failure onFailure) const override
    {
        calls_->deletes.append({std::move(onSuccess), {}, std::move(onFailure)});
    }
    void exportPdf(const std::shared_ptr<TransInvoice>&, std::function<void(const QUrl&)> onSuccess,
                   Failure onFailure) const override
    {
        calls_->exports.append({{}, std::move(onSuccess), std::move(onFailure)});
    }

private:
    std::shared_ptr<Calls> calls_;
};

// The fixture's expense under `key`, read as the service's detail answer is read.
inline std::shared_ptr<TransInvoice> expense(const char* key)
{
    const QJsonObject answers = testsupport::fixtureObject(QStringLiteral("models/expense_detail.json"));
    std::shared_ptr<TransInvoice> read;
    TransactionViewModel::readDetailAnswer(
        TransactionTypeExpense, QJsonObject{{QStringLiteral("expense"), answers.value(QLatin1String(key))}},
        [&read](const std::shared_ptr<TransInvoice>& d, const TransactionViewModel::Error&) { read = d; });
    return read;
}

}  // namespace expensedetail
