/*
 * Reads warehouses from JSON, singly or as a list. Creation sets the identifier and leaves the
 * texts to setupDetailWithDictionary, which can also refill an existing warehouse later.
 */
#include "models/warehouse.h"

#include "models/record_reading.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

std::shared_ptr<Warehouse> Warehouse::initWithDictionary(const QJsonObject& dictionary)
{
    auto warehouse = std::make_shared<Warehouse>();
    // The raw JSON value is kept so that the form models can tell a missing or null identifier
    // from a number.
    warehouse->ID = RecordReading::identifierAsSent(dictionary, QStringLiteral("id"));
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
    // All four texts are overwritten, so a detail answer must carry each one that should be kept.
    name = RecordReading::textForKey(dictionary, QStringLiteral("name"));
    code = RecordReading::textForKey(dictionary, QStringLiteral("code"));
    address = RecordReading::textForKey(dictionary, QStringLiteral("address"));
    desc = RecordReading::textForKey(dictionary, QStringLiteral("description"));
}
