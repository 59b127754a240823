#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

// One figure of an overview card: a title, a number of documents and a total, both as the
// service formats it for display and as a number.
class TransOverviewTotal {
public:
    QString name;        // "name"; "" when missing
    qint64 count = 0;    // "count"; a numeric text counts as its number
    QString totalStr;    // "total", shown as sent; "" when missing
    double total = 0.0;  // "total_value"

    // Always gives a figure; an empty object gives "", 0, "" and 0.
    static std::shared_ptr<TransOverviewTotal> initWithDictionary(const QJsonObject& dictionary);

    std::shared_ptr<TransOverviewTotal> copy() const;
};
