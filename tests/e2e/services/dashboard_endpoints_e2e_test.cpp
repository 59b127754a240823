// The dashboard requests of both layers and the dashboard view model, as the sandbox receives
// them, in both build flavours.
#include "reports_e2e_fixture.h"

#include "models/dashboard.h"
#include "models/dashboard_expense.h"
#include "models/dashboard_filter.h"
#include "models/dashboard_profit_loss.h"
#include "models/dashboard_purchase.h"
#include "models/dashboard_sales.h"
#include "models/enum_util.h"
#include "models/expense_data.h"
#include "models/profit_loss_data.h"
#include "models/sales_purchase_data.h"
#include "screens/dashboard/dashboard_view_model.h"
#include "services/dashboard_service.h"
#include "services/dashboard_webservice.h"

namespace {

class DashboardEndpointsE2E : public ReportsE2E {
protected:
    static QString monday() { return text(day().addDays(1 - day().dayOfWeek())); }
    static QString sunday() { return text(day().addDays(7 - day().dayOfWeek())); }
    static QDate firstOfQuarter() { return QDate(day().year(), ((day().month() - 1) / 3) * 3 + 1, 1); }
    static QString quarterStart() { return text(firstOfQuarter()); }
    static QString quarterEnd() { return text(firstOfQuarter().addMonths(3).addDays(-1)); }
    static QString yearEdge(bool first) { return text(QDate(day().year(), first ? 1 : 12, first ? 1 : 31)); }
};

const QDateTime kMarch1(QDate(2024, 3, 1), QTime(9, 0));
const QDateTime kMarch5(QDate(2024, 3, 5), QTime(9, 0));

}  // namespace

TEST_P(DashboardEndpointsE2E, NewerLayerCasesAsTheSandboxReceivesThem)
{
    struct Case {
        QString what;
        DashboardService endpoint;
        QString path;
        QJsonObject query;
        bool found;
    };
    const QList<Case> cases{
        {"getDashboard", DashboardService::getDashboard("ignored"), signedInPath("v1/dashboard"), {}, true},
        {"sales today",
         DashboardService::getEachItemDashboard(DashboardFilter(DashboardTypeSales, DashboardCompareTypeToday, kMarch1, kMarch5)),
         signedInPath("v1/dashboard/sales"), {{"compare_type", "day"}, {"start_date", today()}, {"end_date", today()}}, true},
        {"purchases this week",
         DashboardService::getEachItemDashboard(DashboardFilter(DashboardTypePurchases, DashboardCompareTypeThisWeek, {}, {})),
         signedInPath("v1/dashboard/purchases"), {{"compare_type", "week"}, {"start_date", monday()}, {"end_date", sunday()}}, true},
        {"expenses this quarter",
         DashboardService::getEachItemDashboard(DashboardFilter(DashboardTypeExpenses, DashboardCompareTypeThisQuarter, {}, {})),
         signedInPath("v1/dashboard/expenses"),
         {{"compare_type", "quarter"}, {"start_date", quarterStart()}, {"end_date", quarterEnd()}}, true},
        {"profit and loss this year",
         DashboardService::getEachItemDashboard(DashboardFilter(DashboardTypeProfitLoss, DashboardCompareTypeThisYear, {}, {})),
         signedInPath("v1/dashboard/profit_loss"),
         {{"compare_type", "year"}, {"start_date", yearEdge(true)}, {"end_date", yearEdge(false)}}, true},
        {"type 7, custom with a start date only",
         DashboardService::getEachItemDashboard(DashboardFilter(7, DashboardCompareTypeCustom, kMarch1, {})),
         signedInPath("v1/dashboard/profit_loss"), {{"compare_type", "custom"}, {"start_date", "01/03/2024"}}, true},
        {"an unknown period",
         DashboardService::getEachItemDashboard(DashboardFilter(DashboardTypeSales, 6, kMarch1, kMarch5)),
         signedInPath("v1/dashboard/sales"), {{"compare_type", ""}}, false},
    };
    for (const Case& c : cases) {
        sandbox.clearRequests();
        NetworkOutcome outcome;
        NetworkService::shared().get(c.endpoint, outcome.success(), outcome.failure());
        ASSERT_TRUE(testsupport::awaitOne(outcome)) << c.what.toStdString();
        EXPECT_EQ(outcome.successes, c.found ? 1 : 0) << c.what.toStdString();
        ASSERT_EQ(sandbox.requests().size(), 1) << c.what.toStdString();
        expectRequest(sandbox.lastRequest(), c.path, c.query, c.what);
        expectSignedInHeaders(sandbox.lastRequest(), c.what);
    }
}

