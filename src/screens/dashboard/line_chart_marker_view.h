#pragma once

#include "screens/dashboard/charts/line_chart_view.h"

#include <QWidget>

class LKLabel;
class QLabel;

// The box the profit-and-loss chart shows over a tapped month: the month, its income and its
// expense, one under the other, on white with a thin light-grey border.
class LineChartMarkerView : public QWidget, public ChartMarker {
    Q_OBJECT
public:
    static constexpr double kGap = 16.0;

    explicit LineChartMarkerView(QWidget* parent = nullptr);
    // A new marker laid out at its resting size.
    static std::unique_ptr<LineChartMarkerView> initFromNIB();

    QLabel* lblPeriod() const;
    QLabel* lblIncome() const;
    QLabel* lblExpense() const;

    // Takes "period", "income" and "expense" of the entry's attached texts (a missing one clears
    // its label) and lays itself out at once.
    void refreshContent(const ChartEntry& entry, int dataSetIndex) override;
    // Left of the point when there is room (its right edge 16 points right of it), else centred
    // on it; above the point when there is room (its bottom 16 points above), else 16 below.
    QPointF offsetForDrawingAtPoint(const QPointF& point) const override;
    QWidget* markerWidget() override { return this; }

private:
    LKLabel* lblPeriod_ = nullptr;
    LKLabel* lblIncome_ = nullptr;
    LKLabel* lblExpense_ = nullptr;
};
