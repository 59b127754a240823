#pragma once

#include "screens/dashboard/charts/chart_data.h"

#include <memory>

// The x-axis labels of the profit-and-loss chart: the "period" text of the month nearest to the
// axis value, from the series given at creation (the series itself, not a copy).
class LabelValueFormatter : public AxisValueFormatter {
public:
    static std::shared_ptr<LabelValueFormatter> initWithDataSet(std::shared_ptr<const LineChartDataSet> dataSet);
    QString stringForValue(double value) const override;

    std::shared_ptr<const LineChartDataSet> dataSet;
};

// The left-axis labels: the value with "." grouping, "," decimals, at most two decimals and no
// currency ("1.500.000", "2.500,5", "-750.000").
class LeftAxisValueFormatter : public AxisValueFormatter {
public:
    QString stringForValue(double value) const override;
};

// The value labels of the expense pie chart: none, so the slices carry no text.
class PieChartValueFormatter : public ChartValueFormatter {
public:
    QString stringForValue(double value, const ChartEntry& entry, int dataSetIndex) const override;
};
