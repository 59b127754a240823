#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class Account;
class AccountTotal;

// One account group of a report (the current assets, the expenses, the cash-flow summary ...):
// its accounts and its total.
class ChartOfAccount {
public:
    QString name;  // caption where the set-up gives one; null otherwise
    QList<std::shared_ptr<Account>> accountList;
    std::shared_ptr<AccountTotal> total;  // none for a group sent as a plain list

    // A plain list: its accounts (Account::initWithArray), no total. An object: the accounts of
    // "accounts" "array" and the first element of "total" as total. Never none.
    static std::shared_ptr<ChartOfAccount> initWithDictionary(const QJsonValue& value);
};
