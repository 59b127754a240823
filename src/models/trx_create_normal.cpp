/*
 * Works out the amounts of a draft from its lines, discount, deposit, withholding and shipping
 * price, and takes over the values of the other-info page. The totals walk the lines at each call,
 * but totalTax() adds up the stored taxDetails, and moreAmount() and balanceDueAmount() build on
 * it. After a change to a line, the discount, the kind or the tax-inclusive flag,
 * calculateTaxDetails() therefore has to run before those three are read. The sums skip null
 * lines.
 */
#include "models/trx_create_normal.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/other_infor_object.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/warehouse.h"

#include <QHash>

#include <optional>

namespace {

// The divisor that takes a line's included tax out of its price: 1 + rate / 100 for a line
// whose tax has an ID other than 0 and a rate that is not negative; 1 otherwise.
double inclusiveDivisor(const TransItem& item)
{
    // With a rate of 11 the divisor is 1.11, so a price of 111 holds 100 before tax. A negative
    // rate gives 1 and leaves the price whole.
    if (item.tax && item.tax->ID != 0 && item.tax->rate >= 0)
        return 1 + item.tax->rate / 100;
    return 1;
}

bool isPaymentType(qint64 type)
{
    return type == TransactionTypeReceivePayment || type == TransactionTypePurchasePayment;
}

}  // namespace

// The base class is constructed first, so transactionDate is already set and the due date starts
// at the same moment.
TRXCreateNormal::TRXCreateNormal()
    : dueDate(transactionDate)
    , transactionToPayNo(QStringLiteral(""))
    , shippingAddress(QStringLiteral(""))
    , shipVia(QStringLiteral(""))
    , trackingNo(QStringLiteral(""))
    , message(QStringLiteral(""))
    , customerRefNumber(QStringLiteral(""))
{
}

TRXCreateNormal::~TRXCreateNormal() = default;

// --- Origins ---

bool TRXCreateNormal::isConvertFromOrder() const
{
    return orderOrigin && orderOrigin->ID > 0;
}

bool TRXCreateNormal::isConvertFromQuote() const
{
    return quoteOrigin && quoteOrigin->ID > 0;
}

bool TRXCreateNormal::isConvertFrom() const
{
    return isConvertFromOrder() || isConvertFromQuote();
}

// --- Lines and the per-tax summary ---

void TRXCreateNormal::addTransactionItem(const std::shared_ptr<TransItem>& item)
{
    // The caller still shares this line. If it changes the line later, the totals follow at once,
    // but taxDetails stays as it was until the next calculateTaxDetails().
    items.append(item);
    calculateTaxDetails();
}

void TRXCreateNormal::updateTransactionItem(const QList<std::shared_ptr<TransItem>>& newItems)
{
    items.clear();
    if (newItems.isEmpty()) {
        taxDetails.clear();
        return;
    }
    for (const auto& item : newItems) {
        // Null entries are dropped here, whereas addTransactionItem() appends whatever it is
        // given.
        if (item)
            items.append(item->copy());
    }
    calculateTaxDetails();
}

std::shared_ptr<TransTax> TRXCreateNormal::taxInArray(const QList<std::shared_ptr<TransTax>>& taxes, qint64 taxID)
{
    for (const auto& tax : taxes) {
        if (tax && tax->ID == taxID)
            return tax;
    }
    return nullptr;
}

