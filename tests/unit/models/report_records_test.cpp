/*
 * Checks how the report models read answers held as JSON: the report menu, balance sheet, profit
 * and loss, two shapes of cash flow, sales by customer, layouts and the filters. Tests with a
 * fixture take one object out of models/reports.json, hand it to initWithArray or
 * setupDetailWithDictionary and compare the parsed fields, giving missing and mistyped parts as
 * much weight as good ones. What setupDetailWithDictionary reads depends on the report's type, so
 * the type has to be set first. Captions come from the shared Localization object, whose language
 * is state common to the whole process and is therefore cleared after each ReportRecords test.
 */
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
#include "models/transaction_default_data.h"
#include "models/transaction_tag.h"
#include "platform/localization.h"
#include "utils/service_codes.h"

#include "support/records.h"
#include "support/test_support.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using testsupport::contact;
using testsupport::tag;

namespace {

// A key that is absent from the JSON yields an empty object, because toObject() on an undefined
// value falls back to {}. A mistyped key therefore shows up as failed expectations further on, not
// as an error here.
QJsonObject fixture(const char* key)
{
    return testsupport::fixtureObject("models/reports.json").value(QLatin1String(key)).toObject();
}

// The type goes in before any parsing, since setupDetailWithDictionary chooses what to read by it.
// Each call makes its own filter, so no state passes from one test to the next.
std::shared_ptr<Report> reportOfType(qint64 type)
{
    auto report = std::make_shared<Report>();
    report->type = type;
    report->filter = std::make_shared<ReportFilter>();
    return report;
}

// Keeps the order and any duplicates, so one comparison of the result checks both which reports
// were kept and how they are sorted.
QStringList namesOf(const QList<std::shared_ptr<Report>>& reports)
{
    QStringList names;
    for (const auto& report : reports)
        names << report->nameEN;
    return names;
}

// Localization is a singleton, so what one test sets would be seen by the next one in the same
// process. Tests that parse reports belong in this class; the filter tests below need no captions
// and use plain TEST.
class ReportRecords : public ::testing::Test {
protected:
    void SetUp() override { platform::Localization::shared().loadBundledTables(); }
    // gtest runs TearDown even when an ASSERT has ended the test early, so a language chosen
    // halfway through a test cannot leak into the next one.
    void TearDown() override { platform::Localization::shared().setCurrentLanguage(QString()); }
};

}  // namespace

TEST_F(ReportRecords, MenuKeepsOnlyTheFourReportsAndGroupsThatHoldOne)
{
    const QJsonObject menu = fixture("menu")["report_credentials"].toObject();
    const auto groups = ReportGroup::initWithArray(menu["report"]);
    // The size is an ASSERT because the lines below index into the list; with an EXPECT the test
    // would go on and read past the end.
    ASSERT_EQ(groups.size(), 2);

    EXPECT_EQ(groups[0]->key, 1);
    EXPECT_EQ(namesOf(groups[0]->reportList), (QStringList{"Balance Sheet", "Profit & Loss", "Cash Flow"}));
    EXPECT_EQ(groups[0]->reportList[0]->type, ReportTypeBalanceSheet);
    EXPECT_EQ(groups[0]->reportList[2]->type, ReportTypeCashFlow);
    EXPECT_EQ(groups[0]->reportList[2]->key, 3);
    // QString compares a null string equal to "", so this line passes for either. Where the
    // difference counts, the tests call isNull() instead.
    EXPECT_EQ(groups[0]->reportList[2]->nameID, "");  // no "id"
    ASSERT_TRUE(groups[0]->reportList[0]->filter);
    EXPECT_TRUE(groups[0]->reportList[0]->filter->isDefaultFilter());

    // "Sales by Customer" in another case is no report; "tab_key" as text of digits.
    EXPECT_EQ(groups[1]->key, 22);
    ASSERT_EQ(groups[1]->reportList.size(), 1);
    EXPECT_EQ(groups[1]->reportList[0]->type, ReportTypeSalesCustomer);
    EXPECT_EQ(groups[1]->reportList[0]->key, 12);
    EXPECT_TRUE(groups[1]->nameID.isNull());

    // The language changes after parsing, and the same objects then answer with other names:
    // name() picks between nameID and nameEN when it is called, so a parsed menu need not be read
    // again.
    platform::Localization::shared().setCurrentLanguage("id");
    EXPECT_EQ(groups[0]->name(), "Ringkasan Bisnis");
    EXPECT_EQ(groups[0]->reportList[1]->name(), "Laba Rugi");
    // There is no fall back to English: this report has the English name "Cash Flow" but no
    // Indonesian one, and name() gives an empty text.
    EXPECT_EQ(groups[0]->reportList[2]->name(), "");
    EXPECT_TRUE(groups[1]->name().isNull());
    platform::Localization::shared().setCurrentLanguage("en");
    EXPECT_EQ(groups[1]->name(), "Sales");
    EXPECT_EQ(groups[0]->reportList[1]->name(), "Profit & Loss");

    // A text or a null where the array is expected gives an empty list, so callers can loop over
    // the result without checking the kind of value first.
    EXPECT_TRUE(ReportGroup::initWithArray(QJsonValue("menu")).isEmpty());
    EXPECT_TRUE(Report::initWithArray(QJsonValue()).isEmpty());
}

