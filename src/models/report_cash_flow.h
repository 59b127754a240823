#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class AccountTotal;
class ReportCashFlowFilter;
class ReportData;
class ReportSetting;

// The cash-flow report of the second resource ("v2/cash_flow"): header, setting, period, the
// four summary balances and the tree of data lines. A screen keeps one for its life and has it
// refilled by every load; the filter belongs to the screen and no answer touches it.
class ReportCashFlow {
public:
    qint64 ID = 0;
    QString currencyString;  // "header" "currency"
    QString companyName;     // "header" "company_name"
    std::shared_ptr<ReportSetting> setting;
    std::shared_ptr<ReportCashFlowFilter> filter;
    QString period;  // "period" of the first "summary" element
    // Under kChartOfAccountTotalNetCashMovement, ...NetBankRevaluation, ...ClosingBalance and
    // ...OpeningBalance: always exactly these four after a set-up.
    QMap<QString, std::shared_ptr<AccountTotal>> balanceList;
    QList<std::shared_ptr<ReportData>> dataList;  // the activities: 0 operating, 1 investing, 2 financing

    // Refills every field but `filter` from the "cash_flow" object of an answer.
    void setupDetailWithDictionary(const QJsonObject& dictionary);

    // A copy with its own setting and filter copies, and its own map and list holding the same
    // totals and nodes.
    std::shared_ptr<ReportCashFlow> copy() const;
};
