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
