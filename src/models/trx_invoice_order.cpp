/*
 * Computes the money side of invoices, orders and quotes, from product lines through discounts,
 * taxes and shipping to the balance, and formats the results as texts. Line totals feed the
 * document discount, which feeds the tax base and the withholding; total and balance combine them.
 * The tax summary is the one stored result, and a filled one is taken as current. Code that
 * directly changes lines, the discount, its type or `isTaxAfterDiscount` therefore has to call
 * calculateTaxDetails before reading tax or totals again.
 */
#include "models/trx_invoice_order.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/warehouse.h"
#include "platform/clock.h"

using namespace FormModelValues;

TRXInvoiceOrder::TRXInvoiceOrder()
    : dueDate(platform::Clock::now())
{
}

std::shared_ptr<TRXInvoiceOrder> TRXInvoiceOrder::initOrder()
{
    auto model = std::make_shared<TRXInvoiceOrder>();
    model->variantType = TransactionVariantTypeOrder;
    return model;
}

// --- Lines ---

void TRXInvoiceOrder::updateAll(const QList<std::shared_ptr<TransItem>>& lines)
{
    // The given list replaces the old one whole. The rebuild must follow, since totalTax would
    // otherwise keep using the summary of the former lines.
    items = lines;
    calculateTaxDetails();
}

void TRXInvoiceOrder::addTransactionItem(const std::shared_ptr<TransItem>& line)
{
    items = linesAppending(items, line);
    calculateTaxDetails();
}

void TRXInvoiceOrder::updateTransactionItem(const std::shared_ptr<TransItem>& line, qsizetype index)
{
    items = linesReplacing(items, line, index);
    calculateTaxDetails();
}

void TRXInvoiceOrder::removeTransactionItemAtIndex(qsizetype index)
{
    items = linesRemoving(items, index);
    calculateTaxDetails();
}

QJsonArray TRXInvoiceOrder::getItemsDictionary() const
{
    QJsonArray lines;
    for (const auto& line : items) {
        if (line)
            lines.append(line->toDictionary());
    }
    return lines;
}

// --- Totals ---

double TRXInvoiceOrder::subtotal() const
{
    double sum = 0.0;
    for (const auto& line : items) {
        if (line)
            sum += line->subtotalWithoutDiscount();
    }
    return sum;
}

double TRXInvoiceOrder::discountPerLineAmount() const
{
    double sum = 0.0;
    for (const auto& line : items) {
        if (line)
            sum += line->discountAmount();
    }
    return sum;
}

double TRXInvoiceOrder::subtotalWithDiscount() const
{
    double sum = 0.0;
    for (const auto& line : items) {
        if (line)
            sum += line->subtotal();
    }
    return sum;
}

double TRXInvoiceOrder::discountAmount() const
{
    // A percentage applies to the net after line discounts: 10 on 200 gives 20. A value discount
    // on a document converted from an order is scaled instead: 100 on an order net of 1000 becomes
    // 40 when the lines now come to 400.
    if (discountType != 0)
        return subtotalWithDiscount() * discount / 100.0;
    // An order's value discount follows the lines that are now invoiced. Without the order's net
    // amount there is nothing to scale by, and the discount stays as entered.
    if (isConvertFromOrder() && previousSubtotalMinusDiscountPerLine != 0.0)
        return subtotalWithDiscount() / previousSubtotalMinusDiscountPerLine * discount;
    return discount;
}

double TRXInvoiceOrder::discountProportionForItem(const TransItem& line) const
{
    const double net = subtotalWithDiscount();
    // A zero net has nothing to divide by, so the line gets no share. Otherwise a discount of 30
    // on lines netting 300 gives a line of 100 a share of 10.
    if (net == 0.0)
        return 0.0;
    return discountAmount() * line.subtotal() / net;
}

