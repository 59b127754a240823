/*
 * Translates between the integer codes of the enums and the texts, keys, paths, colours and
 * related codes that belong to them. Forward lookups over contiguous codes go through textAt or
 * localizedAt, which check the range before indexing, while codeOf does the reverse and returns a
 * position. The order of a table is therefore part of its meaning: moving an entry changes the
 * code it stands for. Codes that start at 1 are shifted by one around these helpers, and switches
 * handle codes that share an answer or have none. Nothing is stored between calls, but localised
 * results follow the current language.
 */
#include "models/enum_util.h"

#include "models/select_type.h"
#include "platform/localization.h"
#include "utils/constants_layout.h"
#include "utils/constants_menu.h"
#include "utils/service_codes.h"
#include "utils/uicolor_ext.h"

#include <QColor>

#include <array>
#include <initializer_list>

namespace {

// One row of fixed texts for a document kind. An empty literal marks a text the kind does not
// have, so the pointers are never null and cellText can read the first character directly.
struct TransactionKind {
    const char16_t* englishName;
    // A key for the localisation lookup, not display text. Codes 30 and 31 use their English name
    // as the key.
    const char16_t* localizedKey;
    const char16_t* path;
    // Equal to path except for sales and purchase invoices, which add "/minified_data".
    const char16_t* listPath;
    const char16_t* singularKey;
};

// Indexed by code - 1; code 29 belongs to no kind and holds empty texts.
constexpr std::array<TransactionKind, 31> kTransactionKinds = {{
    {u"Sales Invoice", u"TransactionType-SalesInvoice", u"sales_invoices", u"sales_invoices/minified_data", u"sales_invoice"},
    {u"Receive Payment", u"TransactionType-ReceivePayment", u"receive_payments", u"receive_payments", u"receive_payment"},
    {u"Sales Order", u"TransactionType-SalesOrder", u"sales_orders", u"sales_orders", u"sales_order"},
    {u"Expense", u"TransactionType-Expense", u"expenses", u"expenses", u"expense"},
    {u"Bank Deposit", u"TransactionType-BankDeposit", u"bank_deposits", u"bank_deposits", u"bank_deposit"},
    {u"Bank Transfer", u"TransactionType-BankTransfer", u"bank_transfers", u"bank_transfers", u"bank_transfer"},
    {u"Bank Withdrawal", u"TransactionType-BankWithdrawal", u"bank_withdrawals", u"bank_withdrawals", u"bank_withdrawal"},
    {u"Journal Entry", u"TransactionType-JournalEntry", u"journal_entries", u"journal_entries", u"journal_entry"},
    {u"Purchase Invoice", u"TransactionType-PurchaseInvoice", u"purchase_invoices", u"purchase_invoices/minified_data", u"purchase_invoice"},
    {u"Purchase Payment", u"TransactionType-PurchasePayment", u"purchase_payments", u"purchase_payments", u"purchase_payment"},
    {u"Sales Order Payment", u"TransactionType-SalesOrderPayment", u"sales_order_payments", u"sales_order_payments", u"sales_order_payment"},
    {u"Sales Return", u"TransactionType-SalesReturn", u"sales_returns", u"sales_returns", u"sales_return"},
    {u"Credit Memo", u"TransactionType-CreditMemo", u"", u"", u""},
    {u"Credit Memo Payment", u"TransactionType-CreditMemoPayment", u"", u"", u""},
    {u"Credit Memo Refund", u"TransactionType-CreditMemoRefund", u"", u"", u""},
    {u"Purchase Order", u"TransactionType-PurchaseOrder", u"purchase_orders", u"purchase_orders", u"purchase_order"},
    {u"Purchase Order Payment", u"TransactionType-PurchaseOrderPayment", u"purchase_order_payments", u"purchase_order_payments", u"purchase_order_payment"},
    {u"Purchase Return", u"TransactionType-PurchaseReturn", u"purchase_returns", u"purchase_returns", u"purchase_return"},
    {u"Purchase Quote", u"TransactionType-PurchaseQuote", u"purchase_quotes", u"purchase_quotes", u"purchase_quote"},
    {u"Sales Quote", u"TransactionType-SalesQuote", u"sales_quotes", u"sales_quotes", u"sales_quote"},
    {u"Sales Delivery", u"TransactionType-SalesDelivery", u"sales_deliveries", u"sales_deliveries", u"sales_delivery"},
    {u"Purchase Delivery", u"TransactionType-PurchaseDelivery", u"purchase_deliveries", u"purchase_deliveries", u"purchase_delivery"},
    {u"Unrealised Gain", u"TransactionType-UnrealisedGain", u"", u"", u""},
    {u"Product Conversion", u"TransactionType-ProductConversion", u"", u"", u""},
    {u"Warehouse Transfer", u"TransactionType-WarehouseTransfer", u"warehouse_transfers", u"warehouse_transfers", u"warehouse_transfer"},
    {u"Stock Adjustment", u"TransactionType-StockAdjustment", u"stock_adjustments", u"stock_adjustments", u"stock_adjustment"},
    {u"Product Opening Balance", u"TransactionType-ProductOpeningBalance", u"", u"", u""},
    {u"Journal Opening Balance", u"TransactionType-JournalOpeningBalance", u"", u"", u""},
    {u"", u"", u"", u"", u""},
    {u"Debit Memo", u"Debit Memo", u"", u"", u""},
    {u"Stock In/Out", u"Stock In/Out", u"", u"", u""},
}};

// Finds the row of a code, or null outside 1..31. Code 29 still gets a row, so the callers answer
// "" for it, whereas code 32 takes their fallback. The pointer refers to static data and must not
// be freed.
const TransactionKind* transactionKind(qint64 type)
{
    // The upper bound comes from the table, so an added row extends the range by itself. The check
    // must precede the subtraction and cast below, because 0 would become a huge unsigned index.
    if (type < 1 || type > static_cast<qint64>(kTransactionKinds.size()))
        return nullptr;
    // Codes start at 1 and the array at 0: code 9 reads element 8, the purchase invoice.
    return &kTransactionKinds[static_cast<size_t>(type - 1)];
}

// The text of a static table cell; "" (not null) for an empty cell.
QString cellText(const char16_t* text)
{
    return text[0] == u'\0' ? QStringLiteral("") : QString::fromUtf16(text);
}

// A text of a table indexed by code from 0; `outside` for any other code.
QString textAt(std::initializer_list<const QString*> table, qint64 code, const QString& outside)
{
    // Indexing through the begin pointer is unchecked, so this test is what keeps codes such as -1
    // or kNotFound from reading outside the table.
    if (code < 0 || code >= static_cast<qint64>(table.size()))
        return outside;
    // An initializer_list has no index operator, hence begin(). The text is returned as a copy, so
    // the caller does not depend on the table.
    return *table.begin()[code];
}

// The code (position) of the first text of the table equal to `text`, or the not-found marker.
qint64 codeOf(std::initializer_list<const QString*> table, const QString& text)
{
    // Counts along with the loop, so the result is the same position that textAt would take for
    // this text.
    qint64 code = 0;
    for (const QString* candidate : table) {
        // The comparison is exact and case-sensitive. Callers that accept any case lower the text
        // first, which works only for table texts that are themselves lower case.
        if (*candidate == text)
            return code;
        ++code;
    }
    // The marker is the largest qint64, so it fails the range checks of textAt and localizedAt if
    // it is passed on as a code.
    return EnumUtil::kNotFound;
}

// The localised text of the key at `code`, or `outside`.
QString localizedAt(std::initializer_list<const char*> keys, qint64 code, const QString& outside)
{
    // Same range rule as textAt, but the table holds localisation keys instead of finished texts.
    if (code < 0 || code >= static_cast<qint64>(keys.size()))
        return outside;
    // Translation happens on each call and nothing is cached here, so a text obtained before a
    // language change has to be requested again.
    return platform::localized(QString::fromLatin1(keys.begin()[code]));
}

// An empty text that is not null. Functions returning it differ from those returning QString()
// under isNull(), although isEmpty() is true for both, so swapping one for the other changes what
// a caller can detect.
const QString kEmpty = QStringLiteral("");

// In the order of CompanyIndustryType, from 0 to 10. Both the name lookup and its reverse use this
// one list, so they stay in step. The backing array lives as long as this namespace-level object.
const std::initializer_list<const char*> kIndustryKeys = {
    "Industry-RetailOnlineShop", "Industry-Service",  "Industry-Construction", "Industry-CreativeDesign",
    "Industry-Trading",          "Industry-Logistic", "Industry-Food",         "Industry-Cooperative",
    "Industry-School",           "Industry-Manufacturing", "Industry-Others",
};

}  // namespace

