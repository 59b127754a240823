// The balance-sheet and profit-and-loss section model: which sections show, the rows of each
// account group, the chained row index across sections, gross-profit placement and totals.
#include "models/account.h"
#include "models/account_total.h"
#include "models/chart_of_account.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "screens/reports/detail/report_detail_sections.h"
#include "utils/service_codes.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// The account a tap on the row at chained `index` opens: its group and position, then the
// account there; none for a heading or total row.
std::shared_ptr<Account> accountOfRow(const ReportDetailSections& model, int index)
{
    // A negative position marks a row without an account, so the group lookup is skipped for it.
    // The lookup is handed the model's own report, which keeps group and position matched to the
    // rows just counted.
    const auto [coa, position] = model.accountPositionAt(index);
    return position < 0 ? nullptr : ReportDetailSections::accountAtCOA(model.report(), coa, position);
}

using Section = ReportDetailSections::SectionType;
using Row = ReportDetailSections::TypeAtIndex;

// Sets the balance text and nothing else. The default argument-free QString() gives a total that
// exists but has no amount, a case the footer and gross-profit tests tell apart from a missing
// total.
std::shared_ptr<AccountTotal> total(const QString& balance)
{
    auto t = std::make_shared<AccountTotal>();
    t->balance = balance;
    return t;
}

// A report of `type` whose groups hold the given numbers of accounts; account i of group g is
// numbered "g-i", named "Account g.i" and holds the amount "g.i,00".
std::shared_ptr<Report> reportWith(qint64 type, const QMap<qint64, int>& groups)
{
    // The report-level totals and the gross profit stay unset here, so tests that need them add
    // them afterwards.
    auto report = std::make_shared<Report>();
    report->type = type;
    // QMap walks its keys in ascending order, so groups are built by group number whatever order a
    // test lists them in.
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        auto group = std::make_shared<ChartOfAccount>();
        for (int i = 0; i < it.value(); ++i) {
            auto account = std::make_shared<Account>();
            account->number = QStringLiteral("%1-%2").arg(it.key()).arg(i);
            account->name = QStringLiteral("Account %1.%2").arg(it.key()).arg(i);
            // Each account gets a total object of its own, so a test can change one amount without
            // touching the others.
            account->total = total(QStringLiteral("%1.%2,00").arg(it.key()).arg(i));
            group->accountList.append(account);
        }
        // The group total is set even when the count is 0. That gives a group with a total and an
        // empty account list, which the section test relies on.
        group->total = total(QStringLiteral("total %1").arg(it.key()));
        report->chartOfAccounts.insert(chartOfAccountKeyWithEnum(it.key()), group);
    }
    return report;
}

