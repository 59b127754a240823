#include "models/dashboard_filter.h"

#include "models/enum_util.h"
#include "models/report.h"
#include "platform/clock.h"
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
    return getParam(platform::Clock::now());
}

QJsonObject DashboardFilter::getParam(const QDateTime& now) const
{
    // A filter without a period sends the empty period text and no dates.
    const qint64 period = compareType.value_or(EnumUtil::kNotFound);
    if (const auto named = namedPeriod(period, now))
        return query(period, named->first, named->second);
    if (period == DashboardCompareTypeCustom)
        return query(period, startDate, endDate);
    return query(period, QDateTime(), QDateTime());
}

std::optional<std::pair<QDateTime, QDateTime>> DashboardFilter::namedPeriod(qint64 compareType, const QDateTime& now)
{
    switch (compareType) {
    case DashboardCompareTypeToday:
        // Today alone, from the first to the last request of the day. The card keeps the end
        // date of a custom range picked earlier; starting a "day" card at that date would show
        // the figures from that day up to today under "Today", a plainly wrong card.
        return std::pair{now, now};
    case DashboardCompareTypeThisWeek:
        return std::pair{NSDateExt::mondayOfTheWeek(now), NSDateExt::sundayOfTheWeek(now)};
    case DashboardCompareTypeThisMonth:
        return std::pair{NSDateExt::firstDateOfMonth(now), NSDateExt::lastDateOfMonth(now)};
    case DashboardCompareTypeThisQuarter:
        return std::pair{NSDateExt::firstDateOfQuarter(now), NSDateExt::lastDateOfQuarter(now)};
    case DashboardCompareTypeThisYear:
        return std::pair{NSDateExt::firstDateOfYear(now), NSDateExt::lastDateOfYear(now)};
    default:
        return std::nullopt;
    }
}

QJsonObject DashboardFilter::query(qint64 compareType, const QDateTime& start, const QDateTime& end)
{
    QJsonObject param{{QStringLiteral("compare_type"), EnumUtil::stringForDashboardCompareType(compareType)}};
    if (start.isValid())
        param.insert(QStringLiteral("start_date"), Report::serviceDateText(start));
    if (end.isValid())
        param.insert(QStringLiteral("end_date"), Report::serviceDateText(end));
    return param;
}
