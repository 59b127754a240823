/*
 * Lays a report out as table sections and tells, for any row, what kind it is and which texts it
 * carries. updateSectionDatas has to run first, and again whenever the account lists change: it
 * keeps the report, picks the groups that have accounts and counts their rows. A group takes one
 * row per account plus a header and a total. chainedIndex joins the sections into one running
 * index, which getType, getCOA and positionOfIndex resolve by adding up group sizes. These walks
 * read the list sizes at call time, while the section counts stay as last computed.
 */
#include "screens/reports/detail/report_detail_sections.h"

#include "models/account.h"
#include "models/account_total.h"
#include "models/chart_of_account.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "platform/localization.h"
#include "utils/service_codes.h"

#include <array>

namespace {

const QString kReportsTable = QStringLiteral("Reports");

// The English text is itself the key looked up in the Reports table.
QString reportsText(const char* english)
{
    return platform::localized(QString::fromUtf8(english), kReportsTable);
}

// Holds untranslated keys. They are translated when a title is asked for, so the constant table
// needs no localization at start-up.
struct GroupTexts {
    const char* header;
    const char* total;
};

// By ChartOfAccountEnum 0 to 12.
constexpr std::array<GroupTexts, 13> kGroupTexts{{
    {"Current Assets", "Total Current Assets"},
    {"Fixed Assets", "Total Fixed Assets"},
    {"Other Assets", "Total Other Assets"},
    {"Depreciation & Amortization", "Total Depreciation & Amortization"},
    {"Current Liability", "Total Current Liability"},
    {"Long Liability", "Total Long Liability"},
    {"Equity", "Total Equity"},
    {"Primary Income", "Total Primary Income"},
    {"Cost of Sales", "Total Cost of Sales"},
    {"Operational Expense", "Total Operational Expense"},
    {"Other Income", "Total Other Income"},
    {"Other Expense", "Total Other Expense"},
    {"Other Comprehensive Income Loss", "Total Other Comprehensive Income Loss"},
}};

// A missing total gives an empty text, which grossProfitValue and footerValue turn into a
// placeholder.
QString balanceOf(const std::shared_ptr<AccountTotal>& total)
{
    return total ? total->balance : QString();
}

}  // namespace

using SectionType = ReportDetailSections::SectionType;
using TypeAtIndex = ReportDetailSections::TypeAtIndex;

// The order inside these lists is the order of the groups on screen and in the running index.
const QList<qint64> ReportDetailSections::chartOfAccountAsset{ChartOfAccountCurrentAssets, ChartOfAccountFixedAssets,
                                                              ChartOfAccountOtherAssets, ChartOfAccountDepreciations};
const QList<qint64> ReportDetailSections::chartOfAccountLiability{ChartOfAccountCurrentLiabilities,
                                                                  ChartOfAccountLongLiabilities, ChartOfAccountEquity};
const QList<qint64> ReportDetailSections::chartOfAccountPrimaryIncome{ChartOfAccountPrimaryIncome,
                                                                      ChartOfAccountCostOfGoodSold, ChartOfAccountExpense};
const QList<qint64> ReportDetailSections::chartOfAccountOrtherIncome{ChartOfAccountOtherIncome, ChartOfAccountOtherExpense};
const QList<qint64> ReportDetailSections::chartOfAccountOtherComprehensive{ChartOfAccountOtherComprehensiveIncomeLoss};

qint64 ReportDetailSections::reportType() const
{
    return report_ ? report_->type : ReportTypeBalanceSheet;
}