void TRXInvoiceOrder::calculateTaxDetails()
{
    QList<std::shared_ptr<TransTax>> details;
    for (const auto& line : items) {
        // Lines without a tax, or whose tax has an ID below 1, add nothing to the summary.
        if (!line || !line->tax || line->tax->ID < 1)
            continue;
        // When tax comes before discount, the base is the line's full amount, with neither the
        // line discount nor the document discount taken off.
        double base = line->subtotalWithoutDiscount();
        if (isTaxAfterDiscount) {
            // A percentage can be taken from the line directly; a value discount has to be spread
            // over the lines by their nets.
            const double share =
                discountType == 1 ? line->subtotal() * (discount / 100.0) : discountProportionForItem(*line);
            base = TransTax::baseAfterDiscount(line->subtotal(), share);
        }
        QList<std::shared_ptr<TransTax>> components;
        // Two or more children make a group whose members are taxed one by one. With a single
        // child or none, the tax's own ID, name and rate are used.
        if (line->tax->children.size() > 1)
            components = line->tax->children;
        else
            components.append(line->tax);

        double lineTax = 0.0;
        for (const auto& component : components) {
            if (!component || component->ID < 1 || component->name.isEmpty())
                continue;
            // A compound tax also applies to the taxes already worked out for this line, so the
            // order of components matters. On a base of 100, 10 percent followed by a compound 5
            // percent gives 10 and then 5.5.
            const double amount = (component->isCompound ? base + lineTax : base) * component->rate / 100.0;
            if (const auto entry = taxInArray(details, component->ID)) {
                entry->amount += amount;
            } else {
                // The entry is the line's own tax object, not a copy. Its amount is overwritten
                // here, so a rebuild does not add to an earlier result; further lines with the
                // same tax ID then add to it.
                component->amount = amount;
                details.append(component);
            }
            lineTax += amount;
        }
    }
    taxDetails = details;
}

std::optional<double> TRXInvoiceOrder::recalculatedDiscountFrom(const TransInvoice& origin) const
{
    // An origin with a subtotal of 1100, line discounts of 100 and a discount of 50 has a net of
    // 1000; lines now netting 500 give a discount of 25.
    const double originNet = origin.subtotal - origin.discountPerLine;
    if (originNet == 0.0)
        return std::nullopt;
    return subtotalWithDiscount() / originNet * origin.discount;
}

bool TRXInvoiceOrder::rescaleDiscountFromOrigin(const TransInvoice& origin)
{
    const std::optional<double> scaled = recalculatedDiscountFrom(origin);
    if (!scaled)
        return false;
    discount = *scaled;
    // The discount can enter the tax base, so a summary built with the old one would no longer
    // fit.
    calculateTaxDetails();
    return true;
}

std::shared_ptr<TransTax> TRXInvoiceOrder::taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID)
{
    return FormModelValues::taxInArray(array, taxID);
}

double TRXInvoiceOrder::totalTax()
{
    // Lines that yield no tax leave the summary empty, so such a document recalculates on each
    // read.
    if (taxDetails.isEmpty())
        calculateTaxDetails();
    return sumOfTaxAmounts(taxDetails);
}

double TRXInvoiceOrder::total()
{
    // A net of 1000 less a discount of 100, plus 90 tax and 20 shipping, gives 1010.
    return subtotalWithDiscount() - discountAmount() + totalTax() + shippingPrice;
}

double TRXInvoiceOrder::withholdingAmount() const
{
    if (withholdingType == 0)
        return withholding;
    // The percentage applies after both kinds of discount but before tax and shipping: 2 percent
    // of 1000 less 100 is 18.
    return (subtotalWithDiscount() - discountAmount()) * withholding / 100.0;
}

double TRXInvoiceOrder::balanceDue()
{
    return subtotalWithDiscount() - discountAmount() + totalTax() + shippingPrice - withholdingAmount() - depositAmount;
}

double TRXInvoiceOrder::creditMemo()
{
    const double balance = balanceDue();
    // A total of 1010 with 18 withheld and a deposit of 1100 gives a balance of -108, hence a
    // credit memo of 108, while formattedBalanceDue shows 0.
    return balance < 0 ? -balance : 0.0;
}

double TRXInvoiceOrder::moreAmount()
{
    // Deductions count positively and tax negatively, so the result can be below zero. The
    // shipping price is not part of it.
    return discountAmount() + discountPerLineAmount() + depositAmount + withholdingAmount() - totalTax();
}

