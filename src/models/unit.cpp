#include "models/unit.h"

#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

std::shared_ptr<Unit> Unit::initWithDictionary(const QJsonObject& dictionary)
{
    auto unit = std::make_shared<Unit>();
    unit->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    if (NSDictionaryExt::hasKey(dictionary, QStringLiteral("name")))
        unit->name = NSDictionaryExt::textReading(NSDictionaryExt::stringValueForKey(dictionary, QStringLiteral("name")));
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