// ---------------------------------------------------------------------------
// Document kinds and statuses
// ---------------------------------------------------------------------------

QString EnumUtil::englishDisplayStringForTransactionType(qint64 type)
{
    // The row is null only outside 1..31, and that case gives the same "" as an empty cell here.
    const TransactionKind* kind = transactionKind(type);
    return kind ? cellText(kind->englishName) : kEmpty;
}

// Returns the untranslated key; the caller does the localisation.
QString EnumUtil::localizedKeyForTransactionType(qint64 type)
{
    const TransactionKind* kind = transactionKind(type);
    return kind ? cellText(kind->localizedKey) : kEmpty;
}

// Distinguishes two kinds of nothing: credit memo (13) has a row with an empty path and gives "",
// while 0 or 32 has no row and gives a null string.
QString EnumUtil::pathForTransactionType(qint64 type)
{
    const TransactionKind* kind = transactionKind(type);
    return kind ? cellText(kind->path) : QString();
}

// For code 1 this gives "sales_invoices/minified_data", and for code 3 plain "sales_orders", the
// same as pathForTransactionType.
QString EnumUtil::minifiedPathForTransactionType(qint64 type)
{
    const TransactionKind* kind = transactionKind(type);
    return kind ? cellText(kind->listPath) : QString();
}

