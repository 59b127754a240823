/*
 * Builds the draft that an entry form opens from a stored document: an edit of it, an order or
 * invoice made from it, or a payment. Each conversion works on the copy that
 * TransactionUtil::workingCopy gives, and preparing the lines writes into the line and tax objects
 * themselves. Type, identity and lines are settled first; contact, shipping, discount, deposit and
 * withholding follow where they apply. An edit takes over the stored ID and token, while a new
 * document keeps those of its fresh draft and refers back to its source.
 */
#include "models/transaction_convert_util.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_util.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "platform/clock.h"
#include "utils/amount_format.h"
#include "utils/nsstring_ext.h"

namespace {

// A price or tax rate as the line editors show it: 2 to 6 fraction digits.
QString rateText(double rate)
{
    return DoubleExt::formatToString(rate, QStringLiteral(""), 6, 2);
}

// A line discount as the line editors show it: up to 6 fraction digits; none for 0 or less.
QString discountText(double discount)
{
    return discount > 0 ? DoubleExt::formatToString(discount, QStringLiteral(""), 6, 0) : QStringLiteral("");
}

// Makes a contact from the fields the document itself carries, not from the full contact record.
// The result is never null, and absent texts become empty ones.
std::shared_ptr<Contact> contactOf(const TransInvoice& document)
{
    auto contact = std::make_shared<Contact>();
    contact->ID = document.personID;
    contact->displayName = NSStringExt::nullToEmptyWithString(document.personName);
    contact->billingAddress = NSStringExt::nullToEmptyWithString(document.billingAddress);
    contact->email = NSStringExt::nullToEmptyWithString(document.email);
    contact->shippingAddress = NSStringExt::nullToEmptyWithString(document.shippingAddress);
    return contact;
}

// The identity of the stored document, for a draft that edits it. A document without a token
// (never delivered by the detail request) keeps the draft's own.
void setEditIdentity(TRXCreateNormal& draft, const TransInvoice& document)
{
    draft.status = document.status;
    draft.id = document.ID;
    draft.type = document.type;
    draft.transactionNo = NSStringExt::nullToEmptyWithString(document.transactionNo);
    if (!document.token.isEmpty())
        draft.uuidString = document.token;
    draft.attachments = document.attachments;
}

// The warehouse record, unless its identifier was sent as a JSON null.
void setWarehouse(TRXCreateNormal& draft, const TransInvoice& document)
{
    if (document.warehouse && !document.warehouse->ID.isNull())
        draft.warehouse = document.warehouse;
}

void setWithholding(TRXCreateNormal& draft, const TransInvoice& document)
{
    // Without a withholding account the draft's row and its show flag stay untouched, whatever
    // amount the document holds.
    if (document.withholdingAccountID <= 0)
        return;
    const bool isValue = document.withholdingType == WithholdingTypeValue;
    TransMoreAmountObject row(isValue ? ValueDataType::value : ValueDataType::percent);
    auto account = std::make_shared<Account>();
    account->ID = document.withholdingAccountID;
    account->name = NSStringExt::nullToEmptyWithString(document.withholdingAccount);
    row.account = account;
    // The row holds the figure as entered: a 2 % withholding is stored as 2 from withholdingUnit,
    // not as the money it comes to.
    row.amount = isValue ? document.withholding : document.withholdingUnit;
    draft.withholdingTrans = row;
    draft.isShowWithholding = true;
}

}  // namespace

// Prepares stored lines for the line editors, changing the given objects in place: the returned
// list holds the same TransItem pointers, less the null ones. Pass the lines of a working copy,
// because the caller's lines change too. takeRemaining swaps the quantity for what is still open,
// and limitQuantity sets the cap to the line's quantity.
QList<std::shared_ptr<TransItem>> TransactionConvertUtil::adjustItemsForEdit(const QList<std::shared_ptr<TransItem>>& items,
                                                                             bool limitQuantity, bool takeRemaining)
{
    QList<std::shared_ptr<TransItem>> adjusted;
    for (const auto& item : items) {
        if (!item)
            continue;
        item->rateStr = rateText(item->rate);
        item->amountStr = QStringLiteral("");
        if (item->tax) {
            item->tax->rateStr = rateText(item->tax->rate);
            // TransTax::formattedAmount prefers this text over the number, so a stale one would
            // hide a newly computed tax amount.
            item->tax->amountStr = QStringLiteral("");
        }
        item->discountStr = discountText(item->discount);
        item->currentProductStock = kUnbounded;
        if (takeRemaining) {
            item->QTY = item->remainingQTY;
            item->QTYString = item->remainingQTYString.isEmpty() ? QStringLiteral("0") : item->remainingQTYString;
        }
        // Must follow the swap above, so that the cap is the quantity just set. A line of 10 with
        // 4 remaining gets quantity 4 and cap 4 with both flags, but 10 and 10 with limitQuantity
        // alone.
        item->maxAllowedQty = limitQuantity ? item->QTY : kUnbounded;
        adjusted.append(item);
    }
    return adjusted;
}

