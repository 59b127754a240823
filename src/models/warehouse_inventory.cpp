#include "models/warehouse_inventory.h"

#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

namespace {

// The text under the key; a JSON number becomes its decimal text, anything unreadable the empty text.
QString textForKey(const QJsonObject& dictionary, const QString& key)
{
    const QString text = NSDictionaryExt::textReading(NSDictionaryExt::stringValueForKey(dictionary, key));
    return text.isNull() ? QStringLiteral("") : text;
}

}  // namespace

std::shared_ptr<WarehouseInventory> WarehouseInventory::initWithDictionary(const QJsonObject& dictionary)
{
    auto row = std::make_shared<WarehouseInventory>();
    row->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    row->name = textForKey(dictionary, QStringLiteral("name"));
    row->code = textForKey(dictionary, QStringLiteral("code"));
    row->quantity = textForKey(dictionary, QStringLiteral("quantity"));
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
    return NSDictionaryExt::realReading(QJsonValue(quantity));
}
