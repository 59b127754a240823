/*
 * Turns menu entries into report records, fills a record from the service's answer and builds the
 * query that asks for that answer. The English title of an entry decides the type, and the type
 * then steers both setupDetailWithDictionary and toParam, so it has to be set before either is
 * called. The set-ups for balance sheet, profit and loss and cash flow put groups and totals into
 * two keyed maps, which the enum lookups read back; sales by customer goes into an object of its
 * own. Filling replaces entries under the same key but clears nothing, so a record filled twice as
 * different types keeps the groups of both.
 */
#include "models/report.h"

#include "models/account.h"
#include "models/account_total.h"
#include "models/chart_of_account.h"
#include "models/enum_util.h"
#include "models/json_node.h"
#include "models/record_reading.h"
#include "models/report_filter.h"
#include "models/sale_customer_report.h"
#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "utils/constants_date_format.h"
#include "utils/constants_language.h"
#include "utils/constants_menu.h"
#include "utils/language_util.h"
#include "utils/nsdate_ext.h"
#include "utils/service_codes.h"

#include <QJsonArray>

namespace {

// String table for the captions looked up here: the balance sheet's group names and the cash
// flow's summary rows.
const QString kReportsTable = QStringLiteral("Reports");

// Element 0 of the list under the key as a plain total; all fields empty without one.
std::shared_ptr<AccountTotal> firstTotal(const QJsonObject& dictionary, const QString& key)
{
    return AccountTotal::initWithDictionary(
        RecordReading::firstElement(NSDictionaryExt::arrayValueForKey(dictionary, key)).toObject());
}

std::shared_ptr<ChartOfAccount> groupFor(const QJsonObject& dictionary, const QString& key)
{
    return ChartOfAccount::initWithDictionary(NSDictionaryExt::dictionaryValueForKey(dictionary, key));
}

// QJsonValue::toObject turns anything that is not an object into an empty one, so the set-ups can
// read on from a missing section without checking for it.
QJsonObject objectFor(const QJsonObject& dictionary, const QString& key)
{
    return NSDictionaryExt::dictionaryValueForKey(dictionary, key).toObject();
}

// The comparison is exact, so a title that differs only in case or spacing gives -1. The result is
// negative because 0 is itself a valid type.
qint64 typeOfTitle(const QString& title)
{
    if (title == kReportBalanceSheet)
        return ReportTypeBalanceSheet;
    if (title == kReportProfitLoss)
        return ReportTypeProfitLoss;
    if (title == kReportCashFlow)
        return ReportTypeCashFlow;
    if (title == kReportSalesCustomer)
        return ReportTypeSalesCustomer;
    return -1;
}

// A cash-flow group of the first resource: the rows' "account" objects, a total and a name.
std::shared_ptr<ChartOfAccount> cashFlowGroup(const QJsonObject& activities, const QString& listKey,
                                              const std::optional<QString>& totalKey, const QString& name)
{
    auto group = std::make_shared<ChartOfAccount>();
    group->accountList = Account::initWithCashFlowArray(NSDictionaryExt::arrayValueForKey(activities, listKey));
    // Without a total key this step is skipped. The "other" group of the non-operating activities
    // is built that way; its section total goes to chartOfAccountsTotal instead.
    if (totalKey)
        group->total = firstTotal(activities, *totalKey);
    group->name = name;
    return group;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Menu entries

QList<std::shared_ptr<Report>> Report::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<Report>> reports;
    // A value that is not an array gives an empty list, and an element that is not an object is
    // read as an empty entry. Entries with an unknown title are dropped, so positions in the
    // result can differ from those in the menu: with the second of three entries unknown, the
    // third ends up at index 1.
    for (const QJsonValue& element : array.toArray()) {
        if (auto report = initWithDictionary(element.toObject()))
            reports.append(std::move(report));
    }
    return reports;
}

std::shared_ptr<Report> Report::initWithDictionary(const QJsonObject& dictionary)
{
    auto report = std::make_shared<Report>();
    report->key = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("key"));
    report->nameID = RecordReading::textForKey(dictionary, QStringLiteral("id"));
    report->nameEN = RecordReading::textForKey(dictionary, QStringLiteral("en"));
    report->filter = std::make_shared<ReportFilter>();
    const qint64 type = typeOfTitle(report->nameEN);
    // The title check comes before the record is handed out, so callers get either a record with a
    // known type or null, which they must test for.
    if (type < 0)
        return nullptr;
    report->type = type;
    return report;
}

