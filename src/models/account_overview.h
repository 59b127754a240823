#pragma once

#include <QJsonObject>

#include <memory>

class TransOverviewTotal;

// The four figures of the cash and bank overview: receivables and payables due in the next 30
// days, and the cash and credit-card balances.
class AccountOverview {
public:
    std::shared_ptr<TransOverviewTotal> receivableNext30Days;  // "receivable_next_30_days"
    std::shared_ptr<TransOverviewTotal> payableNext30Days;     // "payable_next_30_days"
    std::shared_ptr<TransOverviewTotal> cashBalance;           // "cash_balance"
    std::shared_ptr<TransOverviewTotal> creditCardBalance;     // "credit_card_balance"

    // Reads the "overview" object of the overview answer. Every figure is present: a missing,
    // null or malformed member gives an empty one.
    static std::shared_ptr<AccountOverview> initWithDictionary(const QJsonObject& dictionary);
};