// ConvertToType::none edits the stored document. Order and invoice start a new one and skip
// setEditIdentity, so status, number, attachments, ID and token are not carried over. Date,
// contact, term, shipping, discount, withholding, texts and tags come across in all three cases.
std::shared_ptr<TRXCreateNormal> TransactionConvertUtil::convertToUpdateTransaction(const TransInvoice& from,
                                                                                   ConvertToType toType)
{
    const std::shared_ptr<TransInvoice> document = TransactionUtil::workingCopy(from);
    auto draft = std::make_shared<TRXCreateNormal>();

    if (document->transactionDate.isValid())
        draft->transactionDate = document->transactionDate;
    else
        draft->transactionDate = platform::Clock::now();
    draft->createdWithTaxInclusive = document->isUseTaxInclusive;

    switch (toType) {
    case ConvertToType::none:
        setEditIdentity(*draft, *document);
        if (document->type == TransactionTypeExpense) {
            draft->isPayLater = document->isPayable;
            draft->payFromAccount = document->payFromAccount;
            if (document->paymentMethodID > 0) {
                auto method = std::make_shared<PaymentMethod>();
                method->ID = document->paymentMethodID;
                method->name = NSStringExt::nullToEmptyWithString(document->paymentMethod);
                draft->paymentMethod = method;
            }
            draft->amountReceive = document->amountReceived;
            QList<std::shared_ptr<TransItem>> lines;
            for (const auto& item : document->items) {
                if (!item)
                    continue;
                // Expense lines bypass adjustItemsForEdit: the line's amount becomes its rate, and
                // quantity and limits stay as loaded.
                item->rate = item->amount;
                if (item->tax) {
                    item->tax->rateStr = rateText(item->tax->rate);
                    item->tax->amountStr = QStringLiteral("");
                }
                lines.append(item);
            }
            draft->items = lines;
        } else {
            draft->orderOrigin = document->orderOrigin;
            draft->quoteOrigin = document->quoteOrigin;
            draft->amountReceive = document->amountReceived;
            setWarehouse(*draft, *document);
            draft->items = adjustItemsForEdit(document->items, false, false);
        }
        break;
    case ConvertToType::order:
        draft->type = TransactionTypeSalesOrder;
        // The origin shares its line objects with the draft, so the changes made to the lines
        // below show in both.
        draft->quoteOrigin = document;
        draft->amountReceive = document->deposit;
        setWarehouse(*draft, *document);
        draft->items = adjustItemsForEdit(document->items, true, false);
        break;
    case ConvertToType::invoice:
        setWarehouse(*draft, *document);
        if (document->type == TransactionTypePurchaseOrder || document->type == TransactionTypeSalesOrder) {
            draft->type = document->type == TransactionTypePurchaseOrder ? TransactionTypePurchaseInvoice
                                                                         : TransactionTypeSalesInvoice;
            draft->orderOrigin = document;
            // Only an order is invoiced for what remains: with 3 of 8 left, the invoice line opens
            // at 3 with a cap of 3.
            draft->items = adjustItemsForEdit(document->items, true, true);
        } else {
            // Any source other than the two order kinds lands here and is treated as a sales
            // quote, with its full quantities.
            draft->type = TransactionTypeSalesInvoice;
            draft->quoteOrigin = document;
            draft->items = adjustItemsForEdit(document->items, true, false);
        }
        // The source's deposit is carried here, because a new document gets no deposit row further
        // down.
        draft->amountReceive = document->deposit;
        break;
    }

    draft->person = contactOf(*document);
    draft->dueDate = document->dueDate.isValid() ? document->dueDate : platform::Clock::now();
    draft->term = document->term;

    if (document->isShipped) {
        draft->isShipped = true;
        draft->shippingAddress = NSStringExt::nullToEmptyWithString(document->shippingAddress);
        // The empty check matters: two missing addresses compare equal and would otherwise set the
        // flag.
        if (!draft->shippingAddress.isEmpty() && draft->shippingAddress == document->billingAddress)
            draft->isShippingAddressSameAsBilling = true;
        draft->shipVia = NSStringExt::nullToEmptyWithString(document->shippingVia);
        draft->trackingNo = NSStringExt::nullToEmptyWithString(document->shippingTrackNo);
        draft->shippingPrice = document->shippingFee;
        draft->shippingDate = document->shippingDate;
    }

    // The unit decides which field is read: a 10 % discount takes 10 from discountUnit, a fixed
    // one takes the money from discount. Any type other than DiscountTypeValue counts as percent.
    const bool isValueDiscount = document->discountType == DiscountTypeValue;
    draft->discountTrans.amount = isValueDiscount ? document->discount : document->discountUnit;
    draft->discountTrans.isTaxAfterDiscount = document->isTaxAfterDiscount;
    draft->discountTrans.type = isValueDiscount ? ValueDataType::value : ValueDataType::percent;
    draft->isShowDiscount = draft->discountTrans.amount > 0;

    // Called once the lines and the discount are set, since the tax maths depend on them. A step
    // that changes either belongs above this call.
    draft->calculateTaxDetails();

    // Only an edit gets a deposit row. Its account is depositAccount for the sales kinds and
    // refundFromAccount for the purchase kinds; for other kinds it stays null and no row is made.
    // A valid account is enough, even with a deposit of 0.
    if (toType == ConvertToType::none) {
        std::shared_ptr<Account> account;
        if (document->type == TransactionTypeSalesInvoice || document->type == TransactionTypeSalesOrder ||
            document->type == TransactionTypeSalesQuote)
            account = document->depositAccount;
        else if (document->type == TransactionTypePurchaseInvoice || document->type == TransactionTypePurchaseOrder)
            account = document->refundFromAccount;
        if (account && account->ID > 0) {
            TransMoreAmountObject deposit(ValueDataType::value);
            deposit.account = account;
            deposit.amount = document->deposit;
            draft->depositTrans = deposit;
            draft->isShowDeposit = true;
        }
    }

    setWithholding(*draft, *document);

    draft->customerRefNumber = NSStringExt::nullToEmptyWithString(document->customerRefNumber);
    draft->message = NSStringExt::nullToEmptyWithString(document->message);
    draft->memo = NSStringExt::nullToEmptyWithString(document->memo);
    draft->tags = document->tagList;
    return draft;
}