TEST_F(ReportRecords, SimpleReportsOfEveryType)
{
    const auto profitLoss = Report::initSimpleReportWithType(ReportTypeProfitLoss);
    ASSERT_TRUE(profitLoss);
    EXPECT_EQ(profitLoss->nameEN, "Profit & Loss");
    EXPECT_EQ(profitLoss->nameID, "Laporan Laba Rugi");
    // The key comes from a menu entry, and a simple report is built without one, so it stays 0.
    EXPECT_EQ(profitLoss->key, 0);
    ASSERT_TRUE(profitLoss->filter);
    EXPECT_TRUE(profitLoss->filter->isDefaultFilter());

    // A null pointer, not an empty report, marks a type that has no simple form. Sales by customer
    // is a valid type in the menu and still gives null here, so a caller has to test the pointer.
    EXPECT_FALSE(Report::initSimpleReportWithType(ReportTypeSalesCustomer));
    EXPECT_FALSE(Report::initSimpleReportWithType(5));
    EXPECT_FALSE(Report::initSimpleReportWithType(-1));

    const auto newCashFlow = Report::initSimpleReportWithType(ReportTypeNewCashFlow);
    ASSERT_TRUE(newCashFlow);
    EXPECT_EQ(newCashFlow->type, ReportTypeNewCashFlow);
    EXPECT_EQ(newCashFlow->nameEN, "Cash Flow");
    // The same answer fills a report of type ReportTypeCashFlow in a later test. Here the type
    // alone makes the difference: nothing is read, and the date stays null rather than empty.
    newCashFlow->setupDetailWithDictionary(fixture("cash_flow"));
    EXPECT_TRUE(newCashFlow->chartOfAccounts.isEmpty());
    EXPECT_TRUE(newCashFlow->reportDateStr.isNull());
}

