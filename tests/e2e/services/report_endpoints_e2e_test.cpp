// The report requests of the newer layer and the report view model, as the sandbox receives
// them, in both build flavours.
#include "reports_e2e_fixture.h"

#include "models/account.h"
#include "models/account_total.h"
#include "models/chart_of_account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_customer_data.h"
#include "models/report_data.h"
#include "models/report_filter.h"
#include "models/report_group.h"
#include "models/report_setting.h"
#include "models/report_transaction_sales_data.h"
#include "models/sale_customer_report.h"
#include "models/transaction_tag.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/ui/guarded.h"
#include "screens/reports/report_view_model.h"
#include "services/report_service.h"
#include "utils/member_probe.h"
#include "utils/service_codes.h"

#include <QDir>
#include <QJsonDocument>

namespace {

using testsupport::contact;
using testsupport::fileContents;
using testsupport::reportOfType;
using testsupport::tag;
using testsupport::with;

// Tests go in at two levels. get() sends a bare service request, to judge its path, query and
// headers; complete() runs a view model operation, to judge what is made of the answer. The suite
// is parameterised, so each test runs once per build flavour.
class ReportEndpointsE2E : public ReportsE2E {
protected:
    // Hands the endpoint to the shared network service with the outcome's own callbacks and
    // returns the outcome once run() is done. No view model takes part.
    static NetworkOutcome get(const ReportService& endpoint)
    {
        return run([&](NetworkOutcome& o) { NetworkService::shared().get(endpoint, o.success(), o.failure()); });
    }

    // Runs a view-model operation: `send` starts it with the completion it is given.
    template <typename Result, typename Send>
    static testsupport::Outcome<Result> complete(Send send)
    {
        // Result appears only in the return type, so callers must name it; the type of send is
        // deduced. The generic parameter lets the same lambda serve whichever outcome type was
        // asked for.
        return testsupport::recordOne<testsupport::Outcome<Result>>([&](auto& o) { send(o.completion()); });
    }

    // The cash-flow report of the cash-flow screen: today, layout 301, tag 2 "either".
    std::shared_ptr<ReportCashFlow> cashFlowReport() const
    {
        // New records are built on each call, so a test can clear the tags or switch the layout
        // without touching another report.
        auto report = std::make_shared<ReportCashFlow>();
        report->filter = std::make_shared<ReportCashFlowFilter>();
        report->filter->cashFlowLayout = std::make_shared<ReportCashFlowLayout>();
        report->filter->cashFlowLayout->ID = "301";
        report->filter->tags = {tag(2)};
        report->filter->method = ReportFilterMethodEither;
        return report;
    }

    // The five period fields shared by the v1 reports. Callers add the fields of their own report
    // with with().
    static QJsonObject periodQuery(const QString& compareType, const QString& start, const QString& end)
    {
        return QJsonObject{{"compare", "none"}, {"period", "none"}, {"compare_type", compareType},
                           {"start_date", start}, {"end_date", end}};
    }
};

}  // namespace

