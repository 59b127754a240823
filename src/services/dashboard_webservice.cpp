#include "services/dashboard_webservice.h"

#include "models/dashboard.h"
#include "models/dashboard_expense.h"
#include "models/dashboard_profit_loss.h"
#include "models/dashboard_purchase.h"
#include "models/dashboard_sales.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "services/dashboard_service.h"
#include "utils/nsdate_ext.h"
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
            cardQuery(compareType, startDate, endDate, QDateTime::currentDateTime()),
            [dashboardType, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const QJsonObject content =
                    NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("content")).toObject();
                std::shared_ptr<DashboardBase> card;
                switch (dashboardType) {
                case DashboardTypeSales:
                    card = DashboardSales::initWithDictionary(content);
                    break;
                case DashboardTypePurchases:
                    card = DashboardPurchase::initWithDictionary(content);
                    break;
                case DashboardTypeExpenses:
                    card = DashboardExpense::initWithDictionary(content);
                    break;
                case DashboardTypeProfitLoss:
                    card = DashboardProfitLoss::initWithDictionary(content);
                    break;
                default:
                    break;
                }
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
    QDateTime start = startDate;
    QDateTime end = endDate;
    switch (compareType) {
    case DashboardCompareTypeToday:
        start = now;
        end = now;
        break;
    case DashboardCompareTypeThisWeek:
        start = NSDateExt::mondayOfTheWeek(now);
        end = NSDateExt::sundayOfTheWeek(now);
        break;
    case DashboardCompareTypeThisMonth:
        start = NSDateExt::firstDateOfMonth(now);
        end = NSDateExt::lastDateOfMonth(now);
        break;
    case DashboardCompareTypeThisQuarter:
        start = NSDateExt::firstDateOfQuarter(now);
        end = NSDateExt::lastDateOfQuarter(now);
        break;
    case DashboardCompareTypeThisYear:
        start = NSDateExt::firstDateOfYear(now);
        end = NSDateExt::lastDateOfYear(now);
        break;
    default:
        break;
    }
    QJsonObject query{{QStringLiteral("compare_type"), EnumUtil::stringForDashboardCompareType(compareType)}};
    if (start.isValid())
        query.insert(QStringLiteral("start_date"), Report::serviceDateText(start));
    if (end.isValid())
        query.insert(QStringLiteral("end_date"), Report::serviceDateText(end));
    return query;
}

QString DashboardWebservice::cardPathWord(qint64 dashboardType)
{
    if (dashboardType < DashboardTypeSales || dashboardType > DashboardTypeProfitLoss)
        return QStringLiteral("");
    return DashboardFilter(dashboardType, 0, {}, {}).getType();
}
