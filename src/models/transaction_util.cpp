/*
 * Turns stored documents into the form models for sales, purchases, payments, expenses,
 * withdrawals, deposits and transfers. Each converter returns a fresh form for a null document;
 * otherwise it takes a working copy and fills the form from that, because the line steps write
 * into the lines they are given. Sales and purchase converters run one shared sequence of steps
 * and then add identity, deposit and lines. Edits carry over the stored identifier, while
 * conversions into a new document leave it unset.
 */
#include "models/transaction_util.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/payment_method.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_deposit.h"
#include "models/trx_expense.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_payment.h"
#include "models/trx_purchase.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"
#include "models/warehouse.h"

#include <limits>

using namespace FormModelValues;

namespace {

// A stock figure that no quantity reaches: 2^63.
constexpr double kUnlimitedStock = 9223372036854775808.0;

// Makes a new contact from the details written in the document, so the form's contact is a
// separate object. Contact fields not set here keep their defaults.
std::shared_ptr<Contact> personOf(const TransInvoice& transaction)
{
    auto person = std::make_shared<Contact>();
    person->ID = transaction.personID;
    person->displayName = transaction.personName;
    person->billingAddress = transaction.billingAddress;
    person->email = transaction.email;
    return person;
}

// The withdrawal and deposit forms start from this shorter contact, with address and email left at
// their defaults.
std::shared_ptr<Contact> personWithIDAndNameOf(const TransInvoice& transaction)
{
    auto person = std::make_shared<Contact>();
    person->ID = transaction.personID;
    person->displayName = transaction.personName;
    return person;
}

// Picks the figure that belongs to the discount type. With discount 20 and discountUnit 10,
// DiscountTypeValue gives 20 and any other type gives 10.
double discountAsEntered(const TransInvoice& transaction)
{
    return transaction.discountType == DiscountTypeValue ? transaction.discount : transaction.discountUnit;
}

// Makes the same choice for the withholding, so the result can only be read together with
// withholdingType.
double withholdingAsEntered(const TransInvoice& transaction)
{
    return transaction.withholdingType == WithholdingTypeValue ? transaction.withholding : transaction.withholdingUnit;
}

std::shared_ptr<Account> withholdingAccountOf(const TransInvoice& transaction)
{
    auto account = std::make_shared<Account>();
    account->ID = transaction.withholdingAccountID;
    account->name = transaction.withholdingAccount;
    return account;
}

std::shared_ptr<PaymentMethod> paymentMethodOf(const TransInvoice& transaction)
{
    auto method = std::make_shared<PaymentMethod>();
    method->ID = transaction.paymentMethodID;
    method->name = transaction.paymentMethod;
    return method;
}

// Rewrites the rate text from the numeric rate and empties the amount text. It writes into the tax
// object itself, so the line must own its tax, as the lines made by workingCopy do.
void clearTaxTexts(TransItem& line)
{
    if (!line.tax)
        return;
    line.tax->rateStr = rateText(line.tax->rate);
    line.tax->amountStr = QString();
}

// The steps shared by the sales and purchase converters.
void discountStep(TRXInvoiceOrder& form, const TransInvoice& transaction)
{
    form.discountType = transaction.discountType;
    // The form has one discount field whose meaning depends on discountType, so type, figure and
    // text have to be set together.
    form.discount = discountAsEntered(transaction);
    form.discountStr = amountText(form.discount);
}

// The account is a parameter because sales pass depositAccount and purchases pass
// refundFromAccount. Without an account that has a positive ID nothing is written, and the form's
// deposit fields keep their defaults, even if the document has a deposit amount.
void depositStep(TRXInvoiceOrder& form, const TransInvoice& transaction, const std::shared_ptr<Account>& account)
{
    if (!account || account->ID <= 0)
        return;
    form.depositAmount = transaction.deposit;
    form.depositAmountStr = amountText(transaction.deposit);
    form.depositAccount = account;
}

void shippingStep(TRXInvoiceOrder& form, const TransInvoice& transaction)
{
    form.shipVia = transaction.shippingVia;
    form.shippingAddress = transaction.shippingAddress;
    form.shippingDate = transaction.shippingDate;
    form.shippingPrice = transaction.shippingFee;
    form.shippingStr = amountText(transaction.shippingFee);
    form.trackingNo = transaction.shippingTrackNo;
}

void warehouseStep(TRXInvoiceOrder& form, const TransInvoice& transaction)
{
    // Only a warehouse record with a null ID is skipped. A document without any warehouse record
    // passes this test and sets the form's warehouse to null.
    if (transaction.warehouse && transaction.warehouse->ID.isNull())
        return;
    form.warehouse = transaction.warehouse;
}

void withholdingStep(TRXInvoiceOrder& form, const TransInvoice& transaction)
{
    // An account ID of 0 or less means no withholding: account, type, figure and text are all left
    // at their defaults, so the form never holds an amount without its account.
    if (transaction.withholdingAccountID <= 0)
        return;
    form.withholdingAccount = withholdingAccountOf(transaction);
    form.withholdingType = transaction.withholdingType;
    form.withholding = withholdingAsEntered(transaction);
    form.withholdingStr = amountText(form.withholding);
}

// The payment, expense and withdrawal forms keep the withholding under the same names.
template <typename Form>
void withholdingAmountStep(Form& form, const TransInvoice& transaction)
{
    if (transaction.withholdingAccountID <= 0)
        return;
    form.withholdingAccount = withholdingAccountOf(transaction);
    form.withholdingType = transaction.withholdingType;
    form.withholdingAmount = withholdingAsEntered(transaction);
    form.withholdingAmountStr = amountText(form.withholdingAmount);
}

// Reads the form and not the document, so it gives a useful answer only after shippingStep has
// run. One filled field is enough, but a shipping price of 0 does not count.
bool hasShippingData(const TRXInvoiceOrder& form)
{
    return !form.shipVia.isEmpty() || !form.shippingAddress.isEmpty() || !form.trackingNo.isEmpty() ||
           form.shippingDate.isValid() || form.shippingPrice > 0;
}

// The fields that every sales and purchase converter copies the same way.
void commonSalesPurchaseSteps(TRXInvoiceOrder& form, const TransInvoice& transaction)
{
    // Keeps the total before the user changes any line: a subtotal of 1000 with 50 of line
    // discounts gives 950.
    form.previousSubtotalMinusDiscountPerLine = transaction.subtotal - transaction.discountPerLine;
    form.person = personOf(transaction);
    discountStep(form, transaction);
    form.dueDate = transaction.dueDate;
    form.memo = transaction.memo;
    form.message = transaction.message;
    form.customerRefNumber = transaction.customerRefNumber;
    shippingStep(form, transaction);
    form.tags = transaction.tagList;
    form.isTaxAfterDiscount = transaction.isTaxAfterDiscount;
    form.transactionDate = transaction.transactionDate;
    warehouseStep(form, transaction);
    withholdingStep(form, transaction);
    form.term = transaction.term;
}

// A key that the document does not hold counts as false.
bool hasFlag(const TransInvoice& transaction, const char* key)
{
    return transaction.hasDictionary.value(QString::fromLatin1(key), false);
}

}  // namespace

