#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

// The category of an account in the chart of accounts.
class AccountCategory {
public:
    qint64 ID = 0;
    QString name;  // as sent; null when missing

    // Always gives a category: ID from "id" (0 when missing), name from "name".
    static std::shared_ptr<AccountCategory> initWithDictionary(const QJsonObject& dictionary);

    std::shared_ptr<AccountCategory> copy() const;
};
