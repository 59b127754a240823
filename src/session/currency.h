#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

// A company's currency, stored under its `code`.
class Currency {
public:
    qint64 ID = 0;
    QString country;
    QString code;
    QString symbol;
    QString separator;
    QString delimiter;
    QString currencyInWords;

    static QString primaryKey();  // "code"

    // Stored import of a currency object in one write transaction of its own; the `ID` follows
    // the latest answer for the code. Nothing when a text holds another kind of value or the
    // store refuses it.
    static std::shared_ptr<Currency> initWithDictionary(const QJsonObject& dictionary);

    static QString storedTypeName();
    QJsonValue storedKey() const;
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);
};