TEST_F(ReportRecords, BalanceSheetGroupsTotalsAndMissingParts)
{
    // Group names are plain fields filled while parsing, unlike name() in the menu, so the
    // language must be set before setupDetailWithDictionary runs.
    platform::Localization::shared().setCurrentLanguage("en");
    const auto report = reportOfType(ReportTypeBalanceSheet);
    report->setupDetailWithDictionary(fixture("balance_sheet"));
    EXPECT_EQ(report->reportDateStr, "31/03/2024");
    EXPECT_EQ(report->currencyFormat, "Rp");

    const auto current = report->chartOfAccountWithEnum(ChartOfAccountCurrentAssets);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->name, platform::Localization::shared().localized("Reports-CurrentAssets", "Reports"));
    // Guards the line above, which would also pass if both sides were just the bare key because
    // the table had no entry for it.
    EXPECT_NE(current->name, "Reports-CurrentAssets");
    ASSERT_EQ(current->accountList.size(), 2);
    EXPECT_EQ(current->accountList[0]->name, "Kas");
    EXPECT_EQ(current->accountList[1]->total->balance, "(35.000.000,00)");
    ASSERT_TRUE(current->total);
    EXPECT_EQ(current->total->balance, "(10.000.000,00)");  // the first element only

    // A plain list: accounts, no total. Null and wrong types: no accounts, an empty total.
    const auto fixed = report->chartOfAccountWithEnum(ChartOfAccountFixedAssets);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->accountList.size(), 1);
    // A missing total has two forms. A plain list leaves the pointer null, while the groups in the
    // loop below have a total object whose balance is null, so code that shows a total must check
    // the pointer before it reads the balance.
    EXPECT_FALSE(fixed->total);
    for (qint64 value : {ChartOfAccountOtherAssets, ChartOfAccountEquity, ChartOfAccountLongLiabilities}) {
        const auto group = report->chartOfAccountWithEnum(value);
        ASSERT_TRUE(group) << value;
        EXPECT_TRUE(group->accountList.isEmpty()) << value;
        ASSERT_TRUE(group->total) << value;
        EXPECT_TRUE(group->total->balance.isNull()) << value;
    }

    EXPECT_EQ(report->chartOfAccountTotalWithEnum(0)->balance, "593.550.000,00");
    ASSERT_TRUE(report->chartOfAccountTotalWithEnum(1));  // an empty list: an empty total
    EXPECT_TRUE(report->chartOfAccountTotalWithEnum(1)->balance.isNull());
    // A lookup for a group that this report does not have returns null, which keeps "not part of
    // this report" apart from "present but empty" as tested above.
    for (qint64 value : {7, 13, 14, 16, 17, -1})
        EXPECT_FALSE(report->chartOfAccountWithEnum(value)) << value;
    // Groups and totals are numbered separately. Total 2 is null in a balance sheet, yet holds
    // 36.150.000,00 in the profit and loss below.
    for (qint64 value : {2, 7, 8, 9, -1})
        EXPECT_FALSE(report->chartOfAccountTotalWithEnum(value)) << value;
}

TEST_F(ReportRecords, ProfitLossReadsGrossProfitAndUnnamedGroups)
{
    const auto report = reportOfType(ReportTypeProfitLoss);
    report->setupDetailWithDictionary(fixture("profit_and_loss"));
    EXPECT_EQ(report->reportDateStr, "01/03/2024 - 31/03/2024");
    ASSERT_TRUE(report->grossProfit);
    EXPECT_EQ(report->grossProfit->balance, "82.600.000,00");
    const auto income = report->chartOfAccountWithEnum(ChartOfAccountPrimaryIncome);
    ASSERT_TRUE(income);
    // Groups of a profit and loss get no caption of their own, whereas those of the balance sheet
    // carry a localized one.
    EXPECT_TRUE(income->name.isNull());
    EXPECT_EQ(income->accountList.size(), 1);
    // The loop counts through the enum and so relies on the values between these two being
    // consecutive. A value added in between would be checked as well, and would fail unless the
    // parser creates its group.
    for (qint64 value = ChartOfAccountPrimaryIncome; value <= ChartOfAccountOtherComprehensiveIncomeLoss; ++value)
        EXPECT_TRUE(report->chartOfAccountWithEnum(value)) << value;
    EXPECT_EQ(report->chartOfAccountTotalWithEnum(2)->balance, "36.150.000,00");
    EXPECT_EQ(report->chartOfAccountTotalWithEnum(3)->balance, "36.680.000,00");
    EXPECT_TRUE(report->chartOfAccountTotalWithEnum(4)->balance.isNull());
    EXPECT_FALSE(report->chartOfAccountWithEnum(ChartOfAccountCurrentAssets));

    // Without "cost_of_good_sold" the gross profit is there, empty.
    const auto bare = reportOfType(ReportTypeProfitLoss);
    bare->setupDetailWithDictionary(QJsonObject{{"cost_of_good_sold", QJsonArray{}}});
    // The key holds an empty array where an object belongs. The gross profit still becomes an
    // object with a null balance, so for this type its balance can be read after any answer of
    // that kind.
    ASSERT_TRUE(bare->grossProfit);
    EXPECT_TRUE(bare->grossProfit->balance.isNull());
    EXPECT_EQ(bare->reportDateStr, "");
}