// With isEdit, `from` is the payment itself; otherwise it is the invoice to be paid. A new payment
// takes the kind that matches the invoice and sets no payment method, memo, attachments or
// withholding.
std::shared_ptr<TRXCreateNormal> TransactionConvertUtil::convertToPayment(const TransInvoice& from, bool isEdit)
{
    const std::shared_ptr<TransInvoice> document = TransactionUtil::workingCopy(from);
    auto draft = std::make_shared<TRXCreateNormal>();

    // A document without a date (never delivered by the detail request) keeps the draft's own.
    if (document->transactionDate.isValid())
        draft->transactionDate = document->transactionDate;

    if (isEdit) {
        draft->id = document->ID;
        if (!document->token.isEmpty())
            draft->uuidString = document->token;
        draft->transactionNo = NSStringExt::nullToEmptyWithString(document->transactionNo);
        draft->type = document->type;
        if (document->type == TransactionTypeReceivePayment)
            draft->depositAccount = document->depositAccount;
        else if (document->type == TransactionTypePurchasePayment)
            draft->payFromAccount = document->refundFromAccount;
        auto method = std::make_shared<PaymentMethod>();
        method->ID = document->paymentMethodID;
        method->name = NSStringExt::nullToEmptyWithString(document->paymentMethod);
        draft->paymentMethod = method;
        // Of the documents listed in the payment only the first is taken up. Without one, the four
        // fields below keep the draft's defaults.
        const auto paid = document->records.isEmpty() ? nullptr : document->records.first();
        if (paid) {
            draft->originalAmount = paid->balanceDue;
            draft->transactionToPayID = paid->ID;
            draft->transactionToPayNo = NSStringExt::nullToEmptyWithString(paid->transactionNo);
            draft->recordID = paid->recordID;
        }
        draft->memo = NSStringExt::nullToEmptyWithString(document->memo);
        draft->attachments = document->attachments;
        setWithholding(*draft, *document);
    } else {
        draft->transactionToPayID = document->ID;
        draft->transactionToPayNo = NSStringExt::nullToEmptyWithString(document->transactionNo);
        // Other kinds match neither branch and leave type and account as the draft had them.
        if (document->type == TransactionTypeSalesInvoice) {
            draft->type = TransactionTypeReceivePayment;
            draft->depositAccount = document->depositAccount;
        } else if (document->type == TransactionTypePurchaseInvoice) {
            draft->type = TransactionTypePurchasePayment;
            draft->payFromAccount = document->refundFromAccount;
        }
        draft->originalAmount = document->balanceDue;
    }

    // For a new payment this equals originalAmount: an invoice with 500 due opens with 500 to pay.
    draft->paymentAmount = document->balanceDue;
    draft->person = contactOf(*document);
    draft->tags = document->tagList;
    return draft;
}