void ReportDetailSections::updateSectionDatas(const std::shared_ptr<Report>& report)
{
    report_ = report;
    sectionDatas_ = {SectionType::currency};
    // Keeps the groups of one section that have accounts, in list order, and counts the section's
    // rows. It clears the earlier result first, so repeated updates do not add up.
    const auto fill = [this](const QList<qint64>& candidates, QList<qint64>& subSection, int& count) {
        subSection.clear();
        count = 0;
        for (const qint64 coa : candidates) {
            const int n = numberOfAccountsAtCOA(coa);
            if (n < 1)
                continue;
            subSection.append(coa);
            // The two extra rows are the group's header and total. Groups of 3 and 1 accounts give
            // 5 + 3 = 8 rows, and an empty group gives none.
            count += n + 2;
        }
    };
    fill(chartOfAccountAsset, subSectionAsset, numberItemInAssetSection);
    // A section without rows is left out here, footer included.
    if (numberItemInAssetSection > 0)
        sectionDatas_.append(SectionType::assets);
    fill(chartOfAccountLiability, subSectionLiability, numberItemInLiabilitySection);
    if (numberItemInLiabilitySection > 0)
        sectionDatas_.append(SectionType::liabilityAndEquity);
    fill(chartOfAccountPrimaryIncome, subSectionPrimaryIncome, numberItemInPrimaryIncomeSection);
    fill(chartOfAccountOrtherIncome, subSectionOtherIncome, numberItemInOtherIncomeSection);
    fill(chartOfAccountOtherComprehensive, subSectionOtherComprehensive, numberItemInOtherComprehensiveSection);
    // The three income sections are added even when they have no rows, because their footers carry
    // results such as Net Income.
    if (reportType() == ReportTypeProfitLoss)
        sectionDatas_ << SectionType::primaryIncome << SectionType::otherIncome << SectionType::otherComprehensive;
    sectionDatas_.append(SectionType::notes);
}

SectionType ReportDetailSections::sectionType(int section) const
{
    // A section out of range is treated as the currency section, which is never taken for an
    // account section.
    return section >= 0 && section < sectionDatas_.size() ? sectionDatas_[section] : SectionType::currency;
}

int ReportDetailSections::numberOfItems(int section) const
{
    switch (sectionType(section)) {
    case SectionType::assets:
        return numberItemInAssetSection;
    case SectionType::liabilityAndEquity:
        return numberItemInLiabilitySection;
    case SectionType::primaryIncome:
        return numberItemInPrimaryIncomeSection;
    case SectionType::otherIncome:
        return numberItemInOtherIncomeSection;
    case SectionType::otherComprehensive:
        return numberItemInOtherComprehensiveSection;
    case SectionType::currency:
    case SectionType::notes:
        return 1;
    }
    return 0;
}

bool ReportDetailSections::isAccountSection(SectionType type)
{
    return type != SectionType::currency && type != SectionType::notes;
}

int ReportDetailSections::chainedIndex(int section, int row) const
{
    switch (sectionType(section)) {
    // Each section starts where the ones before it end. With 8 asset rows, the first liability row
    // has index 8.
    case SectionType::liabilityAndEquity:
        return row + numberItemInAssetSection;
    case SectionType::otherIncome:
        return row + numberItemInPrimaryIncomeSection;
    case SectionType::otherComprehensive:
        return row + numberItemInPrimaryIncomeSection + numberItemInOtherIncomeSection;
    default:
        return row;
    }
}

int ReportDetailSections::numberOfAccountsAtCOA(qint64 coa) const
{
    if (!report_)
        return 0;
    const std::shared_ptr<ChartOfAccount> group = report_->chartOfAccountWithEnum(coa);
    return group ? int(group->accountList.size()) : 0;
}

QList<qint64> ReportDetailSections::chain() const
{
    // Only the groups of the report's own type are chained, in the order of their sections.
    if (reportType() == ReportTypeBalanceSheet)
        return subSectionAsset + subSectionLiability;
    return subSectionPrimaryIncome + subSectionOtherIncome + subSectionOtherComprehensive;
}

TypeAtIndex ReportDetailSections::getType(int index) const
{
    int end = 0;
    for (const qint64 coa : chain()) {
        end += numberOfAccountsAtCOA(coa) + 2;
        // `end` is the index just past a group and therefore the header of the next one. Groups of
        // 2 and 3 accounts take 4 and 5 rows: indexes 0 and 4 are headers, 3 and 8 are totals, and
        // the rest up to 8 are accounts.
        if (index == 0 || index == end)
            return TypeAtIndex::header;
        if (index + 1 == end)
            return TypeAtIndex::total;
    }
    return TypeAtIndex::info;
}

