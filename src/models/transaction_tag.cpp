#include "models/transaction_tag.h"

#include "models/record_reading.h"

#include <QJsonArray>

std::shared_ptr<TransactionTag> TransactionTag::initWithDictionary(const QJsonObject& dictionary)
{
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = dictionary.value(QStringLiteral("id"));
    tag->name = RecordReading::textAsSent(dictionary, QStringLiteral("name"));
    return tag;
}

QList<std::shared_ptr<TransactionTag>> TransactionTag::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<TransactionTag>> tags;
    const QJsonArray elements = array.toArray();
    tags.reserve(elements.size());
    for (const QJsonValue& element : elements)
        tags.append(initWithDictionary(element.toObject()));
    return tags;
}

QJsonObject TransactionTag::toDictionary() const
{
    return QJsonObject{
        {QStringLiteral("id"), ID.isUndefined() ? QJsonValue(QJsonValue::Null) : ID},
        {QStringLiteral("name"), name.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(name)},
    };
}

std::shared_ptr<TransactionTag> TransactionTag::copy() const
{
    return std::make_shared<TransactionTag>(*this);
}
