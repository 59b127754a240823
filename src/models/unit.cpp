#include "models/unit.h"

#include "models/record_reading.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

std::shared_ptr<Unit> Unit::initWithDictionary(const QJsonObject& dictionary)
{
    static const RecordReading::KeyTable unitKeys{"id", "name"};
    const RecordReading::Fields fields(unitKeys, dictionary);
    auto unit = std::make_shared<Unit>();
    unit->ID = fields.integer(QStringLiteral("id"));
    if (fields.has(QStringLiteral("name")))
        unit->name = NSDictionaryExt::textReading(fields.value(QStringLiteral("name")));
    return unit;
}

QList<std::shared_ptr<Unit>> Unit::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<Unit>> units;
    const QJsonArray elements = array.toArray();
    units.reserve(elements.size());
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