// Goes through a made-up menu entry holding only the English title, so the title check of
// initWithDictionary applies here too. Null comes back both for a type without a title and for a
// title that typeOfTitle does not know.
std::shared_ptr<Report> Report::initSimpleReportWithType(qint64 type)
{
    const QString title = EnumUtil::stringForReportType(type);
    if (title.isEmpty())
        return nullptr;
    auto report = initWithDictionary(QJsonObject{{QStringLiteral("en"), title}});
    if (!report)
        return nullptr;
    // The requested type wins over the one derived from the title, should the two differ.
    report->type = type;
    // Replaces the filter that initWithDictionary has just made. Only this path calls resetFilter;
    // reports from the menu start with a filter as constructed.
    report->filter = std::make_shared<ReportFilter>();
    report->filter->resetFilter();
    // The made-up entry has no "id" text, so the Indonesian title has to be set by hand for name()
    // to have one to show.
    if (type == ReportTypeProfitLoss)
        report->nameID = QStringLiteral("Laporan Laba Rugi");
    return report;
}

QString Report::name() const
{
    return LanguageUtil::currentLanguage() == kLanguageID ? nameID : nameEN;
}

// ---------------------------------------------------------------------------------------------
// Set-ups

void Report::setupDetailWithDictionary(const QJsonObject& dictionary)
{
    switch (type) {
    case ReportTypeBalanceSheet:
        // This call is virtual: a ReportBalanceSheet fills its own members here, not the keyed
        // maps.
        setupBalanceSheetWithDictionary(dictionary);
        break;
    case ReportTypeProfitLoss:
        setupProfitLossWithDictionary(dictionary);
        break;
    case ReportTypeCashFlow:
        setupCashFlowWithDictionary(dictionary);
        break;
    case ReportTypeSalesCustomer:
        setupSalesByCustomerDictionary(dictionary);
        break;
    default:
        break;
    }
}

void Report::setupBalanceSheetWithDictionary(const QJsonObject& dictionary)
{
    const QJsonObject header = objectFor(dictionary, QStringLiteral("header"));
    const QString date = RecordReading::textForKey(header, QStringLiteral("report_date"));
    const QString currency = RecordReading::textForKey(header, QStringLiteral("currency_format"));
    auto totalAssets = firstTotal(header, QStringLiteral("total_assets"));
    auto totalLiabilityEquity = firstTotal(header, QStringLiteral("total_liability_and_equity"));

    struct Group {
        const char* answerKey;
        const char* nameKey;
        qint64 position;
    };
    // Ties each answer key to its caption and to the enum value its map key is made from. A new
    // group needs all three, and the enum value must be the one callers pass to
    // chartOfAccountWithEnum.
    static const Group groups[] = {
        {"current_assets", "Reports-CurrentAssets", ChartOfAccountCurrentAssets},
        {"fixed_assets", "Reports-FixedAssets", ChartOfAccountFixedAssets},
        {"other_assets", "Reports-OtherAssets", ChartOfAccountOtherAssets},
        {"depreciations", "Reports-Depreciation", ChartOfAccountDepreciations},
        {"current_liabilities", "Reports-CurrentLiability", ChartOfAccountCurrentLiabilities},
        {"long_liabilities", "Reports-LongLiability", ChartOfAccountLongLiabilities},
        {"equity", "Reports-Equity", ChartOfAccountEquity},
    };
    for (const Group& entry : groups) {
        auto group = groupFor(dictionary, QLatin1String(entry.answerKey));
        // Overwrites any name the group took from the answer, so the caption follows the app's
        // localisation.
        group->name = platform::localized(QLatin1String(entry.nameKey), kReportsTable);
        chartOfAccounts.insert(chartOfAccountKeyWithEnum(entry.position), std::move(group));
    }
    chartOfAccountsTotal.insert(kChartOfAccountTotalAsset, std::move(totalAssets));
    chartOfAccountsTotal.insert(kChartOfAccountTotalLiabilityEquity, std::move(totalLiabilityEquity));
    reportDateStr = date;
    currencyFormat = currency;
}

