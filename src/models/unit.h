#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

namespace RecordReading {
class Node;
}

// A unit of measure of a product or a document line.
class Unit {
public:
    qint64 ID = 0;  // the unit's identifier on the service; -1 for a placeholder made from a name
    QString name;   // null when the answer has no name

    // Reads {"id", "name"}; "id" may be a number or a text holding one.
    static std::shared_ptr<Unit> initWithDictionary(const QJsonObject& dictionary);
    static std::shared_ptr<Unit> initWithDictionary(const RecordReading::Node& dictionary);
    // One unit per element, in order; anything but an array gives an empty list.
    static QList<std::shared_ptr<Unit>> initWithArray(const QJsonValue& array);
    // The placeholder unit: identifier -1 and the given name.
    static std::shared_ptr<Unit> initSimpleUnitWithUnitName(const QString& unitName);
};