TEST_P(ReportEndpointsE2E, EveryCaseAsTheSandboxReceivesIt)
{
    const auto cashFlow = cashFlowReport();
    // The tag filter turns into two fields: "either" becomes tag_logic 1, and the tags are sent as
    // their IDs in a text. This endpoint takes compare_type as a number, where the v1 reports take
    // a word such as "day" or "month".
    const QJsonObject cashFlowQuery{{"templateId", "301"}, {"tag_logic", 1},        {"tag_ids", "2"},
                                    {"start_date", today()}, {"end_date", today()}, {"compare_type", 8}};

    // The one v1 detail report here with its filter set. This month gives the first and last day
    // of the month as dates, and the depth and the tag replace the values of the untagged query.
    const auto profitLoss = reportOfType(ReportTypeProfitLoss);
    profitLoss->filter->compareType = ReportFilterCompareTypeThisMonth;
    profitLoss->filter->accountDepth = 2;
    profitLoss->filter->tags = {tag(1)};
    profitLoss->filter->method = ReportFilterMethodEither;
    const auto salesByCustomer = reportOfType(ReportTypeSalesCustomer);
    // Several customers travel in a single field, joined by a comma: 203 and 208 become person_id
    // "203,208".
    salesByCustomer->filter->customers = {contact(203), contact(208)};
    const QJsonObject todayPeriod = periodQuery("day", today(), today());
    // Without a chosen depth or tag the fields are still sent, with these values, and not left
    // out.
    const QJsonObject untagged{{"account_depth", "none"}, {"tag_logic", 0}, {"tag_ids", ""}};

    // One request and what the sandbox must have received. When found is false, the request is
    // still expected to arrive, but to be answered with 404.
    struct Case {
        QString what;
        ReportService endpoint;
        QString path;
        QJsonObject query;
        bool found;
    };
    // Which fields go along depends on the report: the balance sheet sends a depth but no tags,
    // the cash flow sends both, and sales by customer sends neither but adds a transaction type
    // and the customers. The two rows with an empty path are a report type and an export that have
    // no endpoint; their query is sent all the same.
    const QList<Case> gets{
        {"getReportGroup", ReportService::getReportGroup(), signedInPath("v1/reports/menu"), {}, true},
        {"getReportCashFlowLayout", ReportService::getReportCashFlowLayout(), signedInPath("v2/cash_flow/list_layout"), {}, true},
        {"getReportCashFlow", ReportService::getReportCashFlow(*cashFlow), signedInPath("v2/cash_flow"), cashFlowQuery, true},
        {"getReportDetail balance sheet", ReportService::getReportDetail(*reportOfType(ReportTypeBalanceSheet)),
         signedInPath("v1/balance_sheet"), with(todayPeriod, {{"account_depth", "none"}}), true},
        {"getReportDetail profit and loss", ReportService::getReportDetail(*profitLoss), signedInPath("v1/profit_and_loss"),
         with(periodQuery("month", monthStart(), monthEnd()), {{"account_depth", 2}, {"tag_logic", 1}, {"tag_ids", "1"}}), true},
        {"getReportDetail cash flow", ReportService::getReportDetail(*reportOfType(ReportTypeCashFlow)),
         signedInPath("v1/cash_flow"), with(todayPeriod, untagged), true},
        {"getReportDetail sales by customer", ReportService::getReportDetail(*salesByCustomer),
         signedInPath("v1/sales_by_customers"), with(todayPeriod, {{"transaction_type_id", "1"}, {"person_id", "203,208"}}),
         true},
        {"getReportDetail of type 4", ReportService::getReportDetail(*reportOfType(ReportTypeNewCashFlow)), signedInPath(""),
         with(todayPeriod, untagged), false},
        {"getReportDetailExportURL balance sheet",
         ReportService::getReportDetailExportURL(*reportOfType(ReportTypeBalanceSheet), ReportExportTypeCSV),
         signedInPath("v1/balance_sheet/export"), with(todayPeriod, {{"account_depth", "none"}, {"export_type", "csv"}}), true},
        {"getReportDetailExportURL cash flow",
         ReportService::getReportDetailExportURL(*reportOfType(ReportTypeCashFlow), ReportExportTypePDF),
         signedInPath("v1/cash_flow/export"), with(with(todayPeriod, untagged), {{"export_type", "pdf"}}), true},
        {"getReportDetailExportURL sales by customer",
         ReportService::getReportDetailExportURL(*salesByCustomer, ReportExportTypePDF), signedInPath(""),
         with(todayPeriod, {{"transaction_type_id", "1"}, {"person_id", "203,208"}}), false},
    };
    // The log is cleared for each row, so the count of 1 and lastRequest() speak of this row
    // alone.
    for (const Case& c : gets) {
        sandbox.clearRequests();
        const auto sent = get(c.endpoint);
        EXPECT_EQ(sent.successes, c.found ? 1 : 0) << c.what.toStdString();
        if (!c.found)
            EXPECT_EQ(sent.error.code, 404) << c.what.toStdString();
        // Fatal, because the checks below read the last request. They run for the 404 rows too:
        // those must also carry the right query and the signed-in headers.
        ASSERT_EQ(sandbox.requests().size(), 1) << c.what.toStdString();
        expectRequest(sandbox.lastRequest(), c.path, c.query, c.what);
        expectSignedInHeaders(sandbox.lastRequest(), c.what);
    }

    // The cash-flow export answers a path; its download goes below the signed-in base.
    sandbox.clearRequests();
    // The export uses the path and query of the plain report; only show_account and export_type
    // are added.
    const auto exported = get(ReportService::exportReportCashFlow(*cashFlow, ReportExportTypePDF));
    expectRequest(sandbox.lastRequest(), signedInPath("v2/cash_flow"),
                  with(cashFlowQuery, {{"show_account", "true"}, {"export_type", "pdf"}}), "exportReportCashFlow");
    expectSignedInHeaders(sandbox.lastRequest(), "exportReportCashFlow");
    const QString answerPath = exported.answer["path"].toString();
    ASSERT_TRUE(answerPath.startsWith("/api/v2/cash_flow/exports/")) << answerPath.toStdString();
    // The result is optional, so it is checked before it is dereferenced below.
    const std::optional<QString> filePath = ReportService::exportFilePath(answerPath);
    ASSERT_TRUE(filePath);

    sandbox.clearRequests();
    const auto file = download(ReportService::exportFile(*filePath), false);
    ASSERT_EQ(file.successes, 1);
    EXPECT_TRUE(fileContents(file.answer).startsWith("%PDF-1.4"));
    EXPECT_EQ(file.answer.fileName(), "cash_flow.pdf");
    // mid(5) drops the leading "/api/", and signedInPath() puts its own base before the rest:
    // "/api/v2/cash_flow/exports/..." is compared as "v2/cash_flow/exports/..." below the
    // signed-in base.
    expectRequest(sandbox.lastRequest(), signedInPath(answerPath.mid(5)), {}, "exportFile");
    expectSignedInHeaders(sandbox.lastRequest(), "exportFile");

    // The report export answers a full address, downloaded without the service headers.
    sandbox.clearRequests();
    const auto address = get(ReportService::getReportDetailExportURL(*profitLoss, ReportExportTypeExcel));
    expectRequest(sandbox.lastRequest(), signedInPath("v1/profit_and_loss/export"),
                  with(periodQuery("month", monthStart(), monthEnd()),
                       {{"account_depth", 2}, {"tag_logic", 1}, {"tag_ids", "1"}, {"export_type", "xlsx"}}),
                  "getReportDetailExportURL profit and loss");
    const QUrl url(address.answer["url"].toString());
    // A relative text would also parse as a valid QUrl, so both conditions are needed to know that
    // a full address came.
    ASSERT_TRUE(url.isValid() && !url.isRelative());

    sandbox.clearRequests();
    const ReportService raw = ReportService::exportReportDetail(url);
    // The address is used just as the answer gave it, with no service base put before it.
    EXPECT_EQ(raw.fullUrl(), url.toString());
    const auto spreadsheet = download(raw, true);
    ASSERT_EQ(spreadsheet.successes, 1);
    // An xlsx file is a ZIP archive, and these four bytes open a ZIP entry.
    EXPECT_TRUE(fileContents(spreadsheet.answer).startsWith("PK\x03\x04"));
    expectRequest(sandbox.lastRequest(), url.path(), {}, "exportReportDetail");
    const QJsonObject headers = sandbox.lastRequest()["headers"].toObject();
    EXPECT_FALSE(headers.contains("authorization"));
    EXPECT_FALSE(headers.contains("apikey"));
}

