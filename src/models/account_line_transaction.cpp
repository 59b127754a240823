/*
 * Keeps a form's account lines and tax summary in step and derives the totals from them. Each line
 * operation first stores the new list and then rebuilds `taxDetails` from it. Code that changes
 * `items` directly must call `calculateTaxDetails` itself, because a summary that is not empty is
 * read as it stands.
 */
#include "models/account_line_transaction.h"

#include "models/form_model_values.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"

using namespace FormModelValues;

void AccountLineTransaction::addTransactionItem(const std::shared_ptr<TransItem>& line)
{
    items = linesAppending(items, line);
    calculateTaxDetails();
}

void AccountLineTransaction::updateTransactionItem(const std::shared_ptr<TransItem>& line, qsizetype index)
{
    items = linesReplacing(items, line, index);
    calculateTaxDetails();
}

void AccountLineTransaction::removeTransactionItemAtIndex(qsizetype index)
{
    items = linesRemoving(items, index);
    calculateTaxDetails();
}

void AccountLineTransaction::calculateTaxDetails()
{
    taxDetails = accountLineTaxDetails(items);
}

std::shared_ptr<TransTax> AccountLineTransaction::taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID)
{
    return FormModelValues::taxInArray(array, taxID);
}

double AccountLineTransaction::subtotal() const
{
    double sum = 0.0;
    // Null entries in the list are skipped and add nothing.
    for (const auto& line : items) {
        if (line)
            sum += line->amount;
    }
    return sum;
}

double AccountLineTransaction::totalTax()
{
    // An empty summary can mean "not computed yet" or "no taxes", so lines without tax are
    // computed again at each read. This filling on demand is why the method is not const.
    if (taxDetails.isEmpty())
        calculateTaxDetails();
    return sumOfTaxAmounts(taxDetails);
}

double AccountLineTransaction::total()
{
    return subtotal() + totalTax();
}

QString AccountLineTransaction::formattedSubtotal() const
{
    return currencyText(subtotal());
}

QString AccountLineTransaction::formattedTotalTax()
{
    return currencyText(totalTax());
}

QStringList AccountLineTransaction::formattedTaxDetail()
{
    if (taxDetails.isEmpty())
        calculateTaxDetails();
    return taxAmountTexts(taxDetails);
}

QString AccountLineTransaction::formattedTotal()
{
    return currencyText(total());
}
