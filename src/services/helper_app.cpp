// The app-wide helpers of Helper that screens call: amount text, document-kind names, the
// screen of a notified document, document variants, the tax and discount switches.
#include "services/helper.h"

#include "components/lk_navigation_view_controller.h"
#include "components/uistoryboard_ext.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/trx_create_normal.h"
#include "platform/localization.h"
#include "platform/number_formatter.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "session/company.h"
#include "session/user.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

QString Helper::formatToString(double amount, int maximumFractionDigits)
{
    if (amount == 0)  // -0 included
        return QStringLiteral("0");
    platform::NumberFormatter formatter;
    formatter.groupingSeparator = QStringLiteral(".");
    formatter.decimalSeparator = QStringLiteral(",");
    formatter.usesGroupingSeparator = true;
    formatter.roundingMode = platform::NumberFormatter::RoundingMode::HalfUp;
    formatter.minimumFractionDigits = 0;
    formatter.maximumFractionDigits = maximumFractionDigits;
    const QString text = formatter.stringFromNumber(amount);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString Helper::getLocalization(qint64 transactionType)
{
    const QString key = EnumUtil::localizedKeyForTransactionType(transactionType);
    if (key.isEmpty())
        return QStringLiteral("");
    return platform::Localization::shared().localized(key, QStringLiteral("Transaction"));
}

LKNavigationViewController* Helper::gotoDetailFromNoti(const std::shared_ptr<TransInvoice>& invoice)
{
    const qint64 type = invoice ? invoice->type : 0;
    platform::ui::ViewController* screen = nullptr;
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeReceivePayment:
    case TransactionTypeSalesOrder:
    case TransactionTypeExpense:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchasePayment:
    case TransactionTypePurchaseOrder:
    case TransactionTypeSalesQuote: {
        TransactionStoryboard::load();
        auto* detail = UIStoryboardExt::instantiateViewController<TransactionDetailController>(
            TransactionStoryboard::kName, QStringLiteral("TransactionDetailController"));
        if (detail)
            detail->setDetail(invoice);
        screen = detail;
        break;
    }
    default: {
        auto* detail = new TransactionDetailViewController;
        detail->setInvoice(invoice);
        screen = detail;
        break;
    }
    }
    return new LKNavigationViewController(screen);
}

std::pair<TransactionVariantType, TransactionCreateType> Helper::getVariantType(qint64 transactionType)
{
    switch (transactionType) {
    case TransactionTypeSalesInvoice:
        return {TransactionVariantTypeInvoice, TransactionCreateTypeSales};
    case TransactionTypeReceivePayment:
    case TransactionTypeSalesOrder:
        return {TransactionVariantTypeOrder, TransactionCreateTypeSales};
    case TransactionTypePurchaseInvoice:
        return {TransactionVariantTypeInvoice, TransactionCreateTypePurchase};
    case TransactionTypePurchaseOrder:
        return {TransactionVariantTypeOrder, TransactionCreateTypePurchase};
    case TransactionTypeSalesQuote:
        return {TransactionVariantTypeQuote, TransactionCreateTypeSales};
    default:
        return {TransactionVariantTypeInvoice, TransactionCreateTypeExpense};
    }
}

bool Helper::useTaxInclusive()
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user || !user->selectedCompany)
        return false;
    return user->selectedCompany->useTaxInclusive;
}

bool Helper::isDisableDiscount(const TRXCreateNormal& transaction, qint64 overviewType)
{
    // Overview types: 0 purchases, 1 sales, 2 expenses.
    return transaction.isConvertFromOrder() && (overviewType == 0 || overviewType == 1);
}
