#pragma once

#include <QDateTime>

// Named periods from the current moment: report filters, the dashboard filter and report
// exports turn "this week", "last month", ... into a first and a last date.
//
// Dates are read and built in the device's time zone on the Gregorian calendar. Weeks run from
// Monday to Sunday; week operations move by whole days and keep the time of day of the moment
// they start from. Month, quarter and year operations give the day at 00:00.
//
// Every operation without arguments reads the current moment; the overload that takes `now`
// does the same from the given moment. When no date can be built (an invalid moment, a year
// out of range) the result is an invalid date.
namespace NSDateExt {

QDateTime mondayOfTheWeek();
QDateTime mondayOfTheWeek(const QDateTime& now);
QDateTime sundayOfTheWeek();
QDateTime sundayOfTheWeek(const QDateTime& now);
QDateTime firstDateOfMonth();
QDateTime firstDateOfMonth(const QDateTime& now);
QDateTime lastDateOfMonth();
QDateTime lastDateOfMonth(const QDateTime& now);
QDateTime firstDateOfQuarter();
QDateTime firstDateOfQuarter(const QDateTime& now);
QDateTime lastDateOfQuarter();
QDateTime lastDateOfQuarter(const QDateTime& now);
QDateTime firstDateOfYear();
QDateTime firstDateOfYear(const QDateTime& now);
QDateTime lastDateOfYear();
QDateTime lastDateOfYear(const QDateTime& now);
QDateTime mondayOfLastWeek();  // Monday of the week of now minus 7 days
QDateTime mondayOfLastWeek(const QDateTime& now);
QDateTime sundayOfLastWeek();
QDateTime sundayOfLastWeek(const QDateTime& now);
QDateTime firstDateOfLastMonth();
QDateTime firstDateOfLastMonth(const QDateTime& now);
QDateTime lastDateOfLastMonth();  // the day before day 1 of this month, whatever today's day
QDateTime lastDateOfLastMonth(const QDateTime& now);
QDateTime firstDateOfLastYear();
QDateTime firstDateOfLastYear(const QDateTime& now);
QDateTime lastDateOfLastYear();
QDateTime lastDateOfLastYear(const QDateTime& now);

// The same rules applied to a given date.
QDateTime mondayOfWeekFromDate(const QDateTime& date);
QDateTime firstDateOfMonthFromDate(const QDateTime& date);
QDateTime firstDateOfYearFromDate(const QDateTime& date);

}  // namespace NSDateExt
