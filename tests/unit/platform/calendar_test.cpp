/*
 * Checks date arithmetic done in a calendar's own time zone: weekdays, dates built from
 * out-of-range fields, fields read back from an instant, and steps of days, months and years.
 * Jakarta, seven hours ahead of UTC, serves where the zone only has to shift an instant; Berlin
 * serves where a day can lose an hour. Invalid dates go in as well, and come out as an invalid
 * date or, for a weekday, as 0.
 */
#include "platform/calendar.h"

#include <gtest/gtest.h>

using platform::Calendar;

namespace {
const QTimeZone kJakarta("Asia/Jakarta");
const QTimeZone kBerlin("Europe/Berlin");

QDateTime at(const QTimeZone& zone, int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), zone);
}
}  // namespace

TEST(Calendar, WeekdaysCountFromSunday)
{
    const Calendar calendar(kJakarta);
    EXPECT_EQ(calendar.weekday(at(kJakarta, 2024, 3, 10, 14)), 1);  // Sunday
    EXPECT_EQ(calendar.weekday(at(kJakarta, 2024, 3, 4, 9)), 2);    // Monday
    EXPECT_EQ(calendar.weekday(at(kJakarta, 2024, 3, 9)), 7);       // Saturday
    // The weekday is the local one: 23:00 UTC on a Saturday is Sunday in Jakarta.
    EXPECT_EQ(calendar.weekday(QDateTime(QDate(2024, 3, 9), QTime(23, 0), Qt::UTC)), 1);
    EXPECT_EQ(calendar.weekday(QDateTime()), 0);
}

TEST(Calendar, ComponentsNormalise)
{
    const Calendar calendar(kJakarta);
    struct Case {
        int year, month, day;
        QDate expected;
    };
    // The month is carried into the year before the day is counted: {2024, 13, 0} becomes January
    // 2025, and day 0 of that is 31 December 2024.
    const Case cases[] = {
        {2024, 0, 1, QDate(2023, 12, 1)},   {2024, 13, 1, QDate(2025, 1, 1)},
        {2024, 3, 0, QDate(2024, 2, 29)},   {2024, 13, 0, QDate(2024, 12, 31)},
        {2023, 3, 0, QDate(2023, 2, 28)},   {2024, 7, 1, QDate(2024, 7, 1)},
        {2024, -1, 1, QDate(2023, 11, 1)},  {2024, 1, 32, QDate(2024, 2, 1)},
        {2024, 25, 1, QDate(2026, 1, 1)},   {2024, 1, -1, QDate(2023, 12, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calendar.dateFromComponents(c.year, c.month, c.day), QDateTime(c.expected, QTime(0, 0), kJakarta))
            << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(calendar.dateFromComponents(2024, 3, 5, 25, 0, 0), at(kJakarta, 2024, 3, 6, 1));
    EXPECT_EQ(calendar.dateFromComponents(2024, 3, 5, 0, -30, 0), at(kJakarta, 2024, 3, 4, 23, 30));
    EXPECT_FALSE(calendar.dateFromComponents(2147483647, 2147483647, 1).isValid());
    // Extreme fields give an invalid or far-away date, never a crash.
    calendar.dateFromComponents(2024, 1, 2147483647, 2147483647, 2147483647, 2147483647);
    // The results are dropped, as the calls only have to return. The lowest int is written as
    // -2147483647 - 1 because 2147483648 does not fit an int.
    calendar.dateFromComponents(-2147483647 - 1, -2147483647 - 1, -2147483647 - 1);
    // The extreme months themselves count as months: 2^31 months before the year 178956972 is
    // April of the year 1.
    EXPECT_FALSE(calendar.dateFromComponents(2024, -2147483647 - 1, 1).isValid());
    EXPECT_FALSE(calendar.dateFromComponents(2024, 2147483647, 1).isValid());
    // Counting months from 0, 178956972 * 12 - 2147483648 - 1 = 15, which is year 1, month index
    // 3. The product alone, 2147483664, is already too large for a 32-bit int.
    EXPECT_EQ(calendar.dateFromComponents(178956972, -2147483647 - 1, 1), QDateTime(QDate(1, 4, 1), QTime(0, 0), kJakarta));

    const Calendar::Components parts = calendar.components(QDateTime(QDate(2024, 3, 9), QTime(23, 5, 6), Qt::UTC));
    EXPECT_EQ(parts.year, 2024);
    EXPECT_EQ(parts.month, 3);
    EXPECT_EQ(parts.day, 10);
    EXPECT_EQ(parts.hour, 6);
    EXPECT_EQ(parts.minute, 5);
    EXPECT_EQ(parts.second, 6);
    EXPECT_EQ(parts.weekday, 1);
}

TEST(Calendar, AddingKeepsTheLocalTimeOfDay)
{
    // On 31 March 2024 Berlin clocks go from 02:00 to 03:00, so that day has 23 hours. Adding 24
    // hours to 14:00 on the 30th would give 15:00.
    const Calendar calendar(kBerlin);
    // Across the spring change to summer time the wall clock stays at 14:00.
    EXPECT_EQ(calendar.addingDays(at(kBerlin, 2024, 3, 30, 14), 1), at(kBerlin, 2024, 3, 31, 14));
    EXPECT_EQ(calendar.addingDays(at(kBerlin, 2024, 3, 10, 14), -7), at(kBerlin, 2024, 3, 3, 14));
    // The day is cut to the length of the target month: 31 January becomes 29 February in a leap
    // year.
    EXPECT_EQ(calendar.addingMonths(at(kBerlin, 2024, 1, 31, 9), 1), at(kBerlin, 2024, 2, 29, 9));
    EXPECT_EQ(calendar.addingMonths(at(kBerlin, 2024, 1, 15), -1), at(kBerlin, 2023, 12, 15));
    EXPECT_EQ(calendar.addingYears(at(kBerlin, 2024, 2, 29), 1), at(kBerlin, 2025, 2, 28));
    EXPECT_EQ(calendar.startOfDay(at(kBerlin, 2024, 3, 31, 14, 30)), at(kBerlin, 2024, 3, 31));
    // A wall-clock time that the spring change skips still gives a date on the right day.
    const QDateTime skipped = calendar.addingDays(at(kBerlin, 2024, 3, 30, 2, 30), 1);
    // 02:30 does not exist that day; the result moves forward by the skipped hour, not back to
    // 01:30.
    EXPECT_EQ(skipped, at(kBerlin, 2024, 3, 31, 3, 30));
    EXPECT_EQ(calendar.dateFromComponents(2024, 3, 31, 2, 15), at(kBerlin, 2024, 3, 31, 3, 15));
    EXPECT_FALSE(calendar.addingDays(QDateTime(), 1).isValid());
    EXPECT_FALSE(calendar.startOfDay(QDateTime()).isValid());
}

TEST(Calendar, DaysInMonth)
{
    EXPECT_EQ(Calendar::daysInMonth(2024, 2), 29);
    EXPECT_EQ(Calendar::daysInMonth(2023, 2), 28);
    EXPECT_EQ(Calendar::daysInMonth(1900, 2), 28);
    EXPECT_EQ(Calendar::daysInMonth(2000, 2), 29);
    EXPECT_EQ(Calendar::daysInMonth(2024, 4), 30);
    // Months are not normalised here, unlike in dateFromComponents(): month 13 has no days.
    EXPECT_EQ(Calendar::daysInMonth(2024, 13), 0);
}
