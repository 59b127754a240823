#include "screens/reports/report_web_view_model.h"

#include "models/report.h"
#include "models/report_cash_flow.h"
#include "services/reports_web_service.h"

namespace {

template <typename Result>
ReportsWebService::FailureBlock failureTo(const ReportViewModel::Completion<Result>& completion)
{
    return [completion](const platform::Error& error, int code) {
        if (completion)
            completion(Result(), error.withCode(code));
    };
}

template <typename Result>
std::function<void(const Result&)> successTo(const ReportViewModel::Completion<Result>& completion)
{
    return [completion](const Result& result) {
        if (completion)
            completion(result, std::nullopt);
    };
}

}  // namespace

void ReportWebViewModel::getReportCashFlowLayout(Completion<CashFlowLayouts> completion) const
{
    ReportsWebService::sharedInstance().getReportCashFlowLayoutOnSuccess(
        [completion](const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts) {
            if (completion)
                completion(layouts, std::nullopt);
        },
        failureTo(completion));
}

void ReportWebViewModel::getReportCashFlow(const std::shared_ptr<ReportCashFlow>& report,
                                           Completion<std::shared_ptr<ReportCashFlow>> completion) const
{
    ReportsWebService::sharedInstance().getReportCashFlow(report, successTo(completion), failureTo(completion));
}

void ReportWebViewModel::exportReportCashFlow(const std::shared_ptr<ReportCashFlow>& report, qint64 reportExportType,
                                              Completion<QUrl> completion) const
{
    ReportsWebService::sharedInstance().exportReportCashFlow(report, reportExportType, successTo(completion),
                                                             failureTo(completion));
}

void ReportWebViewModel::getReportDetail(const std::shared_ptr<Report>& report,
                                         Completion<std::shared_ptr<Report>> completion) const
{
    ReportsWebService::sharedInstance().getReportDetail(report, successTo(completion), failureTo(completion));
}

void ReportWebViewModel::getReportDetailExportURL(const std::shared_ptr<Report>& report, qint64 reportExportType,
                                                  Completion<std::optional<QString>> completion) const
{
    ReportsWebService::sharedInstance().getReportDetailExportURL(
        report, reportExportType,
        [completion](const QString& url) {
            if (completion)
                completion(url, std::nullopt);
        },
        failureTo(completion));
}
