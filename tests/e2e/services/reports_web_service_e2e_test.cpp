// The report web service of the older layer, as the sandbox receives its requests, in both
// build flavours.
#include "reports_e2e_fixture.h"

#include "models/account_total.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_filter.h"
#include "models/report_group.h"
#include "models/report_setting.h"
#include "models/sale_customer_report.h"
#include "models/account.h"
#include "models/chart_of_account.h"
#include "services/reports_web_service.h"
#include "utils/service_codes.h"

#include <QJsonDocument>

namespace {

using testsupport::contact;
using testsupport::fileContents;
using testsupport::reportOfType;
using testsupport::with;

// Each test calls the report service through its singleton, then compares what the sandbox logged
// with what the callbacks delivered. A Called record travels through a call: its block builders
// give the service callbacks that write into it, and call() returns it for checking. The first
// test walks a table of requests and then reads the report objects those calls filled, so the
// table has to run first. The later tests replace an answer with sandbox.fault just before a call
// to see how odd answers are treated. They rely on the fixture's sign-in and pinned clock, and run
// once per flavour.
std::shared_ptr<ReportCashFlow> cashFlowReport()
{
    auto report = std::make_shared<ReportCashFlow>();
    report->filter = std::make_shared<ReportCashFlowFilter>();
    return report;
}

// What one call of the service ended with: a text as the answer, or one of the records.
struct Called : testsupport::Outcome<QString> {
    // The pointer the service hands to the success block. For a report detail it is the caller's
    // own object, filled in place, as the test of missing keys checks by comparing the pointers.
    std::shared_ptr<Report> report;
    QList<std::shared_ptr<ReportGroup>> groups;
    QList<std::shared_ptr<ReportCashFlowLayout>> layouts;
    std::shared_ptr<ReportCashFlow> cashFlow;
    QUrl file;

    // The block captures this, so the record has to stay alive and in place until the service has
    // answered. Counting instead of setting a flag lets a second callback show up as 2.
    ReportsWebService::ReportBlock reportBlock()
    {
        return [this](const std::shared_ptr<Report>& r) {
            ++successes;
            report = r;
        };
    }
    // Same lifetime rule as reportBlock(). The URL kept here points to the downloaded file, whose
    // name and contents the export checks read.
    BaseWebService::FileBlock fileBlock()
    {
        return [this](const QUrl& f) {
            ++successes;
            file = f;
        };
    }
};

class ReportsWebServiceE2E : public ReportsE2E {
protected:
    // Every call gets a new record, so counts and answers from one request cannot leak into the
    // checks of the next.
    template <typename Send>
    static Called call(Send send)
    {
        return testsupport::recordOne<Called>(send);
    }

    static ReportsWebService& service() { return ReportsWebService::sharedInstance(); }

    // The dates come from the pinned clock, the one the app reads too, so a run that passes
    // midnight still expects the day that was sent. Start and end are the same day.
    QJsonObject todayPeriod(const QString& compareType = "day") const
    {
        return QJsonObject{{"compare", "none"}, {"period", "none"}, {"compare_type", compareType},
                           {"start_date", today()}, {"end_date", today()}};
    }
};

}  // namespace

