#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ReportTransactionSalesData;

// One customer of the sales-by-customer report with its transactions grouped by date:
// consecutive lines with the same number form a transaction (an empty number always opens a new
// one), consecutive transactions with the same date text form a section. A report of many
// customers keeps each customer's lines as the service sent them and groups them when the
// customer's sales are first asked for (its row is shown, it is opened), once.
class ReportCustomerData {
public:
    qint64 ID = 0;     // "id": the contact's identifier
    QString name;      // "name"
    QString email;     // not sent; stays absent
    QString subtotal;  // "subtotal" as the service formats it

    qint64 transactionCount() const;
    // The date text of each section, in section order.
    const QStringList& dateStrings() const;
    // The transactions of each section: the same length and order as dateStrings.
    const QList<QList<std::shared_ptr<ReportTransactionSalesData>>>& listbyDate() const;
    // The sections given instead of the answer's lines; the count is that of their transactions.
    void setSections(const QStringList& dateStrings,
                     const QList<QList<std::shared_ptr<ReportTransactionSalesData>>>& listbyDate);
    void setTransactionCount(qint64 count);

    // Builds one customer from its "customer" object. Always gives a record.
    static std::shared_ptr<ReportCustomerData> setupReportWithDictionary(const QJsonObject& dictionary);

    // New outer lists holding the same texts and the same inner lists of transactions.
    std::shared_ptr<ReportCustomerData> copy() const;

private:
    void group() const;

    // The answer's lines, until they are grouped.
    mutable QJsonArray lines_;
    mutable qint64 transactionCount_ = 0;
    mutable QStringList dateStrings_;
    mutable QList<QList<std::shared_ptr<ReportTransactionSalesData>>> listbyDate_;
};
