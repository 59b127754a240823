/*
 * Wraps a line chart in a widget and feeds it profit-and-loss months. The constructor makes the
 * chart and calls setup(), which fixes its behaviour and gives it a marker; loadData() can then
 * run any number of times, each run building both series afresh. The texts attached to each entry
 * tie the parts together, since the marker reads its three lines from them under the same keys.
 */
#include "screens/dashboard/line_chart_view_ui.h"

#include "models/profit_loss_data.h"
#include "platform/localization.h"
#include "screens/dashboard/charts/chart_formatters.h"
#include "screens/dashboard/charts/line_chart_view.h"
#include "screens/dashboard/line_chart_marker_view.h"
#include "utils/nsdictionary_ext.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

namespace {

constexpr int kAnimationXMs = 1500;
constexpr int kAnimationYMs = 3000;
// A hole of 3 in a circle of 5 leaves a ring 2 wide around each point.
constexpr double kCircleRadius = 5.0;
constexpr double kCircleHoleRadius = 3.0;

}  // namespace

LineChartViewUI::LineChartViewUI(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("vlineChartUI"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    lineChart_ = new LineChartView(this);
    lineChart_->setObjectName(QStringLiteral("lineChart"));
    column->addWidget(lineChart_);
    setup();
}

// Runs once, from the constructor, before any data arrives. Dragging, scaling and zooming are all
// off, which leaves the tap that highlights a point as the one gesture; the marker depends on it.
void LineChartViewUI::setup()
{
    LineChartSettings settings;
    settings.dragEnabled = false;
    settings.scaleXEnabled = false;
    settings.scaleYEnabled = false;
    settings.pinchZoomEnabled = false;
    settings.multipleTouchEnabled = false;
    settings.doubleTapToZoomEnabled = false;
    settings.highlightPerTapEnabled = true;
    settings.xLabelPosition = LineChartSettings::XLabelPosition::BottomInside;
    settings.xDrawGridLines = false;
    settings.xDrawAxisLine = false;
    // A step of at least 1 matches the entries, whose x values are whole month indices, so a label
    // isn't repeated between two months.
    settings.xGranularity = 1.0;
    settings.xGranularityEnabled = true;
    settings.leftDrawGridLines = true;
    settings.leftAxisLineWidth = 2.0;
    settings.rightDrawAxisLine = false;
    settings.rightDrawGridLines = false;
    settings.rightDrawLabels = false;
    settings.drawGridBackground = false;
    settings.legendEnabled = true;
    settings.legendAlignment = Qt::AlignTop | Qt::AlignRight;
    settings.legendCircles = true;
    settings.descriptionText = QString();
    settings.drawMarkers = true;
    lineChart_->setSettings(settings);
    // The chart takes over ownership of the marker here.
    lineChart_->setMarker(LineChartMarkerView::initFromNIB());
}

void LineChartViewUI::loadData(const QList<std::shared_ptr<ProfitLossData>>& months)
{
    const QString income = platform::localized("Common-Income", "Common");
    const QString expense = platform::localized("Common-Expense", "Common");
    // One row per line of the chart; isIncome picks which amount of the month is plotted.
    const struct {
        QString label;
        QColor color;
        bool isIncome;
    // The plain green and blue the lines ask for are the app's own green and blue.
    } series[] = {{income, UIColorExt::greenColor(), true}, {expense, UIColorExt::blueColor(), false}};

    QList<std::shared_ptr<LineChartDataSet>> dataSets;
    for (const auto& one : series) {
        auto dataSet = std::make_shared<LineChartDataSet>();
        dataSet->label = one.label;
        // The x value is the month's place in the list, and a null month is skipped without
        // closing the gap: with the second of three months null, the entries lie at x = 0 and x =
        // 2. Both series skip the same months, so their points stay aligned.
        for (qsizetype j = 0; j < months.size(); ++j) {
            const ProfitLossData* month = months[j].get();
            if (!month)
                continue;
            // Both series carry the full set of texts, so the marker shows income and expense
            // together whichever line is tapped. The keys must match those
            // LineChartMarkerView::refreshContent reads.
            const QVariantMap texts{{QStringLiteral("period"), month->monthDisplay},
                                    {QStringLiteral("income"), income + QStringLiteral(": ") + month->incomeStr},
                                    {QStringLiteral("expense"), expense + QStringLiteral(": ") + month->expenseStr}};
            const double y = NSDictionaryExt::realReading(one.isIncome ? month->income : month->expense);
            dataSet->entries.append(ChartEntry{double(j), y, texts});
        }
        dataSet->color = one.color;
        dataSet->circleColor = one.color;
        dataSet->drawValues = false;
        dataSet->circleRadius = kCircleRadius;
        dataSet->circleHoleRadius = kCircleHoleRadius;
        dataSets.append(dataSet);
    }
    // Starts from the chart's current settings, so the choices made in setup() stay in force and
    // only the fields below change.
    LineChartSettings settings = lineChart_->settings();
    settings.xAvoidFirstLastClipping = true;
    settings.xWordWrap = true;
    settings.noDataText = platform::localized("EmptyTitle-DashboardProfitLoss", "Common");
    settings.noDataColor = UIColorExt::mediumGreyColor();
    // Both sets hold the same x values and period texts, so the first can stand for the two. It
    // exists even when there are no months, because a set is appended for each series, empty or
    // not.
    lineChart_->setXAxisValueFormatter(LabelValueFormatter::initWithDataSet(dataSets.first()));
    lineChart_->setLeftAxisValueFormatter(std::make_shared<LeftAxisValueFormatter>());
    lineChart_->setSettingsAndData(settings, dataSets, false);
    lineChart_->animate(kAnimationXMs, kAnimationYMs);
}
