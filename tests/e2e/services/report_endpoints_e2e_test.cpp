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
#include "platform/ui/guarded.h"
#include "screens/reports/report_view_model.h"
#include "services/report_service.h"
#include "utils/service_codes.h"

#include <QJsonDocument>

namespace {

struct Sent {
    int successes = 0;
    int failures = 0;
    QJsonValue answer;
    QUrl file;
    platform::Error error;
    int calls() const { return successes + failures; }
};

template <typename Result>
struct Completed {
    int calls = 0;
    Result result{};
    std::optional<platform::Error> error;

    ReportViewModel::Completion<Result> completion()
    {
        return [this](const Result& r, const std::optional<platform::Error>& e) {
            ++calls;
            result = r;
            error = e;
        };
    }
};

std::shared_ptr<TransactionTag> tag(qint64 id)
{
    auto t = std::make_shared<TransactionTag>();
    t->ID = id;
    return t;
}

std::shared_ptr<Contact> customer(qint64 id)
{
    auto c = std::make_shared<Contact>();
    c->ID = id;
    return c;
}

std::shared_ptr<Report> reportOfType(qint64 type)
{
    auto report = std::make_shared<Report>();
    report->type = type;
    report->filter = std::make_shared<ReportFilter>();
    return report;
}

class ReportEndpointsE2E : public ReportsE2E {
protected:
    Sent get(const ReportService& endpoint)
    {
        Sent sent;
        NetworkService::shared().get(
            endpoint,
            [&sent](const QJsonValue& answer) {
                ++sent.successes;
                sent.answer = answer;
            },
            [&sent](const platform::Error& error) {
                ++sent.failures;
                sent.error = error;
            });
        EXPECT_TRUE(settle([&] { return sent.calls() > 0; }));
        EXPECT_EQ(sent.calls(), 1);
        return sent;
    }

    Sent download(const ReportService& endpoint, bool raw)
    {
        Sent sent;
        const auto success = [&sent](const QUrl& file) {
            ++sent.successes;
            sent.file = file;
        };
        const auto failure = [&sent](const platform::Error& error) {
            ++sent.failures;
            sent.error = error;
        };
        if (raw)
            NetworkService::shared().downloadFromRawString(endpoint, success, failure);
        else
            NetworkService::shared().download(endpoint, success, failure);
        EXPECT_TRUE(settle([&] { return sent.calls() > 0; }));
        EXPECT_EQ(sent.calls(), 1);
        return sent;
    }

    template <typename Result, typename Send>
    Completed<Result> run(Send send)
    {
        Completed<Result> done;
        send(done.completion());
        EXPECT_TRUE(settle([&] { return done.calls > 0; }));
        EXPECT_EQ(done.calls, 1);
        return done;
    }

    // The cash-flow report of the cash-flow screen: today, layout 301, tag 2 "either".
    std::shared_ptr<ReportCashFlow> cashFlowReport() const
    {
        auto report = std::make_shared<ReportCashFlow>();
        report->filter = std::make_shared<ReportCashFlowFilter>();
        report->filter->cashFlowLayout = std::make_shared<ReportCashFlowLayout>();
        report->filter->cashFlowLayout->ID = "301";
        report->filter->tags = {tag(2)};
        report->filter->method = ReportFilterMethodEither;
        return report;
    }