// Gives the converters a document whose lines they may change. Null lines are dropped here, which
// is why later loops over the copy's items use each line without a check.
std::shared_ptr<TransInvoice> TransactionUtil::workingCopy(const TransInvoice& transaction)
{
    auto copy = transaction.copy();
    QList<std::shared_ptr<TransItem>> lines;
    for (const auto& line : copy->items) {
        if (!line)
            continue;
        // Every field of the line (the line's own copy drops the texts a form fills in again).
        auto lineCopy = std::make_shared<TransItem>(*line);
        // Copying the line copies only the pointer to its tax, so the tax needs a copy of its own;
        // otherwise clearTaxTexts would change the caller's tax as well. Other objects that a line
        // points to remain shared.
        if (lineCopy->tax)
            lineCopy->tax = lineCopy->tax->copy();
        lines.append(lineCopy);
    }
    copy->items = lines;
    return copy;
}

// Changes the lines in place and returns the same list, so it has to be given the lines of a
// working copy. Null entries are skipped but stay in the list.
QList<std::shared_ptr<TransItem>> TransactionUtil::adjustItemsForEdit(const QList<std::shared_ptr<TransItem>>& items,
                                                                      bool shouldLimitMaxQty, bool takeRemainingQty)
{
    for (const auto& line : items) {
        if (!line)
            continue;
        line->rateStr = rateText(line->rate);
        line->amountStr = QString();
        clearTaxTexts(*line);
        line->discountStr = amountText(line->discount);
        line->currentProductStock = kUnlimitedStock;
        // The quantity has to be replaced before the limit is taken from it. A line of 10 with 4
        // remaining ends with quantity 4 and limit 4; in the opposite order the limit would be 10.
        if (takeRemainingQty) {
            line->QTY = line->remainingQTY;
            line->QTYString = line->remainingQTYString;
        }
        // Without a limit the largest double is used, so a comparison with the maximum needs no
        // special case.
        line->maxAllowedQty = shouldLimitMaxQty ? line->QTY : std::numeric_limits<double>::max();
    }
    return items;
}

