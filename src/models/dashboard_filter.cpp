#include "models/dashboard_filter.h"

#include "models/enum_util.h"
#include "models/report.h"
#include "utils/nsdate_ext.h"

#include <utility>

DashboardFilter::DashboardFilter(qint64 type, qint64 compareType, QDateTime startDate, QDateTime endDate)
    : type(type), compareType(compareType), startDate(std::move(startDate)), endDate(std::move(endDate))
{
}

QString DashboardFilter::getType() const
{
    switch (type.value_or(DashboardTypeProfitLoss)) {
    case DashboardTypeSales:
        return QStringLiteral("sales");
    case DashboardTypePurchases:
        return QStringLiteral("purchases");
    case DashboardTypeExpenses:
        return QStringLiteral("expenses");
    default:
        return QStringLiteral("profit_loss");
    }
}

QJsonObject DashboardFilter::getParam() const
{
    return getParam(QDateTime::currentDateTime());
}

QJsonObject DashboardFilter::getParam(const QDateTime& now) const
{
    // A filter without a period sends the empty period text and no dates.
    const qint64 period = compareType.value_or(EnumUtil::kNotFound);
    QDateTime start;
    QDateTime end;
    switch (period) {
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
    case DashboardCompareTypeCustom:
        start = startDate;
        end = endDate;
        break;
    default:
        break;
    }
    QJsonObject param{{QStringLiteral("compare_type"), EnumUtil::stringForDashboardCompareType(period)}};
    if (start.isValid())
        param.insert(QStringLiteral("start_date"), Report::serviceDateText(start));
    if (end.isValid())
        param.insert(QStringLiteral("end_date"), Report::serviceDateText(end));
    return param;
}
