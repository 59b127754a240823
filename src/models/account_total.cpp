/*
 * Reads an account's amount, percentage and period from the JSON shapes in which reports send
 * them. The plain reader picks the amount from one of three keys and rewrites a leading minus as
 * parentheses; the two second-layout readers leave the sign as it came. Missing values stay
 * distinct from empty texts, and the array reader gives one total per element.
 */
#include "models/account_total.h"

#include "models/record_reading.h"
#include "platform/date_formatter.h"
#include "utils/constants_date_format.h"
#include "utils/nsstring_ext.h"

#include <QJsonArray>

namespace {

// A text of more than one character that starts with "-" loses every "-", is trimmed and is
// put in parentheses: "-500" -> "(500)", "- 7" -> "(7)". Any other text stays as it is.
QString withParenthesesForMinus(const QString& text)
{
    // The length test leaves a lone "-" as it is; without it the result would be "()".
    if (text.size() <= 1 || !text.startsWith(QLatin1Char('-')))
        return text;
    QString digits = text;
    digits.remove(QLatin1Char('-'));
    return QLatin1Char('(') + digits.trimmed() + QLatin1Char(')');
}

// A list element as text: absent for nothing or null, a number as its decimal text.
QString textOfElement(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return QString();
    return NSStringExt::nullToEmptyWithString(NSDictionaryExt::textReading(value));
}

}  // namespace

std::shared_ptr<AccountTotal> AccountTotal::initWithDictionary(const QJsonObject& dictionary)
{
    auto total = std::make_shared<AccountTotal>();
    total->periodStr = RecordReading::textAsSent(dictionary, QStringLiteral("period"));
    // An absent or empty period is not parsed and leaves `period` at its default. The fixed POSIX
    // locale keeps the parsing independent of the user's language settings.
    if (!total->periodStr.isEmpty())
        total->period = platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).dateFromString(total->periodStr);

    // The first key with a non-empty text wins, in this order. With "balance" empty and "total" at
    // "-500", the loop stops at "total" and the balance ends up as "(500)"; "income" is not read.
    for (const QString& key : {QStringLiteral("balance"), QStringLiteral("total"), QStringLiteral("income")}) {
        const QString text = RecordReading::textAsSent(dictionary, key);
        if (!text.isEmpty()) {
            total->balance = text;
            break;
        }
        if (total->balance.isNull())
            total->balance = text;  // keeps "" rather than absent when a key held an empty text
    }
    // Done after the loop so that the rewriting applies to whichever key supplied the amount.
    total->balance = withParenthesesForMinus(total->balance);

    total->percentage = RecordReading::valueAsSent(dictionary, QStringLiteral("percentage"));
    total->showPercentageInPeriod = RecordReading::valueAsSent(dictionary, QStringLiteral("show_percentage_in_period"));
    return total;
}

QList<std::shared_ptr<AccountTotal>> AccountTotal::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<AccountTotal>> totals;
    const QJsonArray elements = array.toArray();
    totals.reserve(elements.size());
    // An element that is not an object gives a total with nothing filled in, so positions still
    // match those in the array.
    for (const QJsonValue& element : elements)
        totals.append(initWithDictionary(element.toObject()));
    return totals;
}

// Amount and percentage are lists here, and only the first element of each is used. The period
// fields are not set.
std::shared_ptr<AccountTotal> AccountTotal::initWithCashFlowV2Dictionary(const QJsonObject& dictionary)
{
    auto total = std::make_shared<AccountTotal>();
    total->balance = textOfElement(
        RecordReading::firstElement(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("balance"))));
    const QJsonValue percentage =
        RecordReading::firstElement(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("percentage")));
    // A JSON null becomes undefined, so that "nothing sent" has one form for readers to test.
    total->percentage = percentage.isNull() ? QJsonValue(QJsonValue::Undefined) : percentage;
    return total;
}

// The summary carries a plain value under each key, not a list, so no first element is taken.
std::shared_ptr<AccountTotal> AccountTotal::initWithCashFlowV2SummaryDictionary(const QJsonObject& dictionary)
{
    auto total = std::make_shared<AccountTotal>();
    total->balance = RecordReading::textForKey(dictionary, QStringLiteral("balance"));
    total->percentage = RecordReading::valueAsSent(dictionary, QStringLiteral("percentage"));
    total->showPercentageInPeriod = RecordReading::valueAsSent(dictionary, QStringLiteral("show_percentage_in_period"));
    return total;
}

std::shared_ptr<AccountTotal> AccountTotal::copy() const
{
    return std::make_shared<AccountTotal>(*this);
}
