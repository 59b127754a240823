#include "screens/dashboard/dashboard_view_model.h"

#include "models/dashboard.h"
#include "models/dashboard_base.h"
#include "models/dashboard_filter.h"
#include "models/enum_util.h"
#include "services/answer_reading.h"
#include "services/dashboard_service.h"
#include "services/network_service.h"

void DashboardViewModel::readDashboardAnswer(const QJsonValue& answer, const DashboardCompletion& completion)
{
    if (!completion)
        return;
    const QJsonValue summary = answer.toObject().value(QStringLiteral("dashboard"));
    const std::shared_ptr<Dashboard> dashboard =
        summary.isObject() ? Dashboard::initWithDictionary(summary.toObject()) : nullptr;
    // A summary without a single card would leave the screen blank: it is malformed.
    if (!dashboard || (!dashboard->sales && !dashboard->purchase && !dashboard->expense && !dashboard->profitLoss)) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(dashboard, std::nullopt);
}

void DashboardViewModel::readCardAnswer(qint64 type, const QJsonValue& answer, const CardCompletion& completion)
{
    if (!completion)
        return;
    const QJsonObject content = answer.toObject().value(QStringLiteral("content")).toObject();
    // Any type other than sales, purchases and expenses is the profit-and-loss card.
    const bool namedCard = type == DashboardTypeSales || type == DashboardTypePurchases || type == DashboardTypeExpenses;
    const std::shared_ptr<DashboardBase> card =
        Dashboard::cardWithType(namedCard ? type : qint64(DashboardTypeProfitLoss), content);
    // Either a card or an error: an answer without a card is malformed for the screen.
    if (!answer.isObject() || !card) {
        completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    completion(card, std::nullopt);
}

void DashboardViewModel::getDashboard(DashboardCompletion completion) const
{
    NetworkService::shared().get(
        DashboardService::getDashboard(QStringLiteral("")),
        [completion](const QJsonValue& answer) { readDashboardAnswer(answer, completion); },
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
        [type, completion](const QJsonValue& answer) { readCardAnswer(type, answer, completion); },
        [completion](const platform::Error& error) {
            if (completion)
                completion(nullptr, error);
        });
}
