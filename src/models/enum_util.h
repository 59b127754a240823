#pragma once

#include <QString>

#include <limits>

class QColor;

// Kinds of business document. Code 29 belongs to no kind.
enum TransactionType : qint64 {
    TransactionTypeSalesInvoice = 1,
    TransactionTypeReceivePayment = 2,
    TransactionTypeSalesOrder = 3,
    TransactionTypeExpense = 4,
    TransactionTypeBankDeposit = 5,
    TransactionTypeBankTransfer = 6,
    TransactionTypeBankWithdrawal = 7,
    TransactionTypeJournalEntry = 8,
    TransactionTypePurchaseInvoice = 9,
    TransactionTypePurchasePayment = 10,
    TransactionTypeSalesOrderPayment = 11,
    TransactionTypeSalesReturn = 12,
    TransactionTypeCreditMemo = 13,
    TransactionTypeCreditMemoPayment = 14,
    TransactionTypeCreditMemoRefund = 15,
    TransactionTypePurchaseOrder = 16,
    TransactionTypePurchaseOrderPayment = 17,
    TransactionTypePurchaseReturn = 18,
    TransactionTypePurchaseQuote = 19,
    TransactionTypeSalesQuote = 20,
    TransactionTypeSalesDelivery = 21,
    TransactionTypePurchaseDelivery = 22,
    TransactionTypeUnrealisedGain = 23,
    TransactionTypeProductConversion = 24,
    TransactionTypeWarehouseTransfer = 25,
    TransactionTypeStockAdjustment = 26,
    TransactionTypeProductOpeningBalance = 27,
    TransactionTypeJournalOpeningBalance = 28,
    TransactionTypeDebitMemo = 30,
    TransactionTypeStockInOut = 31,
};

enum TransactionStatus : qint64 {
    TransactionStatusOpen = 1,
    TransactionStatusClosed = 2,
    TransactionStatusPaid = 3,
    TransactionStatusPartial = 4,
    TransactionStatusOverdue = 5,
    TransactionStatusApproved = 6,
    TransactionStatusPending = 7,
    TransactionStatusAccepted = 8,
    TransactionStatusRejected = 9,
    TransactionStatusDraft = 10,
    TransactionStatusVoid = 11,
    TransactionStatusPartiallySent = 12,
};

// The family of a sales or purchase document.
enum TransactionVariantType : qint64 {
    TransactionVariantTypeInvoice = 0,
    TransactionVariantTypeOrder = 1,
    TransactionVariantTypeQuote = 2,
};

// The "type" filter of the account pickers.
enum AccountType : qint64 {
    AccountTypeCash = 0,
    AccountTypeAccount,
    AccountTypeExpense,
    AccountTypePayableReceivable,
    AccountTypeAsset,
    AccountTypeStockAdjustment,
};

// The "priority" filter of the account pickers.
enum AccountPriority : qint64 {
    AccountPriorityCashBank = 0,
    AccountPriorityCashAll,
    AccountPriorityAll,
    AccountPriorityBank,
    AccountPriorityOtherReliability,
    AccountPriorityGiftCard,
    AccountPriorityInventory,
    AccountPriorityCOGSExpense,
    AccountPriorityCOGSProduct,
    AccountPrioritySales,
    AccountPriorityAccountPayable,
    AccountPriorityAccountReceivable,
    AccountPriorityFixed,
    AccountPriorityCredited,
    AccountPriorityDepreciate,
    AccountPriorityAccumulated,
};

// The card of the dashboard.
enum DashboardType : qint64 {
    DashboardTypeSales = 0,
    DashboardTypePurchases = 1,
    DashboardTypeExpenses = 2,
    DashboardTypeProfitLoss = 3,
};

// The period of the dashboard cards.
enum DashboardCompareType : qint64 {
    DashboardCompareTypeToday = 0,
    DashboardCompareTypeThisWeek,
    DashboardCompareTypeThisMonth,
    DashboardCompareTypeThisQuarter,
    DashboardCompareTypeThisYear,
    DashboardCompareTypeCustom,
};

