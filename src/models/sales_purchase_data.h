#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

// One figure of the sales or purchases card: a count and a total. The three values are taken
// as sent, without defaults: a missing key (or null) leaves the field absent.
class SalesPurchaseData {
public:
    QJsonValue count{QJsonValue::Undefined};  // "count": a number, or undefined when absent
    QJsonValue total{QJsonValue::Undefined};  // "total_value": a number, or undefined when absent
    QString totalStr;                         // "total": the total as the card shows it; null when absent

    static std::shared_ptr<SalesPurchaseData> initWithDictionary(const QJsonObject& dictionary);
};
