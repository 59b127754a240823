/*
 * Reads tags from JSON and writes them back. The overloads taking Qt JSON values only wrap them in
 * a node and pass them to the node overloads, so both kinds of input follow the same reading
 * rules.
 */
#include "models/transaction_tag.h"

#include "models/json_node.h"

#include <QJsonArray>

std::shared_ptr<TransactionTag> TransactionTag::initWithDictionary(const QJsonObject& dictionary)
{
    return initWithDictionary(RecordReading::Node(dictionary));
}

std::shared_ptr<TransactionTag> TransactionTag::initWithDictionary(const RecordReading::Node& dictionary)
{
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = dictionary.member(QStringLiteral("id")).toJsonValue();
    tag->name = RecordReading::textAsSent(dictionary, QStringLiteral("name"));
    return tag;
}

QList<std::shared_ptr<TransactionTag>> TransactionTag::initWithArray(const QJsonValue& array)
{
    return initWithArray(RecordReading::Node(array));
}

QList<std::shared_ptr<TransactionTag>> TransactionTag::initWithArray(const RecordReading::Node& array)
{
    QList<std::shared_ptr<TransactionTag>> tags;
    tags.reserve(array.size());
    array.forEach([&tags](const RecordReading::Node& element) { tags.append(initWithDictionary(element)); });
    return tags;
}

QJsonObject TransactionTag::toDictionary() const
{
    // QJsonObject drops a key whose value is undefined, so a missing id is turned into null first.
    // A null QString would likewise become an empty string, whereas a name sent as empty stays
    // empty.
    return QJsonObject{
        {QStringLiteral("id"), ID.isUndefined() ? QJsonValue(QJsonValue::Null) : ID},
        {QStringLiteral("name"), name.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(name)},
    };
}

std::shared_ptr<TransactionTag> TransactionTag::copy() const
{
    return std::make_shared<TransactionTag>(*this);
}
