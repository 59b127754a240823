#pragma once

#include <QDateTime>
#include <QtGlobal>

// The dates of the cash-flow filters' fixed periods (weekly 1, monthly 2, yearly 3), read from
// the injectable clock; weeks run Monday to Sunday. Any other period (custom) gives now.
namespace ReportPeriodDates {

// The end of the current week (Sunday, at the current time: today on a Sunday), month or year
// (00:00 of the last day).
QDateTime endDateWithPeriod(qint64 period);
// The start of the week (Monday, at the date's time: six days before a Sunday), month or year
// (00:00 of the first day) that holds `date`.
QDateTime startDateFromSpecifiedDate(const QDateTime& date, qint64 period);

}  // namespace ReportPeriodDates
