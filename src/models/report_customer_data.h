#pragma once

#include "models/json_node.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ReportTransactionSalesData;

// One customer of the sales-by-customer report with its transactions grouped by date.
class ReportCustomerData {
public:
    qint64 ID = 0;     // "id": the contact's identifier
    QString name;      // "name"
    QString email;     // not sent; stays absent
    QString subtotal;  // "subtotal" as the service formats it
    qint64 transactionCount = 0;
    QStringList dateStrings;  // the date text of each section, in section order
    QList<QList<std::shared_ptr<ReportTransactionSalesData>>> listbyDate;  // same length and order

    // Builds one customer from its "customer" object: consecutive lines with the same number
    // form a transaction (an empty number always opens a new one), consecutive transactions
    // with the same date text form a section. Always gives a record.
    static std::shared_ptr<ReportCustomerData> setupReportWithDictionary(const QJsonObject& dictionary);
    // The same from a node of an answer; `answer` keeps the answer decoded from its bytes that the
    // node lies in, for the transactions' lines (none for a Qt JSON node).
    static std::shared_ptr<ReportCustomerData> setupReportWithDictionary(
        const RecordReading::Node& dictionary, const std::shared_ptr<const RecordReading::JsonAnswer>& answer);

    // A text that the lines of an answer send again and again (consecutive sales mostly share
    // their kind and date, and so do one customer's last sale and the next one's first): read
    // once for a run of lines that send the same.
    class RepeatedText {
    public:
        QString read(const RecordReading::Node& value);

    private:
        RecordReading::Node last_;
        QString text_ = RecordReading::textOf(RecordReading::Node());
    };
    // The kinds and dates of the sales, which a report's customers read through one after another.
    struct SaleTexts {
        RepeatedText type;
        RepeatedText date;
    };
    // The same, reading the sales' kinds and dates through `texts`.
    static std::shared_ptr<ReportCustomerData> setupReportWithDictionary(
        const RecordReading::Node& dictionary, const std::shared_ptr<const RecordReading::JsonAnswer>& answer,
        SaleTexts& texts);

    // New outer lists holding the same texts and the same inner lists of transactions.
    std::shared_ptr<ReportCustomerData> copy() const;
};