// --- Flags ---

bool TRXInvoiceOrder::isInvoice() const
{
    return variantType == 0;
}

bool TRXInvoiceOrder::isOrder() const
{
    return variantType == 1;
}

bool TRXInvoiceOrder::isQuote() const
{
    return variantType == 2;
}

bool TRXInvoiceOrder::isConvertFromOrder() const
{
    // An origin counts once it has a positive ID; an origin object without one leaves the document
    // unconverted and its value discount unscaled.
    return orderOrigin && orderOrigin->ID > 0;
}

bool TRXInvoiceOrder::isConvertFromQuote() const
{
    return quoteOrigin && quoteOrigin->ID > 0;
}

bool TRXInvoiceOrder::isConvertFrom() const
{
    return isConvertFromOrder() || isConvertFromQuote();
}

bool TRXInvoiceOrder::isConverted() const
{
    // Unlike isConvertFrom, this also counts a document made from a delivery.
    return isConvertFromQuote() || isConvertFromOrder() || isConvertFromDelivery;
}

bool TRXInvoiceOrder::isHaveCreditMemo()
{
    return creditMemo() > 0;
}

bool TRXInvoiceOrder::isShippingInfoDefined() const
{
    // One filled field is enough. The warehouse and the same-as-billing switch are not considered.
    return !shippingStr.isEmpty() || !shippingAddress.isEmpty() || !shipVia.isEmpty() || !trackingNo.isEmpty() ||
           shippingDate.isValid() || shippingPrice > 0;
}

// --- Texts ---

QString TRXInvoiceOrder::formattedSubtotal() const
{
    return currencyText(subtotal());
}

QString TRXInvoiceOrder::formattedDiscountPerLine() const
{
    return currencyText(discountPerLineAmount());
}

QString TRXInvoiceOrder::formattedDiscount() const
{
    return currencyText(discountAmount());
}

QString TRXInvoiceOrder::formattedTotalTax()
{
    return currencyText(totalTax());
}

QStringList TRXInvoiceOrder::formattedTaxDetail()
{
    if (taxDetails.isEmpty())
        calculateTaxDetails();
    return taxAmountTexts(taxDetails);
}

QString TRXInvoiceOrder::formattedShippingFee() const
{
    return currencyText(shippingPrice);
}

QString TRXInvoiceOrder::formattedTotal()
{
    return currencyText(total());
}

QString TRXInvoiceOrder::formattedDeposit() const
{
    return currencyText(depositAmount);
}

QString TRXInvoiceOrder::formattedWithholding() const
{
    return currencyText(withholdingAmount());
}

QString TRXInvoiceOrder::formattedAmountReceived() const
{
    return currencyText(amountReceive);
}

QString TRXInvoiceOrder::formattedBalanceDue()
{
    const double balance = balanceDue();
    return currencyText(balance < 0 ? 0.0 : balance);
}

QString TRXInvoiceOrder::formattedCreditMemo()
{
    return currencyText(creditMemo());
}

QString TRXInvoiceOrder::formatMoreAmount()
{
    return currencyText(moreAmount());
}

QString TRXInvoiceOrder::formattedShippingDate() const
{
    if (!shippingDate.isValid())
        return QString();
    return serviceDateText(shippingDate);
}

QString TRXInvoiceOrder::formattedDueDate() const
{
    // With a regular term the date is derived from the document date and the stored `dueDate` is
    // ignored; it is used without a term or with a custom one.
    if (!term || term->isCustom())
        return serviceDateText(dueDate);
    return serviceDateText(termDueDate(transactionDate, *term));
}

QString TRXInvoiceOrder::formattedDueDateWithTerm() const
{
    return dueDateWithTermText(term, transactionDate, dueDate);
}

QString TRXInvoiceOrder::formattedExpiryDate()
{
    // The date is stored, not just shown, so later reads of `dueDate` see it too; this is why the
    // method is not const.
    if (!dueDate.isValid())
        dueDate = platform::Clock::now();
    return serviceDateText(dueDate);
}