    static QJsonObject periodQuery(const QString& compareType, const QString& start, const QString& end)
    {
        return QJsonObject{{"compare", "none"}, {"period", "none"}, {"compare_type", compareType},
                           {"start_date", start}, {"end_date", end}};
    }
};

QJsonObject with(QJsonObject object, const QJsonObject& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

}  // namespace

TEST_P(ReportEndpointsE2E, EveryCaseAsTheSandboxReceivesIt)
{
    const auto cashFlow = cashFlowReport();
    const QJsonObject cashFlowQuery{{"templateId", "301"}, {"tag_logic", 1},        {"tag_ids", "2"},
                                    {"start_date", today()}, {"end_date", today()}, {"compare_type", 8}};

    const QDate now = QDate::currentDate();
    const QString monthStart = QDate(now.year(), now.month(), 1).toString("dd/MM/yyyy");
    const QString monthEnd = QDate(now.year(), now.month(), now.daysInMonth()).toString("dd/MM/yyyy");
    const auto profitLoss = reportOfType(ReportTypeProfitLoss);
    profitLoss->filter->compareType = ReportFilterCompareTypeThisMonth;
    profitLoss->filter->accountDepth = 2;
    profitLoss->filter->tags = {tag(1)};
    profitLoss->filter->method = ReportFilterMethodEither;
    const auto salesByCustomer = reportOfType(ReportTypeSalesCustomer);
    salesByCustomer->filter->customers = {customer(2001), customer(2003)};
    const QJsonObject todayPeriod = periodQuery("day", today(), today());
    const QJsonObject untagged{{"account_depth", "none"}, {"tag_logic", 0}, {"tag_ids", ""}};

    struct Case {
        QString what;
        ReportService endpoint;
        QString path;
        QJsonObject query;
        bool found;
    };
    const QList<Case> gets{
        {"getReportGroup", ReportService::getReportGroup(), signedIn("v1/reports/menu"), {}, true},
        {"getReportCashFlowLayout", ReportService::getReportCashFlowLayout(), signedIn("v2/cash_flow/list_layout"), {}, true},
        {"getReportCashFlow", ReportService::getReportCashFlow(*cashFlow), signedIn("v2/cash_flow"), cashFlowQuery, true},
        {"getReportDetail balance sheet", ReportService::getReportDetail(*reportOfType(ReportTypeBalanceSheet)),
         signedIn("v1/balance_sheet"), with(todayPeriod, {{"account_depth", "none"}}), true},
        {"getReportDetail profit and loss", ReportService::getReportDetail(*profitLoss), signedIn("v1/profit_and_loss"),
         with(periodQuery("month", monthStart, monthEnd), {{"account_depth", 2}, {"tag_logic", 1}, {"tag_ids", "1"}}), true},
        {"getReportDetail cash flow", ReportService::getReportDetail(*reportOfType(ReportTypeCashFlow)),
         signedIn("v1/cash_flow"), with(todayPeriod, untagged), true},
        {"getReportDetail sales by customer", ReportService::getReportDetail(*salesByCustomer),
         signedIn("v1/sales_by_customers"), with(todayPeriod, {{"transaction_type_id", "1"}, {"person_id", "2001,2003"}}),
         true},
        {"getReportDetail of type 4", ReportService::getReportDetail(*reportOfType(ReportTypeNewCashFlow)), signedIn(""),
         with(todayPeriod, untagged), false},
        {"getReportDetailExportURL balance sheet",
         ReportService::getReportDetailExportURL(*reportOfType(ReportTypeBalanceSheet), ReportExportTypeCSV),
         signedIn("v1/balance_sheet/export"), with(todayPeriod, {{"account_depth", "none"}, {"export_type", "csv"}}), true},
        {"getReportDetailExportURL cash flow",
         ReportService::getReportDetailExportURL(*reportOfType(ReportTypeCashFlow), ReportExportTypePDF),
         signedIn("v1/cash_flow/export"), with(with(todayPeriod, untagged), {{"export_type", "pdf"}}), true},
        {"getReportDetailExportURL sales by customer",
         ReportService::getReportDetailExportURL(*salesByCustomer, ReportExportTypePDF), signedIn(""),
         with(todayPeriod, {{"transaction_type_id", "1"}, {"person_id", "2001,2003"}}), false},
    };
    for (const Case& c : gets) {
        sandbox.clearRequests();
        const Sent sent = get(c.endpoint);
        EXPECT_EQ(sent.successes, c.found ? 1 : 0) << c.what.toStdString();
        if (!c.found)
            EXPECT_EQ(sent.error.code, 404) << c.what.toStdString();
        ASSERT_EQ(sandbox.requests().size(), 1) << c.what.toStdString();
        expectRequest(sandbox.lastRequest(), c.path, c.query, c.what);
        expectSignedInHeaders(sandbox.lastRequest(), c.what);
    }

    // The cash-flow export answers a path; its download goes below the signed-in base.
    sandbox.clearRequests();
    const Sent exported = get(ReportService::exportReportCashFlow(*cashFlow, ReportExportTypePDF));
    expectRequest(sandbox.lastRequest(), signedIn("v2/cash_flow"),
                  with(cashFlowQuery, {{"show_account", "true"}, {"export_type", "pdf"}}), "exportReportCashFlow");
    expectSignedInHeaders(sandbox.lastRequest(), "exportReportCashFlow");
    const QString answerPath = exported.answer["path"].toString();
    ASSERT_TRUE(answerPath.startsWith("/api/v2/cash_flow/exports/")) << answerPath.toStdString();
    const std::optional<QString> filePath = ReportService::exportFilePath(answerPath);
    ASSERT_TRUE(filePath);

    sandbox.clearRequests();
    const Sent file = download(ReportService::exportFile(*filePath), false);
    ASSERT_EQ(file.successes, 1);
    EXPECT_TRUE(contents(file.file).startsWith("%PDF-1.4"));
    EXPECT_EQ(file.file.fileName(), "cash_flow.pdf");
    expectRequest(sandbox.lastRequest(), signedIn(answerPath.mid(5)), {}, "exportFile");
    expectSignedInHeaders(sandbox.lastRequest(), "exportFile");

    // The report export answers a full address, downloaded without the service headers.
    sandbox.clearRequests();
    const Sent address = get(ReportService::getReportDetailExportURL(*profitLoss, ReportExportTypeExcel));
    expectRequest(sandbox.lastRequest(), signedIn("v1/profit_and_loss/export"),
                  with(periodQuery("month", monthStart, monthEnd),
                       {{"account_depth", 2}, {"tag_logic", 1}, {"tag_ids", "1"}, {"export_type", "xlsx"}}),
                  "getReportDetailExportURL profit and loss");
    const QUrl url(address.answer["url"].toString());
    ASSERT_TRUE(url.isValid() && !url.isRelative());

    sandbox.clearRequests();
    const ReportService raw = ReportService::exportReportDetail(url);
    EXPECT_EQ(raw.fullUrl(), url.toString());
    const Sent spreadsheet = download(raw, true);
    ASSERT_EQ(spreadsheet.successes, 1);
    EXPECT_TRUE(contents(spreadsheet.file).startsWith("PK\x03\x04"));
    expectRequest(sandbox.lastRequest(), url.path(), {}, "exportReportDetail");
    const QJsonObject headers = sandbox.lastRequest()["headers"].toObject();
    EXPECT_FALSE(headers.contains("authorization"));
    EXPECT_FALSE(headers.contains("apikey"));
}

TEST_P(ReportEndpointsE2E, ViewModelReadsTheMenuLayoutsAndReports)
{
    const ReportViewModel viewModel;
    const auto groups = run<std::optional<QList<std::shared_ptr<ReportGroup>>>>(
        [&](auto done) { viewModel.getReportGroup(done); });
    ASSERT_TRUE(groups.result);
    EXPECT_FALSE(groups.error);
    ASSERT_EQ(groups.result->size(), 2);  // the tax tab holds no report the app shows
    EXPECT_EQ((*groups.result)[0]->reportList.size(), 3);
    EXPECT_EQ((*groups.result)[1]->key, 2);
    EXPECT_EQ((*groups.result)[1]->reportList[0]->type, ReportTypeSalesCustomer);

    const auto layouts = run<std::optional<QList<std::shared_ptr<ReportCashFlowLayout>>>>(
        [&](auto done) { viewModel.getReportCashFlowLayout(done); });
    ASSERT_TRUE(layouts.result);
    ASSERT_EQ(layouts.result->size(), 2);
    EXPECT_EQ((*layouts.result)[0]->ID, "301");
    EXPECT_TRUE((*layouts.result)[0]->isSelected);

    const auto cashFlow = cashFlowReport();
    cashFlow->filter->tags.clear();
    cashFlow->filter->cashFlowLayout->ID = "302";
    const auto filled = run<std::shared_ptr<ReportCashFlow>>([&](auto done) { viewModel.getReportCashFlow(cashFlow, done); });
    EXPECT_EQ(filled.result, cashFlow);
    EXPECT_EQ(cashFlow->setting->layoutName, "Ringkas");
    ASSERT_EQ(cashFlow->dataList.size(), 3);
    EXPECT_EQ(cashFlow->dataList[0]->balanceStr, "18.800.000,00");
    EXPECT_EQ(cashFlow->balanceList[kChartOfAccountTotalClosingBalance]->balance, "143.800.000,00");
    EXPECT_TRUE(cashFlow->dataList[0]->dataList[0]->accountList.isEmpty());  // the compact layout

    const auto balanceSheet = reportOfType(ReportTypeBalanceSheet);
    EXPECT_EQ(run<std::shared_ptr<Report>>([&](auto done) { viewModel.getReportDetail(balanceSheet, done); }).result,
              balanceSheet);
    EXPECT_EQ(balanceSheet->chartOfAccountTotalWithEnum(0)->balance, "593.550.000,00");
    EXPECT_EQ(balanceSheet->chartOfAccountTotalWithEnum(1)->balance, "593.550.000,00");
    EXPECT_EQ(balanceSheet->chartOfAccountWithEnum(ChartOfAccountCurrentAssets)->accountList.size(), 5);
    EXPECT_EQ(balanceSheet->chartOfAccountWithEnum(ChartOfAccountDepreciations)->total->balance, "(35.000.000,00)");

    const auto profitLoss = reportOfType(ReportTypeProfitLoss);
    run<std::shared_ptr<Report>>([&](auto done) { viewModel.getReportDetail(profitLoss, done); });
    EXPECT_EQ(profitLoss->grossProfit->balance, "82.600.000,00");
    EXPECT_EQ(profitLoss->chartOfAccountTotalWithEnum(3)->balance, "36.680.000,00");

    const auto cashFlowV1 = reportOfType(ReportTypeCashFlow);
    run<std::shared_ptr<Report>>([&](auto done) { viewModel.getReportDetail(cashFlowV1, done); });
    EXPECT_EQ(cashFlowV1->netCashMovement->balance, "23.800.000,00");
    EXPECT_EQ(cashFlowV1->chartOfAccountWithEnum(ChartOfAccountSummary)->accountList[3]->total->balance, "143.800.000,00");

    // Today's invoices of two of the customers.
    const auto sales = reportOfType(ReportTypeSalesCustomer);
    sales->filter->customers = {customer(2001), customer(2003)};
    run<std::shared_ptr<Report>>([&](auto done) { viewModel.getReportDetail(sales, done); });
    ASSERT_TRUE(sales->reportCustomer);
    ASSERT_EQ(sales->reportCustomer->customers.size(), 1);
    const auto& maju = *sales->reportCustomer->customers[0];
    EXPECT_EQ(maju.name, "PT Maju Jaya");
    EXPECT_EQ(maju.transactionCount, 1);
    EXPECT_DOUBLE_EQ(maju.listbyDate[0][0]->total, 2500000);
    EXPECT_EQ(sales->reportCustomer->grandTotalString, "2.500.000,00");

    // Type 4 has no path: the service answers 404.
    const auto other = run<std::shared_ptr<Report>>(
        [&](auto done) { viewModel.getReportDetail(reportOfType(ReportTypeNewCashFlow), done); });
    EXPECT_FALSE(other.result);
    ASSERT_TRUE(other.error);
    EXPECT_EQ(other.error->code, 404);
}

TEST_P(ReportEndpointsE2E, ExportsDownloadRealFiles)
{
    const ReportViewModel viewModel;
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
        const auto done = run<QUrl>([&](auto completion) { viewModel.exportReportCashFlow(cashFlow, format.type, completion); });
        ASSERT_FALSE(done.error) << format.name.toStdString();
        EXPECT_EQ(done.result.fileName(), format.name);
        const QByteArray bytes = contents(done.result);
        EXPECT_TRUE(bytes.startsWith(format.signature)) << format.name.toStdString();
        const QJsonArray requests = sandbox.requests();
        ASSERT_EQ(requests.size(), 2);
        EXPECT_TRUE(requests[1]["path"].toString().startsWith(signedIn("v2/cash_flow/exports/")));
        expectSignedInHeaders(requests[1].toObject(), format.name);
        if (format.type == ReportExportTypeCSV)
            EXPECT_TRUE(bytes.contains("Piutang Usaha,\"150.200.000,00\"")) << bytes.toStdString();
        if (format.type == ReportExportTypeExcel) {
            EXPECT_TRUE(bytes.contains("xl/worksheets/sheet1.xml"));
            EXPECT_TRUE(bytes.contains("<t>Penerimaan dari pelanggan</t>"));
            EXPECT_TRUE(bytes.contains(QByteArray("PK\x05\x06", 4)));
        }
        if (format.type == ReportExportTypePDF)
            EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    }

