#include "models/transaction_register.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "utils/array_util.h"
#include "utils/constants_date_format.h"

namespace TransactionRegister {

void groupByDay(const QList<std::shared_ptr<TransInvoice>>& rows, const QString& headingFormat,
                QStringList& headings, QList<QList<std::shared_ptr<TransInvoice>>>& groups)
{
    headings = ArrayUtil::distinctDateFromArray(rows, &TransInvoice::transactionDate, headingFormat, false);
    const QStringList days = headingFormat == kDateFormat2
                                 ? headings
                                 : ArrayUtil::distinctDateFromArray(rows, &TransInvoice::transactionDate,
                                                                    kDateFormat2, false);
    groups.clear();
    groups.reserve(days.size());
    for (const QString& day : days)
        groups.append(ArrayUtil::filterArray(rows, &TransInvoice::transactionDateStr, day));
}

DocumentDays::Reading documentDays(const QString& titleFormat)
{
    DocumentDays::Reading reading;
    reading.dateOf = [](const std::shared_ptr<TransInvoice>& document) {
        return document ? document->transactionDate : QDateTime();
    };
    // Day texts compare upper-cased, as groupByDay compares them.
    reading.dayOf = [](const std::shared_ptr<TransInvoice>& document) {
        return document ? document->transactionDateStr.toUpper() : QString();
    };
    reading.titlesOf = [titleFormat](const QList<QDateTime>& dates) {
        return ArrayUtil::distinctDates(dates, titleFormat, false);
    };
    reading.daysOf = [](const QList<QDateTime>& dates) { return ArrayUtil::distinctDates(dates, kDateFormat2, false); };
    return reading;
}

}  // namespace TransactionRegister

// The registers of products, contacts and accounts. Products and contacts hold the rows of the
// last answer only; an account's register grows page by page.

void Product::setupTransactionWithArray(const QJsonValue& array)
{
    transactions = TransInvoice::initProductTransactionsWithArray(array);
    TransactionRegister::groupByDay(transactions, kDateFormat2, arrTransactionDate, transactionsPerDate);
}

void Contact::setTransactionWithArray(const QJsonValue& array)
{
    transactions = TransInvoice::initContactTransactionsWithArray(array);
    TransactionRegister::groupByDay(transactions, kDateFormat1, arrTransactionDate, transactionPerDate);
}

void Account::setupTransactionWithArray(const QJsonValue& array)
{
    transactions.append(TransInvoice::initAccountTransactionsWithArray(array));
    TransactionRegister::groupByDay(transactions, kDateFormat1, arrTransactionDate, transactionsPerDate);
}
