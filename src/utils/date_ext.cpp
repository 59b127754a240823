/*
 * Forwards each named period to the NSDateExt function of the same name and replaces an invalid
 * result with a fallback date. The text functions choose a locale from the app language and leave
 * the writing to the platform formatter. Nothing is cached here, so a changed language or time
 * zone shows at the next call.
 */
#include "utils/date_ext.h"

#include "platform/clock.h"
#include "platform/date_formatter.h"
#include "services/helper.h"
#include "utils/nsdate_ext.h"

namespace DateExt {

namespace {

// The period's date, or the starting date itself when none could be built.
QDateTime orStart(const QDateTime& result, const QDateTime& start)
{
    // The starting date is returned unchecked: if it is invalid too, the caller still receives an
    // invalid date.
    return result.isValid() ? result : start;
}

}  // namespace

QDateTime mondayOfTheWeek(const QDateTime& date) { return orStart(NSDateExt::mondayOfTheWeek(date), date); }
QDateTime sundayOfTheWeek(const QDateTime& date) { return orStart(NSDateExt::sundayOfTheWeek(date), date); }
QDateTime firstDateOfMonth(const QDateTime& date) { return orStart(NSDateExt::firstDateOfMonth(date), date); }
QDateTime lastDateOfMonth(const QDateTime& date) { return orStart(NSDateExt::lastDateOfMonth(date), date); }

QDateTime firstDateOfQuarter(const QDateTime& date)
{
    // The clock is read on every call, even when the quarter's date is valid, because the fallback
    // is an ordinary argument. A caller cannot recognise a failed calculation by an invalid
    // result, nor by getting its own date back.
    return orStart(NSDateExt::firstDateOfQuarter(date), platform::Clock::now());
}

QDateTime lastDateOfQuarter(const QDateTime& date) { return orStart(NSDateExt::lastDateOfQuarter(date), date); }
QDateTime firstDateOfYear(const QDateTime& date) { return orStart(NSDateExt::firstDateOfYear(date), date); }
QDateTime lastDateOfYear(const QDateTime& date) { return orStart(NSDateExt::lastDateOfYear(date), date); }
QDateTime mondayOfLastWeek(const QDateTime& date) { return orStart(NSDateExt::mondayOfLastWeek(date), date); }
QDateTime sundayOfLastWeek(const QDateTime& date) { return orStart(NSDateExt::sundayOfLastWeek(date), date); }

QDateTime firstDateOfLastMonth(const QDateTime& date)
{
    return orStart(NSDateExt::firstDateOfLastMonth(date), date);
}

QDateTime lastDateOfLastMonth(const QDateTime& date)
{
    return orStart(NSDateExt::lastDateOfLastMonth(date), date);
}

QDateTime firstDateOfLastYear(const QDateTime& date) { return orStart(NSDateExt::firstDateOfLastYear(date), date); }
QDateTime lastDateOfLastYear(const QDateTime& date) { return orStart(NSDateExt::lastDateOfLastYear(date), date); }

QString formattedDate(const QDateTime& date, const QString& pattern)
{
    const QString locale = Helper::isEnglishLanguage() ? QStringLiteral("en_US_POSIX") : QStringLiteral("id_ID");
    // The zone decides which calendar day is written: 20:00 UTC on 31 March gives "01/04" for
    // "dd/MM" on a device at UTC+07:00.
    return platform::DateFormatter(pattern, locale, platform::SystemTimeZone::current()).stringFromDate(date);
}

QString formatDate(const QDateTime& date, const QString& pattern)
{
    return formattedDate(date, pattern);
}

}  // namespace DateExt