qint64 ReportDetailSections::getCOA(int index) const
{
    int end = 0;
    for (const QList<qint64>* list : {&subSectionAsset, &subSectionLiability, &subSectionPrimaryIncome,
                                      &subSectionOtherIncome, &subSectionOtherComprehensive}) {
        for (const qint64 coa : *list) {
            end += numberOfAccountsAtCOA(coa) + 2;
            // The first group that ends beyond the index owns it. With groups of 4 and 5 rows,
            // index 3 is in the first and index 4 in the second.
            if (end >= index + 1)
                return coa;
        }
    }
    // Past the last group, or with no groups at all, the first group of the report type is the
    // answer.
    return reportType() == ReportTypeBalanceSheet ? ChartOfAccountCurrentAssets : ChartOfAccountPrimaryIncome;
}

std::pair<qint64, int> ReportDetailSections::positionOfIndex(int index) const
{
    const qint64 coa = getCOA(index);
    const int n = numberOfAccountsAtCOA(coa);
    int end = 0;
    for (const qint64 walked : chain()) {
        end += numberOfAccountsAtCOA(walked) + 2;
        // Counts back from the end of the group. With groups of 2 and 3 accounts, index 6 gives 3
        // - (9 - 6 - 1) = 1, the second account of the second group. Header and total rows give
        // positions outside the account list, such as -1 for index 0 and 2 for index 3.
        if (end >= index)
            return {coa, n - (end - index - 1)};
    }
    return {coa, -1};
}

std::pair<qint64, int> ReportDetailSections::accountPositionAt(int index) const
{
    // Unlike positionOfIndex, this gives -1 for each row that is not an account, so the caller has
    // one value to test.
    if (!report_ || getType(index) != TypeAtIndex::info)
        return {getCOA(index), -1};
    const auto [coa, position] = positionOfIndex(index);
    return {coa, position >= 0 && position < numberOfAccountsAtCOA(coa) ? position : -1};
}

std::shared_ptr<Account> ReportDetailSections::accountAtCOA(const std::shared_ptr<Report>& report, qint64 coa, qint64 index)
{
    const std::shared_ptr<ChartOfAccount> group = report ? report->chartOfAccountWithEnum(coa) : nullptr;
    // Positions outside the list end here as null, and the text getters below turn that into an
    // empty string.
    if (!group || index < 0 || index >= group->accountList.size())
        return nullptr;
    return group->accountList.at(index);
}

QString ReportDetailSections::titleOfAccountsAtCOA(qint64 coa, qint64 index) const
{
    const std::shared_ptr<Account> account = accountAtCOA(report_, coa, index);
    // Number and name are joined by a space, as in "1010 Cash".
    return account ? account->number + QLatin1Char(' ') + account->name : QString();
}

QString ReportDetailSections::valueOfAccountsAtCOA(qint64 coa, qint64 index) const
{
    const std::shared_ptr<Account> account = accountAtCOA(report_, coa, index);
    return account ? balanceOf(account->total) : QString();
}

// The indent may arrive as a number or as text. The number 2.7 is cut to 2 and the text " 2 "
// reads as 2, while text that is not a whole number, or a value of another kind, gives 0.
int ReportDetailSections::indentOfAccountsAtCOA(qint64 coa, qint64 index) const
{
    const std::shared_ptr<Account> account = accountAtCOA(report_, coa, index);
    if (!account)
        return 0;
    // A depth far beyond any chart of accounts is held at 1000.
    if (account->indent.isDouble())
        return int(qBound(-1000.0, account->indent.toDouble(), 1000.0));
    if (account->indent.isString())
        return account->indent.toString().trimmed().toInt();
    return 0;
}

QString ReportDetailSections::getTitle(int index) const
{
    const auto [coa, position] = positionOfIndex(index);
    return titleOfAccountsAtCOA(coa, position);
}