// Follows the sandbox's seeded data through the view model into the records a screen reads. The
// amounts are sums over that seed, so a change to the seed must be worked through the figures here
// as well.
TEST_P(ReportEndpointsE2E, ViewModelReadsTheMenuLayoutsAndReports)
{
    const ReportViewModel viewModel;
    const auto groups = complete<std::optional<QList<std::shared_ptr<ReportGroup>>>>(
        [&](auto done) { viewModel.getReportGroup(done); });
    // Fatal, since the optional is dereferenced from here on.
    ASSERT_TRUE(groups.answer);
    EXPECT_EQ(groups.failures, 0);
    ASSERT_EQ(groups.answer->size(), 2);  // the tax tab holds no report the app shows
    EXPECT_EQ((*groups.answer)[0]->reportList.size(), 3);
    EXPECT_EQ((*groups.answer)[1]->key, 2);
    EXPECT_EQ((*groups.answer)[1]->reportList[0]->type, ReportTypeSalesCustomer);

    const auto layouts = complete<std::optional<QList<std::shared_ptr<ReportCashFlowLayout>>>>(
        [&](auto done) { viewModel.getReportCashFlowLayout(done); });
    ASSERT_TRUE(layouts.answer);
    ASSERT_EQ(layouts.answer->size(), 2);
    EXPECT_EQ((*layouts.answer)[0]->ID, "301");
    EXPECT_TRUE((*layouts.answer)[0]->isSelected);

    const auto cashFlow = cashFlowReport();
    // With the tag filter gone the figures below cover all of today's movement, 600.000 in and
    // 412.500 out, which leaves 187.500.
    cashFlow->filter->tags.clear();
    cashFlow->filter->cashFlowLayout->ID = "302";
    const auto filled = complete<std::shared_ptr<ReportCashFlow>>([&](auto done) { viewModel.getReportCashFlow(cashFlow, done); });
    // Compares pointers: the report is filled in place, and the completion gets the very record
    // that was passed in.
    EXPECT_EQ(filled.answer, cashFlow);
    EXPECT_EQ(cashFlow->setting->layoutName, "Ringkas");
    ASSERT_EQ(cashFlow->dataList.size(), 3);
    // Today's seeded bank deposit (600.000) and withdrawal (412.500).
    EXPECT_EQ(cashFlow->dataList[0]->balanceStr, "187.500,00");
    // What Cash & Bank holds.
    EXPECT_EQ(cashFlow->balanceList[kChartOfAccountTotalClosingBalance]->balance, "89.305.000,00");
    // The layout decides how deep the rows go: under layout 302 a row keeps its balance but lists
    // no accounts below it.
    EXPECT_TRUE(cashFlow->dataList[0]->dataList[0]->accountList.isEmpty());  // the compact layout

    const auto balanceSheet = reportOfType(ReportTypeBalanceSheet);
    // As with the cash flow, the same record comes back filled, so the checks below read
    // balanceSheet directly.
    EXPECT_EQ(complete<std::shared_ptr<Report>>([&](auto done) { viewModel.getReportDetail(balanceSheet, done); }).answer,
              balanceSheet);
    // The current assets open with the five cash and bank accounts of Cash & Bank.
    // The sheet balances: the journal does (the approved PI/00006 of 650.000 in stock and owed).
    EXPECT_EQ(balanceSheet->chartOfAccountTotalWithEnum(0)->balance, "113.864.020,00");
    EXPECT_EQ(balanceSheet->chartOfAccountTotalWithEnum(1)->balance, "113.864.020,00");
    // Then receivables, prepaid costs, input tax and inventory.
    EXPECT_EQ(balanceSheet->chartOfAccountWithEnum(ChartOfAccountCurrentAssets)->accountList.size(), 9);
    // A negative amount is written in parentheses, without a minus sign.
    EXPECT_EQ(balanceSheet->chartOfAccountWithEnum(ChartOfAccountDepreciations)->total->balance, "(1.000.000,00)");

    // From the first seeded document to today, the whole seed: its sales invoices earn 4.631.500
    // (INV/00012 130.000, INV/00015 1.500.000, INV/00013 169.500, INV/00017 700.000, INV/00020 to
    // INV/00031 2.132.000; INV/00016 waits for its approval) and cost 1.925.000 at the products'
    // buy prices (90.000, none for the services, 119.000, 1.716.000); the bank deposits of the last
    // twelve days earn 19.100.000; EXP/00001 spends 850.000 and the withdrawals 6.525.000.
    const auto profitLoss = reportOfType(ReportTypeProfitLoss);
    // With the custom type the report covers the filter's own start and end dates, where the month
    // type used earlier works them out from today.
    profitLoss->filter->compareType = ReportFilterCompareTypeCustom;
    profitLoss->filter->startDate = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    profitLoss->filter->endDate = platform::Clock::now();
    complete<std::shared_ptr<Report>>([&](auto done) { viewModel.getReportDetail(profitLoss, done); });
    // Sales of 4.631.500 less their cost of 1.925.000 give 2.706.500; the deposits of 19.100.000
    // bring it to 21.806.500.
    EXPECT_EQ(profitLoss->grossProfit->balance, "21.806.500,00");
    // The gross profit of 21.806.500 less the expense of 850.000 and the withdrawals of 6.525.000.
    EXPECT_EQ(profitLoss->chartOfAccountTotalWithEnum(3)->balance, "14.431.500,00");

    const auto cashFlowV1 = reportOfType(ReportTypeCashFlow);
    complete<std::shared_ptr<Report>>([&](auto done) { viewModel.getReportDetail(cashFlowV1, done); });
    EXPECT_EQ(cashFlowV1->netCashMovement->balance, "187.500,00");  // today's deposit and withdrawal
    // The same closing balance as in the v2 cash flow above: both reports must agree on what the
    // accounts hold.
    EXPECT_EQ(cashFlowV1->chartOfAccountWithEnum(ChartOfAccountSummary)->accountList[3]->total->balance, "89.305.000,00");

    // The 2024 invoices of two of the customers: PT Maju Jaya's INV/00013, 10 x 12.000 and 3 x 16.500,
    // and Agus Prasetyo's INV/00017, 4 x 175.000.
    const auto sales = reportOfType(ReportTypeSalesCustomer);
    sales->filter->customers = {contact(203), contact(208)};
    sales->filter->compareType = ReportFilterCompareTypeCustom;
    sales->filter->startDate = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    sales->filter->endDate = QDateTime(QDate(2024, 12, 31), QTime(0, 0));
    complete<std::shared_ptr<Report>>([&](auto done) { viewModel.getReportDetail(sales, done); });
    ASSERT_TRUE(sales->reportCustomer);
    ASSERT_EQ(sales->reportCustomer->customers.size(), 2);
    const auto& maju = *sales->reportCustomer->customers[0];
    EXPECT_EQ(maju.name, "PT Maju Jaya");
    EXPECT_EQ(maju.transactionCount, 1);
    // 10 x 12.000 is 120.000 and 3 x 16.500 is 49.500, together 169.500.
    EXPECT_DOUBLE_EQ(maju.listbyDate[0][0]->total(), 169500);
    // The other customer's 4 x 175.000 is 700.000; with 169.500 that makes 869.500.
    EXPECT_EQ(sales->reportCustomer->grandTotalString, "869.500,00");

    // Type 4 has no path: the service answers 404.
    const auto other = complete<std::shared_ptr<Report>>(
        [&](auto done) { viewModel.getReportDetail(reportOfType(ReportTypeNewCashFlow), done); });
    EXPECT_FALSE(other.answer);
    // The refusal reaches the completion as an error, exactly once, and with no report beside it.
    ASSERT_EQ(other.failures, 1);
    EXPECT_EQ(other.error.code, 404);
}

