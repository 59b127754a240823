#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// One of the top expenses of the expenses card.
class ExpenseData {
public:
    qint64 ID = 0;                   // "id"
    QJsonValue amount{qint64(0)};    // "amount_float" as sent (0 when absent)
    QJsonValue percentage{qint64(0)};  // "amount_percentage" as sent (0 when absent)
    QString amountStr;               // "amount"
    QString transaction;             // "transaction_no"

    // Reads the expense object itself.
    static std::shared_ptr<ExpenseData> initWithDictionary(const QJsonObject& dictionary);
    // One record per element, in order, from each element's "expense" object (defaults when
    // it has none).
    static QList<std::shared_ptr<ExpenseData>> initWithArray(const QJsonValue& array);

    // The percentage without decimals, a blank and "%": "13 %" for 12.6.
    QString formattedPercentage() const;
};