TEST_F(ReportRecords, CashFlowOfTheFirstResourceWithItsSummaryRows)
{
    // As with the balance sheet, the captions of the summary rows are stored as text during
    // parsing, so the language has to be in place beforehand.
    platform::Localization::shared().setCurrentLanguage("en");
    const auto report = reportOfType(ReportTypeCashFlow);
    report->setupDetailWithDictionary(fixture("cash_flow"));
    EXPECT_EQ(report->reportDateStr, "01/03/2024 - 31/03/2024");
    EXPECT_EQ(report->currencyFormat, "IDR");

    const auto income = report->chartOfAccountWithEnum(ChartOfAccountPrimaryIncome);
    ASSERT_TRUE(income);
    EXPECT_EQ(income->name, "income");
    ASSERT_EQ(income->accountList.size(), 1);
    EXPECT_EQ(income->accountList[0]->name, "Piutang Usaha");
    EXPECT_EQ(income->total->balance, "150.200.000,00");
    const auto expense = report->chartOfAccountWithEnum(ChartOfAccountExpense);
    EXPECT_EQ(expense->accountList.size(), 2);  // an element without "account" is an empty account
    // This group has a total object without a balance, while the next one has no total at all;
    // both forms occur within one answer.
    EXPECT_TRUE(expense->total->balance.isNull());
    const auto other = report->chartOfAccountWithEnum(ChartOfAccountOtherExpense);
    EXPECT_FALSE(other->total);

    // The summary is a group like the others but holds four fixed rows, one per balance, so it can
    // be shown with the same code as the account groups.
    const auto summary = report->chartOfAccountWithEnum(ChartOfAccountSummary);
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->name.isNull());
    ASSERT_EQ(summary->accountList.size(), 4);
    const auto& rows = summary->accountList;
    // The order of the captions is the order of the rows. Moving one here or in the parser would
    // pair a caption with the wrong balance.
    const QStringList captions{"ChartOfAccount-OpeningBalance", "ChartOfAccount-NetCashMovement",
                               "ChartOfAccount-NetBankRevaluation", "ChartOfAccount-ClosingBalance"};
    for (int i = 0; i < 4; ++i) {
        // The caption is stored in number and name is left empty, so a row of the summary has its
        // text where an ordinary account has its number.
        EXPECT_EQ(rows[i]->number, platform::Localization::shared().localized(captions[i], "Reports")) << i;
        EXPECT_EQ(rows[i]->name, "") << i;
    }
    EXPECT_EQ(rows[0]->total->balance, "120.000.000,00");
    EXPECT_EQ(rows[1]->total->balance, "47.800.000,00");
    EXPECT_TRUE(rows[2]->total->balance.isNull());
    EXPECT_EQ(rows[3]->total->balance, "167.800.000,00");
    // The two amounts differ by 0,01 on purpose of the check: 47.800.000,01 here against
    // 47.800.000,00 in rows[1]. Had the parser taken one for the other, this line or the earlier
    // one would fail.
    EXPECT_EQ(report->netCashMovement->balance, "47.800.000,01");  // the answer's own, not the summary's
    EXPECT_EQ(report->chartOfAccountTotalWithEnum(5)->balance, "62.800.000,00");
    EXPECT_EQ(report->chartOfAccountTotalWithEnum(6)->balance, "(15.000.000,00)");
}

