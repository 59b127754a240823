/*
 * Reads payment methods from JSON, with the list reading built on the single one.
 */
#include "models/payment_method.h"

#include "models/record_reading.h"

#include <QJsonArray>

std::shared_ptr<PaymentMethod> PaymentMethod::initWithDictionary(const QJsonObject& dictionary)
{
    auto method = std::make_shared<PaymentMethod>();
    method->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    method->name = RecordReading::textForKey(dictionary, QStringLiteral("name"));
    return method;
}

QList<std::shared_ptr<PaymentMethod>> PaymentMethod::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<PaymentMethod>> methods;
    const QJsonArray elements = array.toArray();
    methods.reserve(elements.size());
    // An element that is no object reads as an empty one and still gives a method, with ID 0, so
    // the result keeps the array's length and order.
    for (const QJsonValue& element : elements)
        methods.append(initWithDictionary(element.toObject()));
    return methods;
}

std::shared_ptr<PaymentMethod> PaymentMethod::copy() const
{
    return std::make_shared<PaymentMethod>(*this);
}
