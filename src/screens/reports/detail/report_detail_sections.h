#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <utility>

class Account;
class Report;

// The balance-sheet and profit-and-loss screen's section model: which sections the table shows,
// the rows of each account section (per account group with accounts: a heading, one row per
// account, a total) and what each row shows. It reads the report it is built from and never
// formats, parses or sums an amount: every amount is the service's display text.
//
// Rows are looked up by a chained index that runs through the account sections of one report
// kind: for a balance sheet the groups of `assets`, then those of `liabilityAndEquity`; for a
// profit and loss those of `primaryIncome`, `otherIncome`, then `otherComprehensive`.
class ReportDetailSections {
public:
    enum class SectionType { currency, assets, liabilityAndEquity, notes, primaryIncome, otherIncome, otherComprehensive };
    enum class TypeAtIndex { header, info, total };

    // The amount shown where a total is missing.
    static inline const QString kMissingAmount = QStringLiteral("0,00");

    // Rebuilds everything from `report` (none: no report yet); the report must not change
    // between a build and the table's reload that follows.
    void updateSectionDatas(const std::shared_ptr<Report>& report);

    const std::shared_ptr<Report>& report() const { return report_; }
    // The report's type, 0 (balance sheet) without a report.
    qint64 reportType() const;

    const QList<SectionType>& sectionDatas() const { return sectionDatas_; }
    SectionType sectionType(int section) const;
    int numberOfItems(int section) const;
    static bool isAccountSection(SectionType type);
    // The chained index of a row of an account section.
    int chainedIndex(int section, int row) const;

    int numberOfAccountsAtCOA(qint64 coa) const;
    TypeAtIndex getType(int index) const;
    qint64 getCOA(int index) const;
    QString getTitle(int index) const;
    QString getValue(int index) const;
    int getIndent(int index) const;
    // The group that holds the `info` row at `index` and the account's position in the group's
    // list; position -1 for other rows, or without a report.
    std::pair<qint64, int> accountPositionAt(int index) const;

    // The account at `index` of group `coa`'s list, and what its row shows: its number, one space
    // and its name; its total's balance; its depth (0 when missing). None or empty texts without
    // a report, the group or the account.
    static std::shared_ptr<Account> accountAtCOA(const std::shared_ptr<Report>& report, qint64 coa, qint64 index);
    QString titleOfAccountsAtCOA(qint64 coa, qint64 index) const;
    QString valueOfAccountsAtCOA(qint64 coa, qint64 index) const;
    int indentOfAccountsAtCOA(qint64 coa, qint64 index) const;

    // The texts of a group's heading and total rows, and the total's amount (empty when missing).
    static QString getHeaderCoa(qint64 coa);
    static QString getTitleOfFooterCoa(qint64 coa);
    QString getValueOfFooterCoa(qint64 coa) const;
    // Whether the group's total row carries the gross profit.
    bool isShowGrossProfit(qint64 coa) const;
    // The report's gross profit, "0,00" when missing.
    QString grossProfitValue() const;
    QString currencyFormat() const;

    // Section views: the heading (null where a section has none) and the footer's caption and
    // amount ("0,00" when missing) of the account sections.
    static QString headerTitle(SectionType type);
    static QString footerTitle(SectionType type);
    QString footerValue(SectionType type) const;

    // The row counts and the groups with accounts of each account section, in display order.
    int numberItemInAssetSection = 0;
    int numberItemInLiabilitySection = 0;
    int numberItemInPrimaryIncomeSection = 0;
    int numberItemInOtherIncomeSection = 0;
    int numberItemInOtherComprehensiveSection = 0;
    QList<qint64> subSectionAsset;
    QList<qint64> subSectionLiability;
    QList<qint64> subSectionPrimaryIncome;
    QList<qint64> subSectionOtherIncome;
    QList<qint64> subSectionOtherComprehensive;

    // The candidate groups of each account section.
    static const QList<qint64> chartOfAccountAsset;
    static const QList<qint64> chartOfAccountLiability;
    static const QList<qint64> chartOfAccountPrimaryIncome;
    static const QList<qint64> chartOfAccountOrtherIncome;
    static const QList<qint64> chartOfAccountOtherComprehensive;

private:
    // The groups of the chain of the report's kind, in order.
    QList<qint64> chain() const;
    // The group that holds `index` and the account's position in it, by the chain walk (the
    // position may lie outside the group's list for a heading or total row).
    std::pair<qint64, int> positionOfIndex(int index) const;

    std::shared_ptr<Report> report_;
    QList<SectionType> sectionDatas_;
};