// Prepares an edit of the stored document: identifier, token, number and attachments are kept, and
// the lines keep their full quantity without an upper limit.
std::shared_ptr<TRXInvoiceSales> TransactionUtil::salesDetailFromTransaction(
    const std::shared_ptr<TransInvoice>& transaction)
{
    auto form = std::make_shared<TRXInvoiceSales>();
    if (!transaction)
        return form;
    const auto document = workingCopy(*transaction);
    commonSalesPurchaseSteps(*form, *document);
    form->ID = document->ID;
    form->token = document->token;
    form->variantType = EnumUtil::transactionVariantTypeForTransactionType(document->type);
    form->orderOrigin = document->orderOrigin;
    form->quoteOrigin = document->quoteOrigin;
    form->deliveryOriginList = document->deliveryOriginList;
    // The contact exists because commonSalesPurchaseSteps has just set it, so this line must stay
    // after that call. personOf leaves the shipping address empty.
    form->person->shippingAddress = document->personAddress;
    form->amountReceive = document->amountReceived;
    depositStep(*form, *document, document->depositAccount);
    form->attachments = document->attachments;
    form->UUIDString = document->token;
    form->items = adjustItemsForEdit(document->items, false, false);
    form->transactionNo = document->transactionNo;
    form->hasReceivedPayment = hasFlag(*document, "has_payments");
    form->isConvertFromDelivery = hasFlag(*document, "has_deliveries");
    form->isAddShippingInfoActive = hasShippingData(*form);
    return form;
}

// Prepares a new sales document of the kind the caller asks for. The source's ID, token, number
// and attachments are not carried over; the source is kept as the origin instead.
std::shared_ptr<TRXInvoiceSales> TransactionUtil::convertSale(const std::shared_ptr<TransInvoice>& transaction,
                                                              qint64 variantType)
{
    auto form = std::make_shared<TRXInvoiceSales>();
    if (!transaction)
        return form;
    const auto document = workingCopy(*transaction);
    commonSalesPurchaseSteps(*form, *document);
    form->variantType = variantType;
    // The origin is the working copy, and the form takes its lines from that same copy. Line
    // objects are therefore shared between the two, and the adjustments made below show in the
    // origin too.
    if (document->type == TransactionTypeSalesOrder)
        form->orderOrigin = document;
    if (document->type == TransactionTypeSalesQuote)
        form->quoteOrigin = document;
    // A conversion starts from the source's deposit, whereas an edit takes the amount already
    // received.
    form->amountReceive = document->deposit;
    depositStep(*form, *document, document->depositAccount);
    // Only an order turned into an invoice takes the open quantity. A quote line of 10 turned into
    // an order stays at 10, with 10 as its limit.
    const bool takeRemaining =
        document->type == TransactionTypeSalesOrder && variantType == TransactionVariantTypeInvoice;
    form->items = adjustItemsForEdit(document->items, true, takeRemaining);
    form->hasReceivedPayment = hasFlag(*document, "has_payments");
    form->isAddShippingInfoActive = hasShippingData(*form);
    return form;
}