// The singular word of the kind, such as "journal_entry" for code 8, with the same split between
// "" and null as the paths.
QString EnumUtil::keyDetailForTransactionType(qint64 type)
{
    const TransactionKind* kind = transactionKind(type);
    return kind ? cellText(kind->singularKey) : QString();
}

// Builds an event name from the English name, so it does not vary with the app language. Editing
// code 1 gives "Edit Sales Invoice"; code 2 gives "Receive Payment" whether or not it is an edit.
QString EnumUtil::getAnalyticsNameAfterSaveSuccess(qint64 type, bool isEdit)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeSalesOrder:
    case TransactionTypeExpense:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
    case TransactionTypeSalesQuote:
        return (isEdit ? QStringLiteral("Edit ") : QStringLiteral("Create ")) +
               englishDisplayStringForTransactionType(type);
    // Kinds without a verb ignore isEdit. A code outside the table ends up as "".
    default:
        return englishDisplayStringForTransactionType(type);
    }
}

// Compares exactly, without lowering the text, and recognises a single kind. Any other text gives
// kNotFound.
qint64 EnumUtil::transactionTypeForString(const QString& text)
{
    return text == kTransactionTypeReceivePayment ? TransactionTypeReceivePayment : kNotFound;
}

// Groups sales and purchase documents of the same family. Kinds outside the three families, such
// as payments, returns and deliveries, give kNotFound, so the result needs a check before it is
// used as a variant.
qint64 EnumUtil::transactionVariantTypeForTransactionType(qint64 type)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypePurchaseInvoice:
        return TransactionVariantTypeInvoice;
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        return TransactionVariantTypeOrder;
    case TransactionTypePurchaseQuote:
    case TransactionTypeSalesQuote:
        return TransactionVariantTypeQuote;
    default:
        return kNotFound;
    }
}