TEST_F(ReportRecords, SalesByCustomerGroupsConsecutiveLinesAndDates)
{
    const auto report = reportOfType(ReportTypeSalesCustomer);
    report->setupDetailWithDictionary(fixture("sales_by_customers"));
    ASSERT_TRUE(report->reportCustomer);
    const auto& sales = *report->reportCustomer;
    EXPECT_EQ(sales.currencyString, "Rp");
    EXPECT_EQ(sales.reportDate, "10/05/2024");
    EXPECT_EQ(sales.grandTotalString, "9.960.000,00");
    ASSERT_EQ(sales.customers.size(), 3);

    const auto& first = *sales.customers[0];
    EXPECT_EQ(first.ID, 2001);
    EXPECT_EQ(first.subtotal, "5.950.000,00");
    // A, A, B, A, "", "": A twice is two transactions, each empty number its own.
    EXPECT_EQ(first.transactionCount, 5);
    // A new section starts whenever the date differs from the line before, so dates are not merged
    // across the list. The six lines fall into d1 with A, A, B, then d2 with A, then d1 again with
    // the two empty numbers. That gives 2 + 1 + 2 = 5 transactions, and d1 appears twice.
    EXPECT_EQ(first.dateStrings, (QStringList{"d1", "d2", "d1"}));
    ASSERT_EQ(first.listbyDate.size(), 3);
    ASSERT_EQ(first.listbyDate[0].size(), 2);
    const auto& a = *first.listbyDate[0][0];
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(a.ID, 1);
    EXPECT_EQ(a.type, "Sales Invoice");
    EXPECT_EQ(a.items().size(), 2);
    // The total adds up the amounts of the transaction's own lines, with negative ones
    // subtracting: 1250.5 - 7.25 = 1243.25.
    EXPECT_DOUBLE_EQ(a.total(), 1250.5 - 7.25);
    EXPECT_DOUBLE_EQ(first.listbyDate[0][1]->total(), 0.0);  // "abc" adds nothing
    EXPECT_EQ(first.listbyDate[1][0]->name, "A");
    EXPECT_EQ(first.listbyDate[2].size(), 2);
    // Each transaction reads its own lines when asked for them, in the answer's order.
    QStringList numbers;
    // Walks sections, transactions and lines in stored order. Collecting every number shows that
    // no line is lost, repeated or moved by the grouping, since the result must equal the six
    // numbers in the order they came in.
    for (const auto& section : first.listbyDate) {
        for (const auto& transaction : section) {
            for (const auto& line : transaction->items()) {
                EXPECT_EQ(line->transactionNo, transaction->name);
                numbers << line->transactionNo;
            }
        }
    }
    EXPECT_EQ(numbers, (QStringList{"A", "A", "B", "A", "", ""}));
    const auto copiedTransaction = a.copy();
    // The elements are pointers, so equal lists mean the very same line objects: the copy shares
    // them, and asking twice does not build new ones.
    EXPECT_EQ(copiedTransaction->items(), a.items());
    EXPECT_DOUBLE_EQ(copiedTransaction->total(), a.total());

    // Without transactions, and without "customer".
    EXPECT_EQ(sales.customers[1]->transactionCount, 0);
    EXPECT_TRUE(sales.customers[1]->dateStrings.isEmpty());
    // An entry without its customer part is kept with ID 0 and an empty name, so the list still
    // has three customers and positions match the answer.
    EXPECT_EQ(sales.customers[2]->ID, 0);
    EXPECT_EQ(sales.customers[2]->name, "");

    // Copies share the transactions, not the texts.
    const auto copy = sales.customers[0]->copy();
    copy->name = "Changed";
    EXPECT_EQ(sales.customers[0]->name, "PT Maju Jaya");
    // Compares pointers: changing a transaction through the copy would change it in the original
    // too, while the name is independent.
    EXPECT_EQ(copy->listbyDate[0][0], first.listbyDate[0][0]);

    // An empty answer: empty texts and no customers.
    SaleCustomerReport empty;
    empty.setupReportWithDictionary(QJsonObject{{"report", "wrong"}});
    EXPECT_EQ(empty.currencyString, "");
    EXPECT_TRUE(empty.customers.isEmpty());
}

