#pragma once

#include "screens/dashboard/charts/chart_data.h"

#include <QChartView>
#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class QCategoryAxis;
class QGraphicsItemGroup;
class QGraphicsSimpleTextItem;
class QGraphicsTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class LineChartView;

// The view a line chart draws at a highlighted value. Before drawing, the chart hands it the
// selected entry (content hook), then asks where its top-left corner goes relative to the
// highlighted point (offset hook).
class ChartMarker {
public:
    virtual ~ChartMarker() = default;
    virtual void refreshContent(const ChartEntry& entry, int dataSetIndex) = 0;
    virtual QPointF offsetForDrawingAtPoint(const QPointF& point) const = 0;
    virtual QWidget* markerWidget() = 0;
    // The chart the marker belongs to (held weakly).
    QPointer<LineChartView> chartView;
};

// The settings of a line chart, as the dashboard sets them.
struct LineChartSettings {
    bool dragEnabled = true;
    bool scaleXEnabled = true;
    bool scaleYEnabled = true;
    bool pinchZoomEnabled = true;
    bool multipleTouchEnabled = true;
    bool doubleTapToZoomEnabled = true;
    bool highlightPerTapEnabled = true;
    enum class XLabelPosition { Bottom, BottomInside };
    XLabelPosition xLabelPosition = XLabelPosition::Bottom;
    bool xDrawGridLines = true;
    bool xDrawAxisLine = true;
    double xGranularity = 1.0;
    bool xGranularityEnabled = false;
    bool xAvoidFirstLastClipping = false;
    bool xWordWrap = false;
    bool leftDrawGridLines = true;
    double leftAxisLineWidth = 1.0;
    bool rightDrawAxisLine = true;
    bool rightDrawGridLines = true;
    bool rightDrawLabels = true;
    bool drawGridBackground = false;
    bool legendEnabled = true;
    Qt::Alignment legendAlignment = Qt::AlignBottom | Qt::AlignLeft;
    bool legendCircles = false;
    QString descriptionText;
    bool drawMarkers = false;
    // Drawn in the middle of a chart without any value, in place of its axes (nothing when empty).
    QString noDataText;
    QColor noDataColor = Qt::darkGray;

    bool operator==(const LineChartSettings&) const = default;
};

// A line chart on Qt Charts: one line per series with a circle (and a hole in it) at every
// value, a left axis whose labels and grid lines come from its formatter, an x axis whose labels
// come from its formatter (drawn inside the plot along its bottom when asked), a legend at the
// chosen corner, a tap that highlights the nearest value and shows the marker there, and an
// entry animation along x and y on the app's animation clock.
class LineChartView : public QChartView {
    Q_OBJECT
public:
    explicit LineChartView(QWidget* parent = nullptr);
    ~LineChartView() override;

    const LineChartSettings& settings() const { return settings_; }
    void setSettings(const LineChartSettings& settings);

    void setXAxisValueFormatter(std::shared_ptr<AxisValueFormatter> formatter) { xFormatter_ = std::move(formatter); }
    void setLeftAxisValueFormatter(std::shared_ptr<AxisValueFormatter> formatter) { leftFormatter_ = std::move(formatter); }
    std::shared_ptr<AxisValueFormatter> xAxisValueFormatter() const { return xFormatter_; }
    std::shared_ptr<AxisValueFormatter> leftAxisValueFormatter() const { return leftFormatter_; }

    ChartMarker* marker() const { return marker_.get(); }
    void setMarker(std::unique_ptr<ChartMarker> marker);

    // Replaces the series shown (drawing value texts is off for the whole data when asked).
    void setData(const QList<std::shared_ptr<LineChartDataSet>>& dataSets, bool drawValues = false);
    // Both at once: the series are built once, for the new settings and data.
    void setSettingsAndData(const LineChartSettings& settings, const QList<std::shared_ptr<LineChartDataSet>>& dataSets,
                            bool drawValues = false);
    const QList<std::shared_ptr<LineChartDataSet>>& dataSets() const { return dataSets_; }

    // The x-axis labels as drawn (one per whole value from the first to the last x).
    QStringList xAxisLabels() const;
    QStringList leftAxisLabels() const;
    QStringList legendLabels() const;
    // The text shown in place of the axes while there is no value (empty while there are values).
    QString noDataTextShown() const;

    // Highlights the value of series `dataSetIndex` nearest to x and shows the marker there;
    // nothing highlighted for an index or x that finds no value.
    void highlightValue(double x, int dataSetIndex);
    void clearHighlight();
    // The highlighted series and entry index, when one is.
    std::optional<std::pair<int, qsizetype>> highlighted() const { return highlighted_; }
    // Where a value is drawn, in the view's coordinates.
    QPoint pointOfValue(int dataSetIndex, qsizetype entryIndex) const;

    // Draws the lines in from the left over `xMs` and up from the bottom over `yMs`.
    void animate(int xMs, int yMs);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes the settings without building the series; whether they differ from the ones before.
    bool applySettings(const LineChartSettings& settings);
    void rebuildSeries();
    void applyPhase();
    void placeDecorations();
    void placeMarker();

    LineChartSettings settings_;
    std::shared_ptr<AxisValueFormatter> xFormatter_;
    std::shared_ptr<AxisValueFormatter> leftFormatter_;
    std::unique_ptr<ChartMarker> marker_;
    QList<std::shared_ptr<LineChartDataSet>> dataSets_;
    QList<QLineSeries*> lines_;
    QList<QScatterSeries*> circles_;
    QList<QScatterSeries*> holes_;
    QValueAxis* xAxis_ = nullptr;
    QCategoryAxis* leftAxis_ = nullptr;
    QList<QGraphicsTextItem*> xLabelItems_;
    QList<QGraphicsItemGroup*> legendItems_;
    QGraphicsSimpleTextItem* noDataItem_ = nullptr;
    std::optional<std::pair<int, qsizetype>> highlighted_;
    double phaseX_ = 1.0;
    double phaseY_ = 1.0;
    double minY_ = 0.0;
    double maxY_ = 1.0;
    bool pressing_ = false;
};
