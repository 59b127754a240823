#include "models/report_customer_data.h"

#include "models/record_reading.h"
#include "models/report_transaction_sales_data.h"

#include <utility>

std::shared_ptr<ReportCustomerData> ReportCustomerData::setupReportWithDictionary(const QJsonObject& dictionary)
{
    auto customer = std::make_shared<ReportCustomerData>();
    customer->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    customer->name = RecordReading::textForKey(dictionary, QStringLiteral("name"));
    customer->subtotal = RecordReading::textForKey(dictionary, QStringLiteral("subtotal"));
    customer->lines_ = NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("transactions")).toArray();
    return customer;
}

void ReportCustomerData::group() const
{
    if (lines_.isEmpty())
        return;
    const QJsonArray lines = std::exchange(lines_, QJsonArray());
    // A transaction is told apart by its first line: its number, kind, date and ID; its lines are
    // read when they are first asked for.
    std::shared_ptr<ReportTransactionSalesData> current;
    qsizetype first = 0;
    const auto close = [&](qsizetype end) {
        if (!current)
            return;
        current->setLines(lines, first, end - first);
        if (listbyDate_.isEmpty() || dateStrings_.last() != current->transactionDate) {
            dateStrings_.append(current->transactionDate);
            listbyDate_.append({current});
        } else {
            listbyDate_.last().append(current);
        }
        ++transactionCount_;
    };
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QJsonObject line = lines.at(index).toObject();
        const QString number = RecordReading::textForKey(line, QStringLiteral("transaction_no"));
        if (current && !current->name.isEmpty() && current->name == number)
            continue;
        close(index);
        first = index;
        current = std::make_shared<ReportTransactionSalesData>();
        current->ID = NSDictionaryExt::integerValueForKey(line, QStringLiteral("id"));
        current->type = RecordReading::textForKey(line, QStringLiteral("type"));
        current->transactionDate = RecordReading::textForKey(line, QStringLiteral("transaction_date"));
        current->name = number;
    }
    close(lines.size());
}

qint64 ReportCustomerData::transactionCount() const
{
    group();
    return transactionCount_;
}

const QStringList& ReportCustomerData::dateStrings() const
{
    group();
    return dateStrings_;
}

const QList<QList<std::shared_ptr<ReportTransactionSalesData>>>& ReportCustomerData::listbyDate() const
{
    group();
    return listbyDate_;
}

void ReportCustomerData::setSections(const QStringList& dateStrings,
                                     const QList<QList<std::shared_ptr<ReportTransactionSalesData>>>& listbyDate)
{
    lines_ = QJsonArray();
    dateStrings_ = dateStrings;
    listbyDate_ = listbyDate;
    transactionCount_ = 0;
    for (const auto& section : listbyDate)
        transactionCount_ += section.size();
}

void ReportCustomerData::setTransactionCount(qint64 count)
{
    group();
    transactionCount_ = count;
}

std::shared_ptr<ReportCustomerData> ReportCustomerData::copy() const
{
    // Grouped first, so that the copy holds the same transactions.
    group();
    return std::make_shared<ReportCustomerData>(*this);
}
