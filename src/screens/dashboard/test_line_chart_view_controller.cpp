/*
 * Fills a single chart with two hard-coded series once the view has loaded. The constructor only
 * lays the chart out; viewDidLoad() runs the base class's step first and then setupData(), which
 * needs no service or model.
 */
#include "screens/dashboard/test_line_chart_view_controller.h"

#include "screens/dashboard/charts/line_chart_view.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

#include <memory>

TestLineChartViewController::TestLineChartViewController(QWidget* parent) : BaseViewController(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    chartView_ = new LineChartView(this);
    chartView_->setObjectName(QStringLiteral("chartView"));
    column->addWidget(chartView_);
}

void TestLineChartViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupData();
}

void TestLineChartViewController::setupData()
{
    // The stock red, and the palette's green in place of the stock green.
    const struct {
        const char* label;
        QColor color;
        // A value's position in the list is its x, so the 9900 of "Expense" lies at x = 3, just
        // under the 19602 of "Income".
        QList<double> values;
    } series[] = {{"Expense", UIColorExt::pureRedColor(), {0, 0, 0, 9900, 0, 0}},
                  {"Income", UIColorExt::greenColor(), {0, 5000, 0, 19602, 0, 0}}};
    QList<std::shared_ptr<LineChartDataSet>> dataSets;
    for (const auto& one : series) {
        auto dataSet = std::make_shared<LineChartDataSet>();
        dataSet->label = QString::fromLatin1(one.label);
        dataSet->color = one.color;
        for (qsizetype x = 0; x < one.values.size(); ++x)
            dataSet->entries.append(ChartEntry{double(x), one.values[x], {}});
        dataSets.append(dataSet);
    }
    // The QPointer turns null if the chart has been destroyed, and the data is then dropped.
    if (chartView_)
        chartView_->setData(dataSets, true);
}