TEST_P(ReportEndpointsE2E, ExportsDownloadRealFiles)
{
    const ReportViewModel viewModel;
    // The first bytes show that each format holds real content of its kind: the CSV opens with the
    // report's title, the xlsx with a ZIP entry and the PDF with its version header.
    const struct {
        qint64 type;
        QByteArray signature;
        QString name;
    } formats[] = {
        {ReportExportTypeCSV, "Cash Flow (Standar)", "cash_flow.csv"},
        {ReportExportTypeExcel, "PK\x03\x04", "cash_flow.xlsx"},
        {ReportExportTypePDF, "%PDF-1.4", "cash_flow.pdf"},
    };
    for (const auto& format : formats) {
        sandbox.clearRequests();
        const auto cashFlow = cashFlowReport();
        cashFlow->filter->tags.clear();
        // One call covers two requests: the export, whose answer names a path, and the download of
        // that path. The completion gets the address of the local file.
        const auto done = complete<QUrl>([&](auto completion) { viewModel.exportReportCashFlow(cashFlow, format.type, completion); });
        ASSERT_EQ(done.failures, 0) << format.name.toStdString();
        EXPECT_EQ(done.answer.fileName(), format.name);
        const QByteArray bytes = fileContents(done.answer);
        EXPECT_TRUE(bytes.startsWith(format.signature)) << format.name.toStdString();
        const QJsonArray requests = sandbox.requests();
        // Fatal, because the second entry is read next. That download stays below the signed-in
        // base, so it carries the signed-in headers.
        ASSERT_EQ(requests.size(), 2);
        EXPECT_TRUE(requests[1]["path"].toString().startsWith(signedInPath("v2/cash_flow/exports/")));
        expectSignedInHeaders(requests[1].toObject(), format.name);
        if (format.type == ReportExportTypeCSV)
            // Today's deposit from the sales income, under the account it came from.
            EXPECT_TRUE(bytes.contains("Pendapatan Penjualan,\"600.000,00\"")) << bytes.toStdString();
        // The cell text is searched for in the raw bytes, so this check relies on the sheet being
        // stored uncompressed in the archive.
        if (format.type == ReportExportTypeExcel) {
            EXPECT_TRUE(bytes.contains("xl/worksheets/sheet1.xml"));
            EXPECT_TRUE(bytes.contains("<t>Pendapatan</t>"));
            // This signature opens the record that ends a ZIP archive, so a file cut short would
            // not have it.
            EXPECT_TRUE(bytes.contains(QByteArray("PK\x05\x06", 4)));
        }
        // A PDF closes with this marker. The bytes are trimmed first because a line break may
        // follow it.
        if (format.type == ReportExportTypePDF)
            EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    }

    sandbox.clearRequests();
    // The report export takes the other route: its answer is a full address outside the signed-in
    // base, so the second request must carry no authorization header.
    const auto balanceSheet = reportOfType(ReportTypeBalanceSheet);
    const auto pdf = complete<QUrl>([&](auto done) { viewModel.exportReportDetail(balanceSheet, ReportExportTypePDF, done); });
    ASSERT_EQ(pdf.failures, 0);
    EXPECT_EQ(pdf.answer.fileName(), "balance_sheet.pdf");
    // PDF writes literal text in parentheses, so this finds the title where the page's text begins
    // with it.
    EXPECT_TRUE(fileContents(pdf.answer).contains("(Balance Sheet "));
    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[1]["path"].toString().startsWith("/exports/"));
    EXPECT_FALSE(requests[1]["headers"].toObject().contains("authorization"));

    // Asks for the address alone; the completion gets it as text and not as a downloaded file.
    const auto url = complete<std::optional<QString>>(
        [&](auto done) { viewModel.getReportDetailExportURL(balanceSheet, ReportExportTypeCSV, done); });
    ASSERT_TRUE(url.answer);
    EXPECT_TRUE(url.answer->endsWith("/balance_sheet.csv"));
}

