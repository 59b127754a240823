/*
 * Splits one dashboard answer into its four cards and gives them the period values they share.
 * Each card reads its own nested object first; the base fields are then filled from the outer one.
 * A single card can also be read by its type, without that second step.
 */
#include "models/dashboard.h"

#include "models/dashboard_expense.h"
#include "models/dashboard_profit_loss.h"
#include "models/dashboard_purchase.h"
#include "models/dashboard_sales.h"
#include "models/enum_util.h"
#include "utils/nsdictionary_ext.h"

std::shared_ptr<Dashboard> Dashboard::initWithDictionary(const QJsonObject& dictionary)
{
    // A missing card object becomes an empty one, for which the card readers return null.
    const auto card = [&dictionary](const char* key) {
        return NSDictionaryExt::dictionaryValueForKey(dictionary, QLatin1String(key)).toObject();
    };
    auto dashboard = std::make_shared<Dashboard>();
    dashboard->sales = DashboardSales::initWithDictionary(card("sales_info"));
    dashboard->purchase = DashboardPurchase::initWithDictionary(card("purchases_info"));
    dashboard->expense = DashboardExpense::initWithDictionary(card("expenses_info"));
    dashboard->profitLoss = DashboardProfitLoss::initWithDictionary(card("profit_loss_info"));
    // The period and currency format lie beside the cards in the outer object, so that is what
    // gets passed, not the card's own. Cards that are null are skipped.
    for (DashboardBase* base : std::initializer_list<DashboardBase*>{dashboard->sales.get(), dashboard->purchase.get(),
                                                                     dashboard->expense.get(), dashboard->profitLoss.get()}) {
        if (base)
            base->setupBaseWithDictionary(dictionary);
    }
    return dashboard;
}

// The base fields of the returned card are still unset; a caller that needs the dates or currency
// format must run setupBaseWithDictionary on it.
std::shared_ptr<DashboardBase> Dashboard::cardWithType(qint64 dashboardType, const QJsonObject& content)
{
    switch (dashboardType) {
    case DashboardTypeSales:
        return DashboardSales::initWithDictionary(content);
    case DashboardTypePurchases:
        return DashboardPurchase::initWithDictionary(content);
    case DashboardTypeExpenses:
        return DashboardExpense::initWithDictionary(content);
    case DashboardTypeProfitLoss:
        return DashboardProfitLoss::initWithDictionary(content);
    default:
        return nullptr;
    }
}