QString ReportDetailSections::getValue(int index) const
{
    const auto [coa, position] = positionOfIndex(index);
    return valueOfAccountsAtCOA(coa, position);
}

int ReportDetailSections::getIndent(int index) const
{
    const auto [coa, position] = positionOfIndex(index);
    return indentOfAccountsAtCOA(coa, position);
}

QString ReportDetailSections::getHeaderCoa(qint64 coa)
{
    // The range is checked on the signed value, before the cast to size_t would turn a negative
    // number into a huge index.
    return coa >= 0 && coa < qint64(kGroupTexts.size()) ? reportsText(kGroupTexts[size_t(coa)].header) : QString();
}

QString ReportDetailSections::getTitleOfFooterCoa(qint64 coa)
{
    return coa >= 0 && coa < qint64(kGroupTexts.size()) ? reportsText(kGroupTexts[size_t(coa)].total) : QString();
}

QString ReportDetailSections::getValueOfFooterCoa(qint64 coa) const
{
    if (!report_)
        return QString();
    const std::shared_ptr<ChartOfAccount> group = report_->chartOfAccountWithEnum(coa);
    // A group without a total gives an empty text here, not the placeholder that footerValue uses.
    return group ? balanceOf(group->total) : QString();
}

bool ReportDetailSections::isShowGrossProfit(qint64 coa) const
{
    if (reportType() != ReportTypeProfitLoss || numberOfAccountsAtCOA(ChartOfAccountPrimaryIncome) < 1)
        return false;
    // Gross profit belongs under the Cost of Sales total. If that group has no accounts it moves
    // up to the Primary Income total, so it appears once; without primary income accounts it does
    // not appear.
    return coa == ChartOfAccountCostOfGoodSold ||
           (coa == ChartOfAccountPrimaryIncome && !subSectionPrimaryIncome.contains(ChartOfAccountCostOfGoodSold));
}

QString ReportDetailSections::grossProfitValue() const
{
    const QString balance = report_ ? balanceOf(report_->grossProfit) : QString();
    return balance.isEmpty() ? kMissingAmount : balance;
}

QString ReportDetailSections::currencyFormat() const
{
    return report_ ? report_->currencyFormat : QString();
}

QString ReportDetailSections::headerTitle(SectionType type)
{
    switch (type) {
    case SectionType::assets:
        return reportsText("Assets");
    case SectionType::liabilityAndEquity:
        return reportsText("Liability & Equity");
    case SectionType::primaryIncome:
        return reportsText("Primary Income/Expense");
    // The remaining types return a null string, which the controller reads as "no header".
    default:
        return QString();
    }
}

QString ReportDetailSections::footerTitle(SectionType type)
{
    switch (type) {
    case SectionType::assets:
        return reportsText("Total Assets");
    case SectionType::liabilityAndEquity:
        return reportsText("Total Liability & Equity");
    case SectionType::primaryIncome:
        return reportsText("Net Operating Income");
    case SectionType::otherIncome:
        return reportsText("Net Income");
    case SectionType::otherComprehensive:
        return reportsText("Total Comprehensive Income for the period");
    default:
        return QString();
    }
}

QString ReportDetailSections::footerValue(SectionType type) const
{
    // These positions number the section totals and are separate from the group numbers: 0 is
    // Total Assets here, but Current Assets in kGroupTexts.
    qint64 position = -1;
    switch (type) {
    case SectionType::assets:
        position = 0;
        break;
    case SectionType::liabilityAndEquity:
        position = 1;
        break;
    case SectionType::primaryIncome:
        position = 2;
        break;
    case SectionType::otherIncome:
        position = 3;
        break;
    case SectionType::otherComprehensive:
        position = 4;
        break;
    default:
        return QString();
    }
    const QString balance = report_ ? balanceOf(report_->chartOfAccountTotalWithEnum(position)) : QString();
    // No report, no total and an empty balance all end in the same placeholder.
    return balance.isEmpty() ? kMissingAmount : balance;
}
