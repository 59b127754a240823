#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// A storage location. A document carries the warehouse its lines are taken from.
class Warehouse {
public:
    // The identifier as the answer sent it: undefined when the key is missing, null for a JSON null
    // (both mean the warehouse has no identifier), else the value itself (64-bit integers stay exact).
    QJsonValue ID{QJsonValue::Undefined};
    QString name;
    QString code;
    QString address;
    QString desc;  // "description"

    static std::shared_ptr<Warehouse> initWithDictionary(const QJsonObject& dictionary);
    // One warehouse per element, in order; anything but an array gives an empty list.
    static QList<std::shared_ptr<Warehouse>> initWithArray(const QJsonValue& array);

    // Refills the texts from a detail answer; the identifier stays as it is.
    void setupDetailWithDictionary(const QJsonObject& dictionary);
};
