#pragma once

#include "components/base_view_controller.h"

#include <QPointer>

class LineChartView;

// A screen with a fixed line chart, for trying the chart view out: expense and income over six
// points, with the chart's own settings. Nothing in the app opens it.
class TestLineChartViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit TestLineChartViewController(QWidget* parent = nullptr);

    LineChartView* chartView() const { return chartView_; }

protected:
    void viewDidLoad() override;

private:
    // Gives the chart its two series, "Expense" then "Income", and nothing else.
    void setupData();

    QPointer<LineChartView> chartView_;
};