TEST_F(ReportRecords, SecondCashFlowFillsEverythingButTheFilter)
{
    ReportCashFlow report;
    report.filter = std::make_shared<ReportCashFlowFilter>();
    // Holding the pointer lets the check after parsing prove that the same filter object is still
    // in place, not merely an equal one.
    const auto filter = report.filter;
    report.setupDetailWithDictionary(fixture("cash_flow_v2"));
    EXPECT_EQ(report.filter, filter);
    EXPECT_EQ(report.ID, 77);
    EXPECT_EQ(report.currencyString, "Rp");
    EXPECT_EQ(report.companyName, "PT Lekora Demo");
    ASSERT_TRUE(report.setting);
    EXPECT_EQ(report.setting->layoutName, "Standar");
    EXPECT_EQ(report.setting->templateID, 301);
    EXPECT_EQ(report.period, "01/03/2024 - 31/03/2024");
    ASSERT_EQ(report.balanceList.size(), 4);
    // The entries are addressed by the kChartOfAccountTotal constants. All four exist after
    // parsing even if the answer lacks some, so they can be read without a check.
    EXPECT_EQ(report.balanceList[kChartOfAccountTotalNetCashMovement]->balance, "23.800.000,00");
    EXPECT_EQ(report.balanceList[kChartOfAccountTotalNetCashMovement]->percentage.toDouble(), 12.5);
    EXPECT_EQ(report.balanceList[kChartOfAccountTotalOpeningBalance]->balance, "");
    EXPECT_EQ(report.balanceList[kChartOfAccountTotalNetBankRevaluation]->balance, "");

    ASSERT_EQ(report.dataList.size(), 2);  // a non-object node is left out
    const auto& operating = *report.dataList[0];
    EXPECT_EQ(operating.balanceStr, "62.800.000,00");
    ASSERT_EQ(operating.dataList.size(), 1);
    const auto& line = *operating.dataList[0];
    EXPECT_TRUE(line.balanceStr.isNull());
    ASSERT_EQ(line.accountList.size(), 1);
    EXPECT_EQ(line.accountList[0]->total->balance, "150.200.000,00");
    ASSERT_EQ(line.dataList.size(), 1);
    // Nodes nest to the depth of the answer: operating holds line, which holds one node, which
    // holds "deeper", the fourth level. Code that walks dataList must recurse rather than assume a
    // fixed depth.
    ASSERT_EQ(line.dataList[0]->dataList.size(), 1);
    EXPECT_EQ(line.dataList[0]->dataList[0]->label, "deeper");
    EXPECT_EQ(report.dataList[1]->balanceStr, "12");

    // A copy has its own filter and lists, and shares the nodes.
    const auto copy = report.copy();
    copy->filter->compareType = ReportFilterCompareTypeToday;
    copy->dataList.clear();
    EXPECT_EQ(report.filter->compareType, ReportFilterCompareTypeCustom);
    EXPECT_EQ(report.dataList.size(), 2);
    // The list belongs to the copy but its elements are the same pointers, so clearing the copied
    // list is harmless to the original while editing a node is not.
    EXPECT_EQ(report.copy()->dataList[0], report.dataList[0]);

    // An empty answer: four empty totals, no nodes, an empty setting.
    report.setupDetailWithDictionary(QJsonObject{{"summary", QJsonArray{}}, {"data", "x"}});
    // This is the second parse on the same object. It replaces what the first one left: still four
    // totals, not eight, and the two earlier nodes are gone.
    EXPECT_EQ(report.balanceList.size(), 4);
    EXPECT_EQ(report.period, "");
    EXPECT_TRUE(report.dataList.isEmpty());
    EXPECT_EQ(report.setting->reportName, "");
}

