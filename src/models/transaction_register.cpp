/*
 * Sorts documents into days and uses that to fill the registers of products, contacts and
 * accounts. Each setup method parses an answer and then regroups the rows it holds, replacing the
 * old headings and groups. Headings and groups are parallel lists: the heading at a position names
 * the day of the group at that position. One grouping matches date texts, while the other compares
 * parsed calendar days and keeps undated rows.
 */
#include "models/transaction_register.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "utils/array_util.h"
#include "utils/constants_date_format.h"

#include <algorithm>

namespace TransactionRegister {

void groupByDay(const QList<std::shared_ptr<TransInvoice>>& rows, const QString& headingFormat,
                QStringList& headings, QList<QList<std::shared_ptr<TransInvoice>>>& groups)
{
    headings = ArrayUtil::distinctDateFromArray(rows, &TransInvoice::transactionDate, headingFormat, false);
    // Rows are matched by their date text, which is in kDateFormat2, so headings in another format
    // cannot serve as keys. The second list comes from the same dates with the same order flag, so
    // position i in both lists means the same day.
    const QStringList days = headingFormat == kDateFormat2
                                 ? headings
                                 : ArrayUtil::distinctDateFromArray(rows, &TransInvoice::transactionDate,
                                                                    kDateFormat2, false);
    groups.clear();
    groups.reserve(days.size());
    for (const QString& day : days)
        groups.append(ArrayUtil::filterArray(rows, &TransInvoice::transactionDateStr, day));
}

void groupByParsedDay(const QList<std::shared_ptr<TransInvoice>>& rows, const QString& headingFormat,
                      QStringList& headings, QList<QList<std::shared_ptr<TransInvoice>>>& groups)
{
    QList<QDateTime> firstOfDay;  // one date per distinct day, for its heading
    QList<std::shared_ptr<TransInvoice>> undated;
    for (const auto& row : rows) {
        if (!row)
            continue;
        if (!row->transactionDate.isValid()) {
            undated.append(row);
            continue;
        }
        // The time of day is ignored: rows at 09:00 and 17:00 of one date share a group, and the
        // first of them stands for the day.
        const QDate day = row->transactionDate.date();
        const bool known = std::any_of(firstOfDay.cbegin(), firstOfDay.cend(),
                                       [day](const QDateTime& date) { return date.date() == day; });
        if (!known)
            firstOfDay.append(row->transactionDate);
    }
    // The groups are built in this order, newest day first, and the headings are made from the
    // same sorted list.
    std::sort(firstOfDay.begin(), firstOfDay.end(), [](const QDateTime& a, const QDateTime& b) { return b < a; });
    headings = ArrayUtil::distinctDates(firstOfDay, headingFormat, false);
    groups.clear();
    groups.reserve(firstOfDay.size() + 1);
    for (const QDateTime& first : firstOfDay) {
        QList<std::shared_ptr<TransInvoice>> group;
        for (const auto& row : rows)
            if (row && row->transactionDate.isValid() && row->transactionDate.date() == first.date())
                group.append(row);
        groups.append(group);
    }
    // Heading and group are added together to keep both lists equally long: rows of two days plus
    // one undated row give three headings and three groups.
    if (!undated.isEmpty()) {
        headings.append(QString());
        groups.append(undated);
    }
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
    // The format is captured by value because the returned reading is used after this call has
    // ended.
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
    TransactionRegister::groupByParsedDay(transactions, kDateFormat1, arrTransactionDate, transactionPerDate);
}

void Account::setupTransactionWithArray(const QJsonValue& array)
{
    // A new page is appended and the whole list regrouped, so a day split over two pages still
    // gets a single heading.
    transactions.append(TransInvoice::initAccountTransactionsWithArray(array));
    TransactionRegister::groupByDay(transactions, kDateFormat1, arrTransactionDate, transactionsPerDate);
}
