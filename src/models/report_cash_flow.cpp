/*
 * Fills a cash-flow report from the JSON object of an answer and duplicates it. The set-up hands
 * the nested parts to their own classes: the setting block to ReportSetting, the summary balances
 * to AccountTotal and the activity tree to ReportData. It gathers the results in locals and stores
 * them in the members in one block at the end, so a refill replaces the old content together.
 */
#include "models/report_cash_flow.h"

#include "models/account_total.h"
#include "models/record_reading.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_data.h"
#include "models/report_setting.h"
#include "utils/service_codes.h"

void ReportCashFlow::setupDetailWithDictionary(const QJsonObject& dictionary)
{
    const qint64 id = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    const QJsonObject header = NSDictionaryExt::dictionaryValueForKey(dictionary, QStringLiteral("header")).toObject();
    const QString currency = RecordReading::textForKey(header, QStringLiteral("currency"));
    const QString company = RecordReading::textForKey(header, QStringLiteral("company_name"));
    auto reportSetting = ReportSetting::initWithDictionary(
        NSDictionaryExt::dictionaryValueForKey(dictionary, QStringLiteral("report_setting")).toObject());

    // The first summary element is the one used; later ones are ignored. When there is none,
    // toObject() gives an empty object and the reads below run on that.
    const QJsonObject summary =
        RecordReading::firstElement(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("summary"))).toObject();
    const QString summaryPeriod = RecordReading::textForKey(summary, QStringLiteral("period"));
    // Captures `summary` by reference, so it must not outlive this call. A balance that is absent
    // is passed on as an empty object, which is why its key still gets an entry in balanceList.
    const auto summaryTotal = [&summary](const char* key) {
        return AccountTotal::initWithCashFlowV2SummaryDictionary(
            NSDictionaryExt::dictionaryValueForKey(summary, QLatin1String(key)).toObject());
    };
    auto netCashMovement = summaryTotal("net_cash_movement");
    auto netBankRevaluation = summaryTotal("net_bank_revaluation");
    auto closingBalance = summaryTotal("closing_balance");
    auto openingBalance = summaryTotal("opening_balance");
    auto nodes = ReportData::initWithArray(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("data")));

    ID = id;
    currencyString = currency;
    companyName = company;
    setting = std::move(reportSetting);
    period = summaryPeriod;
    // QMap::insert replaces equal keys but leaves others alone; emptying the map first is what
    // limits it to the four keys below.
    balanceList = {};
    balanceList.insert(kChartOfAccountTotalNetCashMovement, std::move(netCashMovement));
    balanceList.insert(kChartOfAccountTotalNetBankRevaluation, std::move(netBankRevaluation));
    balanceList.insert(kChartOfAccountTotalClosingBalance, std::move(closingBalance));
    balanceList.insert(kChartOfAccountTotalOpeningBalance, std::move(openingBalance));
    dataList = std::move(nodes);
}

std::shared_ptr<ReportCashFlow> ReportCashFlow::copy() const
{
    // The member-wise copy at first shares the setting and filter with this report. The next two
    // lines replace them; without that, a change made through the copy would show up here too.
    auto report = std::make_shared<ReportCashFlow>(*this);
    report->setting = setting ? setting->copy() : nullptr;
    // copy() would return a ReportFilter pointer, which does not convert to the member's type.
    report->filter = filter ? filter->copyCashFlowFilter() : nullptr;
    return report;
}