    sandbox.clearRequests();
    const auto balanceSheet = reportOfType(ReportTypeBalanceSheet);
    const auto pdf = run<QUrl>([&](auto done) { viewModel.exportReportDetail(balanceSheet, ReportExportTypePDF, done); });
    ASSERT_FALSE(pdf.error);
    EXPECT_EQ(pdf.result.fileName(), "balance_sheet.pdf");
    EXPECT_TRUE(contents(pdf.result).contains("(Balance Sheet "));
    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[1]["path"].toString().startsWith("/exports/"));
    EXPECT_FALSE(requests[1]["headers"].toObject().contains("authorization"));

    const auto url = run<std::optional<QString>>(
        [&](auto done) { viewModel.getReportDetailExportURL(balanceSheet, ReportExportTypeCSV, done); });
    ASSERT_TRUE(url.result);
    EXPECT_TRUE(url.result->endsWith("/balance_sheet.csv"));
}

TEST_P(ReportEndpointsE2E, AnExportForAScreenThatIsGoneCallsNothing)
{
    const ReportViewModel viewModel;
    auto screen = std::make_unique<QObject>();
    int arrived = 0;
    Completed<QUrl> shown;
    auto guardedCompletion = platform::ui::guarded(screen.get(), shown.completion());
    viewModel.exportReportCashFlow(cashFlowReport(), ReportExportTypeCSV,
                                   [&](const QUrl& file, const std::optional<platform::Error>& error) {
                                       ++arrived;
                                       guardedCompletion(file, error);
                                   });
    screen.reset();  // the screen closes while the export is on its way
    EXPECT_TRUE(settle([&] { return arrived > 0; }));
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(shown.calls, 0);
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
        sandbox.fault(QJsonObject{{"status", 200}, {"body", QString(QJsonDocument(QJsonObject{{"path", path}}).toJson())}});
        const auto done = run<QUrl>([&](auto completion) {
            viewModel.exportReportCashFlow(cashFlowReport(), ReportExportTypeCSV, completion);
        });
        EXPECT_TRUE(done.result.isEmpty()) << path.toStdString();
        ASSERT_TRUE(done.error) << path.toStdString();
        EXPECT_EQ(done.error->code, 200);
        EXPECT_EQ(done.error->message, "Invalid Response Format");
        EXPECT_EQ(sandbox.requests().size(), 1) << path.toStdString();  // the export request alone
    }
}

