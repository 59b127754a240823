/*
 * Keeps a transaction's lines as a range of the answer's list and parses them on first use.
 * total() draws on items(), and both store their result in optionals, so whatever replaces the
 * lines must also clear what was derived from them.
 */
#include "models/report_transaction_sales_data.h"

#include "models/transaction_default_data.h"
#include "utils/amount_format.h"


#include <algorithm>

void ReportTransactionSalesData::setLines(const RecordReading::Node& lines, qsizetype first, qsizetype count,
                                          std::shared_ptr<const RecordReading::JsonAnswer> answer)
{
    answer_ = std::move(answer);
    lines_ = lines;
    // Keeps the range inside the list: with 5 lines, first 3 and count 4 become first 3 and count
    // 2. The count depends on the clamped start, so the order matters.
    first_ = std::clamp<qsizetype>(first, 0, lines.size());
    count_ = std::clamp<qsizetype>(count, 0, lines.size() - first_);
    items_.reset();
    total_.reset();
}

const QList<std::shared_ptr<TransactionDefaultData>>& ReportTransactionSalesData::items() const
{
    // An unset optional means not read yet, while an empty list is a finished result and is not
    // read again.
    if (!items_) {
        items_.emplace();
        items_->reserve(count_);
        for (qsizetype line = first_; line < first_ + count_; ++line)
            items_->append(TransactionDefaultData::initWithDictionary(lines_.at(line).toJsonObject()));
    }
    return *items_;
}

void ReportTransactionSalesData::setItems(const QList<std::shared_ptr<TransactionDefaultData>>& items)
{
    // The node goes before the answer it may lie in is released.
    lines_ = RecordReading::Node();
    answer_.reset();
    first_ = count_ = 0;
    items_ = items;
    total_.reset();
}

double ReportTransactionSalesData::total() const
{
    // A value stored by setTotal is returned as it is, until setLines or setItems clears it.
    if (!total_) {
        double sum = 0.0;
        for (const auto& line : items()) {
            if (line)
                sum += Helpers::convertAmountStrToDouble(line->amount);
        }
        total_ = sum;
    }
    return *total_;
}

std::shared_ptr<ReportTransactionSalesData> ReportTransactionSalesData::copy() const
{
    // Read first, so that the copy holds the same line records.
    total();
    return std::make_shared<ReportTransactionSalesData>(*this);
}