TEST_F(ReportRecords, LayoutIdentifiersAsSent)
{
    const QJsonArray list = testsupport::fixtureObject("models/reports.json")["layouts"].toArray();
    const auto layouts = ReportCashFlowLayout::initWithArray(list);
    ASSERT_EQ(layouts.size(), 4);
    EXPECT_EQ(layouts[0]->ID, "12");
    EXPECT_TRUE(layouts[0]->isSelected);
    EXPECT_TRUE(layouts[0]->isDefault);
    EXPECT_EQ(layouts[1]->ID, "custom-7");
    EXPECT_EQ(layouts[1]->type, 2);
    EXPECT_FALSE(layouts[1]->isSelected);
    // An identifier that cannot be read stays null, but its layout remains in the list with its
    // other fields, as the name of the next one shows.
    EXPECT_TRUE(layouts[2]->ID.isNull());
    EXPECT_TRUE(layouts[3]->ID.isNull());
    EXPECT_EQ(layouts[3]->templateName, "List ID");
    EXPECT_TRUE(ReportCashFlowLayout::initWithArray(QJsonObject()).isEmpty());
}

TEST(ReportFilters, DefaultsResetsAndTexts)
{
    ReportFilter filter;
    EXPECT_TRUE(filter.isDefaultFilter());
    EXPECT_TRUE(filter.isDefaultSalseCustomerFilter());
    EXPECT_EQ(filter.transactionType, 1);
    EXPECT_EQ(filter.accountDepth, 0);
    EXPECT_EQ(filter.tagIDs(), "");
    EXPECT_EQ(filter.customerIDs(), "");

    // The dates take no part in this filter's default check, so choosing a period alone leaves it
    // a default filter.
    filter.startDate = QDateTime::currentDateTime();
    filter.endDate = filter.startDate;
    EXPECT_TRUE(filter.isDefaultFilter());
    // The depth is optional, and both no value and 0 count as default; 1 does not.
    filter.accountDepth = std::nullopt;
    EXPECT_TRUE(filter.isDefaultFilter());
    filter.accountDepth = 1;
    EXPECT_FALSE(filter.isDefaultFilter());
    filter.accountDepth = 0;
    filter.tags = {tag(12), tag(QJsonValue(7.0)), tag(QJsonValue())};
    EXPECT_FALSE(filter.isDefaultFilter());
    // A tag without an identifier adds an empty text but keeps its separator: 12, 7.0 and null
    // give "12", "7" and "", joined as "12,7,".
    EXPECT_EQ(filter.tagIDs(), "12,7,");
    filter.customers = {contact(5), contact(17), contact(5)};
    // Order and duplicates are kept, so contact 5 appears twice.
    EXPECT_EQ(filter.customerIDs(), "5,17,5");
    filter.transactionType = 3;
    // With the customers cleared, the false answer below cannot come from them.
    filter.customers.clear();
    EXPECT_FALSE(filter.isDefaultSalseCustomerFilter());

    const auto copy = filter.copy();
    copy->tags.append(tag(99));
    EXPECT_EQ(filter.tags.size(), 3);
    // The copy has its own list, so the added tag 99 does not reach the original, but the tag
    // objects themselves are shared.
    EXPECT_EQ(copy->tags[0], filter.tags[0]);
    EXPECT_EQ(copy->transactionType, 3);

    filter.resetFilter();
    EXPECT_TRUE(filter.isDefaultFilter());
    // Reset returns the dates to invalid rather than to today, which differs from the cash flow
    // filter below.
    EXPECT_FALSE(filter.startDate.isValid());
    EXPECT_EQ(filter.transactionType, 1);
}

