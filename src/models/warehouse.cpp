#include "models/warehouse.h"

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

std::shared_ptr<Warehouse> Warehouse::initWithDictionary(const QJsonObject& dictionary)
{
    auto warehouse = std::make_shared<Warehouse>();
    const QString idKey = QStringLiteral("id");
    if (NSDictionaryExt::hasKey(dictionary, idKey))
        warehouse->ID = NSDictionaryExt::numberValueForKey(dictionary, idKey);
    else if (dictionary.contains(idKey))
        warehouse->ID = QJsonValue(QJsonValue::Null);
    warehouse->setupDetailWithDictionary(dictionary);
    return warehouse;
}

QList<std::shared_ptr<Warehouse>> Warehouse::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<Warehouse>> warehouses;
    const QJsonArray elements = array.toArray();
    warehouses.reserve(elements.size());
    for (const QJsonValue& element : elements)
        warehouses.append(initWithDictionary(element.toObject()));
    return warehouses;
}

void Warehouse::setupDetailWithDictionary(const QJsonObject& dictionary)
{
    name = textForKey(dictionary, QStringLiteral("name"));
    code = textForKey(dictionary, QStringLiteral("code"));
    address = textForKey(dictionary, QStringLiteral("address"));
    desc = textForKey(dictionary, QStringLiteral("description"));
}