TEST_P(ReportsWebServiceE2E, EveryMethodAsTheSandboxReceivesIt)
{
    // This report is kept in a variable because its totals are read after the loop. Its method is
    // what turns tag_logic from "and" into "or" in the expected queries.
    const auto either = reportOfType(ReportTypeProfitLoss);
    either->filter->method = ReportFilterMethodEither;
    const auto sales = reportOfType(ReportTypeSalesCustomer);
    // The higher id comes first on purpose for the check: person_id is expected as "2002,2001", so
    // the service has to keep the list's order and not sort it.
    sales->filter->customers = {contact(2002), contact(2001)};
    sales->filter->transactionType = 3;
    const auto customBalance = reportOfType(ReportTypeBalanceSheet);
    customBalance->filter->compareType = ReportFilterCompareTypeCustom;
    // The start date is set but does not appear in the expected query: a custom balance sheet
    // sends only its end_date, as it states balances at one day.
    customBalance->filter->startDate = platform::Clock::now().addDays(-40);
    customBalance->filter->endDate = platform::Clock::now();
    // What a report without tags sends. tag_ids is present with an empty text, and since whole
    // query objects are compared, leaving the key out would fail the case.
    const QJsonObject untagged{{"account_depth", "none"}, {"tag_logic", "and"}, {"tag_ids", ""}};

    // One row of the table. With found set to false the sandbox is expected to answer 404, so the
    // success block must stay silent, but the request is still checked in full.
    struct Case {
        QString what;
        std::function<void(Called&)> send;
        QString path;
        QJsonObject query;
        bool found;
    };
    // The senders capture either, sales and customBalance by reference, so the reports filled
    // during the loop are the same objects that are read after it.
    const QList<Case> cases{
        {"getReportOnSuccess",
         [](Called& c) {
             service().getReportOnSuccess(
                 [&c](const auto& groups) {
                     ++c.successes;
                     c.groups = groups;
                 },
                 c.failure());
         },
         signedInPath("v1/reports/menu"), {}, true},
        {"getReportDetail balance sheet", [](Called& c) {
             service().getReportDetail(reportOfType(ReportTypeBalanceSheet), c.reportBlock(), c.failure());
         },
         signedInPath("v1/balance_sheet"), with(todayPeriod(), {{"account_depth", "none"}}), true},
        {"getReportDetail custom balance sheet",
         [&customBalance](Called& c) { service().getReportDetail(customBalance, c.reportBlock(), c.failure()); },
         signedInPath("v1/balance_sheet"),
         {{"compare", "none"}, {"period", "none"}, {"compare_type", "custom"}, {"account_depth", "none"}, {"end_date", today()}},
         true},
        {"getReportDetail profit and loss",
         [&either](Called& c) { service().getReportDetail(either, c.reportBlock(), c.failure()); },
         signedInPath("v1/profit_and_loss"), with(todayPeriod(), with(untagged, {{"tag_logic", "or"}})), true},
        {"getReportDetail cash flow", [](Called& c) {
             service().getReportDetail(reportOfType(ReportTypeCashFlow), c.reportBlock(), c.failure());
         },
         signedInPath("v1/cash_flow"), with(todayPeriod(), untagged), true},
        {"getReportDetail sales by customer",
         [&sales](Called& c) { service().getReportDetail(sales, c.reportBlock(), c.failure()); },
         signedInPath("v1/sales_by_customers"),
         with(todayPeriod(), {{"transaction_type_id", "3"}, {"person_id", "2002,2001"}}), true},
        {"getNewReportDetail", [](Called& c) {
             // Takes the same query as the older cash flow report above; only the path differs, v2
             // in place of v1.
             service().getNewReportDetail(reportOfType(ReportTypeNewCashFlow), c.reportBlock(), c.failure());
         },
         signedInPath("v2/cash_flow"), with(todayPeriod(), untagged), true},
        {"getReportDetailExportURL profit and loss",
         [&either](Called& c) {
             // The inner with() replaces the "and" of untagged by "or" and adds the export type,
             // which goes out as "xlsx" for Excel.
             service().getReportDetailExportURL(
                 either, ReportExportTypeExcel,
                 c.success(), c.failure());
         },
         signedInPath("v1/profit_and_loss/export"),
         with(todayPeriod(), with(untagged, {{"tag_logic", "or"}, {"export_type", "xlsx"}})), true},
        {"getReportDetailExportURL sales by customer",
         [&sales](Called& c) {
             // This report type has no export path of its own, so the request goes to the
             // signed-in base address and ends in 404. Its transaction type and customers are left
             // out as well; only the period, the tag fields and the export type are sent.
             service().getReportDetailExportURL(
                 sales, ReportExportTypeCSV, [&c](const QString&) { ++c.successes; }, c.failure());
         },
         signedInPath(""), with(todayPeriod(), with(untagged, {{"export_type", "csv"}})), false},
        {"getReportCashFlow",
         [](Called& c) {
             // A filter left at its defaults still sends a period: compare_type "custom" with
             // today at both ends. Unlike getNewReportDetail on the same path, it sends no
             // compare, period or account_depth.
             service().getReportCashFlow(
                 cashFlowReport(),
                 [&c](const std::shared_ptr<ReportCashFlow>& report) {
                     ++c.successes;
                     c.cashFlow = report;
                 },
                 c.failure());
         },
         signedInPath("v2/cash_flow"),
         {{"compare_type", "custom"}, {"tag_logic", "and"}, {"tag_ids", ""}, {"start_date", today()}, {"end_date", today()}},
         true},
        {"getReportCashFlowLayoutOnSuccess",
         [](Called& c) {
             service().getReportCashFlowLayoutOnSuccess(
                 [&c](const auto& layouts) {
                     ++c.successes;
                     c.layouts = layouts;
                 },
                 c.failure());
         },
         signedInPath("v2/cash_flow/list_layout"), {}, true},
    };
    for (const Case& c : cases) {
        // Without clearing, the count of one below would include the requests of the earlier rows
        // and of the sign-in.
        sandbox.clearRequests();
        const Called called = call(c.send);
        EXPECT_EQ(called.successes, c.found ? 1 : 0) << c.what.toStdString();
        if (!c.found)
            EXPECT_EQ(called.code, 404) << c.what.toStdString();
        // An assertion that stops the test, since the checks below read the last request and mean
        // nothing without one. Exactly one also rules out a silent second attempt.
        ASSERT_EQ(sandbox.requests().size(), 1) << c.what.toStdString();
        expectRequest(sandbox.lastRequest(), c.path, c.query, c.what);
        expectSignedInHeaders(sandbox.lastRequest(), c.what);
    }

    // The values handed over.
    // Today's seeded bank deposit earns 600.000 and its withdrawal spends 412.500; the chart's four
    // income accounts.
    EXPECT_EQ(either->chartOfAccountTotalWithEnum(3)->balance, "187.500,00");
    // Stops here on null, because the next line dereferences the result.
    ASSERT_TRUE(either->chartOfAccountWithEnum(ChartOfAccountPrimaryIncome));
    EXPECT_EQ(either->chartOfAccountWithEnum(ChartOfAccountPrimaryIncome)->accountList.size(), 4);
    ASSERT_TRUE(sales->reportCustomer);
    EXPECT_TRUE(sales->reportCustomer->customers.isEmpty());  // the only order is two days old
    // An empty customer list still gets a formatted zero as its total, not an empty text.
    EXPECT_EQ(sales->reportCustomer->grandTotalString, "0,00");
    EXPECT_EQ(customBalance->chartOfAccountTotalWithEnum(0)->balance, "113.864.020,00");

    // The exports: a full address downloaded without headers; a path below the signed-in base.
    Called address = call([&either](Called& c) {
        // The address is taken from the service's own answer, so the download below uses what the
        // sandbox really issued.
        service().getReportDetailExportURL(
            either, ReportExportTypePDF,
            c.success(), c.failure());
    });
    ASSERT_TRUE(address.answer.startsWith("http://127.0.0.1:")) << address.answer.toStdString();
    // Drops the request that fetched the address, leaving the download as the last one logged.
    sandbox.clearRequests();
    const Called pdf = call([&address](Called& c) {
        service().exportReportDetailWithURL(address.answer, c.fileBlock(), c.failure());
    });
    EXPECT_EQ(pdf.file.fileName(), "profit_and_loss.pdf");
    EXPECT_TRUE(fileContents(pdf.file).startsWith("%PDF-1.4"));
    expectRequest(sandbox.lastRequest(), QUrl(address.answer).path(), {}, "exportReportDetailWithURL");
    // The sandbox logs header names in lower case. The address is complete in itself, so the
    // session's token must not travel with it.
    EXPECT_FALSE(sandbox.lastRequest()["headers"].toObject().contains("authorization"));

    sandbox.clearRequests();
    const Called csv = call([](Called& c) {
        // One call makes two requests: the first asks for the export and is answered with a path,
        // the second downloads the file from that path.
        service().exportReportCashFlow(cashFlowReport(), ReportExportTypeCSV, c.fileBlock(), c.failure());
    });
    // The file's URL is only set on success, so the checks below need this to hold.
    ASSERT_EQ(csv.successes, 1);
    EXPECT_EQ(csv.file.fileName(), "cash_flow.csv");
    EXPECT_TRUE(fileContents(csv.file).contains("Net Cash Movement"));
    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    // The query of getReportCashFlow with two additions, show_account and the export type.
    expectRequest(requests[0].toObject(), signedInPath("v2/cash_flow"),
                  {{"compare_type", "custom"},
                   {"tag_logic", "and"},
                   {"tag_ids", ""},
                   {"start_date", today()},
                   {"end_date", today()},
                   {"show_account", "true"},
                   {"export_type", "csv"}},
                  "exportReportCashFlow");
    expectSignedInHeaders(requests[0].toObject(), "exportReportCashFlow");
    // Only the beginning is compared, which leaves the file's own name open. Being below the
    // signed-in base, this download does carry the token, unlike the PDF above.
    EXPECT_TRUE(requests[1]["path"].toString().startsWith(signedInPath("v2/cash_flow/exports/")));
    EXPECT_EQ(requests[1]["headers"]["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));
}

// For these types, and for a null report, the service returns without a request and without either
// callback. A caller that waits for an answer would therefore wait for ever.
TEST_P(ReportsWebServiceE2E, ReportsOfOtherTypesSendNothing)
{
    int calls = 0;
    const auto count = [&calls](const auto&) { ++calls; };
    const auto failed = [&calls](const platform::Error&, int) { ++calls; };
    service().getReportDetail(reportOfType(ReportTypeNewCashFlow), count, failed);
    service().getReportDetail(reportOfType(5), count, failed);
    service().getReportDetail(nullptr, count, failed);
    service().getNewReportDetail(reportOfType(ReportTypeCashFlow), count, failed);
    // Gives anything queued on the event loop a chance to run; checking at once would miss a
    // callback or request that was merely delayed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sandbox.requests().isEmpty());
}

TEST_P(ReportsWebServiceE2E, CashFlowExportPathNeverLeavesTheService)
{
    // With the sandbox's real port, a followed path would land in its log, where the count of
    // requests reveals it.
    const QString port = QString::number(sandbox.port());
    // In turn: another host, the sandbox's host as a full address, the same without a scheme, a
    // path climbing out with "..", and a plain path outside the signed-in base.
    for (const QString& path : {QString("https://evil.example/cash_flow.pdf"), "http://127.0.0.1:" + port + "/steal",
                                "//127.0.0.1:" + port + "/steal", QString("/api/../../../steal"), QString("/steal")}) {
        sandbox.clearRequests();
        sandbox.fault(QJsonObject{{"status", 200}, {"body", QString(QJsonDocument(QJsonObject{{"path", path}}).toJson())}});
        const Called called = call([](Called& c) {
            service().exportReportCashFlow(cashFlowReport(), ReportExportTypePDF, c.fileBlock(), c.failure());
        });
        EXPECT_EQ(called.failures, 1) << path.toStdString();
        // The status stays 200 because the HTTP exchange succeeded; it is the content of the
        // answer that is refused.
        EXPECT_EQ(called.code, 200);
        EXPECT_EQ(called.error.message, "Invalid Response Format");
        // The one request is the export itself, so no download followed.
        EXPECT_EQ(sandbox.requests().size(), 1) << path.toStdString();
    }

    // A missing path is the empty relative path: the signed-in base address itself.
    sandbox.clearRequests();
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"file": "cash_flow.pdf"})"}});
    const Called missing = call([](Called& c) {
        service().exportReportCashFlow(cashFlowReport(), ReportExportTypePDF, c.fileBlock(), c.failure());
    });
    // The fault covers only the first answer. The download then really goes out, to the base
    // address, and gets the sandbox's own 404.
    EXPECT_EQ(missing.code, 404);
    ASSERT_EQ(sandbox.requests().size(), 2);
    EXPECT_EQ(sandbox.lastRequest()["path"].toString(), signedInPath(""));
}

