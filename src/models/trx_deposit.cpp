/*
 * Keeps a deposit's account lines and their tax summary in step, totals them and builds the
 * request body. The line operations replace `items` and then rebuild `taxDetails`; the totals and
 * currency texts read from those two lists. A filled summary is taken as current, so code that
 * assigns `items` directly has to call calculateTaxDetails afterwards. Reading the tax may fill
 * the summary, which is why those readers are not const.
 */
#include "models/trx_deposit.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/form_model_values.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"

using namespace FormModelValues;

void TRXDeposit::addTransactionItem(const std::shared_ptr<TransItem>& line)
{
    items = linesAppending(items, line);
    calculateTaxDetails();
}

void TRXDeposit::updateTransactionItem(const std::shared_ptr<TransItem>& line, qsizetype index)
{
    items = linesReplacing(items, line, index);
    calculateTaxDetails();
}

void TRXDeposit::removeTransactionItemAtIndex(qsizetype index)
{
    items = linesRemoving(items, index);
    calculateTaxDetails();
}

void TRXDeposit::calculateTaxDetails()
{
    taxDetails = accountLineTaxDetails(items);
}

std::shared_ptr<TransTax> TRXDeposit::taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID)
{
    return FormModelValues::taxInArray(array, taxID);
}

double TRXDeposit::subtotal() const
{
    double sum = 0.0;
    for (const auto& line : items) {
        if (line)
            sum += line->amount;
    }
    return sum;
}

double TRXDeposit::totalTax()
{
    // Empty stands both for a summary not yet built and for lines that yield no tax, so an untaxed
    // deposit runs the calculation again on each read.
    if (taxDetails.isEmpty())
        calculateTaxDetails();
    return sumOfTaxAmounts(taxDetails);
}

double TRXDeposit::total()
{
    // Tax is added on top of the line amounts: lines of 100 and 50 with a tax of 15 give 165.
    return subtotal() + totalTax();
}

QString TRXDeposit::formattedSubtotal() const
{
    return currencyText(subtotal());
}

QString TRXDeposit::formattedTotalTax()
{
    return currencyText(totalTax());
}

QStringList TRXDeposit::formattedTaxDetail()
{
    if (taxDetails.isEmpty())
        calculateTaxDetails();
    QStringList texts;
    for (const auto& tax : taxDetails)
        texts.append(currencyText(tax->amount));
    return texts;
}

QString TRXDeposit::formattedTotal()
{
    return currencyText(total());
}

QJsonArray TRXDeposit::getItemsDictionary() const
{
    QJsonArray lines;
    for (const auto& line : items) {
        if (line)
            lines.append(line->toCreditAccountDictionary());
    }
    return lines;
}

QJsonObject TRXDeposit::toDictionary() const
{
    QJsonObject body;
    // A missing account is sent as 0, whereas a missing contact, or one with an ID below 1, is
    // sent as null.
    body.insert(QStringLiteral("deposit_to_id"), depositToAccount ? depositToAccount->ID : qint64(0));
    body.insert(QStringLiteral("person_id"),
                person && person->ID >= 1 ? QJsonValue(person->ID) : QJsonValue(QJsonValue::Null));
    body.insert(QStringLiteral("transaction_date"), serviceDateOrNull(transactionDate));
    body.insert(QStringLiteral("transaction_no"), textOrNull(transactionNo));
    body.insert(QStringLiteral("memo"), textOrEmpty(memo));
    body.insert(QStringLiteral("token"), UUIDString);
    body.insert(QStringLiteral("transaction_account_lines_attributes"), getItemsDictionary());
    body.insert(QStringLiteral("included_attachment_ids"), getAttachmentsID());
    body.insert(QStringLiteral("tag_ids"), getTagsID());
    body.insert(QStringLiteral("source"), QStringLiteral("iOS"));
    return body;
}
