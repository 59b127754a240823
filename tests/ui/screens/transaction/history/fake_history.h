#pragma once

// A fake of the history requests: every call is recorded with its completion, which the test
// answers when it wants (loading states, answers in any order, answers after the screen is gone).
#include "models/trans_invoice.h"
#include "platform/error.h"
#include "screens/transaction/transaction_view_model.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>

#include <memory>

namespace historytest {

struct OrderCall {
    qint64 orderID = 0;
    qint64 orderType = 0;
    TransactionViewModel::OrderHistoryCompletion completion;
};

struct RelatedCall {
    qint64 transactionID = 0;
    qint64 type = 0;
    qint64 relatedType = 0;
    qint64 page = 0;
    TransactionViewModel::HistoryCompletion completion;
};

struct Calls {
    QList<OrderCall> orders;
    QList<RelatedCall> related;
};

class FakeHistory : public TransactionViewModel {
public:
    explicit FakeHistory(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

    void getOrderListHistrory(qint64 orderID, qint64 orderType, OrderHistoryCompletion completion) const override
    {
        calls_->orders.append({orderID, orderType, completion});
    }
    void getListHistoryByTransaction(qint64 transactionID, qint64 type, qint64 relatedType, qint64 page,
                                     HistoryCompletion completion) const override
    {
        calls_->related.append({transactionID, type, relatedType, page, completion});
    }

private:
    std::shared_ptr<Calls> calls_;
};

inline platform::Error failure(int code, const QString& message)
{
    platform::Error error;
    error.domain = QStringLiteral("net");
    error.code = code;
    error.message = message;
    return error;
}

// A document of the kind dated `day` ("dd/MM/yyyy"), as the readers make it.
inline std::shared_ptr<TransInvoice> dated(qint64 type, qint64 id, const QString& number, const QString& day,
                                           const QString& total = QStringLiteral("Rp. 150.000"),
                                           const QString& memo = QString())
{
    auto document = std::make_shared<TransInvoice>();
    document->type = type;
    document->ID = id;
    document->transactionNo = number;
    document->transactionDateStr = day;
    document->transactionDate = QDateTime(QDate::fromString(day, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    document->totalStr = total;
    document->memo = memo;
    return document;
}

// `count` received payments, one a day going back from 28/02/2024, numbered from `first`.
inline QList<std::shared_ptr<TransInvoice>> payments(int count, int first = 1)
{
    QList<std::shared_ptr<TransInvoice>> documents;
    const QDate start(2024, 2, 28);
    for (int i = 0; i < count; ++i) {
        const int number = first + i;
        documents.append(dated(2, 4000 + number, QStringLiteral("RP/%1").arg(number, 5, 10, QLatin1Char('0')),
                               start.addDays(-(number - 1)).toString(QStringLiteral("dd/MM/yyyy")),
                               QStringLiteral("Rp. %1.000").arg(100 + number), QStringLiteral("Pelunasan termin")));
    }
    return documents;
}

}  // namespace historytest