// A group with accounts takes a heading row, one row per account and a total row, so n accounts
// fill n + 2 rows. Here the assets take (2 + 2) + (1 + 2) = 7 rows and the equity group 3 + 2 = 5.
TEST(ReportDetailSections, WorkedExampleOfABalanceSheet)
{
    ReportDetailSections model;
    model.updateSectionDatas(reportWith(ReportTypeBalanceSheet, {{ChartOfAccountCurrentAssets, 2},
                                                                 {ChartOfAccountFixedAssets, 1},
                                                                 {ChartOfAccountEquity, 3}}));
    // Equity accounts alone are enough to show the combined liability and equity section; no
    // liability group is present.
    EXPECT_EQ(model.sectionDatas(),
              (QList<Section>{Section::currency, Section::assets, Section::liabilityAndEquity, Section::notes}));
    EXPECT_EQ(model.numberItemInAssetSection, 7);
    EXPECT_EQ(model.numberItemInLiabilitySection, 5);
    // The argument is the position in sectionDatas(), not the section type. The currency and notes
    // sections hold one row each.
    EXPECT_EQ(model.numberOfItems(0), 1);
    EXPECT_EQ(model.numberOfItems(1), 7);
    EXPECT_EQ(model.numberOfItems(2), 5);
    EXPECT_EQ(model.numberOfItems(3), 1);

    // Each row by its section and row: its chained index, kind, group and what it shows.
    const struct {
        // The chained index counts the rows of the account sections only. The currency row is left
        // out, so section 1 row 0 is 0, and section 2 row 0 continues after the seven asset rows
        // at 7.
        int section, row, chained;
        Row kind;
        qint64 coa;
        const char* title;  // the account's title for info rows
    } rows[] = {
        {1, 0, 0, Row::header, ChartOfAccountCurrentAssets, ""},
        {1, 1, 1, Row::info, ChartOfAccountCurrentAssets, "0-0 Account 0.0"},
        {1, 2, 2, Row::info, ChartOfAccountCurrentAssets, "0-1 Account 0.1"},
        {1, 3, 3, Row::total, ChartOfAccountCurrentAssets, ""},
        {1, 4, 4, Row::header, ChartOfAccountFixedAssets, ""},
        {1, 5, 5, Row::info, ChartOfAccountFixedAssets, "1-0 Account 1.0"},
        {1, 6, 6, Row::total, ChartOfAccountFixedAssets, ""},
        {2, 0, 7, Row::header, ChartOfAccountEquity, ""},
        {2, 1, 8, Row::info, ChartOfAccountEquity, "6-0 Account 6.0"},
        {2, 2, 9, Row::info, ChartOfAccountEquity, "6-1 Account 6.1"},
        {2, 3, 10, Row::info, ChartOfAccountEquity, "6-2 Account 6.2"},
        {2, 4, 11, Row::total, ChartOfAccountEquity, ""},
    };
    for (const auto& r : rows) {
        const int index = model.chainedIndex(r.section, r.row);
        EXPECT_EQ(index, r.chained) << r.section << "/" << r.row;
        EXPECT_EQ(model.getType(index), r.kind) << index;
        EXPECT_EQ(model.getCOA(index), r.coa) << index;
        if (r.kind == Row::info) {
            EXPECT_EQ(model.getTitle(index), r.title) << index;
            // The title is the number, a space and the name. Cutting at the first space leaves the
            // name, so "0-1 Account 0.1" must lead to the account named "Account 0.1".
            EXPECT_EQ(accountOfRow(model, index)->name, QString(r.title).section(' ', 1)) << index;
        } else {
            EXPECT_EQ(accountOfRow(model, index), nullptr) << index;
        }
    }
    // Chained row 7 is the equity heading and row 11 its total; both yield the same group, from
    // which the heading and footer texts are taken.
    EXPECT_EQ(ReportDetailSections::getHeaderCoa(model.getCOA(7)), "Equity");
    EXPECT_EQ(ReportDetailSections::getTitleOfFooterCoa(model.getCOA(11)), "Total Equity");
    EXPECT_EQ(model.getValueOfFooterCoa(ChartOfAccountEquity), "total 6");
    // The tap on row 2 of the liabilities opens the second equity account.
    EXPECT_EQ(accountOfRow(model, model.chainedIndex(2, 2))->number, "6-1");
    EXPECT_EQ(model.getValue(model.chainedIndex(2, 2)), "6.1,00");
}

// A balance sheet shows an account section only if one of its groups has an account; a group total
// by itself does not count. Profit and loss keeps its three account sections even with no
// accounts.
TEST(ReportDetailSections, SectionsShownByReportKindAndAccounts)
{
    const struct {
        const char* name;
        qint64 type;
        QMap<qint64, int> groups;
        QList<Section> sections;
    } cases[] = {
        {"balance sheet without accounts", ReportTypeBalanceSheet, {}, {Section::currency, Section::notes}},
        {"asset accounts only", ReportTypeBalanceSheet, {{ChartOfAccountOtherAssets, 1}},
         {Section::currency, Section::assets, Section::notes}},
        {"a group with a total but no accounts", ReportTypeBalanceSheet, {{ChartOfAccountLongLiabilities, 0}},
         {Section::currency, Section::notes}},
        {"profit and loss without accounts", ReportTypeProfitLoss, {},
         {Section::currency, Section::primaryIncome, Section::otherIncome, Section::otherComprehensive, Section::notes}},
    };
    for (const auto& c : cases) {
        ReportDetailSections model;
        model.updateSectionDatas(reportWith(c.type, c.groups));
        EXPECT_EQ(model.sectionDatas(), c.sections) << c.name;
        // With no groups at all, an account section that is still shown must have no rows, not a
        // lone heading or total. This matters for profit and loss, whose sections stay listed.
        for (int s = 0; s < model.sectionDatas().size(); ++s) {
            if (ReportDetailSections::isAccountSection(model.sectionType(s)) && c.groups.isEmpty())
                EXPECT_EQ(model.numberOfItems(s), 0) << c.name;
        }
    }

    // A rebuild keeps nothing of the report before.
    ReportDetailSections model;
    // The first build leaves 3 + 2 = 5 asset rows. The second, on the same model, must bring both
    // the row count and the list of asset groups back to empty, or old rows would be added to the
    // new ones.
    model.updateSectionDatas(reportWith(ReportTypeBalanceSheet, {{ChartOfAccountCurrentAssets, 3}}));
    model.updateSectionDatas(reportWith(ReportTypeBalanceSheet, {}));
    EXPECT_EQ(model.numberItemInAssetSection, 0);
    EXPECT_TRUE(model.subSectionAsset.isEmpty());
}

