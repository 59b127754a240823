#pragma once

#include <QList>
#include <QWidget>

#include <memory>

class LineChartView;
class ProfitLossData;

// The profit-and-loss card's chart: income (green) and expense (blue) month by month, months
// labelled inside the plot along its bottom, amounts on the left axis, the legend at the top
// right, and a marker with the tapped month's figures.
class LineChartViewUI : public QWidget {
    Q_OBJECT
public:
    explicit LineChartViewUI(QWidget* parent = nullptr);

    LineChartView* lineChart() const { return lineChart_; }

    // Replaces the chart's data with the two series of the months and plays the entry animation.
    void loadData(const QList<std::shared_ptr<ProfitLossData>>& months);

private:
    void setup();

    LineChartView* lineChart_ = nullptr;
};