void Report::setupProfitLossWithDictionary(const QJsonObject& dictionary)
{
    const QJsonObject header = objectFor(dictionary, QStringLiteral("header"));
    const QString date = RecordReading::textForKey(header, QStringLiteral("report_date"));
    const QString currency = RecordReading::textForKey(header, QStringLiteral("currency_format"));
    auto netOperatingIncome = firstTotal(header, QStringLiteral("net_operating_income"));
    auto netIncome = firstTotal(header, QStringLiteral("net_income"));
    auto comprehensiveIncome = firstTotal(header, QStringLiteral("total_comprehensive_income"));

    struct Group {
        const char* answerKey;
        qint64 position;
    };
    static const Group groups[] = {
        {"primary_income", ChartOfAccountPrimaryIncome},
        {"cost_of_good_sold", ChartOfAccountCostOfGoodSold},
        {"expense", ChartOfAccountExpense},
        {"other_income", ChartOfAccountOtherIncome},
        {"other_expense", ChartOfAccountOtherExpense},
        {"other_comprehensive_income_loss", ChartOfAccountOtherComprehensiveIncomeLoss},
    };
    // Groups are collected here first and the members are written only after the whole answer has
    // been read. The group names are left as read, unlike those of the balance sheet.
    QList<std::pair<QString, std::shared_ptr<ChartOfAccount>>> read;
    for (const Group& entry : groups)
        read.append({chartOfAccountKeyWithEnum(entry.position), groupFor(dictionary, QLatin1String(entry.answerKey))});
    // The gross profit is nested inside the "cost_of_good_sold" object, not in the header with the
    // other totals.
    auto gross = firstTotal(objectFor(dictionary, QStringLiteral("cost_of_good_sold")), QStringLiteral("gross_profit"));

    // The binding is a non-const reference so that the move takes the pointer out of the list.
    // Inside this loop `key` means the map key and hides the member of that name.
    for (auto& [key, group] : read)
        chartOfAccounts.insert(key, std::move(group));
    // The map keys are worded differently from the answer: "net_operating_income" is filed under
    // the primary income and expense total, and "net_income" under the other income and expense
    // total.
    chartOfAccountsTotal.insert(kChartOfAccountTotalPrimaryIncomeExpense, std::move(netOperatingIncome));
    chartOfAccountsTotal.insert(kChartOfAccountTotalOtherIncomeExpense, std::move(netIncome));
    chartOfAccountsTotal.insert(kChartOfAccountTotalComprehensiveIncomeExpense, std::move(comprehensiveIncome));
    reportDateStr = date;
    currencyFormat = currency;
    grossProfit = std::move(gross);
}