// Follows the same course as salesDetailFromTransaction for an edit, and adds the status and
// shipped flag of a purchase.
std::shared_ptr<TRXPurchase> TransactionUtil::purchaseDetailFromTransaction(
    const std::shared_ptr<TransInvoice>& transaction)
{
    auto form = std::make_shared<TRXPurchase>();
    if (!transaction)
        return form;
    const auto document = workingCopy(*transaction);
    commonSalesPurchaseSteps(*form, *document);
    form->ID = document->ID;
    form->status = document->status;
    form->variantType = EnumUtil::transactionVariantTypeForTransactionType(document->type);
    form->orderOrigin = document->orderOrigin;
    form->quoteOrigin = document->quoteOrigin;
    form->deliveryOriginList = document->deliveryOriginList;
    form->amountReceive = document->amountReceived;
    // A purchase reads its deposit account from refundFromAccount, where a sale reads
    // depositAccount.
    depositStep(*form, *document, document->refundFromAccount);
    form->attachments = document->attachments;
    form->UUIDString = document->token;
    form->items = adjustItemsForEdit(document->items, false, false);
    form->transactionNo = document->transactionNo;
    form->hasPurchasePayment = hasFlag(*document, "has_payments");
    form->isConvertFromDelivery = hasFlag(*document, "has_deliveries");
    form->isShipped = document->isShipped;
    form->isAddShippingInfoActive = hasShippingData(*form);
    return form;
}

// Always makes an invoice and always takes the open quantities as both amount and limit. The
// source's type is not tested, so the caller must pass a purchase order.
std::shared_ptr<TRXPurchase> TransactionUtil::purchaseInvoiceFromPurchaseOrder(
    const std::shared_ptr<TransInvoice>& transaction)
{
    auto form = std::make_shared<TRXPurchase>();
    if (!transaction)
        return form;
    const auto document = workingCopy(*transaction);
    commonSalesPurchaseSteps(*form, *document);
    form->variantType = TransactionVariantTypeInvoice;
    form->orderOrigin = document;
    form->amountReceive = document->deposit;
    form->items = adjustItemsForEdit(document->items, true, true);
    form->hasPurchasePayment = hasFlag(*document, "has_payments");
    form->isAddShippingInfoActive = hasShippingData(*form);
    return form;
}

