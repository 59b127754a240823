/*
 * Unpacks a submitted report filter from a QVariant and logs an export's analytics event.
 * cashFlowFilterIn narrows what filterIn finds, and logExportEvent checks the type before handing
 * it to logReportFileExportEvent, whose switch refuses none.
 */
#include "screens/reports/report_submission.h"

#include "models/enum_util.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_filter.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"

namespace ReportSubmission {

std::shared_ptr<ReportFilter> filterIn(const QVariant& value)
{
    // The metatype must match exactly, so a variant holding the derived pointer fails this test
    // and needs its own below.
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<ReportFilter>>())
        return value.value<std::shared_ptr<ReportFilter>>();
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<ReportCashFlowFilter>>())
        return value.value<std::shared_ptr<ReportCashFlowFilter>>();
    return nullptr;
}

std::shared_ptr<ReportCashFlowFilter> cashFlowFilterIn(const QVariant& value)
{
    // The cast looks at the object, so a cash-flow filter stored as a base pointer is found too;
    // null stays null.
    return std::dynamic_pointer_cast<ReportCashFlowFilter>(filterIn(value));
}

void logReportFileExportEvent(qint64 reportExportType)
{
    switch (reportExportType) {
    case ReportExportTypeExcel:
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExportExcelReport);
        break;
    case ReportExportTypePDF:
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExportPDFReport);
        break;
    default:
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsExportCSVReport);
        break;
    }
}

void logExportEvent(qint64 reportExportType)
{
    // Without this test a type such as 7 would reach the default branch and count as a CSV export.
    if (reportExportType == ReportExportTypeCSV || reportExportType == ReportExportTypeExcel
        || reportExportType == ReportExportTypePDF)
        logReportFileExportEvent(reportExportType);
}

}  // namespace ReportSubmission
