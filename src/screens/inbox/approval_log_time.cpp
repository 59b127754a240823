/*
 * Turns the service's approval times and the document's update time into one display form. An
 * approver's text is first normalised (a space before the marker, no commas, the hour fitted to a
 * 12-hour clock), then read as a date and written out again; a text that fails a check comes back
 * unchanged. Both entry points take their pattern from the same helper, so the rows match.
 */
#include "screens/inbox/approval_log_time.h"

#include "platform/clock.h"
#include "platform/date_formatter.h"
#include "utils/constants_date_format.h"
#include "utils/date_ext.h"
#include "utils/helpers.h"

namespace ApprovalLogTime {

namespace {

QString displayPattern(bool english)
{
    return english ? Constants::FormatType::kTimeFormatApprovalLog2 : Constants::FormatType::kTimeFormatApprovalLog3;
}

// The two hour digits of "hh:mm am" at the end of `text`, or -1.
int hourAt(const QString& text, qsizetype at)
{
    // Reads two characters, so the caller must make sure that `at + 1` lies inside the text.
    if (!text[at].isDigit() || !text[at + 1].isDigit())
        return -1;
    return text[at].digitValue() * 10 + text[at + 1].digitValue();
}

}  // namespace

QString displayText(const QString& approvalDate, bool english)
{
    const qsizetype length = approvalDate.size();
    if (length <= 3)
        return approvalDate;
    const QString marker = approvalDate.right(2).toLower();
    if (approvalDate[length - 3] == QLatin1Char(' ') ||
        (marker != QLatin1String("am") && marker != QLatin1String("pm")))
        return approvalDate;

    QString text = approvalDate.left(length - 2) + QLatin1Char(' ') + approvalDate.right(2);
    text.remove(QLatin1Char(','));
    // "hh:mm am" takes the last eight characters; a shorter text holds no such time.
    if (text.size() < 8)
        return approvalDate;
    const qsizetype at = text.size() - 8;
    int hour = hourAt(text, at);
    // "13:30 pm" becomes "01:30 pm"; the padding keeps the hour two characters wide.
    if (marker == QLatin1String("pm") && hour > 12)
        text.replace(at, 2, QStringLiteral("%1").arg(hour - 12, 2, 10, QLatin1Char('0')));
    // Read again because the step above may have rewritten it. "00:15 am" becomes "12:15 am"; -1
    // matches neither test and leaves the text as it is.
    hour = hourAt(text, at);
    if (hour == 0 || hour == 24)
        text.replace(at, 2, QStringLiteral("12"));

    const platform::DateFormatter reader(Constants::FormatType::kTimeFormatApprovalLog1, QStringLiteral("en_US_POSIX"));
    const QDateTime date = reader.dateFromString(text);
    if (!date.isValid())
        return approvalDate;
    return DateExt::formatDate(date, displayPattern(english));
}

QString requestedText(const QDateTime& updatedAt, bool english)
{
    const QDateTime moment = updatedAt.isValid() ? updatedAt : platform::Clock::now();
    return DateExt::formatDate(Helpers::getDateFromHours(moment), displayPattern(english));
}

}  // namespace ApprovalLogTime
