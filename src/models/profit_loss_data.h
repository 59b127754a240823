#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// One month of the profit-and-loss card.
class ProfitLossData {
public:
    QJsonValue income{qint64(0)};   // "income_float" as sent (0 when absent)
    QString incomeStr;              // "income"
    QJsonValue expense{qint64(0)};  // "expense_float" as sent (0 when absent)
    QString expenseStr;             // "expense"
    QString profitLoss;             // "profit_loss"
    QString monthDisplay;           // "month_display"
    QDateTime startDate;            // "start_date" read as "dd/MM/yyyy"; invalid when absent or unreadable
    QString startDateStr;
    QDateTime endDate;
    QString endDateStr;

    static std::shared_ptr<ProfitLossData> initWithDictionary(const QJsonObject& dictionary);
    // The last four elements of the list (fewer when it is shorter), in list order.
    static QList<std::shared_ptr<ProfitLossData>> initWithArray(const QJsonValue& array);
};
