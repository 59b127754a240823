#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

// One value of a chart: x and y, and an object the program attaches when it builds the entry
// and reads back in its hooks (the marker, the label formatters).
struct ChartEntry {
    double x = 0.0;
    double y = 0.0;
    QVariantMap data;
};

// One series of a line chart: its entries in x order, its legend text and its look.
struct LineChartDataSet {
    QString label;
    QList<ChartEntry> entries;
    QColor color = Qt::black;        // the line
    QColor circleColor = Qt::black;  // the circle at each value
    double circleRadius = 4.0;
    double circleHoleRadius = 2.0;
    bool drawValues = true;

    // The entry whose x is nearest to `x` (of those, the one whose y is nearest to 0); null
    // when the series has none.
    const ChartEntry* entryNearestToX(double x) const;
};

// One slice of a pie chart: its value and its label.
struct PieChartEntry {
    double value = 0.0;
    QString label;
};

// The axis-label hook: the text shown for an axis value.
class AxisValueFormatter {
public:
    virtual ~AxisValueFormatter() = default;
    virtual QString stringForValue(double value) const = 0;
};

// The value-label hook: the text drawn beside a value of the series with `dataSetIndex`.
class ChartValueFormatter {
public:
    virtual ~ChartValueFormatter() = default;
    virtual QString stringForValue(double value, const ChartEntry& entry, int dataSetIndex) const = 0;
};
