#pragma once

#include <QString>

// Code strings the service and the client agree on, and the keys of the report maps.
// Every value is compared exactly and case-sensitively unless its reader says otherwise
// (the readers are the code tables of EnumUtil).

// Document statuses ("partially sent" holds a blank, unlike the other multi-word codes).
inline const QString kTransactionStatusOpen = QStringLiteral("open");
inline const QString kTransactionStatusClosed = QStringLiteral("closed");
inline const QString kTransactionStatusPaid = QStringLiteral("paid");
inline const QString kTransactionStatusPartial = QStringLiteral("partial");
inline const QString kTransactionStatusOverdue = QStringLiteral("overdue");
inline const QString kTransactionStatusApproved = QStringLiteral("approved");
inline const QString kTransactionStatusPending = QStringLiteral("pending");
inline const QString kTransactionStatusAccepted = QStringLiteral("accepted");
inline const QString kTransactionStatusRejected = QStringLiteral("rejected");
inline const QString kTransactionStatusDraft = QStringLiteral("draft");
inline const QString kTransactionStatusVoid = QStringLiteral("void");
inline const QString kTransactionStatusPartiallySent = QStringLiteral("partially sent");

// The one document-type word read back into a type (the kind named by a push payload).
inline const QString kTransactionTypeReceivePayment = QStringLiteral("receive_payment");

// Account types of the account-list requests (underscores).
inline const QString kAccountTypeCash = QStringLiteral("cash");
inline const QString kAccountTypeAccount = QStringLiteral("account");
inline const QString kAccountTypeExpense = QStringLiteral("expense");
inline const QString kAccountTypePayableReceivable = QStringLiteral("ap_and_ar");
inline const QString kAccountTypeAsset = QStringLiteral("asset");
inline const QString kAccountTypeStockAdjustment = QStringLiteral("stock_adjustment");

// Account priorities of the account-list requests (hyphens).
inline const QString kAccountPriorityCashBank = QStringLiteral("cash-bank");
inline const QString kAccountPriorityCashAll = QStringLiteral("cash-all");
inline const QString kAccountPriorityAll = QStringLiteral("all");
inline const QString kAccountPriorityBank = QStringLiteral("bank");
inline const QString kAccountPriorityOtherReliability = QStringLiteral("ol");
inline const QString kAccountPriorityGiftCard = QStringLiteral("gc");
inline const QString kAccountPriorityInventory = QStringLiteral("inv");
inline const QString kAccountPriorityCOGSExpense = QStringLiteral("cogs-expense");
inline const QString kAccountPriorityCOGSProduct = QStringLiteral("cogs-product");
inline const QString kAccountPrioritySales = QStringLiteral("sales");
inline const QString kAccountPriorityAccountPayable = QStringLiteral("ap");
inline const QString kAccountPriorityAccountReceivable = QStringLiteral("ar");
inline const QString kAccountPriorityFixed = QStringLiteral("fixed");
inline const QString kAccountPriorityCredited = QStringLiteral("credited");
inline const QString kAccountPriorityDepreciate = QStringLiteral("depreciate");
inline const QString kAccountPriorityAccumulated = QStringLiteral("accumulated");

// Contact types.
inline const QString kContactTypeCustomer = QStringLiteral("customer");
inline const QString kContactTypeVendor = QStringLiteral("vendor");
inline const QString kTypeAll = QStringLiteral("all");

// Discount types start with a capital letter, withholding types do not.
inline const QString kDiscountTypeValue = QStringLiteral("Value");
inline const QString kDiscountTypePercent = QStringLiteral("Percent");
inline const QString kWithholdingTypeValue = QStringLiteral("value");
inline const QString kWithholdingTypePercent = QStringLiteral("percent");

// Attachment types that count as pictures (compared after lower-casing).
inline const QString kAttachmentTypeImage = QStringLiteral("image");
inline const QString kAttachmentTypeImagePNG = QStringLiteral("png");
inline const QString kAttachmentTypeImageJPG = QStringLiteral("jpg");
inline const QString kAttachmentTypeImageJPEG = QStringLiteral("jpeg");

// Report export formats.
inline const QString kReportExportTypeCSV = QStringLiteral("csv");
inline const QString kReportExportTypeExcel = QStringLiteral("xlsx");
inline const QString kReportExportTypePDF = QStringLiteral("pdf");

// Dashboard periods (no "yesterday" and no "last" periods).
inline const QString kDashboardCompareTypeToday = QStringLiteral("day");
inline const QString kDashboardCompareTypeThisWeek = QStringLiteral("week");
inline const QString kDashboardCompareTypeThisMonth = QStringLiteral("month");
inline const QString kDashboardCompareTypeThisQuarter = QStringLiteral("quarter");
inline const QString kDashboardCompareTypeThisYear = QStringLiteral("year");
inline const QString kDashboardCompareTypeCustom = QStringLiteral("custom");

// Report filter periods (no quarter).
inline const QString kReportFilterCompareTypeToday = QStringLiteral("day");
inline const QString kReportFilterCompareTypeThisWeek = QStringLiteral("week");
inline const QString kReportFilterCompareTypeThisMonth = QStringLiteral("month");
inline const QString kReportFilterCompareTypeThisYear = QStringLiteral("year");
inline const QString kReportFilterCompareTypeYesterday = QStringLiteral("yesterday");
inline const QString kReportFilterCompareTypeLastWeek = QStringLiteral("last_week");
inline const QString kReportFilterCompareTypeLastMonth = QStringLiteral("last_month");
inline const QString kReportFilterCompareTypeLastYear = QStringLiteral("last_year");
inline const QString kReportFilterCompareTypeCustom = QStringLiteral("custom");

