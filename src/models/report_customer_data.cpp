#include "models/report_customer_data.h"

#include "models/record_reading.h"
#include "models/report_transaction_sales_data.h"

#include <QJsonArray>

std::shared_ptr<ReportCustomerData> ReportCustomerData::setupReportWithDictionary(const QJsonObject& dictionary)
{
    auto customer = std::make_shared<ReportCustomerData>();
    customer->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    customer->name = RecordReading::textForKey(dictionary, QStringLiteral("name"));
    customer->subtotal = RecordReading::textForKey(dictionary, QStringLiteral("subtotal"));

    // A transaction is told apart by its first line: its number, kind, date and ID; its lines are
    // read when they are first asked for.
    const QJsonArray lines = NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("transactions")).toArray();
    QList<std::shared_ptr<ReportTransactionSalesData>> transactions;
    std::shared_ptr<ReportTransactionSalesData> current;
    qsizetype first = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QJsonObject line = lines.at(index).toObject();
        const QString number = RecordReading::textForKey(line, QStringLiteral("transaction_no"));
        if (current && !current->name.isEmpty() && current->name == number)
            continue;
        if (current)
            current->setLines(lines, first, index - first);
        first = index;
        current = std::make_shared<ReportTransactionSalesData>();
        current->ID = NSDictionaryExt::integerValueForKey(line, QStringLiteral("id"));
        current->type = RecordReading::textForKey(line, QStringLiteral("type"));
        current->transactionDate = RecordReading::textForKey(line, QStringLiteral("transaction_date"));
        current->name = number;
        transactions.append(current);
    }
    if (current)
        current->setLines(lines, first, lines.size() - first);
    customer->transactionCount = transactions.size();

    for (const auto& transaction : transactions) {
        if (customer->listbyDate.isEmpty() || customer->dateStrings.last() != transaction->transactionDate) {
            customer->dateStrings.append(transaction->transactionDate);
            customer->listbyDate.append({transaction});
        } else {
            customer->listbyDate.last().append(transaction);
        }
    }
    return customer;
}

std::shared_ptr<ReportCustomerData> ReportCustomerData::copy() const
{
    return std::make_shared<ReportCustomerData>(*this);
}