// Builds the summary in a local list and moves it into taxDetails at the end. For each taxed line
// it first settles the taxable base from the line discount, the included tax and the document
// discount, then adds the tax of each component to the entry with that tax ID. Entries stand in
// the order in which their taxes are first met.
void TRXCreateNormal::calculateTaxDetails()
{
    const double p = discountTrans.amount;
    // The document discount lowers the base only if tax is worked out after it and it is above 0.
    // With the flag set and a discount of 0, neither discount branch below applies and the base
    // stays as first computed.
    const bool discountBeforeTax = discountTrans.isTaxAfterDiscount && discountTrans.amount > 0;
    // The sums behind each line's share of an amount discount, worked out once for all lines.
    const std::optional<DiscountSums> sums = discountBeforeTax && discountTrans.type != ValueDataType::percent
                                                 ? std::optional<DiscountSums>(discountSums())
                                                 : std::nullopt;
    QList<std::shared_ptr<TransTax>> result;
    QHash<qint64, qsizetype> entryOf;  // tax ID -> its entry in `result`
    for (const auto& item : items) {
        if (!item)
            continue;
        const TransItem& line = *item;
        const TransTax* tax = line.tax.get();
        if (!tax || tax->ID <= 0)
            continue;

        double computed = 0;  // tax already computed on this line, for compound taxes
        const double subtotal = line.subtotal();
        // An expense line is taxed on its plain amount; the tax-inclusive and discount branches
        // below can still replace this base.
        double base = type == TransactionTypeExpense ? line.amount : subtotal;
        double gross = 0;
        double lineDiscount = 0;
        if (isUseTaxInclusive) {
            gross = line.subtotalWithoutDiscount();
            lineDiscount = line.discountAmount();
            if (tax->rate >= 0) {
                // Price and line discount are both freed of the included tax. At 11 percent, a
                // price of 111 with a line discount of 11.1 gives 100 and 10, so the base is 90
                // and the tax 9.9.
                gross = gross / (1 + tax->rate / 100);
                lineDiscount = lineDiscount / (1 + tax->rate / 100);
            }
            base = gross - lineDiscount;
        }

        if (discountBeforeTax) {
            double share = 0;
            if (discountTrans.type == ValueDataType::percent)
                share = isUseTaxInclusive ? (gross - lineDiscount) * (p / 100) : subtotal * (p / 100);
            else
                share = discountShare(subtotal, inclusiveDivisor(line), *sums);
            if (isUseTaxInclusive) {
                base = TransTax::baseAfterDiscount(base, share);
                // Tax with a negative rate was not taken out of the price above, so its base
                // starts again from the line subtotal.
                if (tax->rate < 0)
                    base = TransTax::baseAfterDiscount(subtotal, share);
            } else {
                base = TransTax::baseAfterDiscount(subtotal, share);
            }
        } else if (!discountTrans.isTaxAfterDiscount && isShowDiscount) {
            // Here tax comes before discounts, so the line discount does not lower it either: a
            // line of 100 with a line discount of 10 is taxed on 100, not 90.
            base = line.subtotalWithoutDiscount();
            if (isUseTaxInclusive && tax->rate >= 0)
                base = line.subtotalWithoutDiscount() / (1 + tax->rate / 100);
        }

        // A group is taxed by its components, a plain tax (or a group without any) by itself.
        const auto apply = [&](const std::shared_ptr<TransTax>& component) {
            // A component without a positive ID or without a name adds no entry, and it does not
            // count towards later compound components.
            if (component->ID < 1 || component->name.isEmpty())
                return;
            // A compound component also taxes the tax computed before it on the same line, so the
            // order of the children matters. On a base of 100, 10 percent gives 10, and a compound
            // 5 percent after it gives 110 * 5 / 100 = 5.5.
            const double taxBase = component->isCompound ? base + computed : base;
            const double amount = taxBase * component->rate / 100;
            if (const auto at = entryOf.constFind(component->ID); at != entryOf.constEnd()) {
                TransTax& existing = *result[*at];
                existing.amount = existing.amount + amount;
            } else {
                // The size before the append is the index that the new entry will get, so this has
                // to come before the append.
                entryOf.insert(component->ID, result.size());
                // The entry is a copy because amounts are added up in it; the tax object held by
                // the line keeps its own amount.
                auto entry = component->copy();
                entry->amount = amount;
                result.append(std::move(entry));
            }
            computed = computed + amount;
        };
        bool anyComponent = false;
        for (const auto& child : tax->children) {
            if (child) {
                // Set before apply() judges the child, so a group whose children are all passed
                // over is not taxed by its own rate instead.
                anyComponent = true;
                apply(child);
            }
        }
        if (!anyComponent)
            apply(line.tax);
    }
    taxDetails = std::move(result);
}

