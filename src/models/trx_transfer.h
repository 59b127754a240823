#pragma once

#include "models/transaction.h"

class Account;

// The form model of a bank transfer: one amount moved from one account to another.
class TRXTransfer : public Transaction {
public:
    std::shared_ptr<Account> transferFromAccount;
    std::shared_ptr<Account> depositToAccount;
    double transferAmount = 0.0;

    QString formattedTransferAmount() const;          // with currency, two decimals
    QString formattedEditableTransferAmount() const;  // plain, at most 6 decimals

    // The body wrapped under "bank_transfer" by the web-service layer.
    QJsonObject toDictionary() const override;
};
