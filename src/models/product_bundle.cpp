#include "models/product_bundle.h"

#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

namespace {

// The text under the key; a JSON number becomes its decimal text, anything unreadable the empty text.
QString textForKey(const QJsonObject& dictionary, const QString& key)
{
    const QString text = NSDictionaryExt::textReading(NSDictionaryExt::stringValueForKey(dictionary, key));
    return text.isNull() ? QStringLiteral("") : text;
}

// The identifier as sent: a missing key stays undefined and a JSON null stays null.
QJsonValue identifierForKey(const QJsonObject& dictionary, const QString& key)
{
    if (NSDictionaryExt::hasKey(dictionary, key))
        return NSDictionaryExt::numberValueForKey(dictionary, key);
    return dictionary.contains(key) ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonValue::Undefined);
}

bool isPresent(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

}  // namespace

std::shared_ptr<ProductBundle> ProductBundle::initWithDictionary(const QJsonObject& dictionary)
{
    auto item = std::make_shared<ProductBundle>();
    item->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    item->productName = textForKey(dictionary, QStringLiteral("product_name"));
    if (item->productName.isEmpty())
        item->productName = textForKey(dictionary, QStringLiteral("account_name"));
    item->accountID = identifierForKey(dictionary, QStringLiteral("account_id"));
    item->productID = identifierForKey(dictionary, QStringLiteral("product_id"));
    item->quantity = textForKey(dictionary, QStringLiteral("quantity"));
    item->price = textForKey(dictionary, QStringLiteral("price_currency_format"));
    item->amount = textForKey(dictionary, QStringLiteral("amount_currency_format"));
    return item;
}

QList<std::shared_ptr<ProductBundle>> ProductBundle::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<ProductBundle>> items;
    const QJsonArray elements = array.toArray();
    items.reserve(elements.size());
    for (const QJsonValue& element : elements)
        items.append(initWithDictionary(element.toObject()));
    return items;
}

QString ProductBundle::formattedQuantity() const
{
    return quantity + QStringLiteral(" x ") + price;
}

bool ProductBundle::isTypeProduct() const
{
    return isPresent(productID);
}

bool ProductBundle::isTypeAccount() const
{
    return isPresent(accountID);
}