// How the chosen tags of a report filter combine, and the localisation keys of their labels.
inline const QString kReportFilterMethodIncludeAll = QStringLiteral("and");
inline const QString kReportFilterMethodEither = QStringLiteral("or");
inline const QString kReportFilterMethodDisplayKeyIncludeAll = QStringLiteral("FilterMethod-IncludeAll");
inline const QString kReportFilterMethodDisplayKeyEither = QStringLiteral("FilterMethod-Either");

// Keys of a report record's account sections, addressed by ChartOfAccountEnum.
inline const QString kChartOfAccountCurrentAssets = QStringLiteral("currentAssets");
inline const QString kChartOfAccountFixedAssets = QStringLiteral("fixedAssets");
inline const QString kChartOfAccountOtherAssets = QStringLiteral("otherAssets");
inline const QString kChartOfAccountDepreciations = QStringLiteral("depreciations");
inline const QString kChartOfAccountCurrentLiabilities = QStringLiteral("currentLiabilities");
inline const QString kChartOfAccountLongLiabilities = QStringLiteral("longLiabilities");
inline const QString kChartOfAccountEquity = QStringLiteral("equity");
inline const QString kChartOfAccountPrimaryIncome = QStringLiteral("primaryIncome");
inline const QString kChartOfAccountCostOfGoodSold = QStringLiteral("costOfGoodSold");
inline const QString kChartOfAccountExpense = QStringLiteral("expense");
inline const QString kChartOfAccountOtherIncome = QStringLiteral("otherIncome");
inline const QString kChartOfAccountOtherExpense = QStringLiteral("otherExpense");
inline const QString kChartOfAccountOtherComprehensiveIncomeLoss = QStringLiteral("otherComprehensiveIncomeLoss");
inline const QString kChartOfAccountSummary = QStringLiteral("summary");
inline const QString kChartOfAccountOperatingActivities = QStringLiteral("operatingActivities");
inline const QString kChartOfAccountInvestingActivities = QStringLiteral("investingActivities");
inline const QString kChartOfAccountFinancingActivities = QStringLiteral("financingActivities");

// Keys of a report record's totals; the first nine are addressed by position 0 to 8.
// The names of positions 5 and 6 lack the "i" that their values have.
inline const QString kChartOfAccountTotalAsset = QStringLiteral("totalAsset");
inline const QString kChartOfAccountTotalLiabilityEquity = QStringLiteral("totalLiabilityEquity");
inline const QString kChartOfAccountTotalPrimaryIncomeExpense = QStringLiteral("totalPrimaryIncomeExpense");
inline const QString kChartOfAccountTotalOtherIncomeExpense = QStringLiteral("totalOtherIncomeExpense");
inline const QString kChartOfAccountTotalComprehensiveIncomeExpense = QStringLiteral("totalComprehensiveIncomeExpense");
inline const QString kChartOfAccountTotalOperatingActivites = QStringLiteral("totalOperatingActivities");
inline const QString kChartOfAccountTotalNonOperatingActivites = QStringLiteral("totalNonOperatingActivities");
inline const QString kChartOfAccountTotalInvestingActivities = QStringLiteral("totalInvestingActivities");
inline const QString kChartOfAccountTotalFinancingActivities = QStringLiteral("totalFinancingActivities");
// The cash-flow totals (no position).
inline const QString kChartOfAccountTotalNetCashMovement = QStringLiteral("totalNetCashMovement");
inline const QString kChartOfAccountTotalNetBankRevaluation = QStringLiteral("totalNetBankRevaluation");
inline const QString kChartOfAccountTotalClosingBalance = QStringLiteral("totalClosingBalance");
inline const QString kChartOfAccountTotalOpeningBalance = QStringLiteral("totalOpeningBalance");

namespace Constants::ReportCashFlow {
using ::kChartOfAccountTotalClosingBalance;
using ::kChartOfAccountTotalNetBankRevaluation;
using ::kChartOfAccountTotalNetCashMovement;
using ::kChartOfAccountTotalOpeningBalance;
}  // namespace Constants::ReportCashFlow

// The account sections of a report record, by position.
enum ChartOfAccountEnum : qint64 {
    ChartOfAccountCurrentAssets = 0,
    ChartOfAccountFixedAssets,
    ChartOfAccountOtherAssets,
    ChartOfAccountDepreciations,
    ChartOfAccountCurrentLiabilities,
    ChartOfAccountLongLiabilities,
    ChartOfAccountEquity,
    ChartOfAccountPrimaryIncome,
    ChartOfAccountCostOfGoodSold,
    ChartOfAccountExpense,
    ChartOfAccountOtherIncome,
    ChartOfAccountOtherExpense,
    ChartOfAccountOtherComprehensiveIncomeLoss,
    ChartOfAccountSummary,
    ChartOfAccountOperatingActivities,
    ChartOfAccountInvestingActivities,
    ChartOfAccountFinancingActivities,
};

// The section key of a position 0 to 16, the total key of a position 0 to 8; no text (null)
// for any other position.
QString chartOfAccountKeyWithEnum(qint64 position);
QString chartOfAccountTotalKeyWithEnum(qint64 position);

// Other values.
inline const QString kPushNotificationManageIDTag = QStringLiteral("manage_id");
inline constexpr qint64 kRealmVersion = 26;
inline constexpr qint64 kCountCSAT_5 = 5;
inline constexpr qint64 kCountCSAT_3 = 3;
