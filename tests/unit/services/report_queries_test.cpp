/*
 * Pins the query parameters that report, cash flow and dashboard filters turn into, and the paths
 * accepted for exported files. Most queries are built for one fixed moment, so the expected dates
 * are constants in day/month/year form. Two service layers build queries from the same filter
 * objects and differ in places, for instance in sending numbers or words, so several tests set one
 * against the other. Small helpers build the filters and put the expected objects together from
 * shared pieces. The last test changes the process-wide clock and default locale and has to put
 * both back.
 */
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_filter.h"
#include "models/transaction_tag.h"
#include "services/dashboard_webservice.h"
#include "services/helper.h"
#include "services/report_service.h"
#include "services/reports_web_service.h"

#include "support/records.h"
#include "support/test_support.h"

#include "platform/clock.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <array>

using testsupport::contact;
using testsupport::tag;
using testsupport::with;

namespace {

// The moment most queries are built for. As a Friday in mid-May it lies inside its week, month and
// quarter, so the expected bounds of those periods differ from the day itself.
const QDateTime kNow(QDate(2024, 5, 10), QTime(15, 45));  // a Friday
// The stored filter dates lie in another month than kNow, so a query that sends them where it
// should work out a period is noticed at once. Their time of day never shows in a query.
const QDateTime kMarch1(QDate(2024, 3, 1), QTime(8, 0));
const QDateTime kMarch31(QDate(2024, 3, 31), QTime(8, 0));

// The entries common to the report queries in this file. Only compare_type changes with the
// filter; the other two stay "none".
QJsonObject base(const QString& compareType)
{
    return QJsonObject{{"compare", "none"}, {"period", "none"}, {"compare_type", compareType}};
}

// An empty argument leaves its key out altogether, the way a query treats a date that is not set:
// dates("", "31/03/2024") holds end_date alone.
QJsonObject dates(const QString& start, const QString& end)
{
    QJsonObject object;
    if (!start.isEmpty())
        object.insert("start_date", start);
    if (!end.isEmpty())
        object.insert("end_date", end);
    return object;
}

// Builds a report whose filter keeps its defaults except for what the callback changes. The cases
// below rely on these defaults: compare type "day", account depth "none", tag logic 0 and no tags.
// Each report gets a filter of its own, so one case cannot alter another.
Report report(qint64 type, const std::function<void(ReportFilter&)>& set = nullptr)
{
    Report r;
    r.type = type;
    r.filter = std::make_shared<ReportFilter>();
    if (set)
        set(*r.filter);
    return r;
}

// The filter takes its first dates from the moment passed to its constructor, hence kNow. The
// callback is called without a check, so unlike in report() it must not be empty: an empty
// std::function would throw.
ReportCashFlow cashFlow(const std::function<void(ReportCashFlowFilter&)>& set)
{
    ReportCashFlow r;
    r.filter = std::make_shared<ReportCashFlowFilter>(kNow);
    set(*r.filter);
    return r;
}

}  // namespace

TEST(ReportQuery, PeriodsOfEveryCompareType)
{
    // Weeks run from Monday to Sunday. From Friday 10 May this week is 6 to 12 May, and last week,
    // 29 April to 5 May, crosses a month end. The custom type alone shows the stored March dates,
    // and the unknown type 9 sends no dates, not even the stored ones.
    const QList<std::pair<qint64, QJsonObject>> periods{
        {ReportFilterCompareTypeToday, dates("10/05/2024", "10/05/2024")},
        {ReportFilterCompareTypeThisWeek, dates("06/05/2024", "12/05/2024")},
        {ReportFilterCompareTypeThisMonth, dates("01/05/2024", "31/05/2024")},
        {ReportFilterCompareTypeThisYear, dates("01/01/2024", "31/12/2024")},
        {ReportFilterCompareTypeYesterday, dates("09/05/2024", "09/05/2024")},
        {ReportFilterCompareTypeLastWeek, dates("29/04/2024", "05/05/2024")},
        {ReportFilterCompareTypeLastMonth, dates("01/04/2024", "30/04/2024")},
        {ReportFilterCompareTypeLastYear, dates("01/01/2023", "31/12/2023")},
        {ReportFilterCompareTypeCustom, dates("01/03/2024", "31/03/2024")},
        {9, {}},
    };
    for (const auto& [compareType, expected] : periods) {
        // The init capture copies the value, because C++17 does not let a lambda capture a
        // structured binding directly.
        const Report r = report(ReportTypeProfitLoss, [compareType = compareType](ReportFilter& f) {
            f.compareType = compareType;
            f.startDate = kMarch1;
            f.endDate = kMarch31;
        });
        const QJsonObject param = r.toParam(std::nullopt, kNow);
        EXPECT_EQ(param["compare_type"].toString(), EnumUtil::stringForReportFilterCompareType(compareType)) << compareType;
        // For type 9 both sides read as Undefined, which means the key is absent. A null or an
        // empty text sent in its place would not compare equal.
        EXPECT_EQ(param["start_date"], expected["start_date"]) << compareType;
        EXPECT_EQ(param["end_date"], expected["end_date"]) << compareType;
    }
}

