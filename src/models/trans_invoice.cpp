/*
 * Gives a business document its starting state, its kind predicates, its display texts and its
 * copy. The predicates depend on the type code alone and can overlap, while the history test also
 * reads the flag map. The tax summaries walk the same tax rows in the same order, so their lines
 * can be shown side by side. Copying starts from a shallow copy and then replaces the nested
 * records one by one, so it must be kept in step with the class's fields.
 */
#include "models/trans_invoice.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/null_cleaner.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_item.h"
#include "models/trans_status.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/warehouse.h"
#include "utils/constants_date_format.h"
#include "utils/date_ext.h"

#include <initializer_list>

namespace {

bool typeIn(qint64 type, std::initializer_list<qint64> codes)
{
    for (qint64 code : codes) {
        if (type == code)
            return true;
    }
    return false;
}

// "MMM, dd yyyy" in the app language; absent without a date.
QString displayDate(const QDateTime& date)
{
    return date.isValid() ? DateExt::formattedDate(date, kDateFormat1) : QString();
}

}  // namespace

TransInvoice::TransInvoice()
{
    // QString members start out null; cleaning them here gives a new record its empty texts. The
    // copy constructor does not pass through here and takes the texts as they are.
    NullCleaner::cleanClass(*this);
}

QList<QString*> TransInvoice::declaredTextFields()
{
    // A text field added to the class must be listed here as well, or it stays null in a new
    // record. The pointers refer to this object's own members, so the list must not outlive the
    // record.
    return {&token,
            &typeStr,
            &transactionNo,
            &personName,
            &personAddress,
            &email,
            &balanceDueStr,
            &transactionDateStr,
            &dueDateStr,
            &invoiceDateStr,
            &withholdingAccount,
            &withholdingCategory,
            &withholdingAccountDisplay,
            &subtotalStr,
            &discountPerLineStr,
            &discountStr,
            &shippingFeeStr,
            &withholdingStr,
            &depositStr,
            &totalStr,
            &amountReceivedStr,
            &creditMemoBalanceStr,
            &debitStr,
            &creditStr,
            &payFrom,
            &refundFromName,
            &refundFrom,
            &billingAddress,
            &shippingAddress,
            &shippingVia,
            &shippingTrackNo,
            &shippingDetail,
            &customerRefNumber,
            &currency,
            &tags,
            &message,
            &memo,
            &desc,
            &category,
            &paymentMethod,
            &quantity};
}

bool TransInvoice::isSupportedTransaction() const
{
    // Codes 13 to 15 are left out, and so is 0, the type of a new record.
    return (type >= 1 && type <= 12) || (type >= 16 && type <= 20);
}

bool TransInvoice::isTransactionTypeSalesPurchase() const
{
    // Payments do not count here, on either the sales or the purchase side.
    return typeIn(type, {TransactionTypeSalesInvoice, TransactionTypeSalesOrder, TransactionTypeSalesQuote,
                         TransactionTypeSalesReturn, TransactionTypeSalesDelivery, TransactionTypePurchaseInvoice,
                         TransactionTypePurchaseOrder, TransactionTypePurchaseQuote, TransactionTypePurchaseReturn,
                         TransactionTypePurchaseDelivery});
}

bool TransInvoice::isTransactionTypeInvoice() const
{
    return typeIn(type, {TransactionTypeSalesInvoice, TransactionTypePurchaseInvoice});
}

bool TransInvoice::isTransactionTypeOrder() const
{
    return typeIn(type, {TransactionTypeSalesOrder, TransactionTypePurchaseOrder});
}

bool TransInvoice::isTransactionTypePurchase() const
{
    // Both purchase payment kinds also satisfy isTransactionTypePayment, so code that branches on
    // several predicates depends on the order of its tests.
    return typeIn(type, {TransactionTypePurchaseInvoice, TransactionTypePurchaseOrder, TransactionTypePurchaseQuote,
                         TransactionTypePurchaseReturn, TransactionTypePurchasePayment,
                         TransactionTypePurchaseDelivery, TransactionTypePurchaseOrderPayment});
}

bool TransInvoice::isTransactionTypePayment() const
{
    return typeIn(type, {TransactionTypeReceivePayment, TransactionTypeSalesOrderPayment,
                         TransactionTypePurchaseOrderPayment, TransactionTypePurchasePayment});
}

