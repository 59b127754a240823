#pragma once

#include "models/transaction.h"

#include <QStringList>

class TransItem;
class TransTax;

// The common part of the form models whose lines are account lines (expense, bank deposit,
// bank withdrawal): the lines, their per-tax summary and the totals. The summary is rebuilt by
// every line operation and computed when read while empty.
class AccountLineTransaction : public Transaction {
public:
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
};
