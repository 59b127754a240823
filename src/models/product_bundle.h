#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// One item of a bundle product: a component product with its quantity, or a cost booked to an account.
// The identifier numbers hold the JSON value as the answer sent it; undefined (key missing) and
// null (JSON null) both mean absent.
class ProductBundle {
public:
    qint64 ID = 0;
    QJsonValue productID{QJsonValue::Undefined};  // the component product; present on product items
    QString productName;                          // the product's name, or for a cost item the account's
    QString quantity;                             // as sent; a JSON number becomes its decimal text
    QString price;                                // "price_currency_format"
    QString amount;                               // "amount_currency_format"
    QJsonValue accountID{QJsonValue::Undefined};  // the cost account; present on cost items

    static std::shared_ptr<ProductBundle> initWithDictionary(const QJsonObject& dictionary);
    // One item per element, in order; anything but an array gives an empty list.
    static QList<std::shared_ptr<ProductBundle>> initWithArray(const QJsonValue& array);

    // "<quantity> x <price>".
    QString formattedQuantity() const;
    bool isTypeProduct() const;
    bool isTypeAccount() const;
    // The component product's identifier, a JSON number or a text of digits; 0 when absent.
    qint64 productIdentifier() const;
};
