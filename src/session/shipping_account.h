#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

// An account that shipping fees are booked to, stored under its `ID`.
class ShippingAccount {
public:
    qint64 ID = 0;
    QString name;
    QString number;

    static QString primaryKey();  // "ID"

    // Stored import in one write transaction of its own; nothing when a text holds another
    // kind of value or the store refuses it.
    static std::shared_ptr<ShippingAccount> initWithDictionary(const QJsonObject& dictionary);

    static QString storedTypeName();
    QJsonValue storedKey() const;
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);
};
