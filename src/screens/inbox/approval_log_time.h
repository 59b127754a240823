#pragma once

#include <QDateTime>
#include <QString>

// The times of the approval log as the screen shows them: "dd MMM yyyy 'at' HH:mm" in English,
// "dd MMM yyyy 'pada' HH:mm" in Indonesian.
namespace ApprovalLogTime {

// An approver's time as the service sends it, a 12-hour time such as "05 Feb 2023, 01:30pm",
// in display form. The service's texts are English whatever the device's language, so they are
// read with the fixed "en_US_POSIX" locale in the device's time zone. A text that does not end
// in "am"/"pm" right after the minutes, is too short to hold a time, or does not read as a date
// is shown as received.
QString displayText(const QString& approvalDate, bool english);

// The time of the request: the document's last update (the current moment without one), moved
// by the device's offset from UTC in whole hours, in display form.
QString requestedText(const QDateTime& updatedAt, bool english);

}  // namespace ApprovalLogTime