// Statuses start at 1, so the code is shifted to a table position: 5 reads entry 4, overdue.
// Status 0 becomes -1 and gives null. The keys must stay in the order of TransactionStatus.
QString EnumUtil::stringDisplayForTransactionStatus(qint64 status)
{
    return localizedAt({"TransactionStatus-Open", "TransactionStatus-Closed", "TransactionStatus-Paid",
                        "TransactionStatus-Partial", "TransactionStatus-Overdue", "TransactionStatus-Approved",
                        "TransactionStatus-Pending", "TransactionStatus-Accepted", "TransactionStatus-Rejected",
                        "TransactionStatus-Draft", "TransactionStatus-Void", "TransactionStatus-PartiallySent"},
                       status - 1, QString());
}

// Statuses share colours in groups, which is why this is a switch and not a table.
QColor EnumUtil::colorForTransactionStatus(qint64 status)
{
    switch (status) {
    case TransactionStatusOpen:
    case TransactionStatusPartial:
        return UIColorExt::lightOrangeColor();
    case TransactionStatusClosed:
    case TransactionStatusPartiallySent:
        return UIColorExt::mediumGreyColor();
    case TransactionStatusPaid:
        return UIColorExt::greenColor();
    case TransactionStatusOverdue:
        return QColor::fromRgbF(1.0f, 0.0f, 0.0f);
    // Approved, pending, accepted, rejected, draft and void land here with unknown codes. The
    // default QColor is invalid, so callers can test isValid() before painting.
    default:
        return {};
    }
}

// Reverse of the status codes, listed in the same order as the keys in
// stringDisplayForTransactionStatus. It matches the constant texts, not the localised ones.
qint64 EnumUtil::transactionStatusWithString(const QString& text)
{
    const qint64 position = codeOf({&kTransactionStatusOpen, &kTransactionStatusClosed, &kTransactionStatusPaid,
                                    &kTransactionStatusPartial, &kTransactionStatusOverdue,
                                    &kTransactionStatusApproved, &kTransactionStatusPending,
                                    &kTransactionStatusAccepted, &kTransactionStatusRejected,
                                    &kTransactionStatusDraft, &kTransactionStatusVoid,
                                    &kTransactionStatusPartiallySent},
                                   text.toLower());
    // Position 0 is status 1, hence the shift. The marker must be tested first, because adding 1
    // to the largest qint64 would overflow.
    return position == kNotFound ? kNotFound : position + 1;
}

// ---------------------------------------------------------------------------
// Accounts
// ---------------------------------------------------------------------------

namespace {

// Positions are the AccountType codes 0 to 5. The table stores addresses, so building it does not
// read the strings and does not depend on when they are constructed.
const std::initializer_list<const QString*> kAccountTypes = {
    &kAccountTypeCash,  &kAccountTypeAccount, &kAccountTypeExpense, &kAccountTypePayableReceivable,
    &kAccountTypeAsset, &kAccountTypeStockAdjustment,
};

// Sixteen texts in the order of AccountPriority, codes 0 to 15. A new priority must take the same
// place in the enum and here.
const std::initializer_list<const QString*> kAccountPriorities = {
    &kAccountPriorityCashBank,       &kAccountPriorityCashAll,          &kAccountPriorityAll,
    &kAccountPriorityBank,           &kAccountPriorityOtherReliability, &kAccountPriorityGiftCard,
    &kAccountPriorityInventory,      &kAccountPriorityCOGSExpense,      &kAccountPriorityCOGSProduct,
    &kAccountPrioritySales,          &kAccountPriorityAccountPayable,   &kAccountPriorityAccountReceivable,
    &kAccountPriorityFixed,          &kAccountPriorityCredited,         &kAccountPriorityDepreciate,
    &kAccountPriorityAccumulated,
};

// In the order of DashboardCompareType. The quarter at position 3 has no counterpart in
// kReportPeriods, so the two tables are not interchangeable.
const std::initializer_list<const QString*> kDashboardPeriods = {
    &kDashboardCompareTypeToday,       &kDashboardCompareTypeThisWeek, &kDashboardCompareTypeThisMonth,
    &kDashboardCompareTypeThisQuarter, &kDashboardCompareTypeThisYear, &kDashboardCompareTypeCustom,
};

// In the order of ReportFilterCompareType: this year is 3 here but 4 for the dashboard, and custom
// is 8 instead of 5.
const std::initializer_list<const QString*> kReportPeriods = {
    &kReportFilterCompareTypeToday,     &kReportFilterCompareTypeThisWeek,
    &kReportFilterCompareTypeThisMonth, &kReportFilterCompareTypeThisYear,
    &kReportFilterCompareTypeYesterday, &kReportFilterCompareTypeLastWeek,
    &kReportFilterCompareTypeLastMonth, &kReportFilterCompareTypeLastYear,
    &kReportFilterCompareTypeCustom,
};

// In the order of UserRole, codes 0 to 14. Only userRoleWithString reads it, to turn a role text
// into its code.
const std::initializer_list<const QString*> kUserRoles = {
    &kUserRoleOwner,           &kUserRoleReportReader, &kUserRoleUltimate,   &kUserRoleAdministrator,
    &kUserRoleBanker,          &kUserRoleSales,        &kUserRolePurchasing, &kUserRoleExpenses,
    &kUserRoleStockist,        &kUserRoleAccountant,   &kUserRoleListManager, &kUserRoleSalesOrderQuote,
    &kUserRoleSalesPayment,    &kUserRolePurchaseOrderQuote, &kUserRolePurchasePayment,
};

}  // namespace

