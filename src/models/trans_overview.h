#pragma once

#include <QJsonObject>

#include <memory>
#include <optional>

class TransOverviewTotal;

// The overview of the sales, purchases or expenses section: three figures whose meaning
// depends on the kind (TransactionOverviewType: 0 purchases, 1 sales, 2 expenses).
//
// | kind | openTransaction                  | overdueTransaction    | paymentTransaction                 |
// | 0    | "open_purchase"                  | "overdue_purchase"    | "payment_sent_last_30_days"        |
// | 1    | "open_invoice"                   | "overdue_invoice"     | "payment_received_last_30_days"    |
// | 2    | "expense_this_month"             | "expense_last_30_days"| "open_expense"                     |
class TransOverview {
public:
    qint64 type = 0;  // TransactionOverviewType
    // Never null once built by initWithDictionary.
    std::shared_ptr<TransOverviewTotal> openTransaction;
    std::shared_ptr<TransOverviewTotal> overdueTransaction;
    std::shared_ptr<TransOverviewTotal> paymentTransaction;

    // Never null. `overview` is the answer's "overview" object (none when absent). For kinds 0 to
    // 2 the three names are the localised names of the figures; any other kind reads the member
    // with the empty key for all three.
    static std::shared_ptr<TransOverview> initWithDictionary(const std::optional<QJsonObject>& overview,
                                                                    qint64 type);
};
