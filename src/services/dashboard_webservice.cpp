/*
 * Sends the dashboard requests through jwtManager and turns each answer into records before
 * handing it on. The whole dashboard borrows its path from DashboardService and sends no query,
 * while a card takes its path word and query from the two static helpers. Each success callback is
 * moved into the answer handler, so it stays alive until the answer arrives.
 */
#include "services/dashboard_webservice.h"

#include "models/dashboard.h"
#include "models/dashboard_base.h"
#include "models/dashboard_filter.h"
#include "models/enum_util.h"
#include "platform/clock.h"
#include "services/dashboard_service.h"
#include "utils/nsdictionary_ext.h"

void DashboardWebservice::getAllDashboardOnSuccess(DashboardBlock onSuccess, FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, DashboardService::getDashboard().path(), std::nullopt,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                auto dashboard = Dashboard::initWithDictionary(
                    NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("dashboard")).toObject());
                if (onSuccess)
                    onSuccess(dashboard);
            },
            std::move(onFailure));
}

void DashboardWebservice::getDashboardSalesWithDashboardType(qint64 dashboardType, qint64 compareType,
                                                             const QDateTime& startDate, const QDateTime& endDate,
                                                             CardBlock onSuccess, FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, QStringLiteral("v1/dashboard/") + cardPathWord(dashboardType),
            cardQuery(compareType, startDate, endDate, platform::Clock::now()),
            [dashboardType, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QJsonObject content =
                    NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("content")).toObject();
                const std::shared_ptr<DashboardBase> card = Dashboard::cardWithType(dashboardType, content);
                // A type without a card leaves this null, and onSuccess still runs with it, so a
                // receiver must check the card before using it.
                if (card)
                    card->setupBaseWithDictionary(answer);
                if (onSuccess)
                    onSuccess(card);
            },
            std::move(onFailure));
}

QJsonObject DashboardWebservice::cardQuery(qint64 compareType, const QDateTime& startDate, const QDateTime& endDate,
                                           const QDateTime& now)
{
    // A named period wins over the caller's dates, which count only when the code names none, as
    // custom does.
    if (const auto named = DashboardFilter::namedPeriod(compareType, now))
        return DashboardFilter::query(compareType, named->first, named->second);
    return DashboardFilter::query(compareType, startDate, endDate);
}

QString DashboardWebservice::cardPathWord(qint64 dashboardType)
{
    // The range test relies on the card types being consecutive, 0 to 3: -1 and 4 both give "".
    if (dashboardType < DashboardTypeSales || dashboardType > DashboardTypeProfitLoss)
        return QStringLiteral("");
    return DashboardFilter(dashboardType, 0, {}, {}).getType();
}
