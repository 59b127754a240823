#include "models/expense_data.h"

#include "models/record_reading.h"

#include <QJsonArray>

std::shared_ptr<ExpenseData> ExpenseData::initWithDictionary(const QJsonObject& dictionary)
{
    auto expense = std::make_shared<ExpenseData>();
    expense->ID = NSDictionaryExt::integerValueForKey(dictionary, QStringLiteral("id"));
    expense->amount = NSDictionaryExt::numberValueForKey(dictionary, QStringLiteral("amount_float"));
    expense->percentage = NSDictionaryExt::numberValueForKey(dictionary, QStringLiteral("amount_percentage"));
    expense->amountStr = RecordReading::textForKey(dictionary, QStringLiteral("amount"));
    expense->transaction = RecordReading::textForKey(dictionary, QStringLiteral("transaction_no"));
    return expense;
}

QList<std::shared_ptr<ExpenseData>> ExpenseData::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<ExpenseData>> expenses;
    for (const QJsonValue& element : array.toArray()) {
        expenses.append(initWithDictionary(
            NSDictionaryExt::dictionaryValueForKey(element.toObject(), QStringLiteral("expense")).toObject()));
    }
    return expenses;
}

QString ExpenseData::formattedPercentage() const
{
    return QString::asprintf("%.0f %%", NSDictionaryExt::realReading(percentage));
}
