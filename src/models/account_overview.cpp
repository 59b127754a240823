/*
 * Reads the four overview figures, each from its own key through the same helper. A missing or
 * malformed member becomes an empty object before it reaches `TransOverviewTotal`, so one bad
 * figure does not stop the others from being read.
 */
#include "models/account_overview.h"

#include "models/trans_overview_total.h"
#include "utils/nsdictionary_ext.h"

namespace {

std::shared_ptr<TransOverviewTotal> figure(const QJsonObject& dictionary, const QString& key)
{
    // The pass-through reader hands back a value of another kind unchanged: it reads as empty.
    return TransOverviewTotal::initWithDictionary(NSDictionaryExt::dictionaryValueForKey(dictionary, key).toObject());
}

}  // namespace

std::shared_ptr<AccountOverview> AccountOverview::initWithDictionary(const QJsonObject& dictionary)
{
    auto overview = std::make_shared<AccountOverview>();
    overview->receivableNext30Days = figure(dictionary, QStringLiteral("receivable_next_30_days"));
    overview->payableNext30Days = figure(dictionary, QStringLiteral("payable_next_30_days"));
    overview->cashBalance = figure(dictionary, QStringLiteral("cash_balance"));
    overview->creditCardBalance = figure(dictionary, QStringLiteral("credit_card_balance"));
    return overview;
}
