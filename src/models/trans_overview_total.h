#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

// One figure of a documents overview: a name, a document count and their total.
class TransOverviewTotal {
public:
    QString name;      // "name"
    qint64 count = 0;  // "count"
    QString totalStr;  // "total": the total as the service writes it for display
    QJsonValue total{QJsonValue::Undefined};  // "total_value"; undefined for a figure built from nothing

    // Never null. An absent object (std::nullopt) gives count 0, empty texts and no total; an
    // object gives each field by its reader ("total_value" 0 when missing).
    static std::shared_ptr<TransOverviewTotal> initWithDictionary(const std::optional<QJsonObject>& dictionary);

    std::shared_ptr<TransOverviewTotal> copy() const;
};
