// The app-wide helpers of Helper that screens call: amount text, document-kind names,
// document variants, the tax and discount switches.
#include "services/helper.h"

#include "models/enum_util.h"
#include "models/trx_create_normal.h"
#include "platform/localization.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/amount_format.h"

#include <algorithm>

// A negative digit count is raised to 0, so -2 formats like 0. An empty result from the formatter
// becomes "0", so the caller has a text to show even then.
QString Helper::formatToString(double amount, int maximumFractionDigits)
{
    const QString text = NSStringExt::formatDoubleToString(amount, std::max(maximumFractionDigits, 0));
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString Helper::getLocalization(qint64 transactionType)
{
    const QString key = EnumUtil::localizedKeyForTransactionType(transactionType);
    // A type without a key gives an empty text; the "Transaction" argument below is reached only
    // with a real key.
    if (key.isEmpty())
        return QStringLiteral("");
    return platform::Localization::shared().localized(key, QStringLiteral("Transaction"));
}

std::pair<TransactionVariantType, TransactionCreateType> Helper::getVariantType(qint64 transactionType)
{
    switch (transactionType) {
    case TransactionTypeSalesInvoice:
        return {TransactionVariantTypeInvoice, TransactionCreateTypeSales};
    // A received payment shares the order variant of sales, not the invoice one.
    case TransactionTypeReceivePayment:
    case TransactionTypeSalesOrder:
        return {TransactionVariantTypeOrder, TransactionCreateTypeSales};
    case TransactionTypePurchaseInvoice:
        return {TransactionVariantTypeInvoice, TransactionCreateTypePurchase};
    case TransactionTypePurchaseOrder:
        return {TransactionVariantTypeOrder, TransactionCreateTypePurchase};
    case TransactionTypeSalesQuote:
        return {TransactionVariantTypeQuote, TransactionCreateTypeSales};
    // A type not listed above counts as an expense invoice, so a new document type needs its own
    // case here.
    default:
        return {TransactionVariantTypeInvoice, TransactionCreateTypeExpense};
    }
}

bool Helper::useTaxInclusive()
{
    const std::shared_ptr<User> user = User::defaultUser();
    // With nobody signed in or no company selected, the answer is false.
    if (!user || !user->selectedCompany)
        return false;
    return user->selectedCompany->useTaxInclusive;
}

bool Helper::isDisableDiscount(const TRXCreateNormal& transaction, qint64 overviewType)
{
    // Overview types: 0 purchases, 1 sales, 2 expenses.
    return transaction.isConvertFromOrder() && (overviewType == 0 || overviewType == 1);
}
