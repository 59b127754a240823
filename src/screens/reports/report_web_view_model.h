#pragma once

#include "screens/reports/report_view_model.h"

// The report view model of the view-based report screens: their report, export and cash-flow
// requests go through the older layer (ReportsWebService), in its own query form: "tag_logic"
// as "and"/"or", "compare_type" of the cash flow as its text, a custom balance sheet with its
// end date alone. The answers keep the base class's shape: the record filled in place, or the
// error with the code the layer reported beside it.
class ReportWebViewModel : public ReportViewModel {
public:
    void getReportCashFlowLayout(Completion<CashFlowLayouts> completion) const override;
    void getReportCashFlow(const std::shared_ptr<ReportCashFlow>& report,
                           Completion<std::shared_ptr<ReportCashFlow>> completion) const override;
    void exportReportCashFlow(const std::shared_ptr<ReportCashFlow>& report, qint64 reportExportType,
                              Completion<QUrl> completion) const override;
    // Types 0 to 3; for any other type nothing is sent and the completion is not called.
    void getReportDetail(const std::shared_ptr<Report>& report,
                         Completion<std::shared_ptr<Report>> completion) const override;
    void getReportDetailExportURL(const std::shared_ptr<Report>& report, qint64 reportExportType,
                                  Completion<std::optional<QString>> completion) const override;
};