TEST_P(DashboardEndpointsE2E, OlderLayerCasesAsTheSandboxReceivesThem)
{
    struct Case {
        QString what;
        std::function<void(WebOutcome&, std::shared_ptr<DashboardBase>&)> send;
        QString path;
        QJsonObject query;
    };
    const auto card = [](qint64 type, qint64 compare, const QDateTime& start, const QDateTime& end) {
        return [=](WebOutcome& outcome, std::shared_ptr<DashboardBase>& result) {
            DashboardWebservice::sharedInstance().getDashboardSalesWithDashboardType(
                type, compare, start, end,
                [&outcome, &result](const std::shared_ptr<DashboardBase>& c) {
                    ++outcome.successes;
                    result = c;
                },
                outcome.failure());
        };
    };
    const QList<Case> cases{
        {"getAllDashboardOnSuccess",
         [](WebOutcome& outcome, std::shared_ptr<DashboardBase>&) {
             DashboardWebservice::sharedInstance().getAllDashboardOnSuccess(
                 [&outcome](const std::shared_ptr<Dashboard>& dashboard) {
                     outcome.successes += dashboard && dashboard->sales && dashboard->profitLoss ? 1 : 100;
                 },
                 outcome.failure());
         },
         signedInPath("v1/dashboard"), {}},
        {"sales today", card(DashboardTypeSales, DashboardCompareTypeToday, kMarch1, kMarch5), signedInPath("v1/dashboard/sales"),
         {{"compare_type", "day"}, {"start_date", today()}, {"end_date", today()}}},
        {"purchases this quarter", card(DashboardTypePurchases, DashboardCompareTypeThisQuarter, kMarch1, kMarch5),
         signedInPath("v1/dashboard/purchases"),
         {{"compare_type", "quarter"}, {"start_date", quarterStart()}, {"end_date", quarterEnd()}}},
        {"expenses custom without dates", card(DashboardTypeExpenses, DashboardCompareTypeCustom, {}, {}),
         signedInPath("v1/dashboard/expenses"), {{"compare_type", "custom"}}},
        {"profit and loss custom", card(DashboardTypeProfitLoss, DashboardCompareTypeCustom, kMarch1, kMarch5),
         signedInPath("v1/dashboard/profit_loss"),
         {{"compare_type", "custom"}, {"start_date", "01/03/2024"}, {"end_date", "05/03/2024"}}},
        {"type 5", card(5, DashboardCompareTypeThisMonth, {}, {}), signedInPath("v1/dashboard/"),
         {{"compare_type", "month"},
          {"start_date", monthStart()},
          {"end_date", monthEnd()}}},
    };
    for (const Case& c : cases) {
        sandbox.clearRequests();
        WebOutcome outcome;
        std::shared_ptr<DashboardBase> result;
        c.send(outcome, result);
        ASSERT_TRUE(settle([&] { return outcome.calls() > 0; })) << c.what.toStdString();
        EXPECT_EQ(outcome.failures, 0) << c.what.toStdString();
        EXPECT_EQ(outcome.successes, 1) << c.what.toStdString();
        ASSERT_EQ(sandbox.requests().size(), 1) << c.what.toStdString();
        expectRequest(sandbox.lastRequest(), c.path, c.query, c.what);
        expectSignedInHeaders(sandbox.lastRequest(), c.what);
        if (c.what == "type 5") {
            EXPECT_FALSE(result);  // the whole dashboard answers: no card
        } else if (c.what != "getAllDashboardOnSuccess") {
            ASSERT_TRUE(result) << c.what.toStdString();
            // The card also reads the answer's period and dates.
            EXPECT_NE(result->compareType, EnumUtil::kNotFound) << c.what.toStdString();
            EXPECT_EQ(result->currencyFormat, "Rp");
            EXPECT_TRUE(result->startDate.isValid()) << c.what.toStdString();
        }
    }
}