// Serves two cases, told apart by the document's own type: a stored payment is opened for editing,
// and any other document becomes the one to be paid by a new payment.
std::shared_ptr<TRXPayment> TransactionUtil::paymentFromTransaction(const std::shared_ptr<TransInvoice>& transaction)
{
    auto form = std::make_shared<TRXPayment>();
    if (!transaction)
        return form;
    const auto document = workingCopy(*transaction);
    const bool isEdit = document->isTransactionTypePayment();
    // For an invoice with 300 still due, a new payment opens at 300 with 300 as the original
    // amount. For a stored payment, the original amount and the document to pay set here are
    // replaced further down.
    form->paymentAmount = document->balanceDue;
    form->originalAmount = document->balanceDue;
    form->transactionToPayID = document->ID;
    form->transactionToPayNo = document->transactionNo;
    form->person = personOf(*document);
    form->tags = document->tagList;
    // Sales documents give 0 and purchase documents give 1; any other type leaves the form's
    // default. The choice of account below depends on this value.
    if (document->type == TransactionTypeSalesInvoice || document->type == TransactionTypeReceivePayment)
        form->paymentType = 0;
    else if (document->type == TransactionTypePurchaseInvoice || document->type == TransactionTypePurchasePayment)
        form->paymentType = 1;

    if (!isEdit) {
        // A new payment is a document of its own: no identifier yet and a token of its own; the
        // invoice it pays is named only as the document to pay.
        form->token = form->UUIDString;
        // Leaving here keeps date, method, attachments, withholding and memo at the form's
        // defaults for a new payment.
        return form;
    }
    form->ID = document->ID;
    form->token = document->token;
    form->UUIDString = document->token;
    form->transactionNo = document->transactionNo;
    form->paymentDate = document->transactionDate;
    // Money received goes into depositAccount, and money paid out comes from refundFromAccount.
    form->depositAccount = form->paymentType == 0 ? document->depositAccount : document->refundFromAccount;
    form->paymentMethod = paymentMethodOf(*document);
    // The document that the payment pays. A stored payment without one gives a form with no
    // invoice to pay (the payment's own identifier and balance are not an invoice's), which is
    // not to be saved until one is chosen.
    if (!document->records.isEmpty() && document->records.first()) {
        // Only the first record is used. The reference stays valid because the working copy holds
        // the record until the method returns.
        const TransInvoice& paid = *document->records.first();
        form->originalAmount = paid.balanceDue;
        form->transactionToPayID = paid.ID;
        form->recordID = paid.recordID;
        form->transactionToPayNo = paid.transactionNo;
    } else {
        form->originalAmount = 0;
        // Resetting the value says that no invoice is chosen, which differs from an identifier of
        // 0.
        form->transactionToPayID.reset();
        form->transactionToPayNo = QString();
    }
    form->attachments = document->attachments;
    withholdingAmountStep(*form, *document);
    form->memo = document->memo;
    return form;
}

std::shared_ptr<TRXExpense> TransactionUtil::expenseFromTransaction(const std::shared_ptr<TransInvoice>& transaction)
{
    auto form = std::make_shared<TRXExpense>();
    if (!transaction)
        return form;
    const auto document = workingCopy(*transaction);
    form->ID = document->ID;
    form->transactionNo = document->transactionNo;
    form->person = personOf(*document);
    form->billingAddress = document->billingAddress;
    form->tags = document->tagList;
    form->memo = document->memo;
    form->attachments = document->attachments;
    form->isPayLater = document->isPayable;
    form->transactionDate = document->transactionDate;
    form->dueDate = document->dueDate;
    form->term = document->term;
    form->payFromAccount = document->payFromAccount;
    form->paymentMethod = paymentMethodOf(*document);
    for (const auto& line : document->items) {
        // The line's amount takes the place of its rate, so a line with amount 250 gets rate 250
        // whatever rate was stored.
        line->rate = line->amount;
        clearTaxTexts(*line);
    }
    form->items = document->items;
    form->UUIDString = document->token;
    // Only an expense to be paid later carries an amount received; one paid at once gets 0.
    form->amountReceive = document->isPayable ? document->amountReceived : 0.0;
    withholdingAmountStep(*form, *document);
    return form;
}