// Null for an unknown code, so a caller can tell a missing type from an empty text.
QString EnumUtil::stringForAccountType(qint64 type)
{
    return textAt(kAccountTypes, type, QString());
}

// Accepts any letter case by lowering the input. Text outside the table gives kNotFound, which
// stringForAccountType turns into null.
qint64 EnumUtil::accountTypeWithString(const QString& text)
{
    return codeOf(kAccountTypes, text.toLower());
}

// Works like stringForAccountType over the priority table: code 0 gives the cash-and-bank text,
// code 16 gives null.
QString EnumUtil::stringForAccountPriority(qint64 priority)
{
    return textAt(kAccountPriorities, priority, QString());
}

// Lowers the input before the search, as accountTypeWithString does.
qint64 EnumUtil::accountPriorityWithString(const QString& text)
{
    return codeOf(kAccountPriorities, text.toLower());
}

// ---------------------------------------------------------------------------
// Periods
// ---------------------------------------------------------------------------

QString EnumUtil::stringForDashboardCompareType(qint64 type)
{
    return textAt(kDashboardPeriods, type, kEmpty);
}

// Unlike the account lookups, the text is not lowered, so it must match the constant in case as
// well.
qint64 EnumUtil::dashboardCompareTypeForString(const QString& text)
{
    return codeOf(kDashboardPeriods, text);
}

// Codes come from the report enum. A dashboard code has to pass through
// reportfilterCompareTypeForDashboardCompareType first, or year and quarter would give the wrong
// period.
QString EnumUtil::stringForReportFilterCompareType(qint64 type)
{
    return textAt(kReportPeriods, type, kEmpty);
}

// Case-sensitive, like the dashboard version.
qint64 EnumUtil::reportFilterCompareTypeForString(const QString& text)
{
    return codeOf(kReportPeriods, text);
}

// Maps by meaning, since the numbers agree only for today, week and month (0 to 2). Dashboard year
// 4 becomes report year 3.
qint64 EnumUtil::reportfilterCompareTypeForDashboardCompareType(qint64 type)
{
    switch (type) {
    case DashboardCompareTypeToday:
        return ReportFilterCompareTypeToday;
    case DashboardCompareTypeThisWeek:
        return ReportFilterCompareTypeThisWeek;
    case DashboardCompareTypeThisMonth:
        return ReportFilterCompareTypeThisMonth;
    case DashboardCompareTypeThisYear:
        return ReportFilterCompareTypeThisYear;
    // The quarter has no report period and becomes custom, as do the custom code and unknown
    // codes. A caller passing a quarter must therefore supply the dates itself.
    default:
        return ReportFilterCompareTypeCustom;
    }
}

