/*
 * Builds one customer of the sales report in a single pass over its product lines. Neighbouring
 * lines are joined into transactions, each of which receives a range of the line list instead of
 * parsed lines, and a second loop sorts the transactions into date sections. The overloads end in
 * the one that takes SaleTexts, which lets a caller carry the last read kind and date from one
 * customer to the next.
 */
#include "models/report_customer_data.h"

#include "models/json_node.h"
#include "models/report_transaction_sales_data.h"

namespace {

const RecordReading::KeyTable& customerKeys()
{
    static const RecordReading::KeyTable keys{"id", "name", "subtotal", "transactions"};
    return keys;
}

const RecordReading::KeyTable& lineKeys()
{
    static const RecordReading::KeyTable keys{"id", "type", "transaction_date", "transaction_no"};
    return keys;
}

}  // namespace

std::shared_ptr<ReportCustomerData> ReportCustomerData::setupReportWithDictionary(const QJsonObject& dictionary)
{
    return setupReportWithDictionary(RecordReading::Node(dictionary), nullptr);
}

QString ReportCustomerData::RepeatedText::read(const RecordReading::Node& value)
{
    // Remembers just the previous value: A, A, B, A converts the text three times. Both members
    // start out from a blank node, so they match each other before the first read.
    if (!value.hasSameText(last_)) {
        last_ = value;
        text_ = RecordReading::textOf(value);
    }
    return text_;
}

std::shared_ptr<ReportCustomerData> ReportCustomerData::setupReportWithDictionary(
    const RecordReading::Node& dictionary, const std::shared_ptr<const RecordReading::JsonAnswer>& answer)
{
    // Lives for this one customer; a caller with many customers passes its own instead.
    SaleTexts texts;
    return setupReportWithDictionary(dictionary, answer, texts);
}

std::shared_ptr<ReportCustomerData> ReportCustomerData::setupReportWithDictionary(
    const RecordReading::Node& dictionary, const std::shared_ptr<const RecordReading::JsonAnswer>& answer,
    SaleTexts& texts)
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
    RecordReading::Node currentNumber;
    qsizetype first = 0;
    qsizetype index = 0;
    transactions.reserve(lines.size());
    lines.forEach([&](const RecordReading::Node& element) {
        const RecordReading::Members line(lineKeys(), element);
        const RecordReading::Node number = line.value(QStringLiteral("transaction_no"));
        // For the numbers 7, 7, 8, "", "" this gives four transactions with the ranges (0, 2), (2,
        // 1), (3, 1) and (4, 1), as (first, count). Only neighbours are compared, so 7, 8, 7 gives
        // three.
        if (current && !current->name.isEmpty() && number.hasSameText(currentNumber)) {
            ++index;
            return;
        }
        // The length of a range is known once the next transaction begins, so the previous one
        // gets its lines here, before `first` moves on.
        if (current)
            current->setLines(lines, first, index - first, answer);
        first = index;
        current = std::make_shared<ReportTransactionSalesData>();
        current->ID = line.integer(QStringLiteral("id"));
        current->type = texts.type.read(line.value(QStringLiteral("type")));
        current->transactionDate = texts.date.read(line.value(QStringLiteral("transaction_date")));
        current->name = RecordReading::textOf(number);
        currentNumber = number;
        transactions.append(current);
        ++index;
    });
    // No further line closes the last transaction, so it is done here; without this it would have
    // no lines. `current` is null when the list was empty.
    if (current)
        current->setLines(lines, first, index - first, answer);
    // Counts transactions, not product lines.
    customer->transactionCount = transactions.size();

    for (const auto& transaction : transactions) {
        // The emptiness test must come first, since last() needs an element. Both lists grow
        // together in this branch, which keeps their indexes aligned. The dates d1, d1, d2, d1
        // give three sections, because an earlier section is not reopened.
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
    // The transaction records are shared, so replacing the items of one through the copy changes
    // it here as well.
    return std::make_shared<ReportCustomerData>(*this);
}
