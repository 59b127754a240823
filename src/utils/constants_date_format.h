#pragma once

#include <QString>

// Date patterns (Unicode LDML date-field syntax). "Service" patterns are exchanged with the
// service and must match it character for character; read and write them with the
// "en_US_POSIX" locale so month names, digits and AM/PM marks never follow the device.
// "Display" patterns are localised only through the formatter's locale: "en_US_POSIX" while the
// app language is English, "id_ID" otherwise. Formatters use the Gregorian calendar and the
// device's time zone unless the caller says otherwise.

// Service: every date in request bodies and query parameters and every plain date in answers
// ("transaction_date", "due_date", report dates); also the date of entry forms.
inline const QString kDateFormat2 = QStringLiteral("dd/MM/yyyy");
// Display: document and due dates in lists, details and histories, notification dates, report
// period captions, the date picker's toolbar.
inline const QString kDateFormat1 = QStringLiteral("MMM, dd yyyy");
// Display: date and 12-hour time of the last-updated footer of document details.
inline const QString kDateFormat3 = QStringLiteral("dd/MM/yyyy, hh:mm:ss a");
// Service: "created_at"/"updated_at" of document answers, the first pattern tried. The final Z
// is a quoted letter, not a zone: the reading formatter's zone decides the instant.
inline const QString kDateFormat4 = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.000'Z'");
// Service: the date of a push-notification payload.
inline const QString kDateFormat5 = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ");
// Service: the same timestamps as kDateFormat4, second pattern tried (hour read as 01-12).
inline const QString kDateFormat6 = QStringLiteral("yyyy-MM-dd'T'hh:mm:ss.000'Z'");
// Display: dates of the sales-by-customer detail, converted from kDateFormat2.
inline const QString kDateFormat7 = QStringLiteral("dd MMM yyyy");
// File name: a picture taken or picked as an attachment, from the current time.
inline const QString kDateFormatImageFilename = QStringLiteral("yyyyMMdd_HHmmss");

namespace Constants::FormatType {

inline const QString kDateFormat1 = ::kDateFormat1;
inline const QString kDateFormat2 = ::kDateFormat2;
inline const QString kDateFormat3 = ::kDateFormat3;
inline const QString kDateFormat7 = ::kDateFormat7;
inline const QString kDateFormatImageFilename = ::kDateFormatImageFilename;
// Display: date labels of the dashboard's line chart.
inline const QString kTimeFormat8 = QStringLiteral("MMM dd");
// Service: approval-log times once their spacing, commas and AM/PM marker are normalised;
// read with the device's time zone and locale.
inline const QString kTimeFormatApprovalLog1 = QStringLiteral("dd MMM yyyy hh:mm a");
// Display: an approval-log time while the interface language is English.
inline const QString kTimeFormatApprovalLog2 = QStringLiteral("dd MMM yyyy 'at' HH:mm");
// Display: the same while the interface language is Indonesian.
inline const QString kTimeFormatApprovalLog3 = QStringLiteral("dd MMM yyyy 'pada' HH:mm");

}  // namespace Constants::FormatType
