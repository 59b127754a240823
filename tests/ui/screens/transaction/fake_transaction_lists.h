#pragma once

// A fake of the list and overview requests of the transaction lists and overviews: every call is
// recorded with its completion, which the test answers when it wants (loading states, answers in
// any order, answers after the screen is gone).
#include "models/trans_invoice.h"
#include "models/trans_overview.h"
#include "screens/transaction/transaction_view_model.h"

#include <QDate>
#include <QJsonObject>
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

// The service's overview answer of a kind, read as the view model reads it.
inline std::shared_ptr<TransOverview> overviewOf(qint64 type, qint64 firstCount = 5, qint64 secondCount = 1,
                                                 qint64 thirdCount = 3)
{
    const char* keys[3][3] = {{"open_purchase", "overdue_purchase", "payment_sent_last_30_days"},
                              {"open_invoice", "overdue_invoice", "payment_received_last_30_days"},
                              {"expense_this_month", "expense_last_30_days", "open_expense"}};
    const qint64 counts[3] = {firstCount, secondCount, thirdCount};
    const char* totals[3] = {"Rp. 12.500.000,00", "Rp. 1.250.000,00", "Rp. 3.400.000,00"};
    QJsonObject overview;
    for (int i = 0; i < 3; ++i) {
        overview.insert(QLatin1String(keys[type >= 0 && type < 3 ? type : 1][i]),
                        QJsonObject{{"name", "as sent"}, {"count", counts[i]}, {"total", totals[i]}, {"total_value", 1}});
    }
    return TransOverview::initWithDictionary(overview, type);
}

}  // namespace listtest
