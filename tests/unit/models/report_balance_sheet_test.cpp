/*
 * Checks how a balance sheet report is filled from an answer. One test reads the full fixture
 * through the general detail reader, the other gives the balance sheet reader a nearly empty
 * answer directly. Both look at the named groups and totals, which exist even when the answer
 * lacks them.
 */
#include "models/account.h"
#include "models/account_total.h"
#include "models/chart_of_account.h"
#include "models/enum_util.h"
#include "models/report_balance_sheet.h"
#include "platform/localization.h"

#include "support/test_support.h"
#include "utils/service_codes.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

QJsonObject balanceSheet()
{
    return testsupport::fixtureObject("reports/report_detail.json").value("balance_sheet").toObject();
}

}  // namespace

// The report's own reader dispatches to the balance sheet's: named groups and totals, the keyed
// groups left empty, each group named by its caption whatever the answer says.
TEST(ReportBalanceSheetRecord, ReadsNamedGroupsAndTotalsAndLeavesTheKeyedOnesAlone)
{
    ReportBalanceSheet report;
    report.type = ReportTypeBalanceSheet;
    QJsonObject answer = balanceSheet();
    // value() returns a copy, so the renamed group has to be inserted into the answer again before
    // reading.
    QJsonObject current = answer.value("current_assets").toObject();
    current.insert("name", "Something else");
    answer.insert("current_assets", current);
    report.setupDetailWithDictionary(answer);

    EXPECT_EQ(report.reportDateStr, "31/03/2026");
    EXPECT_EQ(report.reportDate.date(), QDate(2026, 3, 31));
    EXPECT_EQ(report.currencyFormat, "Rp");
    ASSERT_TRUE(report.currentAssets);
    EXPECT_EQ(report.currentAssets->name, platform::localized("Reports-CurrentAssets"));
    ASSERT_FALSE(report.currentAssets->accountList.isEmpty());
    EXPECT_EQ(report.currentAssets->accountList.first()->number, "1-10001");
    ASSERT_TRUE(report.totalAssets);
    EXPECT_EQ(report.totalAssets->balance, "593.550.000,00");
    ASSERT_TRUE(report.equity);
    // Looking up a group or total by its number gives null here, because this report fills only
    // the named members.
    EXPECT_EQ(report.chartOfAccountWithEnum(ChartOfAccountCurrentAssets), nullptr);
    EXPECT_EQ(report.chartOfAccountTotalWithEnum(0), nullptr);

    // A copy keeps its kind and its named groups.
    const auto copied = std::dynamic_pointer_cast<ReportBalanceSheet>(report.copy());
    // copy() returns a pointer to a more general type; the cast succeeds only if the copied object
    // is itself a balance sheet.
    ASSERT_TRUE(copied);
    // The copy shares the group with the original, so a change to it shows in both.
    EXPECT_EQ(copied->currentAssets, report.currentAssets);
}

TEST(ReportBalanceSheetRecord, AHeaderWithoutDateOrTotalsAndMissingGroupsGiveEmptyValues)
{
    ReportBalanceSheet report;
    report.setupBalanceSheetWithDictionary(QJsonObject{{"header", QJsonObject{{"currency_format", "Rp"}}},
                                                       {"equity", QJsonArray{}}, {"fixed_assets", "not a group"}});
    EXPECT_FALSE(report.reportDate.isValid());
    EXPECT_EQ(report.reportDateStr, "");
    // One group is missing, one is text and one is an array, yet each gives an empty group and not
    // a null pointer.
    for (const auto& group : {report.currentAssets, report.fixedAssets, report.equity}) {
        ASSERT_TRUE(group);
        EXPECT_TRUE(group->accountList.isEmpty());
    }
    ASSERT_TRUE(report.totalAssets);
    EXPECT_TRUE(report.totalAssets->balance.isEmpty());
    EXPECT_EQ(report.fixedAssets->name, platform::localized("Reports-FixedAssets"));
}
