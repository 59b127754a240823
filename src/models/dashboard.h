#pragma once

#include <QJsonObject>

#include <memory>

class DashboardBase;
class DashboardExpense;
class DashboardProfitLoss;
class DashboardPurchase;
class DashboardSales;

// The whole dashboard: the four cards, each absent when the answer had no object for it.
class Dashboard {
public:
    std::shared_ptr<DashboardSales> sales;
    std::shared_ptr<DashboardPurchase> purchase;
    std::shared_ptr<DashboardExpense> expense;
    std::shared_ptr<DashboardProfitLoss> profitLoss;

    // Reads the "dashboard" object: "sales_info", "purchases_info", "expenses_info" and
    // "profit_loss_info"; every present card takes the object's own period, currency format
    // and dates. Always gives a record.
    static std::shared_ptr<Dashboard> initWithDictionary(const QJsonObject& dictionary);

    // One card read from its "content" object by DashboardType (0 sales, 1 purchases, 2 expenses,
    // 3 profit and loss); none for another type or an empty object.
    static std::shared_ptr<DashboardBase> cardWithType(qint64 dashboardType, const QJsonObject& content);
};
