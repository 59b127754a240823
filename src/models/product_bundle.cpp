#include "models/product_bundle.h"

#include "models/record_reading.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

namespace {

bool isPresent(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

}  // namespace

std::shared_ptr<ProductBundle> ProductBundle::initWithDictionary(const QJsonObject& dictionary)
{
    auto item = std::make_shared<ProductBundle>();
    item->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    item->productName = RecordReading::textForKey(dictionary, QStringLiteral("product_name"));
    if (item->productName.isEmpty())
        item->productName = RecordReading::textForKey(dictionary, QStringLiteral("account_name"));
    item->accountID = RecordReading::identifierAsSent(dictionary, QStringLiteral("account_id"));
    item->productID = RecordReading::identifierAsSent(dictionary, QStringLiteral("product_id"));
    item->quantity = RecordReading::textForKey(dictionary, QStringLiteral("quantity"));
    item->price = RecordReading::textForKey(dictionary, QStringLiteral("price_currency_format"));
    item->amount = RecordReading::textForKey(dictionary, QStringLiteral("amount_currency_format"));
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

qint64 ProductBundle::productIdentifier() const
{
    return productID.isString() ? productID.toString().toLongLong() : productID.toInteger(0);
}

bool ProductBundle::isTypeAccount() const
{
    return isPresent(accountID);
}
