/*
 * Fills the period, currency format and dates common to the dashboard cards, keeping each date
 * both as text and as a parsed value.
 */
#include "models/dashboard_base.h"

#include "models/enum_util.h"
#include "models/record_reading.h"
#include "platform/date_formatter.h"
#include "utils/constants_date_format.h"

void DashboardBase::setupBaseWithDictionary(const QJsonObject& dictionary)
{
    const QString period = RecordReading::textForKey(dictionary, QStringLiteral("period"));
    compareType = EnumUtil::dashboardCompareTypeForString(period);
    currencyFormat = RecordReading::textForKey(dictionary, QStringLiteral("currency_format"));
    startDateStr = RecordReading::textForKey(dictionary, QStringLiteral("start_date"));
    endDateStr = RecordReading::textForKey(dictionary, QStringLiteral("end_date"));
    // The dates are parsed from the stored texts, so those must be assigned first.
    startDate = dateOfText(startDateStr);
    endDate = dateOfText(endDateStr);
}

QDateTime DashboardBase::dateOfText(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The fixed locale keeps the device's language and region settings from changing how the
    // digits are read.
    return platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).dateFromString(text);
}
