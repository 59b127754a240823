/*
 * Creates units of measure from JSON records, or from a bare name. The object and list readers all
 * end in the Node overload, so the field rules live in one place.
 */
#include "models/unit.h"

#include "models/json_node.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

std::shared_ptr<Unit> Unit::initWithDictionary(const QJsonObject& dictionary)
{
    return initWithDictionary(RecordReading::Node(dictionary));
}

std::shared_ptr<Unit> Unit::initWithDictionary(const RecordReading::Node& dictionary)
{
    // The key table is static, so it is built once and shared by later calls.
    static const RecordReading::KeyTable unitKeys{"id", "name"};
    const RecordReading::Members fields(unitKeys, dictionary);
    auto unit = std::make_shared<Unit>();
    unit->ID = fields.integer(QStringLiteral("id"));
    // Without this check the name would not be sure to stay null when the key is missing.
    if (fields.has(QStringLiteral("name")))
        unit->name = fields.value(QStringLiteral("name")).text();
    return unit;
}

QList<std::shared_ptr<Unit>> Unit::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<Unit>> units;
    const QJsonArray elements = array.toArray();
    units.reserve(elements.size());
    // An element that is not an object is read as an empty one, so the list keeps its length and
    // positions.
    for (const QJsonValue& element : elements)
        units.append(initWithDictionary(element.toObject()));
    return units;
}

std::shared_ptr<Unit> Unit::initSimpleUnitWithUnitName(const QString& unitName)
{
    auto unit = std::make_shared<Unit>();
    unit->ID = -1;
    unit->name = unitName;
    return unit;
}
