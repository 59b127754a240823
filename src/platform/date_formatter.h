#pragma once

#include "platform/system_time_zone.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace platform {

// Writes and reads dates with a Unicode (LDML) date pattern, a locale and a time zone, on the
// Gregorian calendar.
//
// The settings are plain public fields; the ICU formatters behind them are built once per
// pattern, locale and zone and kept (per thread), so a formatter holds no hidden state.
class DateFormatter {
public:
    DateFormatter() = default;
    DateFormatter(QString pattern, QString locale = {}, QTimeZone zone = SystemTimeZone::current());

    QString dateFormat;                             // "dd/MM/yyyy", "MMM, dd yyyy", ...
    QString localeIdentifier;                       // "en", "en_US_POSIX", "id_ID", "en_GB"; empty: the device's
    QTimeZone timeZone = SystemTimeZone::current();  // an invalid zone stands for the device's

    // The date written with the pattern; the empty text for an invalid date.
    QString stringFromDate(const QDateTime& date) const;

    // The instant the whole text states (fields the pattern lacks are taken from
    // 1970-01-01 00:00:00 in the formatter's zone), in the formatter's time zone; an invalid
    // date when the text does not match the pattern exactly or states an impossible date.
    QDateTime dateFromString(const QString& text) const;
};

}  // namespace platform
