#include "models/form_model_values.h"

#include "models/account.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "platform/calendar.h"
#include "platform/date_formatter.h"
#include "session/term.h"
#include "utils/amount_format.h"
#include "utils/constants_date_format.h"
#include "utils/nsstring_ext.h"

#include <cmath>

namespace FormModelValues {

QString serviceDateText(const QDateTime& date)
{
    return platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).stringFromDate(date);
}

QJsonValue serviceDateOrNull(const QDateTime& date)
{
    if (!date.isValid())
        return QJsonValue(QJsonValue::Null);
    return serviceDateText(date);
}


QString textOrEmpty(const QString& text)
{
    return NSStringExt::nullToEmptyWithString(text);
}

QString currencyText(double amount)
{
    return NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(amount);
}

QString amountText(double amount)
{
    if (!(amount > 0))  // also not-a-number
        return QStringLiteral("");
    return NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(amount, 6, 0);
}

QString rateText(double rate)
{
    return NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(rate, 6);
}

QString editableAmountText(double amount)
{
    return NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(amount, 6, 0);
}

QDateTime termDueDate(const QDateTime& transactionDate, const Term& term)
{
    return platform::Calendar().addingDays(transactionDate, term.longetivity.value_or(0));
}

QString dueDateWithTermText(const std::shared_ptr<Term>& term, const QDateTime& transactionDate,
                            const QDateTime& dueDate)
{
    if (!term || term->ID < 1 || term->isCustom())
        return QStringLiteral("%1 (Custom)").arg(serviceDateText(dueDate));
    return QStringLiteral("%1 (%2)").arg(serviceDateText(termDueDate(transactionDate, *term)), term->name);
}

void insertWithholding(QJsonObject& body, const std::shared_ptr<Account>& account, const QString& kind,
                       double value)
{
    if (account && account->ID >= 1) {
        body.insert(QStringLiteral("witholding_account_id"), QString::number(account->ID));
        body.insert(QStringLiteral("witholding_type"), textOrNull(kind));
        body.insert(QStringLiteral("witholding_value"), value);
    } else {
        body.insert(QStringLiteral("witholding_account_id"), QJsonValue(QJsonValue::Null));
        body.insert(QStringLiteral("witholding_type"), QJsonValue(QJsonValue::Null));
        body.insert(QStringLiteral("witholding_value"), QJsonValue(QJsonValue::Null));
    }
}

QList<std::shared_ptr<TransItem>> linesAppending(QList<std::shared_ptr<TransItem>> lines,
                                                 const std::shared_ptr<TransItem>& line)
{
    lines.append(line);
    return lines;
}

QList<std::shared_ptr<TransItem>> linesReplacing(QList<std::shared_ptr<TransItem>> lines,
                                                 const std::shared_ptr<TransItem>& line, qsizetype index)
{
    if (index >= 0 && index < lines.size())
        lines[index] = line;
    return lines;
}

QList<std::shared_ptr<TransItem>> linesRemoving(QList<std::shared_ptr<TransItem>> lines, qsizetype index)
{
    if (index >= 0 && index < lines.size())
        lines.removeAt(index);
    return lines;
}

std::shared_ptr<TransTax> taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID)
{
    for (const auto& tax : array) {
        if (tax && tax->ID == taxID)
            return tax;
    }
    return nullptr;
}

QList<std::shared_ptr<TransTax>> accountLineTaxDetails(const QList<std::shared_ptr<TransItem>>& items)
{
    QList<std::shared_ptr<TransTax>> details;
    for (const auto& line : items) {
        if (!line || !line->tax || line->tax->ID <= 0)
            continue;
        const double base = line->amount;
        double lineTax = 0.0;
        QList<std::shared_ptr<TransTax>> components;
        if (line->tax->children.size() >= 2)
            components = line->tax->children;
        else
            components.append(line->tax);
        for (const auto& component : components) {
            if (!component)
                continue;
            const double taxable = component->isCompound ? base + lineTax : base;
            const double amount = taxable * component->rate / 100.0;
            if (const auto entry = taxInArray(details, component->ID)) {
                entry->amount += amount;
            } else {
                component->amount = amount;
                details.append(component);
            }
            lineTax += amount;
        }
    }
    return details;
}

double sumOfTaxAmounts(const QList<std::shared_ptr<TransTax>>& taxDetails)
{
    double sum = 0.0;
    for (const auto& tax : taxDetails)
        sum += tax->amount;
    return sum;
}

QStringList taxAmountTexts(const QList<std::shared_ptr<TransTax>>& taxDetails)
{
    QStringList texts;
    for (const auto& tax : taxDetails)
        texts.append(currencyText(tax->amount));
    return texts;
}

}  // namespace FormModelValues
