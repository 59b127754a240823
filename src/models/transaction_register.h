#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TransInvoice;

// The grouping shared by the transaction registers of products, contacts and accounts: one
// heading per distinct document day, newest first, and the rows of each heading's day.
namespace TransactionRegister {

// `headings` become the distinct days of `rows` written with `headingFormat` ("dd/MM/yyyy" or
// "MMM, dd yyyy", in the app language), newest first; `groups` become, position by position,
// the rows (in `rows` order) whose "dd/MM/yyyy" date text is that heading's day. Rows without a
// readable date are in no group.
void groupByDay(const QList<std::shared_ptr<TransInvoice>>& rows, const QString& headingFormat,
                QStringList& headings, QList<QList<std::shared_ptr<TransInvoice>>>& groups);

}  // namespace TransactionRegister
