#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// One stock row: in a product, the product's quantity in one warehouse.
class WarehouseInventory {
public:
    qint64 ID = 0;     // the row's subject (in a product: the warehouse)
    QString name;
    QString code;
    QString quantity;  // as sent; a JSON number becomes its decimal text

    static std::shared_ptr<WarehouseInventory> initWithDictionary(const QJsonObject& dictionary);
    // One row per element, in order; anything but an array gives an empty list.
    static QList<std::shared_ptr<WarehouseInventory>> initWithArray(const QJsonValue& array);

    // The number that starts the quantity text (0 when it does not start with one).
    double getQuantityValue() const;
};
