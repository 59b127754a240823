/*
 * Each operation converts its input to wall-clock fields in zone_, does the arithmetic on those
 * fields and builds a date-time again. The rebuilding mostly goes through at(), which settles
 * times that the zone skips. Working on fields instead of elapsed seconds keeps the time of day
 * across a change of offset.
 */
#include "platform/calendar.h"

#include <QDate>
#include <QTime>

#include <utility>

namespace platform {

namespace {

// Rounds down, where C++ division rounds toward zero: -1 / 12 is 0, but floorDiv(-1, 12) is -1,
// which keeps the remainders below from going negative.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The local date-time of `day` at `time` in `zone`; invalid when the day is. A wall-clock time
// that a change to summer time skips moves forward by the length of the gap (02:30 -> 03:30).
QDateTime at(const QDate& day, const QTime& time, const QTimeZone& zone)
{
    if (!day.isValid())
        return {};
    const QDateTime local(day, time, zone);
    if (local.isValid())
        return local;
    const QDateTime wall(day, time, QTimeZone::utc());
    if (!wall.isValid())
        return {};
    // The offset of a day earlier is the one before the gap. With +1 h before it, 02:30 becomes
    // 01:30 UTC, which the zone shows as 03:30 at +2 h.
    const int offsetBefore = zone.offsetFromUtc(wall.addDays(-1));
    return QDateTime::fromMSecsSinceEpoch(wall.toMSecsSinceEpoch() - qint64(offsetBefore) * 1000, zone);
}

}  // namespace

Calendar::Calendar(QTimeZone zone) : zone_(zone.isValid() ? std::move(zone) : SystemTimeZone::current()) {}

QDateTime Calendar::local(const QDateTime& date) const
{
    return date.isValid() ? date.toTimeZone(zone_) : QDateTime();
}

Calendar::Components Calendar::components(const QDateTime& date) const
{
    const QDateTime here = local(date);
    if (!here.isValid())
        return {};
    const QDate day = here.date();
    const QTime time = here.time();
    // Qt counts Monday 1 ... Sunday 7; the calendar counts Sunday 1 ... Saturday 7.
    return Components{day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second(),
                      day.dayOfWeek() % 7 + 1};
}

int Calendar::weekday(const QDateTime& date) const
{
    return components(date).weekday;
}

QDateTime Calendar::dateFromComponents(int year, int month, int day, int hour, int minute, int second) const
{
    // Months are counted from zero across years: 2024 with month 0 gives 24287, so year 2023,
    // remainder 11, December.
    const qint64 months = qint64(year) * 12 + qint64(month) - 1;
    const qint64 normalYear = floorDiv(months, 12);
    const int normalMonth = int(months - normalYear * 12) + 1;
    // QDate has no year 0.
    if (normalYear < -9999 || normalYear > 9999 || normalYear == 0)
        return {};
    const QDate first(int(normalYear), normalMonth, 1);
    const qint64 seconds = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    // Hour -1 is -3600 seconds: one day back, with 82800 seconds left, 23:00.
    const qint64 extraDays = floorDiv(seconds, 86400);
    const QDate target = first.addDays(qint64(day) - 1 + extraDays);
    const qint64 rest = seconds - extraDays * 86400;  // 0 to 86399
    return at(target, QTime(0, 0).addSecs(int(rest)), zone_);
}

QDateTime Calendar::addingDays(const QDateTime& date, qint64 days) const
{
    const QDateTime here = local(date);
    if (!here.isValid())
        return {};
    return at(here.date().addDays(days), here.time(), zone_);
}

QDateTime Calendar::addingMonths(const QDateTime& date, int months) const
{
    const QDateTime here = local(date);
    if (!here.isValid())
        return {};
    return at(here.date().addMonths(months), here.time(), zone_);
}

QDateTime Calendar::addingYears(const QDateTime& date, int years) const
{
    const QDateTime here = local(date);
    if (!here.isValid())
        return {};
    return at(here.date().addYears(years), here.time(), zone_);
}

QDateTime Calendar::startOfDay(const QDateTime& date) const
{
    const QDateTime here = local(date);
    if (!here.isValid())
        return {};
    // Where a clock change skips midnight, this is the first moment of the day that exists.
    return here.date().startOfDay(zone_);
}

int Calendar::daysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    // Year 0 would make the QDate invalid; year 1 stands in, giving February 28 days.
    return QDate(year == 0 ? 1 : year, month, 1).daysInMonth();
}

}  // namespace platform
