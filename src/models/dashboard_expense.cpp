/*
 * Reads the expenses card from its own JSON object, leaving the inherited period fields to
 * setupBaseWithDictionary.
 */
#include "models/dashboard_expense.h"

#include "models/expense_data.h"
#include "models/record_reading.h"

std::shared_ptr<DashboardExpense> DashboardExpense::initWithDictionary(const QJsonObject& dictionary)
{
    // Null tells the caller that no card was sent, as opposed to a card whose total is 0.
    if (dictionary.isEmpty())
        return nullptr;
    auto card = std::make_shared<DashboardExpense>();
    card->topExpenses = ExpenseData::initWithArray(NSDictionaryExt::arrayValueForKey(dictionary, QStringLiteral("top_5_expense")));
    card->totalStr = RecordReading::textForKey(dictionary, QStringLiteral("total"));
    card->total = NSDictionaryExt::doubleValueForKey(dictionary, QStringLiteral("total_float"));
    return card;
}