// Handles two sources: an expense gives a new withdrawal with a single line that pays it, and a
// stored withdrawal is opened for editing with its own lines.
std::shared_ptr<TRXWithdrawal> TransactionUtil::withdrawalFromTransaction(
    const std::shared_ptr<TransInvoice>& transaction)
{
    auto form = std::make_shared<TRXWithdrawal>();
    if (!transaction)
        return form;
    const auto document = workingCopy(*transaction);
    form->isFromExpense = document->type == TransactionTypeExpense;
    // A withdrawal that pays an expense is a new document of its own: no identifier yet (the
    // expense is named by its line).
    form->ID = form->isFromExpense ? 0 : document->ID;
    form->transactionDate = document->transactionDate;
    form->person = personWithIDAndNameOf(*document);

    if (form->isFromExpense) {
        form->payForType = BankWithdrawalPaymentForTypeExpense;
        auto line = TransactionUtil::transactionItemWithExpense(*document);
        // The withdrawal pays what is still open: an expense of 500 with 300 due opens with 300 on
        // its line.
        line->amount = line->balanceDue;
        form->items = {line};
        // Leaving here keeps the expense's number, token, tags, memo, attachments and withholding
        // out of the new withdrawal.
        return form;
    }

    form->payForType = document->isItemTypeExpense ? BankWithdrawalPaymentForTypeExpense
                                                   : BankWithdrawalPaymentForTypeAccount;
    form->payFromAccount = document->refundFromAccount;
    form->transactionNo = document->transactionNo;
    for (const auto& line : document->items) {
        // Each expense line gets its own copy of the contact, so changing it on one line leaves
        // the others alone. Lines of the other kind have their tax texts renewed instead.
        if (form->payForType == BankWithdrawalPaymentForTypeExpense)
            line->person = form->person->copy();
        else
            clearTaxTexts(*line);
    }
    // The lines must be in the form before its taxes are calculated, since that call is given none
    // and works from the form's own state.
    form->items = document->items;
    // The form shows the taxes of the lines it opens with, as it does after each line edit.
    form->calculateTaxDetails();
    withholdingAmountStep(*form, *document);
    form->tags = document->tagList;
    form->memo = document->memo;
    form->attachments = document->attachments;
    form->UUIDString = document->token;
    return form;
}

std::shared_ptr<TRXDeposit> TransactionUtil::depositFromTransaction(const std::shared_ptr<TransInvoice>& transaction)
{
    auto form = std::make_shared<TRXDeposit>();
    if (!transaction)
        return form;
    const auto document = workingCopy(*transaction);
    form->ID = document->ID;
    form->person = personWithIDAndNameOf(*document);
    form->transactionDate = document->transactionDate;
    // An account without a positive ID counts as none, and the form keeps the account it was
    // created with.
    if (document->depositAccount && document->depositAccount->ID > 0)
        form->depositToAccount = document->depositAccount;
    form->transactionNo = document->transactionNo;
    for (const auto& line : document->items) {
        // As for an expense, the amount replaces the rate, here before the form works out its
        // taxes from the lines.
        line->rate = line->amount;
        clearTaxTexts(*line);
    }
    form->items = document->items;
    form->calculateTaxDetails();
    form->tags = document->tagList;
    form->memo = document->memo;
    form->attachments = document->attachments;
    form->UUIDString = document->token;
    return form;
}

// Prepares an edit of a stored transfer, which has no lines to adjust: amount, two accounts and
// the descriptive fields are all it needs.
std::shared_ptr<TRXTransfer> TransactionUtil::transferFromTransaction(const std::shared_ptr<TransInvoice>& transaction)
{
    auto form = std::make_shared<TRXTransfer>();
    if (!transaction)
        return form;
    const auto document = workingCopy(*transaction);
    form->ID = document->ID;
    form->transactionDate = document->transactionDate;
    form->transactionNo = document->transactionNo;
    // The amount transferred is read from the document's balanceDue.
    form->transferAmount = document->balanceDue;
    form->tags = document->tagList;
    form->memo = document->memo;
    form->attachments = document->attachments;
    form->UUIDString = document->token;
    if (document->depositAccount && document->depositAccount->ID > 0)
        form->depositToAccount = document->depositAccount;
    // The source account comes from refundFromAccount and the target from depositAccount; each is
    // tested separately, so one can be set while the other stays at its default.
    if (document->refundFromAccount && document->refundFromAccount->ID > 0)
        form->transferFromAccount = document->refundFromAccount;
    return form;
}