// Each case compares the complete query, so it also shows which keys a kind leaves out. Profit and
// loss and cash flow carry tag keys, a balance sheet carries the account depth without them, and
// sales by customer carries neither.
TEST(ReportQuery, KeysByReportKind)
{
    struct Case {
        const char* what;
        Report report;
        // Without a value the query has no export_type key. A number without a name still sends
        // the key, with an empty text.
        std::optional<qint64> exportType;
        QJsonObject expected;
    };
    const QJsonObject today = dates("10/05/2024", "10/05/2024");
    // For sales by customer the transaction type decides about transaction_type_id: the default
    // sends "1", type 20 sends "20" and type 9 leaves the key out. The person_id key appears where
    // customers are set, joined by commas in their given order.
    const QList<Case> cases{
        {"profit and loss without tags", report(ReportTypeProfitLoss), std::nullopt,
         with(with(base("day"), today), {{"account_depth", "none"}, {"tag_logic", 0}, {"tag_ids", ""}})},
        {"balance sheet of depth 2", report(ReportTypeBalanceSheet, [](ReportFilter& f) { f.accountDepth = 2; }),
         std::nullopt, with(with(base("day"), today), {{"account_depth", 2}})},
        {"balance sheet without depth", report(ReportTypeBalanceSheet, [](ReportFilter& f) { f.accountDepth.reset(); }),
         ReportExportTypePDF, with(with(base("day"), today), {{"account_depth", "none"}, {"export_type", "pdf"}})},
        {"cash flow export with tags",
         report(ReportTypeCashFlow,
                [](ReportFilter& f) {
                    // Tags keep the order of the filter, so 12 before 7 gives "12,7" and not a
                    // sorted list.
                    f.tags = {tag(12), tag(7)};
                    f.method = ReportFilterMethodEither;
                    // A negative depth is sent as "none", the same as a depth that is not set.
                    f.accountDepth = -3;
                }),
         ReportExportTypeExcel,
         with(with(base("day"), today),
              {{"account_depth", "none"}, {"tag_logic", 1}, {"tag_ids", "12,7"}, {"export_type", "xlsx"}})},
        {"unknown export type", report(ReportTypeProfitLoss), 7,
         with(with(base("day"), today), {{"account_depth", "none"}, {"tag_logic", 0}, {"tag_ids", ""}, {"export_type", ""}})},
        {"sales by customer, invoices of two customers",
         report(ReportTypeSalesCustomer, [](ReportFilter& f) { f.customers = {contact(5), contact(17)}; }), std::nullopt,
         with(with(base("day"), today), {{"transaction_type_id", "1"}, {"person_id", "5,17"}})},
        {"sales by customer, quotes", report(ReportTypeSalesCustomer, [](ReportFilter& f) { f.transactionType = 20; }),
         ReportExportTypePDF, with(with(base("day"), today), {{"transaction_type_id", "20"}})},
        {"sales by customer, purchase invoices",
         report(ReportTypeSalesCustomer, [](ReportFilter& f) { f.transactionType = 9; }), std::nullopt,
         with(base("day"), today)},
        {"custom range with its end only",
         report(ReportTypeProfitLoss,
                [](ReportFilter& f) {
                    // The start date stays unset, so a custom range can be open at one end: only
                    // end_date is sent.
                    f.compareType = ReportFilterCompareTypeCustom;
                    f.endDate = kMarch31;
                }),
         std::nullopt,
         with(with(base("custom"), dates("", "31/03/2024")), {{"account_depth", "none"}, {"tag_logic", 0}, {"tag_ids", ""}})},
        {"unknown compare type", report(ReportTypeBalanceSheet, [](ReportFilter& f) { f.compareType = 9; }), std::nullopt,
         with(base(""), {{"account_depth", "none"}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.report.toParam(c.exportType, kNow), c.expected) << c.what;

    // A report without a filter object must not fail. It gives the same query as a balance sheet
    // with an untouched filter: today's dates and no depth.
    Report withoutFilter;
    withoutFilter.type = ReportTypeBalanceSheet;
    EXPECT_EQ(withoutFilter.toParam(std::nullopt, kNow), with(with(base("day"), today), {{"account_depth", "none"}}));
}

// The two lookups part ways on a number they do not know: Helper falls back to "xlsx", EnumUtil
// answers empty text. The cash flow queries of the two layers show the same split for type 7.
TEST(ReportQuery, ExportTypeNames)
{
    EXPECT_EQ(Helper::getExportType(ReportExportTypeCSV), "csv");
    EXPECT_EQ(Helper::getExportType(ReportExportTypeExcel), "xlsx");
    EXPECT_EQ(Helper::getExportType(ReportExportTypePDF), "pdf");
    EXPECT_EQ(Helper::getExportType(7), "xlsx");
    EXPECT_EQ(Helper::getExportType(-1), "xlsx");
    EXPECT_EQ(EnumUtil::stringForReportExportType(7), "");
}

TEST(ReportQuery, CashFlowQueriesOfBothLayers)
{
    auto layout = std::make_shared<ReportCashFlowLayout>();
    layout->ID = "12";
    // The compare type is left alone here, so the 8 and "custom" expected below are the default of
    // a new filter.
    const ReportCashFlow chosen = cashFlow([&layout](ReportCashFlowFilter& f) {
        f.startDate = kMarch1;
        f.endDate = kMarch31;
        f.tags = {tag(3)};
        f.method = ReportFilterMethodEither;
        f.cashFlowLayout = layout;
    });
    // The newer layer sends the compare type and the tag logic as numbers. The layout's identifier
    // travels as text under templateId.
    const QJsonObject newer{{"templateId", "12"}, {"tag_logic", 1}, {"tag_ids", "3"}, {"start_date", "01/03/2024"},
                            {"end_date", "31/03/2024"}, {"compare_type", 8}};
    EXPECT_EQ(ReportService::cashFlowQuery(chosen, std::nullopt), newer);
    // An export adds two keys together: export_type, and show_account as the text "true" and not a
    // JSON boolean.
    EXPECT_EQ(ReportService::cashFlowQuery(chosen, ReportExportTypePDF),
              with(newer, {{"show_account", "true"}, {"export_type", "pdf"}}));
    EXPECT_EQ(ReportService::cashFlowQuery(chosen, 7)["export_type"].toString(), "xlsx");

    // Replaces two entries of the newer query and keeps the rest, so the older layer differs only
    // in sending words for the compare type and the tag logic.
    const QJsonObject older = with(newer, {{"compare_type", "custom"}, {"tag_logic", "or"}});
    EXPECT_EQ(ReportsWebService::cashFlowQuery(chosen, std::nullopt), older);
    EXPECT_EQ(ReportsWebService::cashFlowQuery(chosen, 7), with(older, {{"show_account", "true"}, {"export_type", ""}}));

    // No layout, an empty layout identifier, no dates: none of those keys. The dates do not
    // follow the compare type.
    const ReportCashFlow bare = cashFlow([](ReportCashFlowFilter& f) {
        f.cashFlowLayout = std::make_shared<ReportCashFlowLayout>();
        f.cashFlowLayout->ID = "";
        // The constructor has already filled in today's dates, so they must be cleared here to get
        // a filter without any.
        f.startDate = QDateTime();
        f.endDate = QDateTime();
        f.compareType = ReportFilterCompareTypeLastYear;
    });
    // Type 7 is last year, yet no 2023 dates appear: a cash flow query sends the stored dates or
    // none, where a report query would work the period out.
    EXPECT_EQ(ReportService::cashFlowQuery(bare, std::nullopt),
              (QJsonObject{{"tag_logic", 0}, {"tag_ids", ""}, {"compare_type", 7}}));
    EXPECT_EQ(ReportsWebService::cashFlowQuery(bare, std::nullopt),
              (QJsonObject{{"tag_logic", "and"}, {"tag_ids", ""}, {"compare_type", "last_year"}}));
    // A new filter: custom, today.
    const QJsonObject fresh = ReportsWebService::cashFlowQuery(cashFlow([](ReportCashFlowFilter&) {}), std::nullopt);
    EXPECT_EQ(fresh["compare_type"].toString(), "custom");
    EXPECT_EQ(fresh["start_date"].toString(), "10/05/2024");
    EXPECT_FALSE(fresh.contains("templateId"));
}

// Holds the older report query against the newer toParam. The tag logic is a word instead of a
// number, and the handling of custom ranges depends on the kind of report.
TEST(ReportQuery, OlderLayerDifferences)
{
    const QJsonObject today = dates("10/05/2024", "10/05/2024");
    const Report either = report(ReportTypeProfitLoss, [](ReportFilter& f) { f.method = ReportFilterMethodEither; });
    EXPECT_EQ(ReportsWebService::reportQuery(either, true, std::nullopt, kNow),
              with(with(base("day"), today), {{"account_depth", "none"}, {"tag_logic", "or"}, {"tag_ids", ""}}));
    // Method 4 is neither of the known ones, so the older layer sends an empty tag_logic instead
    // of falling back to "and".
    const Report odd = report(ReportTypeProfitLoss, [](ReportFilter& f) { f.method = 4; });
    EXPECT_EQ(ReportsWebService::reportQuery(odd, true, std::nullopt, kNow)["tag_logic"].toString(), "");

    const auto custom = [](ReportFilter& f) {
        f.compareType = ReportFilterCompareTypeCustom;
        f.startDate = kMarch1;
        f.endDate = kMarch31;
    };
    // Given the same custom range, the older layer sends a balance sheet's end date alone, while
    // the newer one sends its start date too. The profit and loss query keeps the start date in
    // the older layer as well.
    EXPECT_EQ(ReportsWebService::reportQuery(report(ReportTypeBalanceSheet, custom), true, std::nullopt, kNow),
              with(with(base("custom"), dates("", "31/03/2024")), {{"account_depth", "none"}}));
    EXPECT_EQ(report(ReportTypeBalanceSheet, custom).toParam(std::nullopt, kNow)["start_date"].toString(), "01/03/2024");
    EXPECT_EQ(ReportsWebService::reportQuery(report(ReportTypeProfitLoss, custom), true, std::nullopt, kNow)["start_date"]
                  .toString(),
              "01/03/2024");

    const Report customers = report(ReportTypeSalesCustomer, [](ReportFilter& f) {
        f.customers = {contact(5), contact(17)};
        f.transactionType = 3;
    });
    // With true the customers and the type are sent. The same report with false gets the account
    // and tag keys instead, so neither the two customers nor type 3 reaches the export query.
    EXPECT_EQ(ReportsWebService::reportQuery(customers, true, std::nullopt, kNow),
              with(with(base("day"), today), {{"transaction_type_id", "3"}, {"person_id", "5,17"}}));
    // The export address has no sales-by-customer branch.
    EXPECT_EQ(ReportsWebService::reportQuery(customers, false, ReportExportTypeCSV, kNow),
              with(with(base("day"), today),
                   {{"account_depth", "none"}, {"tag_logic", "and"}, {"tag_ids", ""}, {"export_type", "csv"}}));
}

TEST(ReportQuery, ExportPathStaysBelowTheSignedInBase)
{
    const QList<std::pair<QString, QString>> accepted{
        {"/api/v2/cash_flow/exports/5/cash_flow.xlsx", "v2/cash_flow/exports/5/cash_flow.xlsx"},
        {"/api/v2/cash_flow/api/export.csv", "v2/cash_flowexport.csv"},  // every "/api/" goes
        {"v2/cash_flow/exports/5/cash_flow.pdf", "v2/cash_flow/exports/5/cash_flow.pdf"},
        {"v2/files/report%20march.pdf?version=2", "v2/files/report%20march.pdf?version=2"},
        {"", ""},
        {"/api/", ""},
    };
    // Compared as an optional, because an accepted empty path and a refusal are different results:
    // "" and "/api/" both give an empty text, not nullopt.
    for (const auto& [answer, path] : accepted)
        EXPECT_EQ(ReportService::exportFilePath(answer), std::optional<QString>(path)) << answer.toStdString();

    // The result has to stay relative to the base. A leading slash or a scheme would replace part
    // of the base address when resolved, and ".." would climb out of it. The check applies to what
    // is left after the prefix is removed: "/api/" followed by two more slashes still starts with
    // a slash. Percent-encoded dots and slashes count like plain ones, whereas "%20" and a query
    // string are accepted above. Backslashes, tabs and line breaks are refused too, and nothing is
    // repaired.
    const QStringList refused{
        "https://evil.example/cash_flow.pdf",
        "http:/evil.example/x.pdf",
        "//evil.example/cash_flow.pdf",
        "/api///evil.example/cash_flow.pdf",
        "/api/https://evil.example/x.pdf",
        "/v2/cash_flow/exports/5/cash_flow.pdf",
        "/etc/passwd",
        "v2/../../../jwt/other/file.pdf",
        "..",
        "v2/%2e%2e/%2E%2E/file.pdf",
        "v2/%2F%2Fevil.example/x",
        "%2Fetc/passwd",
        "javascript:alert(1)",
        "mailto:owner@lekora.test",
        "evil.example:443/x.pdf",
        "v2\\..\\file.pdf",
        "v2/file\n.pdf",
        "v2/file\t.pdf",
    };
    for (const QString& answer : refused)
        EXPECT_EQ(ReportService::exportFilePath(answer), std::nullopt) << answer.toStdString();
}

TEST(DashboardCardQuery, OlderLayerTakesTheGivenDatesOutsideTheNamedPeriods)
{
    struct Case {
        qint64 compareType;
        // A default-constructed QDateTime stands for a date that was not given, and its key is
        // then left out of the query.
        QDateTime start;
        QDateTime end;
        QJsonObject expected;
    };
    // Today, this week and this quarter ignore the given dates and count from kNow: May falls in
    // the quarter from 1 April to 30 June. Custom and the unknown type 6 pass on what they are
    // given, the latter under an empty compare_type.
    const QList<Case> cases{
        {DashboardCompareTypeToday, kMarch1, kMarch31,
         {{"compare_type", "day"}, {"start_date", "10/05/2024"}, {"end_date", "10/05/2024"}}},
        {DashboardCompareTypeThisWeek, {}, {}, {{"compare_type", "week"}, {"start_date", "06/05/2024"}, {"end_date", "12/05/2024"}}},
        {DashboardCompareTypeThisQuarter, kMarch1, kMarch31,
         {{"compare_type", "quarter"}, {"start_date", "01/04/2024"}, {"end_date", "30/06/2024"}}},
        {DashboardCompareTypeCustom, {}, {}, {{"compare_type", "custom"}}},
        {DashboardCompareTypeCustom, {}, kMarch31, {{"compare_type", "custom"}, {"end_date", "31/03/2024"}}},
        {6, kMarch1, kMarch31, {{"compare_type", ""}, {"start_date", "01/03/2024"}, {"end_date", "31/03/2024"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DashboardWebservice::cardQuery(c.compareType, c.start, c.end, kNow), c.expected) << c.compareType;
    EXPECT_EQ(DashboardWebservice::cardPathWord(DashboardTypeProfitLoss), "profit_loss");
    // A card number outside the known types gives an empty word, on either side of the range.
    EXPECT_EQ(DashboardWebservice::cardPathWord(5), "");
    EXPECT_EQ(DashboardWebservice::cardPathWord(-1), "");
}

// A preset's dates come from the clock when the request is built, from any day of the week and
// across month and year ends, with Monday-to-Sunday weeks whatever the locale's first weekday.
TEST(ReportQuery, PresetPeriodsFromThePinnedDayWhateverTheLocale)
{
    struct Day {
        QDateTime now;
        // Per compare type 0 to 7: start and end.
        std::array<std::pair<const char*, const char*>, 8> periods;
    };
    // The days are chosen for their edges. Sunday 10 March 2024 closes the week that began on 4
    // March; counted from Sunday it would open a new one. New Year's Day puts yesterday, last week
    // and last month in the year before. In a leap year February ends on the 29th, which shows
    // both on that day itself and in last month seen from 31 March.
    const QList<Day> days{
        {QDateTime(QDate(2024, 3, 10), QTime(23, 59)),  // a Sunday
         {{{"10/03/2024", "10/03/2024"}, {"04/03/2024", "10/03/2024"}, {"01/03/2024", "31/03/2024"},
           {"01/01/2024", "31/12/2024"}, {"09/03/2024", "09/03/2024"}, {"26/02/2024", "03/03/2024"},
           {"01/02/2024", "29/02/2024"}, {"01/01/2023", "31/12/2023"}}}},
        {QDateTime(QDate(2024, 1, 1), QTime(0, 0)),  // a Monday, new year's midnight
         {{{"01/01/2024", "01/01/2024"}, {"01/01/2024", "07/01/2024"}, {"01/01/2024", "31/01/2024"},
           {"01/01/2024", "31/12/2024"}, {"31/12/2023", "31/12/2023"}, {"25/12/2023", "31/12/2023"},
           {"01/12/2023", "31/12/2023"}, {"01/01/2023", "31/12/2023"}}}},
        {QDateTime(QDate(2024, 2, 29), QTime(12, 0)),  // a Thursday, leap day
         {{{"29/02/2024", "29/02/2024"}, {"26/02/2024", "03/03/2024"}, {"01/02/2024", "29/02/2024"},
           {"01/01/2024", "31/12/2024"}, {"28/02/2024", "28/02/2024"}, {"19/02/2024", "25/02/2024"},
           {"01/01/2024", "31/01/2024"}, {"01/01/2023", "31/12/2023"}}}},
        {QDateTime(QDate(2023, 12, 30), QTime(18, 0)),  // a Saturday
         {{{"30/12/2023", "30/12/2023"}, {"25/12/2023", "31/12/2023"}, {"01/12/2023", "31/12/2023"},
           {"01/01/2023", "31/12/2023"}, {"29/12/2023", "29/12/2023"}, {"18/12/2023", "24/12/2023"},
           {"01/11/2023", "30/11/2023"}, {"01/01/2022", "31/12/2022"}}}},
        {QDateTime(QDate(2024, 3, 31), QTime(9, 0)),  // a Sunday; last month ends on the 29th
         {{{"31/03/2024", "31/03/2024"}, {"25/03/2024", "31/03/2024"}, {"01/03/2024", "31/03/2024"},
           {"01/01/2024", "31/12/2024"}, {"30/03/2024", "30/03/2024"}, {"18/03/2024", "24/03/2024"},
           {"01/02/2024", "29/02/2024"}, {"01/01/2023", "31/12/2023"}}}},
    };
    // A default-constructed QLocale is the current default, so this keeps the setting that the
    // loop overwrites.
    const QLocale before;
    // Sunday-first, Saturday-first and Monday-first locales.
    for (const char* locale : {"en_US", "ar_EG", "id_ID"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const Day& day : days) {
            // toParam is called below without a moment and then asks the clock, so the day has to
            // be pinned before the query is built. The older layer gets the same day as an
            // argument.
            platform::Clock::pin(day.now);
            for (qint64 compareType = 0; compareType < 8; ++compareType) {
                // The same two expectations run 120 times, for 3 locales, 5 days and 8 compare
                // types, so a failure has to name its combination.
                const QString what = QStringLiteral("%1 %2 compare type %3")
                                         .arg(QString::fromLatin1(locale), day.now.toString(Qt::ISODate))
                                         .arg(compareType);
                const Report r = report(ReportTypeBalanceSheet, [compareType](ReportFilter& f) {
                    f.compareType = compareType;
                    f.startDate = kMarch1;  // a preset never sends the stored dates
                    f.endDate = kMarch31;
                });
                // The position in the table is the number of the compare type, so the pairs must
                // keep this order: today, this week, this month, this year, yesterday, last week,
                // last month, last year.
                const auto& [start, end] = day.periods[size_t(compareType)];
                const QJsonObject expected = with(with(base(EnumUtil::stringForReportFilterCompareType(compareType)),
                                                       dates(start, end)),
                                                  {{"account_depth", "none"}});
                // Both layers share one expectation here, because for a preset period a balance
                // sheet sends both dates in either layer.
                EXPECT_EQ(r.toParam(std::nullopt), expected) << what.toStdString();
                EXPECT_EQ(ReportsWebService::reportQuery(r, true, std::nullopt, day.now), expected) << what.toStdString();
            }
        }
    }
    // Locale and clock belong to the whole test process, so without these lines later tests would
    // inherit the last values of the loop. The loop uses EXPECT, which carries on after a failure;
    // an ASSERT there would return early and skip this.
    QLocale::setDefault(before);
    platform::Clock::pin(QDateTime());
}