// The view model lives on and finishes the export; only the screen is gone. Two counters tell the
// cases apart: one counts the view model's answer, the other what passed the guard.
TEST_P(ReportEndpointsE2E, AnExportForAScreenThatIsGoneCallsNothing)
{
    const ReportViewModel viewModel;
    auto screen = std::make_unique<QObject>();
    int arrived = 0;
    testsupport::Outcome<QUrl> shown;
    // Ties the completion to the screen's lifetime, so that a call made after the screen is
    // destroyed goes no further.
    auto guardedCompletion = platform::ui::guarded(screen.get(), shown.completion());
    // The outer lambda stays unguarded on purpose of counting: without it, an export that never
    // answered would look the same as one the guard stopped. It refers to locals, so the test
    // waits for it before leaving.
    viewModel.exportReportCashFlow(cashFlowReport(), ReportExportTypeCSV,
                                   [&](const QUrl& file, const std::optional<platform::Error>& error) {
                                       ++arrived;
                                       guardedCompletion(file, error);
                                   });
    screen.reset();  // the screen closes while the export is on its way
    EXPECT_TRUE(settle([&] { return arrived > 0; }));
    EXPECT_EQ(arrived, 1);
    // The answer did arrive, yet neither a file nor an error was passed on.
    EXPECT_EQ(shown.calls(), 0);
}

