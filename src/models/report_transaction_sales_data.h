#pragma once

#include "models/json_node.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class TransactionDefaultData;

// One transaction of a customer in the sales-by-customer report: consecutive product lines
// with the same number, described by its first line. A report of many customers reads only what
// groups its lines at first; each transaction keeps its lines as the service sent them and reads
// them, and adds their amounts up, when they are first asked for.
class ReportTransactionSalesData {
public:
    qint64 ID = 0;            // the first line's ID
    QString type;             // the first line's transactionTypeName
    QString transactionDate;  // the first line's transactionDate
    QString name;             // the first line's transactionNo

    // The answer's line objects [first, first + count) of the list `lines` are this transaction's.
    // `answer` keeps the answer decoded from its bytes that `lines` lies in (none for Qt JSON).
    void setLines(const RecordReading::Node& lines, qsizetype first, qsizetype count,
                  std::shared_ptr<const RecordReading::JsonAnswer> answer = nullptr);
    // The product lines, in the answer's order.
    const QList<std::shared_ptr<TransactionDefaultData>>& items() const;
    // Replaces the lines (and so the total that follows from them).
    void setItems(const QList<std::shared_ptr<TransactionDefaultData>>& items);
    // The sum of the lines' amounts (parentheses read as negative, an unreadable amount as 0).
    double total() const;
    void setTotal(double total) { total_ = total; }

    // All six fields; a new `items` list holding the same line records.
    std::shared_ptr<ReportTransactionSalesData> copy() const;

private:
    std::shared_ptr<const RecordReading::JsonAnswer> answer_;
    RecordReading::Node lines_;
    qsizetype first_ = 0;
    qsizetype count_ = 0;
    mutable std::optional<QList<std::shared_ptr<TransactionDefaultData>>> items_;
    mutable std::optional<double> total_;
};
