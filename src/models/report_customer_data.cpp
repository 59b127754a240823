#include "models/report_customer_data.h"

#include "models/json_node.h"
#include "models/report_transaction_sales_data.h"

namespace {

const RecordReading::KeyTable& customerKeys()
{
    static const RecordReading::KeyTable keys{"id", "name", "subtotal", "transactions"};
    return keys;
}

// A text of a line, the one read before it again where the line sends the same (consecutive
// sales mostly share their kind and date), so that a run of them keeps one text.
QString textReusing(const RecordReading::Node& value, const RecordReading::Node& before, const QString& readBefore)
{
    return value.hasSameText(before) ? readBefore : RecordReading::textOf(value);
}

}  // namespace

std::shared_ptr<ReportCustomerData> ReportCustomerData::setupReportWithDictionary(const QJsonObject& dictionary)
{
    return setupReportWithDictionary(RecordReading::Node(dictionary), nullptr);
}

std::shared_ptr<ReportCustomerData> ReportCustomerData::setupReportWithDictionary(
    const RecordReading::Node& dictionary, const std::shared_ptr<const RecordReading::JsonAnswer>& answer)
{
    auto customer = std::make_shared<ReportCustomerData>();
    const RecordReading::Members fields(customerKeys(), dictionary);
    customer->ID = fields.integer(QStringLiteral("id"));
    customer->name = fields.text(QStringLiteral("name"));
    customer->subtotal = fields.text(QStringLiteral("subtotal"));

    // A transaction is told apart by its first line: its number, kind, date and ID; its lines are
    // read when they are first asked for. A line's number is only compared with the first line's.
    const RecordReading::Node lines = fields.array(QStringLiteral("transactions"));
    QList<std::shared_ptr<ReportTransactionSalesData>> transactions;
    std::shared_ptr<ReportTransactionSalesData> current;
    RecordReading::Node currentNumber, currentType, currentDate;
    qsizetype first = 0;
    qsizetype index = 0;
    lines.forEach([&](const RecordReading::Node& line) {
        const RecordReading::Node number = line.member(QLatin1StringView("transaction_no"));
        if (current && !current->name.isEmpty() && number.hasSameText(currentNumber)) {
            ++index;
            return;
        }
        if (current)
            current->setLines(lines, first, index - first, answer);
        first = index;
        const RecordReading::Node type = line.member(QLatin1StringView("type"));
        const RecordReading::Node date = line.member(QLatin1StringView("transaction_date"));
        auto next = std::make_shared<ReportTransactionSalesData>();
        next->ID = line.member(QLatin1StringView("id")).integer();
        next->type = current ? textReusing(type, currentType, current->type) : RecordReading::textOf(type);
        next->transactionDate =
            current ? textReusing(date, currentDate, current->transactionDate) : RecordReading::textOf(date);
        next->name = RecordReading::textOf(number);
        current = std::move(next);
        currentNumber = number;
        currentType = type;
        currentDate = date;
        transactions.append(current);
        ++index;
    });
    if (current)
        current->setLines(lines, first, index - first, answer);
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
