#pragma once

#include "platform/ui/dated_sections.h"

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

// The same headings, by the day each row's date was read as rather than by its date text,
// followed by one last group with an empty heading holding the rows without a readable date
// (none, or not written "dd/MM/yyyy"), when there are any: no document is left out of every
// group.
void groupByParsedDay(const QList<std::shared_ptr<TransInvoice>>& rows, const QString& headingFormat,
                      QStringList& headings, QList<QList<std::shared_ptr<TransInvoice>>>& groups);

// Documents in sections by transaction day, as the paged lists of documents show them.
using DocumentDays = platform::ui::DatedSections<std::shared_ptr<TransInvoice>>;
using DatedDocuments = platform::ui::DatedPagedList<std::shared_ptr<TransInvoice>>;

// How documents are grouped by day: the distinct transaction dates written with `titleFormat`
// (in the app language) as the titles, and in each section the documents whose "dd/MM/yyyy" date
// text is that day. The sections are those groupByDay makes of the same documents.
DocumentDays::Reading documentDays(const QString& titleFormat);

}  // namespace TransactionRegister
