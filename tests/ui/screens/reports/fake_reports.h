#pragma once

// The report view model of the sales-by-customer screens' tests: every report request is kept
// with the query it would send, and answered when the test says, through the real reading step.

#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "screens/reports/report_view_model.h"
#include "support/test_support.h"

#include <QJsonObject>
#include <QList>

#include <memory>

namespace reporttest {

struct ReportCall {
    std::shared_ptr<Report> report;
    QJsonObject query;
    ReportViewModel::Completion<std::shared_ptr<Report>> completion;
};

struct ReportCalls {
    QList<ReportCall> calls;

    // Answers the last request with `answer` as the service would send it.
    void answer(const QJsonValue& answer)
    {
        const ReportCall call = calls.last();
        ReportViewModel::readReportDetailAnswer(call.report, answer, call.completion);
    }
    void answerFixture(const char* name) { answer(testsupport::fixtureObject(QLatin1String(name))); }
    void fail(const platform::Error& error) { calls.last().completion(nullptr, error); }
};

class FakeReports : public ReportViewModel {
public:
    explicit FakeReports(std::shared_ptr<ReportCalls> calls) : calls_(std::move(calls)) {}
    void getReportDetail(const std::shared_ptr<Report>& report,
                         Completion<std::shared_ptr<Report>> completion) const override
    {
        calls_->calls << ReportCall{report, report->toParam(std::nullopt), std::move(completion)};
    }

private:
    std::shared_ptr<ReportCalls> calls_;
};

// A sales-by-customer report read from `fixture` as the service would answer it.
inline std::shared_ptr<Report> filledSalesReport(const char* fixture = "reports/sales_by_customers.json")
{
    auto report = std::make_shared<Report>();
    report->type = ReportTypeSalesCustomer;
    report->filter = std::make_shared<ReportFilter>();
    ReportViewModel::readReportDetailAnswer(report, testsupport::fixtureObject(QLatin1String(fixture)),
                                            [](const std::shared_ptr<Report>&, const std::optional<platform::Error>&) {});
    return report;
}

}  // namespace reporttest