TEST(ReportFilters, CashFlowFilterIsDefaultOnlyOnItsDay)
{
    // The late hour makes the comparison by day visible: one minute on is 23:31 on 14 March and
    // still default, one day on is 15 March and no longer is.
    const QDateTime made(QDate(2024, 3, 14), QTime(23, 30));
    ReportCashFlowFilter filter(made);
    EXPECT_EQ(filter.compareType, ReportFilterCompareTypeCustom);
    // The starting values differ from those of ReportFilter, which has transaction type 1 and
    // depth 0.
    EXPECT_EQ(filter.transactionType, 0);
    EXPECT_FALSE(filter.accountDepth.has_value());
    EXPECT_TRUE(filter.isDefaultFilter(made.addSecs(60)));
    EXPECT_FALSE(filter.isDefaultFilter(made.addDays(1)));

    auto layout = std::make_shared<ReportCashFlowLayout>();
    layout->ID = "12";
    filter.cashFlowLayout = layout;
    EXPECT_FALSE(filter.isDefaultFilter(made));
    // The filter holds the same layout object, so marking it as selected changes the answer
    // without assigning it again. A layout that is not the selected one counts as a change by the
    // user.
    layout->isSelected = true;
    EXPECT_TRUE(filter.isDefaultFilter(made));
    filter.startDate = QDateTime();
    // An invalid start date is not default here, although it is in ReportFilter, because this
    // filter compares its dates with the given day.
    EXPECT_FALSE(filter.isDefaultFilter(made));

    // A reset keeps the layout; a copy has its own layout.
    filter.tags = {tag(1)};
    // Reset takes the day to start from: 14 March plus two is 16 March, and the default check
    // below passes for that same day.
    filter.resetFilter(made.addDays(2));
    EXPECT_EQ(filter.cashFlowLayout, layout);
    EXPECT_TRUE(filter.tags.isEmpty());
    EXPECT_TRUE(filter.isDefaultFilter(made.addDays(2)));
    const auto copy = filter.copyCashFlowFilter();
    EXPECT_NE(copy->cashFlowLayout, layout);
    EXPECT_EQ(copy->cashFlowLayout->ID, "12");
    EXPECT_EQ(copy->startDate, filter.startDate);
    // copy() returns a base pointer, and the cast gives null if the object behind it is a plain
    // ReportFilter. That would drop the layout whenever a cash flow filter is copied through its
    // base class.
    EXPECT_TRUE(std::dynamic_pointer_cast<ReportCashFlowFilter>(filter.copy()));
}

// Values of the wrong kind in a menu answer read as missing ones: no crash, and only the four
// reports the app shows, whatever else the entries hold.
TEST_F(ReportRecords, MenuValuesOfTheWrongKindReadAsMissing)
{
    // Names must match exactly. In the first group just "Balance Sheet" survives: null, 12, the
    // name with a trailing space, the bare text and the number 3 are dropped. The second group has
    // an object in place of its list, so it holds no report and goes too, as does the number 4.
    // One group is left.
    const QJsonArray groups{
        QJsonObject{{"tab_key", QJsonObject{}},
                    {"tab_name", QJsonArray{}},
                    {"tab_content", QJsonArray{QJsonObject{{"key", "7"}, {"id", 5}, {"en", "Balance Sheet"}},
                                               QJsonObject{{"en", QJsonValue::Null}}, QJsonObject{{"en", 12}},
                                               QJsonObject{{"en", "Balance Sheet "}}, "Cash Flow", 3}}},
        QJsonObject{{"tab_key", 2}, {"tab_content", QJsonObject{{"en", "Cash Flow"}}}},
        QJsonValue(4),
    };
    const auto read = ReportGroup::initWithArray(groups);
    ASSERT_EQ(read.size(), 1);
    // An object is no usable key and reads as 0, whereas the text "7" in the report entry is
    // converted to the number 7.
    EXPECT_EQ(read[0]->key, 0);
    ASSERT_EQ(read[0]->reportList.size(), 1);
    const auto& sheet = *read[0]->reportList[0];
    EXPECT_EQ(sheet.type, ReportTypeBalanceSheet);
    EXPECT_EQ(sheet.key, 7);
    ASSERT_TRUE(sheet.filter);
}