TEST_P(DashboardEndpointsE2E, ViewModelReadsTheCards)
{
    const DashboardViewModel viewModel;
    using Read = testsupport::Outcome<std::shared_ptr<Dashboard>>;
    const auto read = [&] { return testsupport::recordOne<Read>([&](Read& o) { viewModel.getDashboard(o.completion()); }); };
    const Read first = read();
    ASSERT_EQ(first.successes, 1);  // no error beside the dashboard
    const std::shared_ptr<Dashboard> dashboard = first.answer;
    ASSERT_TRUE(dashboard);
    ASSERT_TRUE(dashboard->sales && dashboard->purchase && dashboard->expense && dashboard->profitLoss);
    EXPECT_EQ(dashboard->sales->compareType, DashboardCompareTypeThisMonth);
    EXPECT_EQ(dashboard->profitLoss->compareType, DashboardCompareTypeThisMonth);
    EXPECT_EQ(dashboard->profitLoss->content.size(), 4);  // the last four of six months
    EXPECT_LE(dashboard->expense->topExpenses.size(), 5);
    EXPECT_FALSE(dashboard->sales->openInvoice->count.isUndefined());

    // One card: the record of the filter's type, its base fields unset.
    using Card = testsupport::Outcome<std::shared_ptr<DashboardBase>>;
    const auto cardOf = [&](const DashboardFilter& filter) {
        const Card card =
            testsupport::recordOne<Card>([&](Card& o) { viewModel.getEachItemDashboard(filter, o.completion()); });
        EXPECT_NE(bool(card.answer), card.failures == 1);
        return card;
    };
    const auto salesCard = std::dynamic_pointer_cast<DashboardSales>(
        cardOf(DashboardFilter(DashboardTypeSales, DashboardCompareTypeCustom, platform::Clock::now().addDays(-10),
                               platform::Clock::now()))
            .answer);
    ASSERT_TRUE(salesCard);
    // The stored sales invoices of the last ten days: INV/00030 (11 x 30.000) and INV/00031
    // (12 x 31.000 with PPN 11 %).
    EXPECT_EQ(salesCard->totalInvoice->count.toInteger(), 2);
    EXPECT_DOUBLE_EQ(salesCard->totalInvoice->total.toDouble(), 742920);
    EXPECT_EQ(salesCard->totalInvoice->totalStr, "Rp 742.920,00");
    EXPECT_EQ(salesCard->compareType, 0);
    EXPECT_TRUE(salesCard->currencyFormat.isNull());

    const auto expenseCard = std::dynamic_pointer_cast<DashboardExpense>(
        cardOf(DashboardFilter(DashboardTypeExpenses, DashboardCompareTypeCustom, platform::Clock::now().addDays(-30),
                               platform::Clock::now()))
            .answer);
    ASSERT_TRUE(expenseCard);
    ASSERT_FALSE(expenseCard->topExpenses.isEmpty());
    EXPECT_EQ(expenseCard->topExpenses[0]->amountStr, "Rp 850.000,00");  // EXP/00001; EXP/00002 waits for approval

    EXPECT_TRUE(std::dynamic_pointer_cast<DashboardProfitLoss>(
        cardOf(DashboardFilter(9, DashboardCompareTypeThisMonth, {}, {})).answer));
    EXPECT_TRUE(std::dynamic_pointer_cast<DashboardPurchase>(
        cardOf(DashboardFilter(DashboardTypePurchases, DashboardCompareTypeThisMonth, {}, {})).answer));

    // The service refuses an unknown period; an answer that is not an object is malformed.
    const Card refused = cardOf(DashboardFilter(DashboardTypeSales, 6, {}, {}));
    ASSERT_EQ(refused.failures, 1);
    EXPECT_EQ(refused.error.code, 422);
    EXPECT_EQ(refused.error.message, "Compare type is not valid");
    sandbox.fault(QJsonObject{{"status", 200}, {"body", "[]"}});
    const Card malformed = cardOf(DashboardFilter(DashboardTypeSales, DashboardCompareTypeToday, {}, {}));
    ASSERT_EQ(malformed.failures, 1);
    EXPECT_EQ(malformed.error.code, 200);
    EXPECT_EQ(malformed.error.message, "Invalid Response Format");
    // A card answer without a card (empty, missing or not an object) is malformed too, so the
    // card's spinner stops and the user is told.
    for (const char* body : {R"({"content": {}})", R"({"period": "day"})", R"({"content": [1]})"}) {
        sandbox.fault(QJsonObject{{"status", 200}, {"body", body}});
        const Card empty = cardOf(DashboardFilter(DashboardTypeSales, DashboardCompareTypeToday, {}, {}));
        ASSERT_EQ(empty.failures, 1) << body;
        EXPECT_EQ(empty.error.message, "Invalid Response Format") << body;
    }

    // A summary that gives none of the cards is malformed, not a blank dashboard.
    sandbox.fault(QJsonObject{{"status", 200}, {"body", R"({"other": 1})"}});
    const Read other = read();
    EXPECT_EQ(other.successes, 0);
    EXPECT_EQ(other.failures, 1);
}

// The start-up sends the dashboard's request ahead of the dashboard it opens: the first dashboard
// asked for while it is open takes its answer, and nothing else is sent; once it is gone, each
// dashboard asks anew, also after a request ahead that nobody took.
TEST_P(DashboardEndpointsE2E, ARequestSentAheadIsTakenByTheFirstDashboardAlone)
{
    const DashboardViewModel viewModel;
    using Read = testsupport::Outcome<std::shared_ptr<Dashboard>>;
    const auto read = [&] { return testsupport::recordOne<Read>([&](Read& o) { viewModel.getDashboard(o.completion()); }); };

    sandbox.clearRequests();
    Read taken;
    {
        const DashboardViewModel::Ahead ahead;
        viewModel.getDashboard(taken.completion());
    }
    ASSERT_TRUE(testsupport::awaitOne(taken));
    EXPECT_EQ(taken.successes, 1);
    ASSERT_TRUE(taken.answer && taken.answer->sales);
    ASSERT_EQ(sandbox.requests().size(), 1);
    expectRequest(sandbox.lastRequest(), signedInPath("v1/dashboard"), {}, "sent ahead");
    expectSignedInHeaders(sandbox.lastRequest(), "sent ahead");
    EXPECT_EQ(read().successes, 1);
    EXPECT_EQ(sandbox.requests().size(), 2);

    // Nobody took it: its answer is left unread, and the next dashboard sends its own.
    sandbox.clearRequests();
    { const DashboardViewModel::Ahead untaken; }
    EXPECT_EQ(read().successes, 1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return sandbox.requests().size() == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Flavours, DashboardEndpointsE2E, ::testing::Values("staging", "production"));