// ---------------------------------------------------------------------------
// Reports
// ---------------------------------------------------------------------------

QString EnumUtil::stringForReportType(qint64 type)
{
    switch (type) {
    case ReportTypeBalanceSheet:
        return kReportBalanceSheet;
    case ReportTypeProfitLoss:
        return kReportProfitLoss;
    case ReportTypeCashFlow:
    // Both cash-flow codes give one text, so the text alone cannot tell code 2 from code 4.
    case ReportTypeNewCashFlow:
        return kReportCashFlow;
    // ReportTypeSalesCustomer (3) has no case and gives "", like an unknown code.
    default:
        return kEmpty;
    }
}

// The list follows ReportExportType: 0 CSV, 1 Excel, 2 PDF.
QString EnumUtil::stringForReportExportType(qint64 type)
{
    return textAt({&kReportExportTypeCSV, &kReportExportTypeExcel, &kReportExportTypePDF}, type, kEmpty);
}

QString EnumUtil::stringForReportFilterMethod(qint64 method)
{
    return textAt({&kReportFilterMethodIncludeAll, &kReportFilterMethodEither}, method, kEmpty);
}

// Works in two steps: the code selects a localisation key, then the key is translated.
QString EnumUtil::stringDisplayForReportFilterMethod(qint64 method)
{
    const QString key =
        textAt({&kReportFilterMethodDisplayKeyIncludeAll, &kReportFilterMethodDisplayKeyEither}, method, kEmpty);
    // An unknown method leaves the key empty, and this test keeps an empty key out of the
    // localisation lookup.
    return key.isEmpty() ? kEmpty : platform::localized(key);
}

// ---------------------------------------------------------------------------
// Attachments, discounts and withholdings
// ---------------------------------------------------------------------------

qint64 EnumUtil::attachmentTypeForString(const QString& text)
{
    const qint64 position = codeOf(
        {&kAttachmentTypeImage, &kAttachmentTypeImagePNG, &kAttachmentTypeImageJPG, &kAttachmentTypeImageJPEG},
        text.toLower());
    // The position only shows that one of the four image texts matched. Each of them collapses to
    // the single attachment code.
    return position == kNotFound ? kNotFound : AttachmentTypeImage;
}

// Has no "unknown" answer: even kNotFound gives the value text.
QString EnumUtil::stringForDiscountType(qint64 type)
{
    return type == DiscountTypePercent ? kDiscountTypePercent : kDiscountTypeValue;
}

// Lowers both sides because the constants contain capitals. The withholding lookup lowers only the
// input.
qint64 EnumUtil::discountTypeWithString(const QString& text)
{
    const QString lowered = text.toLower();
    if (lowered == kDiscountTypeValue.toLower())
        return DiscountTypeValue;
    if (lowered == kDiscountTypePercent.toLower())
        return DiscountTypePercent;
    return kNotFound;
}

// Label in the current language, keyed by position: 0 value, 1 percent. Other codes give null
// instead of falling back to value as stringForDiscountType does.
QString EnumUtil::stringDisplayForDiscountType(qint64 type)
{
    return localizedAt({"DiscountType-Value", "DiscountType-Percent"}, type, QString());
}

// Fixed symbols that are not translated: "Rp" for a value and "%" for a percentage.
QString EnumUtil::shortStringDisplayForDiscountType(qint64 type)
{
    switch (type) {
    case DiscountTypeValue:
        return QStringLiteral("Rp");
    case DiscountTypePercent:
        return QStringLiteral("%");
    default:
        return {};
    }
}

// The service's numbering differs from the enum: its 1 is percent (code 1) and its 2 is value
// (code 0). Casting the ID to DiscountType would therefore be wrong for 2.
qint64 EnumUtil::discountTypeWithID(qint64 serviceID)
{
    switch (serviceID) {
    case 1:
        return DiscountTypePercent;
    case 2:
        return DiscountTypeValue;
    default:
        return kNotFound;
    }
}