TEST(ReportDetailSections, FootersTakeTheReportTotalsOrZero)
{
    auto report = reportWith(ReportTypeProfitLoss, {});
    report->chartOfAccountsTotal.insert(kChartOfAccountTotalPrimaryIncomeExpense, total("(36.150.000,00)"));
    // A total whose balance is a null string must read "0,00", just like the other comprehensive
    // total below, which is not in the map at all.
    report->chartOfAccountsTotal.insert(kChartOfAccountTotalOtherIncomeExpense, total(QString()));
    ReportDetailSections model;
    model.updateSectionDatas(report);
    EXPECT_EQ(ReportDetailSections::headerTitle(Section::primaryIncome), "Primary Income/Expense");
    // This section has a footer text but no heading text. Qt treats null and empty strings as
    // equal, so the comparison accepts either.
    EXPECT_EQ(ReportDetailSections::headerTitle(Section::otherIncome), QString());
    EXPECT_EQ(ReportDetailSections::footerTitle(Section::primaryIncome), "Net Operating Income");
    EXPECT_EQ(model.footerValue(Section::primaryIncome), "(36.150.000,00)");  // exactly as written
    EXPECT_EQ(ReportDetailSections::footerTitle(Section::otherIncome), "Net Income");
    EXPECT_EQ(model.footerValue(Section::otherIncome), "0,00");
    EXPECT_EQ(ReportDetailSections::footerTitle(Section::otherComprehensive), "Total Comprehensive Income for the period");
    EXPECT_EQ(model.footerValue(Section::otherComprehensive), "0,00");

    ReportDetailSections empty;
    // A null report is valid input: the currency and notes sections remain, and the row queries
    // below answer with empty or zero values for index 1, although no account rows exist.
    empty.updateSectionDatas(nullptr);
    EXPECT_EQ(empty.sectionDatas(), (QList<Section>{Section::currency, Section::notes}));
    EXPECT_EQ(empty.footerValue(Section::assets), "0,00");
    EXPECT_EQ(empty.getTitle(1), QString());
    EXPECT_EQ(empty.getIndent(1), 0);
    EXPECT_EQ(accountOfRow(empty, 1), nullptr);
    EXPECT_EQ(empty.currencyFormat(), QString());
}

// The gross profit goes under cost of sales when both groups have accounts and under primary
// income when cost of sales has none. With cost of sales alone it is not shown.
TEST(ReportDetailSections, GrossProfitShowsOnceUnderCostOfSalesOrPrimaryIncome)
{
    const struct {
        const char* name;
        QMap<qint64, int> groups;
        qint64 shownOn;  // -1: nowhere
    } cases[] = {
        {"both have accounts", {{ChartOfAccountPrimaryIncome, 1}, {ChartOfAccountCostOfGoodSold, 2}}, ChartOfAccountCostOfGoodSold},
        {"primary income only", {{ChartOfAccountPrimaryIncome, 1}, {ChartOfAccountExpense, 1}}, ChartOfAccountPrimaryIncome},
        {"cost of sales only", {{ChartOfAccountCostOfGoodSold, 1}}, -1},
    };
    for (const auto& c : cases) {
        ReportDetailSections model;
        model.updateSectionDatas(reportWith(ReportTypeProfitLoss, c.groups));
        // Asked of the total row of every group that has one.
        for (const qint64 coa : model.subSectionPrimaryIncome + model.subSectionOtherIncome)
            EXPECT_EQ(model.isShowGrossProfit(coa), coa == c.shownOn) << c.name << " " << coa;
    }
    // Never on a balance sheet.
    ReportDetailSections sheet;
    // The group alone does not decide: primary income has an account here, yet the report type
    // rules the gross profit out.
    sheet.updateSectionDatas(reportWith(ReportTypeBalanceSheet, {{ChartOfAccountPrimaryIncome, 1}}));
    EXPECT_FALSE(sheet.isShowGrossProfit(ChartOfAccountPrimaryIncome));

    auto report = reportWith(ReportTypeProfitLoss, {{ChartOfAccountPrimaryIncome, 1}});
    ReportDetailSections model;
    model.updateSectionDatas(report);
    EXPECT_EQ(model.grossProfitValue(), "0,00");
    // The report is changed after the model was built and no rebuild follows. The value must
    // follow the change, so it is read from the shared report when asked for, not copied at build
    // time.
    report->grossProfit = total(QString());
    EXPECT_EQ(model.grossProfitValue(), "0,00");
    report->grossProfit = total("82.600.000,00");
    EXPECT_EQ(model.grossProfitValue(), "82.600.000,00");
}

