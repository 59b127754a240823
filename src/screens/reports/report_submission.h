#pragma once

#include <QVariant>
#include <QtGlobal>

#include <memory>

class ReportCashFlowFilter;
class ReportFilter;

// What the report screens read from a submitted filter and log for an export.
namespace ReportSubmission {

// The report filter a submit carries (under kKeyReportFilter), whichever pointer type it travels
// as; none for anything else.
std::shared_ptr<ReportFilter> filterIn(const QVariant& value);
// The same, only when it is a cash-flow filter.
std::shared_ptr<ReportCashFlowFilter> cashFlowFilterIn(const QVariant& value);
// Logs the export's analytics event: "EXPORT_CSV_REPORT" (0), "EXPORT_EXCEL_REPORT" (1) or
// "EXPORT_PDF_REPORT" (2); nothing for another type.
void logExportEvent(qint64 reportExportType);
// The same event for the balance-sheet, profit-and-loss and cash-flow screens' exports, where
// any type other than the spreadsheet (1) and PDF (2) logs the CSV event.
void logReportFileExportEvent(qint64 reportExportType);

}  // namespace ReportSubmission
