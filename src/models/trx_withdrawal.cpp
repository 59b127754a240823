/*
 * Keeps the lines of a bank withdrawal, derives its tax, totals and withholding, and builds the
 * request body. Each line operation stores a new list and then rebuilds taxDetails, which the tax
 * and total methods read. Code that assigns items directly must call calculateTaxDetails itself,
 * because the readers rebuild the summary only when it is empty.
 */
#include "models/trx_withdrawal.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"

using namespace FormModelValues;

void TRXWithdrawal::addTransactionItem(const std::shared_ptr<TransItem>& line)
{
    // The list has to be stored first, since calculateTaxDetails reads items; the other line
    // operations keep the same order.
    items = linesAppending(items, line);
    calculateTaxDetails();
}

void TRXWithdrawal::updateTransactionItem(const std::shared_ptr<TransItem>& line, qsizetype index)
{
    items = linesReplacing(items, line, index);
    calculateTaxDetails();
}

void TRXWithdrawal::removeTransactionItemAtIndex(qsizetype index)
{
    items = linesRemoving(items, index);
    calculateTaxDetails();
}

void TRXWithdrawal::removeAllTransactionItems()
{
    items = QList<std::shared_ptr<TransItem>>();
    calculateTaxDetails();
}

void TRXWithdrawal::calculateTaxDetails()
{
    taxDetails = accountLineTaxDetails(items);
}

std::shared_ptr<TransTax> TRXWithdrawal::taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID)
{
    // The namespace is needed: an unqualified call would find this member first and recurse
    // without end.
    return FormModelValues::taxInArray(array, taxID);
}

double TRXWithdrawal::subtotal() const
{
    double sum = 0.0;
    for (const auto& line : items) {
        // Null entries are tolerated and add nothing; getItemsDictionary skips them as well.
        if (line)
            sum += line->amount;
    }
    return sum;
}

double TRXWithdrawal::totalTax()
{
    // An empty summary can mean "not computed yet" or "no taxes", so untaxed lines are recomputed
    // on each read. This filling on demand is why the method, and those built on it, are not
    // const.
    if (taxDetails.isEmpty())
        calculateTaxDetails();
    return sumOfTaxAmounts(taxDetails);
}

double TRXWithdrawal::total()
{
    return subtotal() + totalTax();
}

double TRXWithdrawal::withholding() const
{
    if (withholdingType == 0)
        return withholdingAmount;
    // The percentage is taken before tax. With a subtotal of 500, tax of 50 and 2 percent
    // withheld, this gives 10 and balanceDue() gives 540.
    return subtotal() * withholdingAmount / 100.0;
}

double TRXWithdrawal::balanceDue()
{
    return total() - withholding();
}

qint64 TRXWithdrawal::getOtherItemIDExclude(const std::shared_ptr<TransItem>& line) const
{
    if (items.size() < 2)
        return 0;
    for (const auto& other : items) {
        // Lines are compared by pointer, so a separate line object with the same itemID still
        // counts as another line.
        if (other && other != line)
            return other->itemID;
    }
    return 0;
}

QString TRXWithdrawal::formattedPaymentFor() const
{
    return EnumUtil::stringForBankWithdrawalPaymentForType(payForType);
}

QString TRXWithdrawal::formattedSubtotal() const
{
    return currencyText(subtotal());
}

QString TRXWithdrawal::formattedTotalTax()
{
    return currencyText(totalTax());
}

QStringList TRXWithdrawal::formattedTaxDetail()
{
    if (taxDetails.isEmpty())
        calculateTaxDetails();
    QStringList texts;
    // Unlike the lines, the tax entries are used unchecked, so the summary must hold no null.
    for (const auto& tax : taxDetails)
        texts.append(currencyText(tax->amount));
    return texts;
}

QString TRXWithdrawal::formattedTotal()
{
    return currencyText(total());
}

QString TRXWithdrawal::formattedWithholding() const
{
    return currencyText(withholding());
}

QString TRXWithdrawal::formattedBalanceDue()
{
    return currencyText(balanceDue());
}

QJsonArray TRXWithdrawal::getItemsDictionary() const
{
    QJsonArray lines;
    for (const auto& line : items) {
        // Type 0 writes debit account lines; any other type writes expense lines.
        if (line)
            lines.append(payForType == 0 ? line->toDebitAccountDictionary() : line->toExpenseDictionary());
    }
    return lines;
}

QJsonObject TRXWithdrawal::toDictionary() const
{
    QJsonObject body;
    body.insert(QStringLiteral("refund_from_id"), payFromAccount ? payFromAccount->ID : qint64(0));
    // A contact with an ID below 1 is treated like no contact and sent as null, whereas the
    // missing account above is sent as 0.
    body.insert(QStringLiteral("person_id"),
                person && person->ID >= 1 ? QJsonValue(person->ID) : QJsonValue(QJsonValue::Null));
    body.insert(QStringLiteral("transaction_date"), serviceDateOrNull(transactionDate));
    body.insert(QStringLiteral("transaction_no"), textOrNull(transactionNo));
    body.insert(QStringLiteral("memo"), textOrEmpty(memo));
    body.insert(QStringLiteral("token"), UUIDString);
    body.insert(QStringLiteral("pay_bill"), payForType == BankWithdrawalPaymentForTypeExpense);
    // The figure goes out as entered, with its kind beside it, not as the amount computed by
    // withholding().
    insertWithholding(body, withholdingAccount, EnumUtil::stringForWithholdingType(withholdingType),
                      withholdingAmount);
    body.insert(QStringLiteral("transaction_account_lines_attributes"), getItemsDictionary());
    body.insert(QStringLiteral("included_attachment_ids"), getAttachmentsID());
    body.insert(QStringLiteral("tag_ids"), getTagsID());
    body.insert(QStringLiteral("source"), QStringLiteral("iOS"));
    return body;
}