// The export's answer handler holds the view model weakly: an answer that comes once the view
// model is gone leads to no download, and the completion is not called (neither with the file
// nor with the malformed-answer error).
TEST_P(ReportEndpointsE2E, AnExportAnsweredAfterItsViewModelIsGoneDoesNothing)
{
    // Since the completion must stay silent, the test needs another sign that the answer came.
    // This listener gives it by counting the answers reported to the probe; the lookups are of no
    // interest here.
    struct Answers : MemberProbe::Listener {
        int count = 0;
        void lookedUp(const QJsonObject&, const QString&, bool) override {}
        void answered(const QJsonValue&) override { ++count; }
    };
    for (const bool withPath : {true, false}) {
        SCOPED_TRACE(withPath ? "the file's path" : "an answer without a path");
        sandbox.clearRequests();
        // With the path the sandbox's own answer is used; the empty object stands for an answer
        // that would otherwise end in the format error.
        if (!withPath)
            sandbox.fault(QJsonObject{{"status", 200}, {"body", "{}"}});
        Answers answers;
        // Declared after the listener it refers to, so listening ends before the listener is
        // destroyed.
        const MemberProbe::Scope listening(answers);
        auto viewModel = std::make_unique<ReportViewModel>();
        int calls = 0;
        viewModel->exportReportCashFlow(cashFlowReport(), ReportExportTypeCSV,
                                        [&calls](const QUrl&, const std::optional<platform::Error>&) { ++calls; });
        // Destroyed right after sending and before the events are processed, so the answer finds
        // no view model.
        viewModel.reset();
        ASSERT_TRUE(settle([&] { return answers.count > 0; }));
        // One more round of events, so that a completion or a download queued while the answer was
        // handled would still show in the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 0);
        const QJsonArray requests = sandbox.requests();
        ASSERT_EQ(requests.size(), 1);  // the export request, and no download after it
        const QString path = requests[0]["path"].toString();
        EXPECT_TRUE(path.startsWith(signedInPath("v2/cash_flow"))) << path.toStdString();
    }
}

