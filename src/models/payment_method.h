#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// An entry of the payment-method picker.
class PaymentMethod {
public:
    qint64 ID = 0;
    QString name;

    // Always gives a method; an empty object gives ID 0 and an empty name.
    static std::shared_ptr<PaymentMethod> initWithDictionary(const QJsonObject& dictionary);
    // One method per element, in order; anything but an array gives an empty list.
    static QList<std::shared_ptr<PaymentMethod>> initWithArray(const QJsonValue& array);

    std::shared_ptr<PaymentMethod> copy() const;
};