void Report::setupCashFlowWithDictionary(const QJsonObject& dictionary)
{
    const QJsonObject header = objectFor(dictionary, QStringLiteral("header"));
    // The cash flow header uses other keys than the two reports above: "start_date" fills
    // reportDateStr and "currency" fills currencyFormat.
    const QString date = RecordReading::textForKey(header, QStringLiteral("start_date"));
    const QString currency = RecordReading::textForKey(header, QStringLiteral("currency"));
    const QJsonObject operating = objectFor(dictionary, QStringLiteral("operating_activities"));
    const QJsonObject nonOperating = objectFor(dictionary, QStringLiteral("non_operating_activities"));
    const QJsonObject summary = objectFor(dictionary, QStringLiteral("summary"));

    auto totalOperating = firstTotal(operating, QStringLiteral("total_operating_activities"));
    auto totalNonOperating = firstTotal(nonOperating, QStringLiteral("total_non_operating_activities"));
    auto income = cashFlowGroup(operating, QStringLiteral("income"), QStringLiteral("total_operating_income"),
                                QStringLiteral("income"));
    auto expense = cashFlowGroup(operating, QStringLiteral("expense"), QStringLiteral("total_operating_expense"),
                                 QStringLiteral("expense"));
    auto other = cashFlowGroup(nonOperating, QStringLiteral("other"), std::nullopt, QStringLiteral("other"));

    // The four summary rows: the caption stands in the number, the name is empty.
    const auto summaryRow = [&summary](const char* captionKey, const char* listKey) {
        auto account = std::make_shared<Account>();
        account->number = platform::localized(QLatin1String(captionKey), kReportsTable);
        account->name = QStringLiteral("");
        account->total = firstTotal(summary, QLatin1String(listKey));
        return account;
    };
    auto opening = summaryRow("ChartOfAccount-OpeningBalance", "opening_balance");
    auto closing = summaryRow("ChartOfAccount-ClosingBalance", "closing_balance");
    auto movement = summaryRow("ChartOfAccount-NetCashMovement", "net_cash_movement");
    auto revaluation = summaryRow("ChartOfAccount-NetBankRevaluation", "net_bank_revaluation");
    auto summaryGroup = std::make_shared<ChartOfAccount>();
    // The list order differs from the order in which the rows are built: opening balance, the two
    // changes, then closing balance.
    summaryGroup->accountList = {opening, movement, revaluation, closing};
    // Read from the top level of the answer, whereas the summary row above takes the key of the
    // same name from the "summary" object. The two are kept separately.
    auto netMovement = firstTotal(dictionary, QStringLiteral("net_cash_movement"));

    // The cash flow reuses map keys of the profit and loss: income sits under primary income and
    // the non-operating "other" group under other expense. Lookups by enum therefore need the
    // report type to be understood.
    chartOfAccounts.insert(kChartOfAccountPrimaryIncome, std::move(income));
    chartOfAccounts.insert(kChartOfAccountExpense, std::move(expense));
    chartOfAccounts.insert(kChartOfAccountOtherExpense, std::move(other));
    chartOfAccounts.insert(kChartOfAccountSummary, std::move(summaryGroup));
    chartOfAccountsTotal.insert(kChartOfAccountTotalOperatingActivites, std::move(totalOperating));
    chartOfAccountsTotal.insert(kChartOfAccountTotalNonOperatingActivites, std::move(totalNonOperating));
    netCashMovement = std::move(netMovement);
    reportDateStr = date;
    currencyFormat = currency;
}

// Wraps the plain object in a node and passes a null answer, as there are no answer bytes to keep
// alive.
void Report::setupSalesByCustomerDictionary(const QJsonObject& dictionary)
{
    setupSalesByCustomerDictionary(RecordReading::Node(dictionary), nullptr);
}

void Report::setupSalesByCustomerDictionary(const RecordReading::Node& dictionary,
                                            const std::shared_ptr<const RecordReading::JsonAnswer>& answer)
{
    // A new object is filled and then swapped in, so a second fill does not merge with the first,
    // and copies of this report that share the earlier object keep it unchanged.
    auto customers = std::make_shared<SaleCustomerReport>();
    customers->setupReportWithDictionary(dictionary, answer);
    reportCustomer = std::move(customers);
}

std::shared_ptr<ChartOfAccount> Report::chartOfAccountWithEnum(qint64 value) const
{
    const QString key = chartOfAccountKeyWithEnum(value);
    // A null key marks a value out of range. QMap::value gives a null pointer for an absent key,
    // so callers cannot tell the two cases apart.
    return key.isNull() ? nullptr : chartOfAccounts.value(key);
}

std::shared_ptr<AccountTotal> Report::chartOfAccountTotalWithEnum(qint64 value) const
{
    const QString key = chartOfAccountTotalKeyWithEnum(value);
    return key.isNull() ? nullptr : chartOfAccountsTotal.value(key);
}

// ---------------------------------------------------------------------------------------------
// Request query

