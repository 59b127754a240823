#include "models/enum_util.h"
#include "utils/service_codes.h"

#include <gtest/gtest.h>

TEST(ServiceCodes, ReportSectionAndTotalKeysByPosition)
{
    EXPECT_EQ(chartOfAccountKeyWithEnum(ChartOfAccountCurrentAssets), "currentAssets");
    EXPECT_EQ(chartOfAccountKeyWithEnum(ChartOfAccountSummary), "summary");
    EXPECT_EQ(chartOfAccountKeyWithEnum(16), "financingActivities");
    EXPECT_EQ(chartOfAccountTotalKeyWithEnum(0), "totalAsset");
    EXPECT_EQ(chartOfAccountTotalKeyWithEnum(5), "totalOperatingActivities");
    EXPECT_EQ(chartOfAccountTotalKeyWithEnum(6), "totalNonOperatingActivities");
    EXPECT_EQ(chartOfAccountTotalKeyWithEnum(8), "totalFinancingActivities");
    for (qint64 position : {qint64(-1), qint64(17), EnumUtil::kNotFound})
        EXPECT_TRUE(chartOfAccountKeyWithEnum(position).isNull()) << position;
    for (qint64 position : {qint64(-1), qint64(9)})
        EXPECT_TRUE(chartOfAccountTotalKeyWithEnum(position).isNull()) << position;

    // The cash-flow totals are one and the same under both names.
    EXPECT_EQ(&Constants::ReportCashFlow::kChartOfAccountTotalNetCashMovement, &kChartOfAccountTotalNetCashMovement);
    EXPECT_EQ(Constants::ReportCashFlow::kChartOfAccountTotalOpeningBalance, "totalOpeningBalance");
}

TEST(ServiceCodes, CaseRulesOfTheReaders)
{
    // A status with an underscore is not "partially sent".
    EXPECT_EQ(EnumUtil::transactionStatusWithString(kTransactionStatusPartiallySent), TransactionStatusPartiallySent);
    EXPECT_EQ(EnumUtil::transactionStatusWithString("partially_sent"), EnumUtil::kNotFound);
    // "Value" is the discount's word and "value" the withholding's; each reader lowers the case.
    EXPECT_EQ(kDiscountTypeValue, "Value");
    EXPECT_EQ(kWithholdingTypeValue, "value");
    EXPECT_EQ(EnumUtil::stringForDiscountType(DiscountTypeValue), kDiscountTypeValue);
    EXPECT_EQ(EnumUtil::stringForWithholdingType(WithholdingTypeValue), kWithholdingTypeValue);
    // A picture type in capitals counts.
    EXPECT_EQ(EnumUtil::attachmentTypeForString("JPEG"), AttachmentTypeImage);
    // No "yesterday" on the dashboard, no quarter in the report filters.
    EXPECT_EQ(EnumUtil::dashboardCompareTypeForString(kReportFilterCompareTypeYesterday), EnumUtil::kNotFound);
    EXPECT_EQ(EnumUtil::reportFilterCompareTypeForString(kDashboardCompareTypeThisQuarter), EnumUtil::kNotFound);
}

TEST(ServiceCodes, StandAloneValues)
{
    EXPECT_EQ(kPushNotificationManageIDTag, "manage_id");
    EXPECT_EQ(kRealmVersion, 26);
    EXPECT_EQ(kCountCSAT_5, 5);
    EXPECT_EQ(kCountCSAT_3, 3);
    EXPECT_EQ(kAccountPriorityAccountReceivable, "ar");
    EXPECT_EQ(kAccountTypePayableReceivable, "ap_and_ar");
}
