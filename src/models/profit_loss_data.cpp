#include "models/profit_loss_data.h"

#include "models/dashboard_base.h"
#include "models/record_reading.h"

#include <QJsonArray>

#include <algorithm>

namespace {

constexpr qsizetype kMonthsShown = 4;

}  // namespace

std::shared_ptr<ProfitLossData> ProfitLossData::initWithDictionary(const QJsonObject& dictionary)
{
    auto month = std::make_shared<ProfitLossData>();
    month->monthDisplay = RecordReading::textForKey(dictionary, QStringLiteral("month_display"));
    month->income = NSDictionaryExt::numberValueForKey(dictionary, QStringLiteral("income_float"));
    month->incomeStr = RecordReading::textForKey(dictionary, QStringLiteral("income"));
    month->expense = NSDictionaryExt::numberValueForKey(dictionary, QStringLiteral("expense_float"));
    month->expenseStr = RecordReading::textForKey(dictionary, QStringLiteral("expense"));
    month->profitLoss = RecordReading::textForKey(dictionary, QStringLiteral("profit_loss"));
    month->startDateStr = RecordReading::textForKey(dictionary, QStringLiteral("start_date"));
    month->startDate = DashboardBase::dateOfText(month->startDateStr);
    month->endDateStr = RecordReading::textForKey(dictionary, QStringLiteral("end_date"));
    month->endDate = DashboardBase::dateOfText(month->endDateStr);
    return month;
}

QList<std::shared_ptr<ProfitLossData>> ProfitLossData::initWithArray(const QJsonValue& array)
{
    const QJsonArray elements = array.toArray();
    QList<std::shared_ptr<ProfitLossData>> months;
    for (qsizetype i = elements.size() - 1; i >= 0 && months.size() < kMonthsShown; --i)
        months.append(initWithDictionary(elements.at(i).toObject()));
    std::reverse(months.begin(), months.end());
    return months;
}
