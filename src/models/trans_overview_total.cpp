/*
 * Reads one overview figure from JSON, or gives a blank one when there is no object, so callers
 * need no null check before they rename it.
 */
#include "models/trans_overview_total.h"

#include "models/record_reading.h"
#include "utils/nsdictionary_ext.h"

std::shared_ptr<TransOverviewTotal> TransOverviewTotal::initWithDictionary(const std::optional<QJsonObject>& dictionary)
{
    auto figure = std::make_shared<TransOverviewTotal>();
    if (!dictionary)
        return figure;
    figure->name = RecordReading::textForKey(*dictionary, QStringLiteral("name"));
    figure->count = NSDictionaryExt::integerValueForKey(*dictionary, QStringLiteral("count"));
    figure->totalStr = RecordReading::textForKey(*dictionary, QStringLiteral("total"));
    figure->total = NSDictionaryExt::numberValueForKey(*dictionary, QStringLiteral("total_value"));
    return figure;
}

std::shared_ptr<TransOverviewTotal> TransOverviewTotal::copy() const
{
    // Copies the fields by value, so changing the copy leaves this figure as it was.
    return std::make_shared<TransOverviewTotal>(*this);
}