TEST_P(ReportsWebServiceE2E, MissingKeysNeverFailButOtherShapesDo)
{
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "{}"}});
    Called menu = call([](Called& c) {
        service().getReportOnSuccess(
            [&c](const auto& groups) {
                ++c.successes;
                c.groups = groups;
            },
            c.failure());
    });
    EXPECT_EQ(menu.successes, 1);
    EXPECT_TRUE(menu.groups.isEmpty());

    sandbox.fault(QJsonObject{{"status", 200}, {"body", "{}"}});
    const auto profitLoss = reportOfType(ReportTypeProfitLoss);
    const Called detail = call([&profitLoss](Called& c) { service().getReportDetail(profitLoss, c.reportBlock(), c.failure()); });
    // Compares pointers, not contents: the service returns the very report it was given.
    EXPECT_EQ(detail.report, profitLoss);
    ASSERT_TRUE(profitLoss->grossProfit);  // read from an absent object: empty parts

    sandbox.fault(QJsonObject{{"status", 200}, {"body", "{}"}});
    const Called url = call([&profitLoss](Called& c) {
        service().getReportDetailExportURL(
            profitLoss, ReportExportTypeCSV,
            c.success(), c.failure());
    });
    // A missing address counts as a success with an empty text, so success alone does not tell a
    // caller that there is something to download.
    EXPECT_EQ(url.successes, 1);
    EXPECT_EQ(url.answer, "");

    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[]"}});
    const Called layouts = call([](Called& c) {
        service().getReportCashFlowLayoutOnSuccess([&c](const auto&) { ++c.successes; }, c.failure());
    });
    EXPECT_EQ(layouts.failures, 1);
    // The status and the error's code differ: 200 is what the server sent, 700 is the service's
    // own code for an array where it expected an object.
    EXPECT_EQ(layouts.code, 200);
    EXPECT_EQ(layouts.error.code, 700);
}

// GoogleTest runs the TEST_P cases only through this line, each once per value; the value decides,
// for example, which apikey the fixture expects.
INSTANTIATE_TEST_SUITE_P(Flavours, ReportsWebServiceE2E, ::testing::Values("staging", "production"));