// The period of a report filter.
enum ReportFilterCompareType : qint64 {
    ReportFilterCompareTypeToday = 0,
    ReportFilterCompareTypeThisWeek,
    ReportFilterCompareTypeThisMonth,
    ReportFilterCompareTypeThisYear,
    ReportFilterCompareTypeYesterday,
    ReportFilterCompareTypeLastWeek,
    ReportFilterCompareTypeLastMonth,
    ReportFilterCompareTypeLastYear,
    ReportFilterCompareTypeCustom,
};

// The kind of a report record; 4 is the cash flow read from the second cash-flow resource.
enum ReportType : qint64 {
    ReportTypeBalanceSheet = 0,
    ReportTypeProfitLoss = 1,
    ReportTypeCashFlow = 2,
    ReportTypeSalesCustomer = 3,
    ReportTypeNewCashFlow = 4,
};

enum ReportExportType : qint64 {
    ReportExportTypeCSV = 0,
    ReportExportTypeExcel = 1,
    ReportExportTypePDF = 2,
};

// How a report filter combines its tags.
enum ReportFilterMethod : qint64 {
    ReportFilterMethodIncludeAll = 0,
    ReportFilterMethodEither = 1,
};

enum DiscountType : qint64 {
    DiscountTypeValue = 0,
    DiscountTypePercent = 1,
};

enum WithholdingType : qint64 {
    WithholdingTypeValue = 0,
    WithholdingTypePercent = 1,
};

enum ContactType : qint64 {
    ContactTypeAll = 0,
    ContactTypeCustomer = 1,
    ContactTypeVendor = 2,
};

// The kind of an entry form.
enum TransactionCreateType : qint64 {
    TransactionCreateTypeSales = 0,
    TransactionCreateTypePurchase = 1,
    TransactionCreateTypeExpense = 2,
    TransactionCreateTypeBankWithdrawal = 3,
    TransactionCreateTypeBankDeposit = 4,
};

// What a bank withdrawal pays for.
enum BankWithdrawalPaymentForType : qint64 {
    BankWithdrawalPaymentForTypeAccount = 0,
    BankWithdrawalPaymentForTypeExpense = 1,
};

enum AttachmentType : qint64 {
    AttachmentTypeImage = 0,
};

// The roles of the signed-in user ("require_sales_approval" has no code).
enum UserRole : qint64 {
    UserRoleOwner = 0,
    UserRoleReportReader,
    UserRoleUltimate,
    UserRoleAdministrator,
    UserRoleBanker,
    UserRoleSales,
    UserRolePurchasing,
    UserRoleExpenses,
    UserRoleStockist,
    UserRoleAccountant,
    UserRoleListManager,
    UserRoleSalesOrderQuote,
    UserRoleSalesPayment,
    UserRolePurchaseOrderQuote,
    UserRolePurchasePayment,
};

enum CompanyIndustryType : qint64 {
    CompanyIndustryTypeRetailOnlineShop = 0,
    CompanyIndustryTypeService,
    CompanyIndustryTypeConstruction,
    CompanyIndustryTypeCreativeDesign,
    CompanyIndustryTypeTrading,
    CompanyIndustryTypeLogistic,
    CompanyIndustryTypeFood,
    CompanyIndustryTypeCooperative,
    CompanyIndustryTypeSchool,
    CompanyIndustryTypeManufacturing,
    CompanyIndustryTypeOthers,
};

// The app language of the sign-up language picker.
enum LanguageType : qint64 {
    LanguageTypeEnglish = 1,
    LanguageTypeIndonesian = 2,
};

// The source of the local list picker.
enum LocalResourceType : qint64 {
    LocalResourceTypeCompany = 0,
    LocalResourceTypeIndustry = 1,
};

// Label text size presets (kLabelSizeTiny ... kLabelSizeBig).
enum LabelSize : qint64 {
    LabelSizeTiny = 0,
    LabelSizeSmall,
    LabelSizeSemiSmall,
    LabelSizeDefault,
    LabelSizeRegular,
    LabelSizeMedium,
    LabelSizeBig,
};

// The code tables shared with the service and the screens. Every function is stateless.
// Codes are taken as plain integers so that any value read from the service can be passed;
// a text result that is "absent" is a null QString, "" is an empty non-null one.
// Localised texts come from the current language of platform::Localization::shared().
class EnumUtil {
public:
    // What every reverse lookup answers when it recognises nothing.
    static constexpr qint64 kNotFound = std::numeric_limits<qint64>::max();

