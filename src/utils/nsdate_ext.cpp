#include "utils/nsdate_ext.h"

#include "platform/calendar.h"
#include "platform/system_time_zone.h"
#include "platform/clock.h"

namespace NSDateExt {

namespace {

// The device's calendar, made afresh so a change of the device's zone applies at once.
platform::Calendar deviceCalendar()
{
    return platform::Calendar(platform::SystemTimeZone::current());
}

// Monday rule: back to the Monday of the week; a Sunday belongs to the week that began six
// days before.
QDateTime mondayOf(const QDateTime& start)
{
    const platform::Calendar calendar = deviceCalendar();
    const int weekday = calendar.weekday(start);
    if (weekday == 0)
        return {};
    const qint64 back = weekday >= 2 ? weekday - 2 : 6;
    return calendar.addingDays(start, -back);
}

// Sunday rule: forward to the Sunday that ends the week; a Sunday stays where it is.
QDateTime sundayOf(const QDateTime& start)
{
    const platform::Calendar calendar = deviceCalendar();
    const int weekday = calendar.weekday(start);
    if (weekday == 0)
        return {};
    const qint64 ahead = (8 - weekday) % 7;
    return calendar.addingDays(start, ahead);
}

QDateTime lastWeek(const QDateTime& start)
{
    return deviceCalendar().addingDays(start, -7);
}

struct DayNumbers {
    int year;
    int month;
    int day;
};

// 00:00 of the day whose numbers `numbers` makes from the start's local year and month;
// out-of-range numbers are normalised (month 0 is December of the year before, day 0 the last
// day of the month before). Invalid when the start is.
template <typename Numbers>
QDateTime dayFrom(const QDateTime& start, Numbers numbers)
{
    if (!start.isValid())
        return {};
    const platform::Calendar calendar = deviceCalendar();
    const platform::Calendar::Components parts = calendar.components(start);
    const DayNumbers day = numbers(parts.year, parts.month);
    return calendar.dateFromComponents(day.year, day.month, day.day);
}

}  // namespace

QDateTime mondayOfTheWeek(const QDateTime& now) { return mondayOf(now); }
QDateTime sundayOfTheWeek(const QDateTime& now) { return sundayOf(now); }
QDateTime firstDateOfMonth(const QDateTime& now)
{
    return dayFrom(now, [](int year, int month) { return DayNumbers{year, month, 1}; });
}

QDateTime lastDateOfMonth(const QDateTime& now)
{
    return dayFrom(now, [](int year, int month) {
        return DayNumbers{year, month, platform::Calendar::daysInMonth(year, month)};
    });
}

QDateTime firstDateOfQuarter(const QDateTime& now)
{
    return dayFrom(now, [](int year, int month) { return DayNumbers{year, (month - 1) / 3 * 3 + 1, 1}; });
}

QDateTime lastDateOfQuarter(const QDateTime& now)
{
    // Day 0 of the month after the quarter is the quarter's last day; month 13 rolls into the
    // next year and day 0 brings it back to 31 December.
    return dayFrom(now, [](int year, int month) {
        const int quarter = (month - 1) / 3 + 1;
        return DayNumbers{year, quarter * 3 + 1, 0};
    });
}

QDateTime firstDateOfYear(const QDateTime& now)
{
    return dayFrom(now, [](int year, int) { return DayNumbers{year, 1, 1}; });
}

QDateTime lastDateOfYear(const QDateTime& now)
{
    return dayFrom(now, [](int year, int) { return DayNumbers{year, 12, 31}; });
}

QDateTime mondayOfLastWeek(const QDateTime& now) { return mondayOf(lastWeek(now)); }
QDateTime sundayOfLastWeek(const QDateTime& now) { return sundayOf(lastWeek(now)); }

QDateTime firstDateOfLastMonth(const QDateTime& now)
{
    return dayFrom(now, [](int year, int month) { return DayNumbers{year, month - 1, 1}; });
}

QDateTime lastDateOfLastMonth(const QDateTime& now)
{
    return dayFrom(now, [](int year, int month) { return DayNumbers{year, month, 0}; });
}

QDateTime firstDateOfLastYear(const QDateTime& now)
{
    return dayFrom(now, [](int year, int) { return DayNumbers{year - 1, 1, 1}; });
}

QDateTime lastDateOfLastYear(const QDateTime& now)
{
    return dayFrom(now, [](int year, int) { return DayNumbers{year - 1, 12, 31}; });
}

QDateTime mondayOfTheWeek() { return mondayOfTheWeek(platform::Clock::now()); }
QDateTime sundayOfTheWeek() { return sundayOfTheWeek(platform::Clock::now()); }
QDateTime firstDateOfMonth() { return firstDateOfMonth(platform::Clock::now()); }
QDateTime lastDateOfMonth() { return lastDateOfMonth(platform::Clock::now()); }
QDateTime firstDateOfQuarter() { return firstDateOfQuarter(platform::Clock::now()); }
QDateTime lastDateOfQuarter() { return lastDateOfQuarter(platform::Clock::now()); }
QDateTime firstDateOfYear() { return firstDateOfYear(platform::Clock::now()); }
QDateTime lastDateOfYear() { return lastDateOfYear(platform::Clock::now()); }
QDateTime mondayOfLastWeek() { return mondayOfLastWeek(platform::Clock::now()); }
QDateTime sundayOfLastWeek() { return sundayOfLastWeek(platform::Clock::now()); }
QDateTime firstDateOfLastMonth() { return firstDateOfLastMonth(platform::Clock::now()); }
QDateTime lastDateOfLastMonth() { return lastDateOfLastMonth(platform::Clock::now()); }
QDateTime firstDateOfLastYear() { return firstDateOfLastYear(platform::Clock::now()); }
QDateTime lastDateOfLastYear() { return lastDateOfLastYear(platform::Clock::now()); }

QDateTime mondayOfWeekFromDate(const QDateTime& date) { return mondayOf(date); }
QDateTime firstDateOfMonthFromDate(const QDateTime& date) { return firstDateOfMonth(date); }
QDateTime firstDateOfYearFromDate(const QDateTime& date) { return firstDateOfYear(date); }

}  // namespace NSDateExt