TEST_P(ReportEndpointsE2E, MalformedAndMissingAnswers)
{
    const ReportViewModel viewModel;
    const auto answer = [this](const char* body) { sandbox.fault(QJsonObject{{"status", 200}, {"body", body}}); };

    answer(R"({"report_credentials": {}})");
    auto groups = run<std::optional<QList<std::shared_ptr<ReportGroup>>>>([&](auto done) { viewModel.getReportGroup(done); });
    EXPECT_FALSE(groups.result);
    ASSERT_TRUE(groups.error);
    EXPECT_EQ(groups.error->code, 200);
    answer(R"({"report_credentials": {"report": []}})");
    groups = run<std::optional<QList<std::shared_ptr<ReportGroup>>>>([&](auto done) { viewModel.getReportGroup(done); });
    ASSERT_TRUE(groups.result);
    EXPECT_TRUE(groups.result->isEmpty());
    EXPECT_FALSE(groups.error);

    answer(R"({"list_layouts": [1, 2]})");
    const auto layouts = run<std::optional<QList<std::shared_ptr<ReportCashFlowLayout>>>>(
        [&](auto done) { viewModel.getReportCashFlowLayout(done); });
    EXPECT_FALSE(layouts.result);
    EXPECT_FALSE(layouts.error);

    // Without "cash_flow" the record keeps what it held.
    const auto cashFlow = cashFlowReport();
    cashFlow->period = "earlier";
    answer(R"({"other": {}})");
    const auto kept = run<std::shared_ptr<ReportCashFlow>>([&](auto done) { viewModel.getReportCashFlow(cashFlow, done); });
    EXPECT_FALSE(kept.result);
    EXPECT_FALSE(kept.error);
    EXPECT_EQ(cashFlow->period, "earlier");

    answer("[1, 2]");
    const auto notObject = run<std::shared_ptr<Report>>(
        [&](auto done) { viewModel.getReportDetail(reportOfType(ReportTypeBalanceSheet), done); });
    ASSERT_TRUE(notObject.error);
    EXPECT_EQ(notObject.error->code, 200);
    EXPECT_EQ(notObject.error->message, "Invalid Response Format");

    answer(R"({"url": "not a full address"})");
    const auto badUrl = run<QUrl>(
        [&](auto done) { viewModel.exportReportDetail(reportOfType(ReportTypeProfitLoss), ReportExportTypePDF, done); });
    ASSERT_TRUE(badUrl.error);
    EXPECT_EQ(badUrl.error->code, 200);

    answer(R"({"path": 12})");
    const auto noPath = run<QUrl>([&](auto done) { viewModel.exportReportCashFlow(cashFlowReport(), 0, done); });
    ASSERT_TRUE(noPath.error);
    EXPECT_EQ(noPath.error->code, 200);

    // 403 ends the session and calls nothing.
    sandbox.fault(QJsonObject{{"status", 403}, {"body", R"({"errors":"Forbidden"})"}});
    int calls = 0;
    viewModel.getReportGroup([&calls](const auto&, const auto&) { ++calls; });
    EXPECT_TRUE(settle([&] { return forcedSignOuts > 0; }));
    EXPECT_EQ(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Flavours, ReportEndpointsE2E, ::testing::Values("staging", "production"));
