/*
 * Reads a balance sheet answer into one member per group and total. Control arrives through the
 * virtual call in Report::setupDetailWithDictionary. The keyed maps are not touched, so
 * chartOfAccountWithEnum and chartOfAccountTotalWithEnum do not find what is read here; callers
 * use the members directly.
 */
#include "models/report_balance_sheet.h"

#include "models/account_total.h"
#include "models/chart_of_account.h"
#include "utils/nsdictionary_ext.h"
#include "models/record_reading.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "utils/constants_date_format.h"

namespace {

// The caption replaces any name from the answer. It is looked up without naming a string table,
// unlike in the base class reader.
std::shared_ptr<ChartOfAccount> namedGroup(const QJsonObject& dictionary, const char* key, const char* captionKey)
{
    auto group = ChartOfAccount::initWithDictionary(NSDictionaryExt::dictionaryValueForKey(dictionary, QLatin1String(key)));
    group->name = platform::localized(QLatin1String(captionKey));
    return group;
}

std::shared_ptr<AccountTotal> firstTotalOf(const QJsonObject& header, const char* key)
{
    return AccountTotal::initWithDictionary(
        RecordReading::firstElement(NSDictionaryExt::arrayValueForKey(header, QLatin1String(key))).toObject());
}

}  // namespace

void ReportBalanceSheet::setupBalanceSheetWithDictionary(const QJsonObject& dictionary)
{
    const QJsonObject header = NSDictionaryExt::dictionaryValueForKey(dictionary, QStringLiteral("header")).toObject();
    const QString date = RecordReading::textForKey(header, QStringLiteral("report_date"));
    const QString currency = RecordReading::textForKey(header, QStringLiteral("currency_format"));
    // An empty text skips the parser and gives an invalid date, which also clears the date of an
    // earlier fill. The format and locale match serviceDateText.
    reportDate = date.isEmpty()
                     ? QDateTime()
                     : platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).dateFromString(date);
    // The text is kept as received, even if it could not be parsed.
    reportDateStr = date;
    currencyFormat = currency;
    currentAssets = namedGroup(dictionary, "current_assets", "Reports-CurrentAssets");
    fixedAssets = namedGroup(dictionary, "fixed_assets", "Reports-FixedAssets");
    otherAssets = namedGroup(dictionary, "other_assets", "Reports-OtherAssets");
    depreciations = namedGroup(dictionary, "depreciations", "Reports-Depreciation");
    currentLiabilities = namedGroup(dictionary, "current_liabilities", "Reports-CurrentLiability");
    longLiabilities = namedGroup(dictionary, "long_liabilities", "Reports-LongLiability");
    equity = namedGroup(dictionary, "equity", "Reports-Equity");
    totalAssets = firstTotalOf(header, "total_assets");
    totalLiabilityEquity = firstTotalOf(header, "total_liability_and_equity");
}
