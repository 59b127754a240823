#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// The amount of an account in one period, with its percentage.
// Texts are null and JSON values undefined where the answer carried nothing (missing or null).
class AccountTotal {
public:
    QString periodStr;   // the period's date as sent, "dd/MM/yyyy"
    QDateTime period;    // `periodStr` read as a calendar day in the device's zone; invalid when absent or unreadable
    QString balance;     // formatted by the service; the plain reader shows a leading minus as parentheses
    QJsonValue percentage{QJsonValue::Undefined};              // as sent
    QJsonValue showPercentageInPeriod{QJsonValue::Undefined};  // "show_percentage_in_period" as sent

    // Plain reader of a period object: the balance is the first non-empty text of "balance",
    // "total" and "income"; "-500" becomes "(500)". An empty object gives all fields absent.
    static std::shared_ptr<AccountTotal> initWithDictionary(const QJsonObject& dictionary);
    // One total per element, in order; anything but an array gives an empty list.
    static QList<std::shared_ptr<AccountTotal>> initWithArray(const QJsonValue& array);
    // A row of the second cash-flow layout: element 0 of the lists "balance" and "percentage",
    // as sent (a missing, empty or non-list value leaves the field absent).
    static std::shared_ptr<AccountTotal> initWithCashFlowV2Dictionary(const QJsonObject& dictionary);
    // The summary object of the second cash-flow layout: "balance" ("" when missing),
    // "percentage" and "show_percentage_in_period" as sent.
    static std::shared_ptr<AccountTotal> initWithCashFlowV2SummaryDictionary(const QJsonObject& dictionary);

    std::shared_ptr<AccountTotal> copy() const;
};
