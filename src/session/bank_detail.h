#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

// A company's bank account, stored under its `ID`. Its texts read a JSON null as the empty
// text and a missing key as none.
class BankDetail {
public:
    QString accountName;
    QString accountNumber;
    QString bankAddress;
    QString bankBranch;
    QString bankName;
    qint64 ID = 0;
    QString swiftCode;

    static QString primaryKey();  // "ID"

    // Stored import in one write transaction of its own; nothing when a text holds another
    // kind of value or the store refuses it.
    static std::shared_ptr<BankDetail> initWithDictionary(const QJsonObject& dictionary);

    static QString storedTypeName();
    QJsonValue storedKey() const;
    QJsonObject storedFields() const;
    void readStoredFields(const QJsonObject& fields);
};