TEST_P(ReportEndpointsE2E, ExportPathFromTheAnswerNeverLeavesTheService)
{
    const ReportViewModel viewModel;
    const QString port = QString::number(sandbox.port());
    const QStringList answers{
        "https://evil.example/cash_flow.pdf",
        "http://127.0.0.1:" + port + "/__sandbox/requests",
        "//127.0.0.1:" + port + "/steal",
        "/api///127.0.0.1:" + port + "/steal",
        "/api/../../steal",
        "/steal",
        "v2/%2e%2e/%2e%2e/steal",
    };
    for (const QString& path : answers) {
        sandbox.clearRequests();
        // The body is built by QJsonDocument, so any character in the path is escaped correctly.
        sandbox.fault(QJsonObject{{"status", 200}, {"body", QString(QJsonDocument(QJsonObject{{"path", path}}).toJson())}});
        const auto done = complete<QUrl>([&](auto completion) {
            viewModel.exportReportCashFlow(cashFlowReport(), ReportExportTypeCSV, completion);
        });
        EXPECT_TRUE(done.answer.isEmpty()) << path.toStdString();
        // A path that is turned down counts as a malformed answer: the request itself succeeded,
        // so the code is 200 and only the message tells what went wrong.
        ASSERT_EQ(done.failures, 1) << path.toStdString();
        EXPECT_EQ(done.error.code, 200);
        EXPECT_EQ(done.error.message, "Invalid Response Format");
        EXPECT_EQ(sandbox.requests().size(), 1) << path.toStdString();  // the export request alone
    }
}

TEST_P(ReportEndpointsE2E, DetailExportFetchesOnlyAWebAddressAndKeepsItsFileInTheDocumentsFolder)
{
    const ReportViewModel viewModel;
    const QDir documents(platform::AppPaths::documentsDirectory());
    const QString port = QString::number(sandbox.port());
    // Only http and https are fetched: any other kind of address sends nothing after the export.
    for (const QString& url : {QString("file:///etc/hostname"), "ftp://127.0.0.1:" + port + "/exports/1/a.pdf",
                               QString("data:application/pdf,%25PDF-1.4"), QString("javascript:alert(1)")}) {
        sandbox.clearRequests();
        // The export request is the one answered with this address; a second request in the log
        // would mean that the address was followed.
        sandbox.fault(QJsonObject{{"status", 200}, {"body", QString(QJsonDocument(QJsonObject{{"url", url}}).toJson())}});
        const auto done = complete<QUrl>(
            [&](auto completion) { viewModel.exportReportDetail(reportOfType(ReportTypeBalanceSheet), ReportExportTypePDF, completion); });
        EXPECT_TRUE(done.answer.isEmpty()) << url.toStdString();
        EXPECT_EQ(done.failures, 1) << url.toStdString();
        EXPECT_EQ(sandbox.requests().size(), 1) << url.toStdString();
    }
    // Checked before the second half stores a file. It also relies on the documents folder being
    // empty when the test starts.
    EXPECT_TRUE(documents.entryList(QDir::Files).isEmpty());

    // The file's name as the download's answer suggests it stays a bare name in the documents
    // folder, and the download goes without the service headers.
    sandbox.clearRequests();
    // The path keeps the fault for the download: the export request before it passes and gets the
    // sandbox's real address.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "%PDF-1.4"}, {"path", "/exports/"},
                              {"headers", QJsonObject{{"Content-Disposition", "attachment; filename=\"../../escaped.pdf\""}}}});
    const auto stored = complete<QUrl>(
        [&](auto completion) { viewModel.exportReportDetail(reportOfType(ReportTypeBalanceSheet), ReportExportTypePDF, completion); });
    ASSERT_EQ(stored.failures, 0);
    // Only the last part of the suggested name is kept: "../../escaped.pdf" is stored as
    // "escaped.pdf".
    EXPECT_EQ(stored.answer, QUrl::fromLocalFile(documents.filePath("escaped.pdf")));
    // The listing shows a single file under that bare name, with nothing else left beside it.
    EXPECT_EQ(documents.entryList(QDir::Files), QStringList{"escaped.pdf"});
    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    const QJsonObject headers = requests[1]["headers"].toObject();
    for (const char* header : {"authorization", "x-lekora-locale", "apikey"})
        EXPECT_FALSE(headers.contains(header)) << header;
}

