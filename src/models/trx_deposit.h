#pragma once

#include "models/account_line_transaction.h"

#include <QStringList>

class Account;
class TransItem;
class TransTax;

// The form model of a bank deposit: money received into one cash or bank account against
// credit lines on other accounts. The per-tax summary is rebuilt by every line operation and
// computed when read while empty.
class TRXDeposit : public AccountLineTransaction {
public:
    std::shared_ptr<Account> depositToAccount;

    QJsonArray getItemsDictionary() const;  // credit lines
    // The body wrapped under "bank_deposit" by the web-service layer.
    QJsonObject toDictionary() const override;
};
