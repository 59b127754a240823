#pragma once

// A fake of the list and overview requests of the transaction lists and overviews: every call is
// recorded with its completion, which the test answers when it wants (loading states, answers in
// any order, answers after the screen is gone).
#include "models/trans_invoice.h"
#include "models/trans_overview.h"
#include "screens/transaction/transaction_view_model.h"

#include <QDate>
#include <QList>

#include <memory>

namespace listtest {

struct ListCall {
    qint64 type = 0;
    qint64 page = 0;
    QString keyword;
    QString status;
    TransactionViewModel::ListCompletion completion;
};

struct OverviewCall {
    qint64 overviewType = 0;
    TransactionViewModel::OverviewCompletion completion;
};

struct Calls {
    QList<ListCall> lists;
    QList<OverviewCall> overviews;
};

class FakeTransactionLists : public TransactionViewModel {
public:
    explicit FakeTransactionLists(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

    void getListTransaction(qint64 type, qint64 page, const QString& keyword, const QString& status,
                            ListCompletion completion) const override
    {
        calls_->lists.append({type, page, keyword, status, completion});
    }
    void getOverview(qint64 overviewType, OverviewCompletion completion) const override
    {
        calls_->overviews.append({overviewType, completion});
    }

private:
    std::shared_ptr<Calls> calls_;
};

// A document of the kind dated `date`, numbered `number`, as the list reader makes it.
inline std::shared_ptr<TransInvoice> listed(qint64 type, int number, const QDate& date, qint64 status = 1)
{
    auto document = std::make_shared<TransInvoice>();
    document->ID = 9000 + number;
    document->type = type;
    document->status = status;
    document->transactionNo = QString::number(10000 + number);
    document->personName = number % 2 ? QStringLiteral("CV Sinar Abadi") : QStringLiteral("PT Maju Jaya");
    document->transactionDate = QDateTime(date, QTime(0, 0));
    document->transactionDateStr = date.toString(QStringLiteral("dd/MM/yyyy"));
    document->balanceDue = 1000.0 * number;
    document->balanceDueStr = QStringLiteral("Rp. %1.000,00").arg(number);
    document->totalStr = QStringLiteral("Rp. %1.500,00").arg(number);
    return document;
}

// `count` documents numbered from `first`, two a day counting back from 20 March 2024.
inline QList<std::shared_ptr<TransInvoice>> page(qint64 type, int count, int first = 1)
{
    QList<std::shared_ptr<TransInvoice>> documents;
    for (int i = 0; i < count; ++i)
        documents.append(listed(type, first + i, QDate(2024, 3, 20).addDays(-(first + i - 1) / 2)));
    return documents;
}

}  // namespace listtest
