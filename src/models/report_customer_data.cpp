#include "models/report_customer_data.h"

#include "models/record_reading.h"
#include "models/report_transaction_sales_data.h"
#include "models/transaction_default_data.h"
#include "utils/amount_format.h"

#include <QJsonArray>

std::shared_ptr<ReportCustomerData> ReportCustomerData::setupReportWithDictionary(const QJsonObject& dictionary)
{
    auto customer = std::make_shared<ReportCustomerData>();
    customer->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    customer->name = RecordReading::textForKey(dictionary, QStringLiteral("name"));
    customer->subtotal = RecordReading::textForKey(dictionary, QStringLiteral("subtotal"));

    const QJsonArray lines = NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("transactions")).toArray();
    QList<std::shared_ptr<ReportTransactionSalesData>> transactions;
    std::shared_ptr<ReportTransactionSalesData> current;
    QString currentNumber = QStringLiteral("");
    for (const QJsonValue& element : lines) {
        auto line = TransactionDefaultData::initWithDictionary(element.toObject());
        if (!current || currentNumber.isEmpty() || currentNumber != line->transactionNo) {
            currentNumber = line->transactionNo;
            current = std::make_shared<ReportTransactionSalesData>();
            current->ID = line->ID;
            current->type = line->transactionTypeName;
            current->transactionDate = line->transactionDate;
            current->name = line->transactionNo;
            transactions.append(current);
        }
        current->total += Helpers::convertAmountStrToDouble(line->amount);
        current->items.append(std::move(line));
    }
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
