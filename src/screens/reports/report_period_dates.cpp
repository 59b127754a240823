/*
 * Turns a filter period into its end or start date by picking the matching calendar helper. On a
 * Wednesday, weekly ends on the coming Sunday, and passing that Sunday on as the date steps back
 * six days to its Monday.
 */
#include "screens/reports/report_period_dates.h"

#include "models/enum_util.h"
#include "platform/clock.h"
#include "utils/date_ext.h"

namespace ReportPeriodDates {

QDateTime endDateWithPeriod(qint64 period)
{
    const QDateTime now = platform::Clock::now();
    switch (period) {
    case ReportFilterCompareTypeThisWeek:
        return DateExt::sundayOfTheWeek(now);
    case ReportFilterCompareTypeThisMonth:
        return DateExt::lastDateOfMonth(now);
    case ReportFilterCompareTypeThisYear:
        return DateExt::lastDateOfYear(now);
    default:
        return now;
    }
}

QDateTime startDateFromSpecifiedDate(const QDateTime& date, qint64 period)
{
    switch (period) {
    case ReportFilterCompareTypeThisWeek:
        return DateExt::mondayOfTheWeek(date);
    case ReportFilterCompareTypeThisMonth:
        return DateExt::firstDateOfMonth(date);
    case ReportFilterCompareTypeThisYear:
        return DateExt::firstDateOfYear(date);
    // The date passed in plays no part here.
    default:
        return platform::Clock::now();
    }
}

}  // namespace ReportPeriodDates
