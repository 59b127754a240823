#pragma once

#include <QDateTime>
#include <QString>

// Named periods of a given date (the rules of NSDateExt applied to `date`), and dates written
// with a pattern in the app language.
//
// Where no date can be built the operations give `date` itself; `firstDateOfQuarter` gives the
// current moment then.
namespace DateExt {

QDateTime mondayOfTheWeek(const QDateTime& date);
QDateTime sundayOfTheWeek(const QDateTime& date);
QDateTime firstDateOfMonth(const QDateTime& date);
QDateTime lastDateOfMonth(const QDateTime& date);
QDateTime firstDateOfQuarter(const QDateTime& date);
QDateTime lastDateOfQuarter(const QDateTime& date);
QDateTime firstDateOfYear(const QDateTime& date);
QDateTime lastDateOfYear(const QDateTime& date);
QDateTime mondayOfLastWeek(const QDateTime& date);
QDateTime sundayOfLastWeek(const QDateTime& date);
QDateTime firstDateOfLastMonth(const QDateTime& date);
QDateTime lastDateOfLastMonth(const QDateTime& date);
QDateTime firstDateOfLastYear(const QDateTime& date);
QDateTime lastDateOfLastYear(const QDateTime& date);

// The date written with a Unicode date pattern ("dd/MM/yyyy", "MMM, dd yyyy", ...) on the
// Gregorian calendar in the device's time zone; month and day names and AM/PM marks follow the
// app language ("en_US_POSIX" for English, "id_ID" otherwise). "" for an invalid date.
QString formattedDate(const QDateTime& date, const QString& pattern);
QString formatDate(const QDateTime& date, const QString& pattern);  // the same as formattedDate

}  // namespace DateExt
