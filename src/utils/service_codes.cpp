/*
 * Maps positions to report-record keys through two fixed lists, each built on its function's first
 * call and reused afterwards.
 */
#include "utils/service_codes.h"

#include <QList>

QString chartOfAccountKeyWithEnum(qint64 position)
{
    // The index is the ChartOfAccountEnum value, so the order here must follow the enum: position
    // 6 is ChartOfAccountEquity and gives "equity". A section added to one needs the same place in
    // the other.
    static const QList<QString> keys = {
        kChartOfAccountCurrentAssets,      kChartOfAccountFixedAssets,
        kChartOfAccountOtherAssets,        kChartOfAccountDepreciations,
        kChartOfAccountCurrentLiabilities, kChartOfAccountLongLiabilities,
        kChartOfAccountEquity,             kChartOfAccountPrimaryIncome,
        kChartOfAccountCostOfGoodSold,     kChartOfAccountExpense,
        kChartOfAccountOtherIncome,        kChartOfAccountOtherExpense,
        kChartOfAccountOtherComprehensiveIncomeLoss,
        kChartOfAccountSummary,            kChartOfAccountOperatingActivities,
        kChartOfAccountInvestingActivities, kChartOfAccountFinancingActivities,
    };
    // The range is tested first because at() requires a valid index.
    return position >= 0 && position < keys.size() ? keys.at(position) : QString();
}

QString chartOfAccountTotalKeyWithEnum(qint64 position)
{
    // No enum names these positions, so this order alone defines them; position 5 gives
    // "totalOperatingActivities".
    static const QList<QString> keys = {
        kChartOfAccountTotalAsset,
        kChartOfAccountTotalLiabilityEquity,
        kChartOfAccountTotalPrimaryIncomeExpense,
        kChartOfAccountTotalOtherIncomeExpense,
        kChartOfAccountTotalComprehensiveIncomeExpense,
        kChartOfAccountTotalOperatingActivites,
        kChartOfAccountTotalNonOperatingActivites,
        kChartOfAccountTotalInvestingActivities,
        kChartOfAccountTotalFinancingActivities,
    };
    return position >= 0 && position < keys.size() ? keys.at(position) : QString();
}