bool TransInvoice::isTransactionTypeAccount() const
{
    return typeIn(type, {TransactionTypeBankDeposit, TransactionTypeBankTransfer, TransactionTypeBankWithdrawal});
}

bool TransInvoice::isTransactionTypeExpense() const
{
    return typeIn(type, {TransactionTypeExpense, TransactionTypeJournalEntry});
}

bool TransInvoice::shouldShowHistory() const
{
    // value() with a default reads a missing key as false and adds no entry to the map.
    const auto flag = [this](const char* key) { return hasDictionary.value(QLatin1String(key), false); };
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypePurchaseInvoice:
        return flag("has_returns") || flag("has_payments");
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        return flag("has_histories");
    case TransactionTypeExpense:
        return flag("has_payments");
    // Other kinds, payments and returns among them, show no history whatever their flags say.
    default:
        return false;
    }
}

QString TransInvoice::displayTypeTransactionNumber() const
{
    return QStringLiteral("%1 #%2").arg(EnumUtil::englishDisplayStringForTransactionType(type), transactionNo);
}

QString TransInvoice::formattedPersonNameDetail() const
{
    if (email.isEmpty())
        return personName;
    // Both values go in with one arg() call, so a "%2" inside the name is kept as text. Chained
    // calls would replace it with the email.
    return QStringLiteral("%1 (%2)").arg(personName, email);
}

QString TransInvoice::transactionDateDisplay() const
{
    return displayDate(transactionDate);
}

QString TransInvoice::dueDateDisplay() const
{
    return displayDate(dueDate);
}

QString TransInvoice::taxName() const
{
    QString text;
    // A null row still adds its line break, here and in taxAmount, so line n of both texts belongs
    // to the same tax. Two taxes named A and B give "A\nB\n", with a break after the last one too.
    for (const auto& tax : arrTax)
        text += (tax ? tax->name : QString()) + QLatin1Char('\n');
    return text;
}

QString TransInvoice::taxAmount() const
{
    QString text;
    for (const auto& tax : arrTax)
        text += (tax ? tax->formattedAmount() : QString()) + QLatin1Char('\n');
    return text;
}

QString TransInvoice::taxNameAll(const QString& separator) const
{
    QString text;
    // The separator also follows the last name: A and B with ", " give "A, B, ".
    for (const auto& tax : arrTax)
        text += (tax ? tax->name : QString()) + separator;
    return text;
}

double TransInvoice::totalTaxAmount() const
{
    double sum = 0.0;
    for (const auto& tax : arrTax) {
        // Null rows add nothing, and an empty list gives 0.0.
        if (tax)
            sum += tax->amount;
    }
    return sum;
}

QVariantMap TransInvoice::toCustomEventDictionary() const
{
    return {};
}

std::shared_ptr<TransInvoice> TransInvoice::copy() const
{
    // The memberwise copy still shares each nested record with the original; the assignments below
    // undo that. A new shared_ptr field needs its own line there, or a change made through one
    // document shows in the other.
    auto invoice = std::make_shared<TransInvoice>(*this);
    // Taking the reset values from a constructed record makes the two texts "" and not null, as in
    // any new record.
    const TransInvoice blank;
    invoice->transactionStatus = blank.transactionStatus;
    invoice->withholdingCategory = blank.withholdingCategory;
    invoice->hasCreditMemos = blank.hasCreditMemos;
    invoice->creditMemoBalance = blank.creditMemoBalance;
    invoice->creditMemoBalanceStr = blank.creditMemoBalanceStr;

    invoice->term = term ? term->copy() : nullptr;
    invoice->depositAccount = depositAccount ? depositAccount->copy() : nullptr;
    invoice->payFromAccount = payFromAccount ? payFromAccount->copy() : nullptr;
    invoice->refundFromAccount = refundFromAccount ? refundFromAccount->copy() : nullptr;
    // Origins are copied through this same method, so a whole chain of origins is duplicated and
    // each link gets the same five resets. The chain must not lead back to this document, or the
    // recursion would not end.
    invoice->orderOrigin = orderOrigin ? orderOrigin->copy() : nullptr;
    invoice->quoteOrigin = quoteOrigin ? quoteOrigin->copy() : nullptr;
    // The copy constructor is used directly here, and a missing warehouse stays null like the
    // other nested records.
    invoice->warehouse = warehouse ? std::make_shared<Warehouse>(*warehouse) : nullptr;
    // The lists and the flag map are values: the copy holds its own lists of the same elements.
    return invoice;
}
