#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

namespace RecordReading {
class Node;
}

// A tag of a document, also the category of a product. Both fields keep what the service sent
// so that a tag goes back exactly as it came.
class TransactionTag {
public:
    QJsonValue ID{QJsonValue::Undefined};  // as sent (normally an integer); undefined when missing, null when null
    QString name;                          // as sent; null when missing or null (a number becomes its decimal text)

    static std::shared_ptr<TransactionTag> initWithDictionary(const QJsonObject& dictionary);
    static std::shared_ptr<TransactionTag> initWithDictionary(const RecordReading::Node& dictionary);
    // One tag per element, in order; anything but an array gives an empty list.
    static QList<std::shared_ptr<TransactionTag>> initWithArray(const QJsonValue& array);
    static QList<std::shared_ptr<TransactionTag>> initWithArray(const RecordReading::Node& array);

    // {"id": ID, "name": name}; an absent field is written as null, both keys always present.
    QJsonObject toDictionary() const;

    std::shared_ptr<TransactionTag> copy() const;
};
