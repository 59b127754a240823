#include "screens/dashboard/dashboard_view_model.h"

#include "models/dashboard.h"
#include "models/dashboard_expense.h"
#include "models/dashboard_filter.h"
#include "models/dashboard_profit_loss.h"
#include "models/dashboard_purchase.h"
#include "models/dashboard_sales.h"
#include "models/enum_util.h"
#include "services/dashboard_service.h"
#include "services/error_util.h"
#include "services/http_status_code.h"
#include "services/network_service.h"

namespace {

platform::Error malformedAnswer()
{
    return ErrorUtil::errorWithMessage(QStringLiteral("Invalid Response Format"), rawValue(HTTPStatusCode::ok));
}

}  // namespace

void DashboardViewModel::getDashboard(DashboardCompletion completion) const
{
    NetworkService::shared().get(
        DashboardService::getDashboard(QStringLiteral("")),
        [completion](const QJsonValue& answer) {
            if (!completion)
                return;
            if (!answer.isObject()) {
                completion(nullptr, malformedAnswer());
                return;
            }
            completion(Dashboard::initWithDictionary(answer.toObject().value(QStringLiteral("dashboard")).toObject()),
                       std::nullopt);
        },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}

void DashboardViewModel::getEachItemDashboard(const DashboardFilter& filter, CardCompletion completion) const
{
    const qint64 type = filter.type.value_or(DashboardTypeProfitLoss);
    NetworkService::shared().get(
        DashboardService::getEachItemDashboard(filter),
        [type, completion](const QJsonValue& answer) {
            if (!completion)
                return;
            const QJsonObject content = answer.toObject().value(QStringLiteral("content")).toObject();
            std::shared_ptr<DashboardBase> card;
            switch (type) {
            case DashboardTypeSales:
                card = DashboardSales::initWithDictionary(content);
                break;
            case DashboardTypePurchases:
                card = DashboardPurchase::initWithDictionary(content);
                break;
            case DashboardTypeExpenses:
                card = DashboardExpense::initWithDictionary(content);
                break;
            default:
                card = DashboardProfitLoss::initWithDictionary(content);
                break;
            }
            // Either a card or an error: an answer without a card is malformed for the screen.
            if (!answer.isObject() || !card) {
                completion(nullptr, malformedAnswer());
                return;
            }
            completion(card, std::nullopt);
        },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}
