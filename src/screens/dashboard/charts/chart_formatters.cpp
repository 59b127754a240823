/*
 * Finds the entry of a line series nearest to an x value and turns chart values into label text,
 * with the x-axis formatter building on that search.
 */
#include "screens/dashboard/charts/chart_formatters.h"

#include "utils/amount_format.h"

#include <cmath>

// The result points into `entries`, so it lasts only until that list changes.
const ChartEntry* LineChartDataSet::entryNearestToX(double x) const
{
    const ChartEntry* best = nullptr;
    for (const ChartEntry& entry : entries) {
        if (!best) {
            best = &entry;
            continue;
        }
        const double distance = std::fabs(entry.x - x);
        const double bestDistance = std::fabs(best->x - x);
        // For x = 2.5, entries (2, -10) and (3, 4) are both 0.5 away, and the second wins because
        // 4 < 10. A full tie keeps the earlier entry.
        if (distance < bestDistance || (distance == bestDistance && std::fabs(entry.y) < std::fabs(best->y)))
            best = &entry;
    }
    return best;
}

std::shared_ptr<LabelValueFormatter> LabelValueFormatter::initWithDataSet(std::shared_ptr<const LineChartDataSet> dataSet)
{
    auto formatter = std::make_shared<LabelValueFormatter>();
    formatter->dataSet = std::move(dataSet);
    return formatter;
}

QString LabelValueFormatter::stringForValue(double value) const
{
    const ChartEntry* entry = dataSet ? dataSet->entryNearestToX(value) : nullptr;
    if (!entry)
        return QString();
    const QVariant period = entry->data.value(QStringLiteral("period"));
    // A "period" that is missing or not a string gives an empty label.
    return period.typeId() == QMetaType::QString ? period.toString() : QString();
}

QString LeftAxisValueFormatter::stringForValue(double value) const
{
    return NSStringExt::formattedWithoutCurrencyWithNumber(value);
}

QString PieChartValueFormatter::stringForValue(double value, const ChartEntry& entry, int dataSetIndex) const
{
    Q_UNUSED(value);
    Q_UNUSED(entry);
    Q_UNUSED(dataSetIndex);
    return QString();
}