// --- Totals ---

double TRXCreateNormal::subtotalWithDiscount() const
{
    double sum = 0;
    for (const auto& item : items) {
        if (item)
            sum += item->subtotal();
    }
    return sum;
}

double TRXCreateNormal::subtotalWithTax() const
{
    double sum = 0;
    for (const auto& item : items) {
        if (item)
            sum += item->subtotal() / inclusiveDivisor(*item);
    }
    return sum;
}

double TRXCreateNormal::subTotal() const
{
    double sum = 0;
    for (const auto& item : items) {
        if (!item)
            continue;
        if (type == TransactionTypeExpense)
            sum += item->amount;
        else if (isUseTaxInclusive)
            sum += item->subtotalWithoutDiscount() / inclusiveDivisor(*item);
        else
            sum += item->subtotalWithoutDiscount();
    }
    return sum;
}

double TRXCreateNormal::discountPerLineAmount() const
{
    double sum = 0;
    for (const auto& item : items) {
        if (!item)
            continue;
        if (isUseTaxInclusive)
            sum += item->discountAmount() / inclusiveDivisor(*item);
        else
            sum += item->discountAmount();
    }
    return sum;
}

// A fixed discount is returned as entered, without a look at the lines. A percentage applies to
// the lines after their line discounts and, for tax-inclusive drafts, without the included tax: a
// single line of 111 at 11 percent tax with a 10 percent discount gives 10.
double TRXCreateNormal::discountAmount() const
{
    const double p = discountTrans.amount;
    if (discountTrans.type == ValueDataType::value)
        return p;
    if (isUseTaxInclusive)
        return (subTotal() - discountPerLineAmount()) * p / 100;
    return subtotalWithDiscount() * p / 100;
}

TRXCreateNormal::DiscountSums TRXCreateNormal::discountSums() const
{
    // One pass for both sums; each adds its terms in the order that its own total does.
    DiscountSums sums;
    for (const auto& item : items) {
        if (!item)
            continue;
        const double subtotal = item->subtotal();
        sums.subtotalWithDiscount += subtotal;
        if (isUseTaxInclusive)
            sums.subtotalWithTax += subtotal / inclusiveDivisor(*item);
    }
    // With a sum of 0 the discount stays 0, and discountShare() returns before it divides.
    if (sums.subtotalWithDiscount != 0)
        sums.discountAmount = discountAmount();
    return sums;
}

double TRXCreateNormal::discountShare(double subtotal, double divisor, const DiscountSums& sums) const
{
    if (sums.subtotalWithDiscount == 0)
        return 0;
    // Shares follow the amounts without tax, so lines with different rates are weighed alike. A
    // discount of 30 over lines of 111 and 222, both at 11 percent, splits by 100/300 and 200/300
    // into 10 and 20.
    if (isUseTaxInclusive)
        return sums.discountAmount * ((subtotal / divisor) / sums.subtotalWithTax);
    return sums.discountAmount * subtotal / sums.subtotalWithDiscount;
}

double TRXCreateNormal::discountProportionForItem(const TransItem& item) const
{
    // Each call walks all lines again for the sums; calculateTaxDetails() works them out once and
    // calls discountShare() directly.
    return discountShare(item.subtotal(), inclusiveDivisor(item), discountSums());
}

double TRXCreateNormal::totalTax() const
{
    double sum = 0;
    for (const auto& tax : taxDetails) {
        if (tax)
            sum += tax->amount;
    }
    return sum;
}

double TRXCreateNormal::totalAmount() const
{
    return paymentAmount - withholdingAmount();
}

