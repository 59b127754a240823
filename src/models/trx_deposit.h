#pragma once

#include "models/transaction.h"

#include <QStringList>

class Account;
class TransItem;
class TransTax;

// The form model of a bank deposit: money received into one cash or bank account against
// credit lines on other accounts. The per-tax summary is rebuilt by every line operation and
// computed when read while empty.
class TRXDeposit : public Transaction {
public:

    std::shared_ptr<Account> depositToAccount;
    QList<std::shared_ptr<TransItem>> items;
    QList<std::shared_ptr<TransTax>> taxDetails;

    // Lines: each stores a new list and rebuilds the tax details. The index must name a line.
    void addTransactionItem(const std::shared_ptr<TransItem>& line);
    void updateTransactionItem(const std::shared_ptr<TransItem>& line, qsizetype index);
    void removeTransactionItemAtIndex(qsizetype index);

    void calculateTaxDetails();
    static std::shared_ptr<TransTax> taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID);

    double subtotal() const;  // sum of the lines' amounts
    double totalTax();
    double total();

    QString formattedSubtotal() const;
    QString formattedTotalTax();
    QStringList formattedTaxDetail();
    QString formattedTotal();

    QJsonArray getItemsDictionary() const;  // credit lines
    // The body wrapped under "bank_deposit" by the web-service layer.
    QJsonObject toDictionary() const override;
};
