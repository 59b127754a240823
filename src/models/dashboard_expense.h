#pragma once

#include "models/dashboard_base.h"

#include <QList>
#include <QString>

#include <memory>

class ExpenseData;

// The expenses card: the top expenses and the total.
class DashboardExpense : public DashboardBase {
public:
    QList<std::shared_ptr<ExpenseData>> topExpenses;  // "top_5_expense", every element sent
    QString totalStr;    // "total"
    double total = 0.0;  // "total_float"

    // The card of a card object; none for an object without keys. Base fields stay unset.
    static std::shared_ptr<DashboardExpense> initWithDictionary(const QJsonObject& dictionary);
};
