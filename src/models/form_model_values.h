#pragma once

#include "utils/json_body.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class Account;
class Term;
class TransItem;
class TransTax;

// The value forms shared by the form models of the view-based and bank entry forms and by the
// converters that fill them: date and number texts, the JSON forms of absent values, the due
// date of a term, and the per-tax summary of account lines.
namespace FormModelValues {

// "dd/MM/yyyy" in the device's time zone; "" for an invalid date.
QString serviceDateText(const QDateTime& date);
// The same text, or JSON null for an invalid date.
QJsonValue serviceDateOrNull(const QDateTime& date);
// A text, or JSON null when it is absent.
using JsonBody::textOrNull;
// The text, or "" when it is absent.
QString textOrEmpty(const QString& text);

// The amount with the currency prefix and two decimals: "Rp.  1.234,50", "(Rp.  50,00)".
QString currencyText(double amount);
// An editable amount: at most 6 and at least 0 decimals for a value above 0; "" for 0, a
// negative value or not-a-number.
QString amountText(double amount);
// A rate: at most 6 and at least 2 decimals, for any value.
QString rateText(double rate);
// An editable amount for any value: at most 6 and at least 0 decimals.
QString editableAmountText(double amount);

// The document date plus the term's days (none counts as 0).
QDateTime termDueDate(const QDateTime& transactionDate, const Term& term);
// "<due date> (Custom)" without a term, with a term whose ID is below 1 or with the custom
// term; otherwise "<document date + term days> (<term name>)".
QString dueDateWithTermText(const std::shared_ptr<Term>& term, const QDateTime& transactionDate,
                            const QDateTime& dueDate);

// The three withholding keys of a body: the account's ID as decimal text, the kind ("value",
// "percent") and the value as entered when the account's ID is 1 or more; all null otherwise.
void insertWithholding(QJsonObject& body, const std::shared_ptr<Account>& account, const QString& kind,
                       double value);

// New line lists for the line operations of the form models: the line appended, put in place of
// the line at the index, or the line at the index removed. An index outside the list changes
// nothing.
QList<std::shared_ptr<TransItem>> linesAppending(QList<std::shared_ptr<TransItem>> lines,
                                                 const std::shared_ptr<TransItem>& line);
QList<std::shared_ptr<TransItem>> linesReplacing(QList<std::shared_ptr<TransItem>> lines,
                                                 const std::shared_ptr<TransItem>& line, qsizetype index);
QList<std::shared_ptr<TransItem>> linesRemoving(QList<std::shared_ptr<TransItem>> lines, qsizetype index);

// The first tax of the list with the ID; none when there is none.
std::shared_ptr<TransTax> taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID);

// The per-tax summary of account lines (expenses, bank deposits and withdrawals): one entry per
// tax ID in the order first met; each line is taxed on its `amount`; a group with two or more
// children is taxed per child, a compound child on the amount plus the line's earlier taxes. The
// entries are the lines' own tax records with `amount` set to their totals.
QList<std::shared_ptr<TransTax>> accountLineTaxDetails(const QList<std::shared_ptr<TransItem>>& items);
double sumOfTaxAmounts(const QList<std::shared_ptr<TransTax>>& taxDetails);
// Each tax's amount as currency text, in order.
QStringList taxAmountTexts(const QList<std::shared_ptr<TransTax>>& taxDetails);

}  // namespace FormModelValues