Report::Period Report::periodOfFilter(const ReportFilter& filter, const QDateTime& now)
{
    switch (filter.compareType) {
    case ReportFilterCompareTypeToday:
        return {now, now};
    case ReportFilterCompareTypeThisWeek:
        return {NSDateExt::mondayOfTheWeek(now), NSDateExt::sundayOfTheWeek(now)};
    case ReportFilterCompareTypeThisMonth:
        return {NSDateExt::firstDateOfMonth(now), NSDateExt::lastDateOfMonth(now)};
    case ReportFilterCompareTypeThisYear:
        return {NSDateExt::firstDateOfYear(now), NSDateExt::lastDateOfYear(now)};
    case ReportFilterCompareTypeYesterday: {
        const QDateTime yesterday = platform::Calendar().addingDays(now, -1);
        return {yesterday, yesterday};
    }
    case ReportFilterCompareTypeLastWeek:
        return {NSDateExt::mondayOfLastWeek(now), NSDateExt::sundayOfLastWeek(now)};
    case ReportFilterCompareTypeLastMonth:
        return {NSDateExt::firstDateOfLastMonth(now), NSDateExt::lastDateOfLastMonth(now)};
    case ReportFilterCompareTypeLastYear:
        return {NSDateExt::firstDateOfLastYear(now), NSDateExt::lastDateOfLastYear(now)};
    case ReportFilterCompareTypeCustom:
        // `now` plays no part here, and either date may be invalid; toParam checks each one.
        return {filter.startDate, filter.endDate};
    default:
        return {};
    }
}

QString Report::serviceDateText(const QDateTime& date)
{
    // The fixed POSIX locale keeps the text independent of the device's language and region, for
    // example "15/05/2024".
    return platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).stringFromDate(date);
}

QJsonObject Report::toParam(std::optional<qint64> reportExportType) const
{
    // The clock is read once, so both ends of the period come from the same moment.
    return toParam(reportExportType, platform::Clock::now());
}

QJsonObject Report::toParam(std::optional<qint64> reportExportType, const QDateTime& now) const
{
    // A named object, because the reference below may bind to it and must stay valid until the end
    // of the method.
    const ReportFilter fallback;
    const ReportFilter& reportFilter = filter ? *filter : fallback;

    QJsonObject param{
        {QStringLiteral("compare"), QStringLiteral("none")},
        {QStringLiteral("period"), QStringLiteral("none")},
        {QStringLiteral("compare_type"), EnumUtil::stringForReportFilterCompareType(reportFilter.compareType)},
    };
    if (type == ReportTypeSalesCustomer) {
        const qint64 kind = reportFilter.transactionType;
        // Any other transaction type leaves the key out. The number is sent as text, while
        // account_depth below is sent as a JSON number.
        if (kind == TransactionTypeSalesInvoice || kind == TransactionTypeSalesOrder || kind == TransactionTypeSalesQuote)
            param.insert(QStringLiteral("transaction_type_id"), QString::number(kind));
        if (!reportFilter.customers.isEmpty())
            param.insert(QStringLiteral("person_id"), reportFilter.customerIDs());
    } else {
        const qint64 depth = reportFilter.accountDepth.value_or(0);
        // An unset depth counts as 0, and everything below 1 is sent as the text "none"; a depth
        // of 3 is sent as the number 3.
        param.insert(QStringLiteral("account_depth"), depth < 1 ? QJsonValue(QStringLiteral("none")) : QJsonValue(depth));
        // Tags are sent for the profit and loss and the cash flow, but not for the balance sheet.
        if (type != ReportTypeBalanceSheet) {
            param.insert(QStringLiteral("tag_logic"), reportFilter.method);
            param.insert(QStringLiteral("tag_ids"), reportFilter.tagIDs());
        }
        if (reportExportType)
            param.insert(QStringLiteral("export_type"), EnumUtil::stringForReportExportType(*reportExportType));
    }
    const Period period = periodOfFilter(reportFilter, now);
    // Each end is tested by itself, so a custom period with only a start date sends "start_date"
    // and no "end_date".
    if (period.start.isValid())
        param.insert(QStringLiteral("start_date"), serviceDateText(period.start));
    if (period.end.isValid())
        param.insert(QStringLiteral("end_date"), serviceDateText(period.end));
    return param;
}