// Reverses discountTypeWithID: code 0 goes out as 2 and comes back as 0. An unknown ID does not
// survive the trip, since 3 becomes kNotFound and then 2.
qint64 EnumUtil::IDForDiscountType(qint64 type)
{
    // Like stringForDiscountType, every code that is not percent counts as value.
    return type == DiscountTypePercent ? 1 : 2;
}

// Unlike stringForDiscountType, an unknown code gives null and not the value text.
QString EnumUtil::stringForWithholdingType(qint64 type)
{
    return textAt({&kWithholdingTypeValue, &kWithholdingTypePercent}, type, QString());
}

// The list repeats the order used in stringForWithholdingType; the two must change together to
// keep the round trip.
qint64 EnumUtil::withholdingTypeWithString(const QString& text)
{
    return codeOf({&kWithholdingTypeValue, &kWithholdingTypePercent}, text.toLower());
}

QString EnumUtil::stringDisplayForWithholdingType(qint64 type)
{
    return localizedAt({"WithholdingType-Value", "WithholdingType-Percent"}, type, QString());
}

// ---------------------------------------------------------------------------
// Contacts and entry forms
// ---------------------------------------------------------------------------

QString EnumUtil::stringForContactType(qint64 type)
{
    return textAt({&kTypeAll, &kContactTypeCustomer, &kContactTypeVendor}, type, QString());
}

// Matches exact case and falls back to all contacts, so a misspelt text widens the selection and
// kNotFound is never returned.
qint64 EnumUtil::contactTypeWithString(const QString& text)
{
    if (text == kContactTypeCustomer)
        return ContactTypeCustomer;
    if (text == kContactTypeVendor)
        return ContactTypeVendor;
    return ContactTypeAll;
}

// Returns a key to translate, not a label. The code for all contacts has no key and gives "".
QString EnumUtil::localizedKeyForContactType(qint64 type)
{
    switch (type) {
    case ContactTypeCustomer:
        return QStringLiteral("Contact-Customer");
    case ContactTypeVendor:
        return QStringLiteral("Contact-Vendor");
    default:
        return kEmpty;
    }
}

// Anything other than customer or vendor opens the combined selection, which corresponds to all
// contacts.
qint64 EnumUtil::selectTypeForContactType(qint64 type)
{
    switch (type) {
    case ContactTypeCustomer:
        return SelectTypeCustomer;
    case ContactTypeVendor:
        return SelectTypeVendor;
    default:
        return SelectTypeCustomerVendor;
    }
}

// Reverse of selectTypeForContactType; the combined selection returns to all contacts through the
// default.
qint64 EnumUtil::contactTypeForSelectType(qint64 selectType)
{
    switch (selectType) {
    case SelectTypeCustomer:
        return ContactTypeCustomer;
    case SelectTypeVendor:
        return ContactTypeVendor;
    default:
        return ContactTypeAll;
    }
}

QString EnumUtil::stringForTransactionCreateType(qint64 type)
{
    // textAt takes pointers to strings, so these need lasting objects. As function statics they
    // are built once, on the first call.
    static const QString sales = QStringLiteral("sales");
    static const QString purchase = QStringLiteral("purchase");
    static const QString expense = QStringLiteral("expense");
    static const QString bankWithdrawal = QStringLiteral("bank_withdrawal");
    static const QString bankDeposit = QStringLiteral("bank_deposit");
    return textAt({&sales, &purchase, &expense, &bankWithdrawal, &bankDeposit}, type, kEmpty);
}

qint64 EnumUtil::contactSelectTypeForTransactionCreateType(qint64 type)
{
    switch (type) {
    case TransactionCreateTypeSales:
        return SelectTypeCustomer;
    case TransactionCreateTypePurchase:
    // An expense selects its contact among vendors, just like a purchase.
    case TransactionCreateTypeExpense:
        return SelectTypeVendor;
    // Both bank forms come here, since their payee or payer may be a customer or a vendor.
    default:
        return SelectTypeCustomerVendor;
    }
}