// A fixed amount counts as entered, for every kind. A percentage is taken from the expense lines,
// from the payment, or from the lines less the document discount, and taxDetails plays no part in
// it. For a payment of 1000, 2 percent withholds 20, and totalAmount() gives 980.
double TRXCreateNormal::withholdingAmount() const
{
    if (!withholdingTrans)
        return 0;
    const double w = withholdingTrans->amount;
    if (withholdingTrans->type == ValueDataType::value)
        return w;
    if (type == TransactionTypeExpense)
        return subTotal() * w / 100;
    if (isPaymentType(type))
        return paymentAmount * w / 100;
    // subtotalWithTax() has the included tax already taken out, which matches the tax-free base
    // that discountAmount() uses in this mode.
    if (isUseTaxInclusive)
        return (subtotalWithTax() - discountAmount()) * w / 100;
    return (subtotalWithDiscount() - discountAmount()) * w / 100;
}

double TRXCreateNormal::moreAmount() const
{
    const double deposit = depositTrans ? depositTrans->amount : 0;
    return discountAmount() + discountPerLineAmount() + deposit + withholdingAmount() + amountReceive - totalTax() -
           shippingPrice;
}

double TRXCreateNormal::balanceDueAmount() const
{
    double balance = 0;
    if (isPaymentType(type)) {
        // The balance of a payment is that of the invoice being paid, whatever paymentAmount
        // holds.
        balance = originalAmount;
    } else if (type == TransactionTypeExpense || isUseTaxInclusive) {
        // subTotal() is taken before line discounts, so moreAmount() has to bring them in; the
        // other branch starts after them and leaves them out. For 200 with a line discount of 20
        // and a tax of 18, 200 - (20 - 18) and 180 + 18 both give 198.
        balance = subTotal() - moreAmount();
    } else {
        const double deposit = depositTrans ? depositTrans->amount : 0;
        balance = subtotalWithDiscount() + totalTax() + shippingPrice - discountAmount() - withholdingAmount() - deposit -
                  amountReceive;
    }
    return balance < 0 ? 0 : balance;
}

void TRXCreateNormal::saveFrom(const OtherInforObject& info, bool isBack)
{
    if (!isBack) {
        isShipped = info.isShipped;
        if (isShipped) {
            isShippingAddressSameAsBilling = info.isShippingAddressSameAsBilling;
            shippingAddress = info.shippingAddress;
            shippingDate = info.shippingDate;
            shipVia = info.shipVia;
            trackingNo = info.trackingNo;
            shippingPrice = info.shippingFee;
        } else {
            isShippingAddressSameAsBilling = false;
            shippingAddress = QStringLiteral("");
            shipVia = QStringLiteral("");
            trackingNo = QStringLiteral("");
            shippingDate = QDateTime();
            // balanceDueAmount() adds the shipping price without asking isShipped, so a fee left
            // over here would still be charged.
            shippingPrice = 0;
        }
        customerRefNumber = info.customerRefNumber;
        // Kept only when it differs from the contact's, so that a new contact brings its own.
        const QString contactAddress = person && !person->billingAddress.isNull() ? person->billingAddress : QString();
        // Null is the mark for "the contact's own": getParamForCreate() falls back to the contact
        // only on null. The comparison uses the draft's current contact, so person has to be set
        // before this call.
        billingAddress = info.billingAddress == contactAddress || (info.billingAddress.isEmpty() && contactAddress.isEmpty())
                             ? QString()
                             : info.billingAddress;
        message = info.message;
        memo = info.memo;
        tags.clear();
        for (const auto& tag : info.tags) {
            if (tag)
                tags.append(tag->copy());
        }
    }
    // Runs on both ways out of the page. The page's list replaces the draft's, so an attachment
    // that is not in it is no longer sent.
    attachments.clear();
    for (const auto& attachment : info.attachments) {
        if (attachment)
            attachments.append(attachment->copy());
    }
}
