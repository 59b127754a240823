/*
 * Reads stock rows from JSON, singly or as a list, and turns a row's quantity text into a number
 * on request.
 */
#include "models/warehouse_inventory.h"

#include "models/record_reading.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

std::shared_ptr<WarehouseInventory> WarehouseInventory::initWithDictionary(const QJsonObject& dictionary)
{
    auto row = std::make_shared<WarehouseInventory>();
    row->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    row->name = RecordReading::textForKey(dictionary, QStringLiteral("name"));
    row->code = RecordReading::textForKey(dictionary, QStringLiteral("code"));
    // The quantity stays text here, so the row can show it as received while calculations go
    // through getQuantityValue().
    row->quantity = RecordReading::textForKey(dictionary, QStringLiteral("quantity"));
    return row;
}

QList<std::shared_ptr<WarehouseInventory>> WarehouseInventory::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<WarehouseInventory>> rows;
    const QJsonArray elements = array.toArray();
    rows.reserve(elements.size());
    for (const QJsonValue& element : elements)
        rows.append(initWithDictionary(element.toObject()));
    return rows;
}

double WarehouseInventory::getQuantityValue() const
{
    // The text is wrapped because the reader works on JSON values. It is parsed on each call, so a
    // changed quantity takes effect at once.
    return NSDictionaryExt::realReading(QJsonValue(quantity));
}
