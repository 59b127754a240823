/*
 * Builds one report line from a JSON object and duplicates it on request. The two identifiers are
 * read as integers and the other fields through the shared text reader, so amounts, quantities and
 * dates remain strings and nothing is added up, rounded or reformatted here.
 */
#include "models/transaction_default_data.h"

#include "models/record_reading.h"

std::shared_ptr<TransactionDefaultData> TransactionDefaultData::initWithDictionary(const QJsonObject& dictionary)
{
    auto line = std::make_shared<TransactionDefaultData>();
    line->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    line->transactionDate = RecordReading::textForKey(dictionary, QStringLiteral("transaction_date"));
    line->transactionTypeName = RecordReading::textForKey(dictionary, QStringLiteral("type"));
    line->transactionNo = RecordReading::textForKey(dictionary, QStringLiteral("transaction_no"));
    line->productName = RecordReading::textForKey(dictionary, QStringLiteral("product_name"));
    line->productId = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("product_id"));
    line->des = RecordReading::textForKey(dictionary, QStringLiteral("description"));
    line->amount = RecordReading::textForKey(dictionary, QStringLiteral("amount"));
    line->quantity = RecordReading::textForKey(dictionary, QStringLiteral("quantity"));
    line->unit = RecordReading::textForKey(dictionary, QStringLiteral("unit"));
    line->unitPrice = RecordReading::textForKey(dictionary, QStringLiteral("unit_price"));
    return line;
}

std::shared_ptr<TransactionDefaultData> TransactionDefaultData::copy() const
{
    // The implicit copy constructor suffices because the fields are plain integers and QString
    // values: changing the copy does not reach this line.
    return std::make_shared<TransactionDefaultData>(*this);
}
