#pragma once

#include "models/dashboard_base.h"

#include <QJsonValue>
#include <QList>

#include <memory>

class ProfitLossData;

// The profit-and-loss card: the chart's top value and the last months.
class DashboardProfitLoss : public DashboardBase {
public:
    QJsonValue maxValue{qint64(0)};  // "max_value" as sent (0 when absent)
    QList<std::shared_ptr<ProfitLossData>> content;  // at most the last four months of "content"

    // The card of a card object; none for an object without keys. Base fields stay unset.
    static std::shared_ptr<DashboardProfitLoss> initWithDictionary(const QJsonObject& dictionary);
};
