#pragma once

#include <QList>
#include <QString>

#include <memory>

class TransactionDefaultData;

// One transaction of a customer in the sales-by-customer report: consecutive product lines
// with the same number, described by its first line.
class ReportTransactionSalesData {
public:
    qint64 ID = 0;            // the first line's ID
    QString type;             // the first line's transactionTypeName
    QString transactionDate;  // the first line's transactionDate
    QString name;             // the first line's transactionNo
    double total = 0.0;       // the sum of the lines' amounts (parentheses read as negative)
    QList<std::shared_ptr<TransactionDefaultData>> items;

    // A new `items` list holding the same line records.
    std::shared_ptr<ReportTransactionSalesData> copy() const;
};
