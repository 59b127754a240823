#pragma once

#include <QList>
#include <QString>

#include <memory>

class AccountTotal;
class ChartOfAccount;

// A named group of charts of accounts with its total: what a section of the generic report
// table shows. `activeChartOfAccounts` is the part of `chartOfAccounts` a screen chooses to show.
class ChartOfAccountGroup {
public:
    QString name;
    QList<std::shared_ptr<ChartOfAccount>> chartOfAccounts;
    QList<std::shared_ptr<ChartOfAccount>> activeChartOfAccounts;
    std::shared_ptr<AccountTotal> total;
};
