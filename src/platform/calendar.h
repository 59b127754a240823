#pragma once

#include "platform/system_time_zone.h"

#include <QDateTime>
#include <QTimeZone>

namespace platform {

// Gregorian calendar arithmetic in one time zone (the device's by default). Every operation
// reads and builds wall-clock dates in that zone; an invalid date in gives an invalid date out.
class Calendar {
public:
    explicit Calendar(QTimeZone zone = SystemTimeZone::current());

    struct Components {
        int year = 0;
        int month = 0;    // 1 to 12
        int day = 0;      // 1 to 31
        int hour = 0;
        int minute = 0;
        int second = 0;
        int weekday = 0;  // 1 Sunday, 2 Monday, ... 7 Saturday
    };

    QTimeZone timeZone() const { return zone_; }

    // The local calendar fields of a date; all zero for an invalid date.
    Components components(const QDateTime& date) const;
    int weekday(const QDateTime& date) const;  // 1 Sunday ... 7 Saturday; 0 for an invalid date

    // The date of the given fields, normalising out-of-range values: month 0 is December of the
    // year before, month 13 January of the year after, day 0 the last day of the month before;
    // hour, minute and second carry over likewise. Invalid when the result is unrepresentable.
    QDateTime dateFromComponents(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) const;

    QDateTime addingDays(const QDateTime& date, qint64 days) const;  // keeps the local time of day
    QDateTime addingMonths(const QDateTime& date, int months) const;  // day cut to the month's end
    QDateTime addingYears(const QDateTime& date, int years) const;    // 29 February -> 28 February
    QDateTime startOfDay(const QDateTime& date) const;                // 00:00 of the local day

    static int daysInMonth(int year, int month);  // 0 for a month outside 1 to 12

private:
    QDateTime local(const QDateTime& date) const;

    QTimeZone zone_;
};

}  // namespace platform