    // Document kinds.
    static QString englishDisplayStringForTransactionType(qint64 type);  // "" outside the table
    static QString localizedKeyForTransactionType(qint64 type);          // "" outside the table
    static QString pathForTransactionType(qint64 type);            // "" without a path; null outside 1..31
    static QString minifiedPathForTransactionType(qint64 type);    // the same for the list path
    static QString keyDetailForTransactionType(qint64 type);       // the same for the singular key
    static QString getAnalyticsNameAfterSaveSuccess(qint64 type, bool isEdit);
    static qint64 transactionTypeForString(const QString& text);   // only "receive_payment" -> 2
    static qint64 transactionVariantTypeForTransactionType(qint64 type);

    // Document statuses.
    static QString stringDisplayForTransactionStatus(qint64 status);  // null outside 1..12
    static QColor colorForTransactionStatus(qint64 status);           // invalid colour for none
    static qint64 transactionStatusWithString(const QString& text);   // case-insensitive

    // Accounts.
    static QString stringForAccountType(qint64 type);  // null outside the table
    static qint64 accountTypeWithString(const QString& text);
    static QString stringForAccountPriority(qint64 priority);  // null outside the table
    static qint64 accountPriorityWithString(const QString& text);

    // Periods.
    static QString stringForDashboardCompareType(qint64 type);  // "" outside the table
    static qint64 dashboardCompareTypeForString(const QString& text);
    static QString stringForReportFilterCompareType(qint64 type);  // "" outside the table
    static qint64 reportFilterCompareTypeForString(const QString& text);
    static qint64 reportfilterCompareTypeForDashboardCompareType(qint64 type);

    // Reports.
    static QString stringForReportType(qint64 type);
    static QString stringForReportExportType(qint64 type);
    static QString stringForReportFilterMethod(qint64 method);
    static QString stringDisplayForReportFilterMethod(qint64 method);

    // Attachments.
    static qint64 attachmentTypeForString(const QString& text);

    // Discounts and withholdings.
    static QString stringForDiscountType(qint64 type);  // "Percent" for 1, "Value" otherwise
    static qint64 discountTypeWithString(const QString& text);
    static QString stringDisplayForDiscountType(qint64 type);       // null outside the table
    static QString shortStringDisplayForDiscountType(qint64 type);  // null outside the table
    static qint64 discountTypeWithID(qint64 serviceID);
    static qint64 IDForDiscountType(qint64 type);
    static QString stringForWithholdingType(qint64 type);  // null outside the table
    static qint64 withholdingTypeWithString(const QString& text);
    static QString stringDisplayForWithholdingType(qint64 type);  // null outside the table

    // Contacts and entry forms.
    static QString stringForContactType(qint64 type);  // null outside the table
    static qint64 contactTypeWithString(const QString& text);  // all (0) for anything unknown
    static QString localizedKeyForContactType(qint64 type);
    static qint64 selectTypeForContactType(qint64 type);
    static qint64 contactTypeForSelectType(qint64 selectType);  // all (0) for anything unknown
    static QString stringForTransactionCreateType(qint64 type);
    static qint64 contactSelectTypeForTransactionCreateType(qint64 type);
    static QString contactTitleForTransactionCreateType(qint64 type);
    static QString stringForBankWithdrawalPaymentForType(qint64 type);
    static qint64 bankWithdrawalPaymentForTypeWithString(const QString& text);  // account (0) by default
    static qint64 contactSelectTypeForBankWithdrawalPaymentForType(qint64 type);

    // Users, companies, languages, pickers and labels.
    static qint64 userRoleWithString(const QString& text);
    static QString localizedNameForCompanyIndustryType(qint64 type);
    static qint64 companyIndustryTypeWithString(const QString& text);
    static QString languageNameForLanguageType(qint64 type);
    static qint64 languageTypeWithString(const QString& text);
    static QString selectTitleForLocalResourceType(qint64 type);
    static double labelSizeWithEnum(qint64 size);
};