// Primary income gives 1 + 2 rows and expense 2 + 2, so the first section has 7. Other expense
// adds 3 and other comprehensive income 4.
TEST(ReportDetailSections, ChainedIndexRunsAcrossTheProfitAndLossSections)
{
    ReportDetailSections model;
    model.updateSectionDatas(reportWith(ReportTypeProfitLoss, {{ChartOfAccountPrimaryIncome, 1},
                                                               {ChartOfAccountExpense, 2},
                                                               {ChartOfAccountOtherExpense, 1},
                                                               {ChartOfAccountOtherComprehensiveIncomeLoss, 2}}));
    EXPECT_EQ(model.numberItemInPrimaryIncomeSection, 7);
    EXPECT_EQ(model.numberItemInOtherIncomeSection, 3);
    EXPECT_EQ(model.numberItemInOtherComprehensiveSection, 4);
    const int otherComprehensive = int(model.sectionDatas().indexOf(Section::otherComprehensive));
    const int first = model.chainedIndex(otherComprehensive, 1);
    // The 7 and 3 rows of the earlier sections come first, and the 1 steps over the group's
    // heading to its first account, chained row 11.
    EXPECT_EQ(first, 7 + 3 + 1);
    EXPECT_EQ(model.getType(first), Row::info);
    EXPECT_EQ(accountOfRow(model, first)->number, "12-0");
    // Row 3 is the last of the four: heading, two accounts, total.
    EXPECT_EQ(model.getType(model.chainedIndex(otherComprehensive, 3)), Row::total);
    const int otherIncome = int(model.sectionDatas().indexOf(Section::otherIncome));
    EXPECT_EQ(model.getCOA(model.chainedIndex(otherIncome, 0)), ChartOfAccountOtherExpense);
    EXPECT_EQ(accountOfRow(model, model.chainedIndex(otherIncome, 1))->number, "11-0");
    // The last account of a group is the row before its total.
    EXPECT_EQ(model.getType(model.chainedIndex(0 + 1, 5) + 1), Row::total);
}

TEST(ReportDetailSections, AccountTitlesIndentsAndAmountsAsHeld)
{
    auto report = reportWith(ReportTypeBalanceSheet, {{ChartOfAccountCurrentAssets, 5}});
    // The list holds shared pointers, so changes made through it reach the accounts in the report.
    // Account i shows on row i + 1, because row 0 is the group heading.
    const QList<std::shared_ptr<Account>>& accounts = report->chartOfAccountWithEnum(ChartOfAccountCurrentAssets)->accountList;
    accounts[0]->number.clear();
    accounts[0]->indent = QJsonValue(2);
    accounts[1]->name.clear();
    accounts[1]->indent = QJsonValue(QStringLiteral("3"));
    accounts[2]->total = nullptr;
    accounts[2]->indent = QJsonValue(QJsonValue::Null);
    accounts[3]->total->balance = QStringLiteral("(1.250,00)");
    accounts[3]->indent = QJsonValue(-1);
    accounts[4]->indent = QJsonValue(1e300);
    ReportDetailSections model;
    model.updateSectionDatas(report);
    // The separating space stays when the number or the name is empty, so neither title is
    // trimmed.
    EXPECT_EQ(model.getTitle(1), " Account 0.0");
    EXPECT_EQ(model.getIndent(1), 2);
    EXPECT_EQ(model.getTitle(2), "0-1 ");
    // An indent sent as text is read as its number.
    EXPECT_EQ(model.getIndent(2), 3);
    // An account without a total shows an empty text, unlike footers and gross profit, which fall
    // back to "0,00".
    EXPECT_EQ(model.getValue(3), QString());
    EXPECT_EQ(model.getIndent(3), 0);
    EXPECT_EQ(model.getValue(4), "(1.250,00)");
    // A negative indent passes through unchanged, so callers can receive values below zero.
    EXPECT_EQ(model.getIndent(4), -1);
    // 1e300 is far beyond the range of an int; the result is held at 1000.
    EXPECT_EQ(model.getIndent(5), 1000);
    EXPECT_EQ(model.currencyFormat(), QString());
}

}  // namespace
