#pragma once

#include "models/report.h"

#include <QDateTime>

// A balance sheet whose reader keeps each group and total under a name of its own; the keyed
// groups and totals of Report are left as they were. Report::setupDetailWithDictionary of a
// type-0 record reads through this reader.
class ReportBalanceSheet : public Report {
public:
    QDateTime reportDate;  // the header's "report_date" ("dd/MM/yyyy"); invalid without one
    std::shared_ptr<ChartOfAccount> currentAssets;
    std::shared_ptr<ChartOfAccount> fixedAssets;
    std::shared_ptr<ChartOfAccount> otherAssets;
    std::shared_ptr<ChartOfAccount> depreciations;
    std::shared_ptr<ChartOfAccount> currentLiabilities;
    std::shared_ptr<ChartOfAccount> longLiabilities;
    std::shared_ptr<ChartOfAccount> equity;
    std::shared_ptr<AccountTotal> totalAssets;           // first of the header's "total_assets"
    std::shared_ptr<AccountTotal> totalLiabilityEquity;  // first of "total_liability_and_equity"

    // Reads the "balance_sheet" object of an answer: the header's date and currency, the two
    // totals and the seven groups, each named by its localised caption whatever the answer
    // says. Every field is written, missing ones as empty (a group without accounts, a total
    // with empty texts); nothing is read from anything but an object.
    void setupBalanceSheetWithDictionary(const QJsonObject& dictionary) override;
    std::shared_ptr<Report> copy() const override { return std::make_shared<ReportBalanceSheet>(*this); }
};
