#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class ReportCustomerData;
namespace RecordReading {
class JsonAnswer;
class Node;
}

// The whole sales-by-customer report: currency, report date, grand total and the customers.
class SaleCustomerReport {
public:
    QString currencyString;    // "header" "currency"
    QString reportDate;        // "header" "report_date"
    QString grandTotalString;  // "grand_total"
    QList<std::shared_ptr<ReportCustomerData>> customers;  // one per element of "report", in order

    // Fills the record from the "sales_by_customers" object of an answer.
    void setupReportWithDictionary(const QJsonObject& dictionary);
    // The same from a node of an answer; `answer` keeps the answer decoded from its bytes that the
    // node lies in (none for a Qt JSON node).
    void setupReportWithDictionary(const RecordReading::Node& dictionary,
                                   const std::shared_ptr<const RecordReading::JsonAnswer>& answer);
};
