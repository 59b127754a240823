#pragma once

#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_layout.h"
#include "screens/reports/report_view_model.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QList>

#include <memory>

// A report view model whose requests (cash flow, report detail, tag pages) wait for the test to
// answer them. Each call keeps
// what the screen handed over (the record and, at that moment, the layout of its filter).
class FakeReportViewModel : public ReportViewModel {
public:
    struct CashFlowCall {
        std::shared_ptr<ReportCashFlow> report;
        Completion<std::shared_ptr<ReportCashFlow>> completion;
    };
    struct ExportCall {
        std::shared_ptr<ReportCashFlow> report;
        qint64 type = -1;
        Completion<QUrl> completion;
    };
    struct DetailCall {
        std::shared_ptr<Report> report;
        Completion<std::shared_ptr<Report>> completion;
    };
    struct TagCall {
        qint64 page = 0;
        QString keyword;
        Completion<Tags> completion;
    };
    // Shared so that a test keeps it after handing the model to a screen.
    struct Log {
        QList<Completion<CashFlowLayouts>> layoutCalls;
        QList<CashFlowCall> cashFlowCalls;
        QList<ExportCall> exportCalls;
        QList<DetailCall> detailCalls;
        QList<TagCall> tagCalls;
    };
    std::shared_ptr<Log> log = std::make_shared<Log>();

    void getReportCashFlowLayout(Completion<CashFlowLayouts> completion) const override
    {
        log->layoutCalls.append(std::move(completion));
    }
    void getReportCashFlow(const std::shared_ptr<ReportCashFlow>& report,
                           Completion<std::shared_ptr<ReportCashFlow>> completion) const override
    {
        log->cashFlowCalls.append(CashFlowCall{report, std::move(completion)});
    }
    void exportReportCashFlow(const std::shared_ptr<ReportCashFlow>& report, qint64 reportExportType,
                              Completion<QUrl> completion) const override
    {
        log->exportCalls.append(ExportCall{report, reportExportType, std::move(completion)});
    }
    void getReportDetail(const std::shared_ptr<Report>& report, Completion<std::shared_ptr<Report>> completion) const override
    {
        log->detailCalls.append(DetailCall{report, std::move(completion)});
    }
    void getTagOnPage(qint64 page, const QString& keyword, Completion<Tags> completion) const override
    {
        log->tagCalls.append(TagCall{page, keyword, std::move(completion)});
    }
};

// Gives `screen` a fake report view model and answers the fake's log (null when no screen).
template <class Screen>
std::shared_ptr<FakeReportViewModel::Log> giveFakeReports(Screen* screen)
{
    if (!screen)
        return nullptr;
    auto model = std::make_unique<FakeReportViewModel>();
    std::shared_ptr<FakeReportViewModel::Log> log = model->log;
    screen->setViewModel(std::move(model));
    return log;
}

// Answers a cash-flow screen's first two requests: one selected layout ("Standard"), then the
// fixture's cash flow read into the record the screen handed over. False when either request is
// missing.
inline bool answerCashFlowScreen(FakeReportViewModel::Log& log)
{
    if (log.layoutCalls.isEmpty())
        return false;
    log.layoutCalls.last()(ReportCashFlowLayout::initWithArray(QJsonArray{QJsonObject{
                               {"id", 301}, {"template_name", "Standard"}, {"selected", true}}}),
                           std::nullopt);
    if (log.cashFlowCalls.isEmpty())
        return false;
    const auto& call = log.cashFlowCalls.last();
    call.report->setupDetailWithDictionary(testsupport::fixtureObject("reports/cash_flow.json").value("cash_flow").toObject());
    call.completion(call.report, std::nullopt);
    return true;
}

// Answers a report detail's last request with the report of `key` ("balance_sheet",
// "profit_and_loss", ...) of the detail fixture, read into the record the screen handed over.
// False when no request was made.
inline bool answerReportDetail(FakeReportViewModel::Log& log, const char* key)
{
    if (log.detailCalls.isEmpty())
        return false;
    const auto& call = log.detailCalls.last();
    call.report->setupDetailWithDictionary(
        testsupport::fixtureObject(QStringLiteral("reports/report_detail.json")).value(QLatin1String(key)).toObject());
    call.completion(call.report, std::nullopt);
    return true;
}
