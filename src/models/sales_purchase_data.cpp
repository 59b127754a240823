/*
 * Builds a sales or purchases figure from a JSON object, putting both numbers through a strict
 * kind check and the display text through the shared text reader.
 */
#include "models/sales_purchase_data.h"

#include "models/record_reading.h"

namespace {

// A number as sent; undefined for anything else.
QJsonValue numberAsSent(const QJsonObject& dictionary, const QString& key)
{
    const QJsonValue value = dictionary.value(key);
    // A number sent as text, such as "12", becomes undefined and is not converted to 12.
    return value.isDouble() ? value : QJsonValue(QJsonValue::Undefined);
}

}  // namespace

std::shared_ptr<SalesPurchaseData> SalesPurchaseData::initWithDictionary(const QJsonObject& dictionary)
{
    auto figure = std::make_shared<SalesPurchaseData>();
    figure->count = numberAsSent(dictionary, QStringLiteral("count"));
    figure->total = numberAsSent(dictionary, QStringLiteral("total_value"));
    figure->totalStr = RecordReading::textAsSent(dictionary, QStringLiteral("total"));
    return figure;
}