// The keys follow TransactionCreateType, so the title names the contact by its part in the form,
// such as the vendor for code 1 and the payer for code 4.
QString EnumUtil::contactTitleForTransactionCreateType(qint64 type)
{
    return localizedAt({"SalesCreate-CustomerDetail", "PurchaseCreate-VendorDetail", "ExpenseCreate-BeneficiaryDetail",
                        "BankWithdrawalCreate-PayeeDetail", "BankDepositCreate-PayerDetail"},
                       type, kEmpty);
}

// The result is display text in the current language, and bankWithdrawalPaymentForTypeWithString
// can read it back only while that language stays the same.
QString EnumUtil::stringForBankWithdrawalPaymentForType(qint64 type)
{
    return localizedAt({"EmptyTitle-Account", "Common-Expense"}, type, kEmpty);
}

// Compares with the translated label, so the input must be in the current language. Any other text
// counts as account.
qint64 EnumUtil::bankWithdrawalPaymentForTypeWithString(const QString& text)
{
    return text == platform::localized(QStringLiteral("Common-Expense")) ? BankWithdrawalPaymentForTypeExpense
                                                                : BankWithdrawalPaymentForTypeAccount;
}

// Expenses are limited to vendors; account and unknown codes allow customers too.
qint64 EnumUtil::contactSelectTypeForBankWithdrawalPaymentForType(qint64 type)
{
    return type == BankWithdrawalPaymentForTypeExpense ? SelectTypeVendor : SelectTypeCustomerVendor;
}

// ---------------------------------------------------------------------------
// Users, companies, languages, pickers and labels
// ---------------------------------------------------------------------------

qint64 EnumUtil::userRoleWithString(const QString& text)
{
    return codeOf(kUserRoles, text.toLower());
}

// Code 0 gives the first industry label, and codes outside 0 to 10 give "".
QString EnumUtil::localizedNameForCompanyIndustryType(qint64 type)
{
    return localizedAt(kIndustryKeys, type, kEmpty);
}

// Translates each key in turn until one equals the text, because the input is a display label. A
// label saved under another language may give kNotFound, and if two labels were equal the lower
// code would win.
qint64 EnumUtil::companyIndustryTypeWithString(const QString& text)
{
    qint64 code = 0;
    for (const char* key : kIndustryKeys) {
        if (platform::localized(QString::fromLatin1(key)) == text)
            return code;
        ++code;
    }
    return kNotFound;
}

// Names are fixed and not translated, so each language appears under its own name. Codes start at
// 1, so 0 gives "".
QString EnumUtil::languageNameForLanguageType(qint64 type)
{
    switch (type) {
    case LanguageTypeEnglish:
        return QStringLiteral("English");
    case LanguageTypeIndonesian:
        return QStringLiteral("Bahasa Indonesia");
    default:
        return kEmpty;
    }
}

// Reads back the exact names given by languageNameForLanguageType; both places must change
// together.
qint64 EnumUtil::languageTypeWithString(const QString& text)
{
    if (text == QLatin1String("English"))
        return LanguageTypeEnglish;
    if (text == QLatin1String("Bahasa Indonesia"))
        return LanguageTypeIndonesian;
    return kNotFound;
}

// Position 0 is the company list and 1 the industry list, as in LocalResourceType.
QString EnumUtil::selectTitleForLocalResourceType(qint64 type)
{
    return localizedAt({"Options-ListOfCompanies", "Select-Industry"}, type, kEmpty);
}

double EnumUtil::labelSizeWithEnum(qint64 size)
{
    // In the order of LabelSize, so kLabelSize in fifth place serves LabelSizeRegular (4).
    constexpr std::array<int, 7> sizes = {kLabelSizeTiny,    kLabelSizeSmall,  kLabelSizeSemiSmall, kLabelSizeDefault,
                                          kLabelSize,        kLabelSizeMedium, kLabelSizeBig};
    // Rejects codes outside 0 to 6 before the unsigned cast. The 0.0 returned is not a usable text
    // size, so callers should pass a known preset.
    if (size < 0 || size >= static_cast<qint64>(sizes.size()))
        return 0.0;
    return sizes[static_cast<size_t>(size)];
}