TEST_P(ReportEndpointsE2E, MalformedAndMissingAnswers)
{
    const ReportViewModel viewModel;
    // Sets the body of the next request's answer, with status 200, so it has to be called again
    // before each operation.
    const auto answer = [this](const char* body) { sandbox.fault(QJsonObject{{"status", 200}, {"body", body}}); };

    // A missing list and an empty one are told apart: without "report" the answer is an error,
    // while an empty "report" further down is a success with no groups.
    answer(R"({"report_credentials": {}})");
    auto groups = complete<std::optional<QList<std::shared_ptr<ReportGroup>>>>([&](auto done) { viewModel.getReportGroup(done); });
    EXPECT_FALSE(groups.answer);
    ASSERT_EQ(groups.failures, 1);
    EXPECT_EQ(groups.error.code, 200);
    answer(R"({"report_credentials": {"report": []}})");
    groups = complete<std::optional<QList<std::shared_ptr<ReportGroup>>>>([&](auto done) { viewModel.getReportGroup(done); });
    ASSERT_TRUE(groups.answer);
    EXPECT_TRUE(groups.answer->isEmpty());
    EXPECT_EQ(groups.failures, 0);

    // The list is there but holds no object to read as a layout. That gives no answer and no error
    // either, so a caller must be ready for both to be empty.
    answer(R"({"list_layouts": [1, 2]})");
    const auto layouts = complete<std::optional<QList<std::shared_ptr<ReportCashFlowLayout>>>>(
        [&](auto done) { viewModel.getReportCashFlowLayout(done); });
    EXPECT_FALSE(layouts.answer);
    EXPECT_EQ(layouts.failures, 0);

    // Without "cash_flow" the record keeps what it held.
    const auto cashFlow = cashFlowReport();
    // A marker value: if the answer without "cash_flow" were still read into the record, this text
    // would not survive.
    cashFlow->period = "earlier";
    answer(R"({"other": {}})");
    const auto kept = complete<std::shared_ptr<ReportCashFlow>>([&](auto done) { viewModel.getReportCashFlow(cashFlow, done); });
    EXPECT_FALSE(kept.answer);
    EXPECT_EQ(kept.failures, 0);
    EXPECT_EQ(cashFlow->period, "earlier");

    // Valid JSON, but its top level is a list where the report needs an object.
    answer("[1, 2]");
    const auto notObject = complete<std::shared_ptr<Report>>(
        [&](auto done) { viewModel.getReportDetail(reportOfType(ReportTypeBalanceSheet), done); });
    ASSERT_EQ(notObject.failures, 1);
    EXPECT_EQ(notObject.error.code, 200);
    EXPECT_EQ(notObject.error.message, "Invalid Response Format");

    // A text without a scheme is no address to download from, so the export ends in an error
    // although its answer came with status 200.
    answer(R"({"url": "not a full address"})");
    const auto badUrl = complete<QUrl>(
        [&](auto done) { viewModel.exportReportDetail(reportOfType(ReportTypeProfitLoss), ReportExportTypePDF, done); });
    ASSERT_EQ(badUrl.failures, 1);
    EXPECT_EQ(badUrl.error.code, 200);

    // The path must be a text; a number is treated like a missing path.
    answer(R"({"path": 12})");
    const auto noPath = complete<QUrl>([&](auto done) { viewModel.exportReportCashFlow(cashFlowReport(), 0, done); });
    ASSERT_EQ(noPath.failures, 1);
    EXPECT_EQ(noPath.error.code, 200);

    // 403 ends the session and calls nothing.
    sandbox.fault(QJsonObject{{"status", 403}, {"body", R"({"errors":"Forbidden"})"}});
    int calls = 0;
    // Called directly and not through complete(), because no completion is expected. The wait is
    // on the forced sign-out, and the counter shows that the completion stayed silent.
    viewModel.getReportGroup([&calls](const auto&, const auto&) { ++calls; });
    EXPECT_TRUE(settle([&] { return forcedSignOuts > 0; }));
    EXPECT_EQ(calls, 0);
}

// googletest runs TEST_P bodies only for instantiated values, so every test of this suite runs
// once as staging and once as production.
INSTANTIATE_TEST_SUITE_P(Flavours, ReportEndpointsE2E, ::testing::Values("staging", "production"));
