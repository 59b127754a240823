/*
 * Builds the profit-and-loss card from its JSON object and leaves the monthly rows to
 * ProfitLossData.
 */
#include "models/dashboard_profit_loss.h"

#include "models/profit_loss_data.h"
#include "utils/nsdictionary_ext.h"

std::shared_ptr<DashboardProfitLoss> DashboardProfitLoss::initWithDictionary(const QJsonObject& dictionary)
{
    // An object with any key passes, even if both keys read below are absent.
    if (dictionary.isEmpty())
        return nullptr;
    auto card = std::make_shared<DashboardProfitLoss>();
    card->maxValue = NSDictionaryExt::numberValueForKey(dictionary, QStringLiteral("max_value"));
    card->content = ProfitLossData::initWithArray(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("content")));
    return card;
}
