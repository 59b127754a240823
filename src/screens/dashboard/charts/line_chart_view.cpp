/*
 * Draws line series with Qt Charts and adds its own legend, x labels, no-data text and marker. New
 * data or changed settings lead to rebuildSeries(), which replaces series, axes and labels;
 * applyPhase() then fills in the points as far as the animation has come, and placeDecorations()
 * positions the rest from the plot area, ending with the marker. The line, circle and hole lists
 * run parallel to dataSets_, and the highlight is a pair of indices into those sets, so it must be
 * dropped whenever the sets are replaced.
 */
#include "screens/dashboard/charts/line_chart_view.h"

#include "platform/ui/animation.h"
#include "utils/uicolor_ext.h"

#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QGraphicsItemGroup>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QTextDocument>
#include <QTextOption>
#include <QValueAxis>

#include <cmath>
#include <limits>

namespace {

constexpr int kLeftTickCount = 5;
constexpr double kClippingPad = 0.4;
constexpr int kLegendGap = 6;
constexpr int kNoDataTextSize = 16;
constexpr double kLineWidth = 2.0;
constexpr double kLegendMark = 8.0;

// A round step for about `count` intervals over `span`: 1, 2, 2.5 or 5 times a power of ten.
double niceStep(double span, int count)
{
    // A span of zero has no logarithm to work with, so a flat or empty chart gets a step of 1.
    if (span <= 0)
        return 1.0;
    // A span of 700 over 5 intervals gives raw = 140 and power = 100; 1 x 100 is too small, so the
    // step is 2 x 100 = 200.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (raw <= factor * power)
            return factor * power;
    }
    return 10.0 * power;
}

}  // namespace

LineChartView::LineChartView(QWidget* parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setRubberBand(QChartView::NoRubberBand);
    chart()->setBackgroundVisible(false);
    chart()->setMargins(QMargins(0, kLegendGap, kLegendGap, kLegendGap));
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    // animate() drives the points itself through applyPhase(), so Qt's own animation stays off.
    chart()->setAnimationOptions(QChart::NoAnimation);
    // The legend is drawn here, in one row at the chosen corner.
    chart()->legend()->hide();
    // Margins and axis changes can move the plot without the widget being resized, so the
    // decorations follow this signal as well as resizeEvent().
    connect(chart(), &QChart::plotAreaChanged, this, [this] { placeDecorations(); });
}

LineChartView::~LineChartView() = default;

void LineChartView::setSettings(const LineChartSettings& settings)
{
    // The same settings again (each reload sets them before its data) draw nothing new.
    if (applySettings(settings))
        rebuildSeries();
}

bool LineChartView::applySettings(const LineChartSettings& settings)
{
    // Compared before settings_ is overwritten, as the result tells setSettings() whether a
    // rebuild is needed.
    const bool changed = !(settings == settings_);
    settings_ = settings;
    setAttribute(Qt::WA_AcceptTouchEvents, settings.multipleTouchEnabled);
    chart()->setTitle(settings.descriptionText);
    chart()->setPlotAreaBackgroundVisible(settings.drawGridBackground);
    if (marker_)
        marker_->markerWidget()->setVisible(settings.drawMarkers && highlighted_.has_value());
    return changed;
}

void LineChartView::setSettingsAndData(const LineChartSettings& settings,
                                       const QList<std::shared_ptr<LineChartDataSet>>& dataSets, bool drawValues)
{
    // The result is ignored because setData() rebuilds in any case. Settings go first, since the
    // rebuild reads them, and the chart is built once instead of twice.
    applySettings(settings);
    setData(dataSets, drawValues);
}

void LineChartView::setMarker(std::unique_ptr<ChartMarker> marker)
{
    marker_ = std::move(marker);
    if (!marker_)
        return;
    marker_->chartView = this;
    // As a child of the viewport the marker lies over the scene and is moved in viewport
    // coordinates. It stays hidden until placeMarker() finds a highlighted value.
    marker_->markerWidget()->setParent(viewport());
    marker_->markerWidget()->hide();
}

void LineChartView::setData(const QList<std::shared_ptr<LineChartDataSet>>& dataSets, bool drawValues)
{
    dataSets_ = dataSets;
    for (const auto& dataSet : dataSets_) {
        // Written into the shared data sets themselves, so the caller's objects change too.
        // Passing true switches nothing on; it leaves each series its own setting.
        if (dataSet && !drawValues)
            dataSet->drawValues = false;
    }
    // The indices belong to the old sets. They must be gone before rebuildSeries(), which ends in
    // placeMarker(), where dataSets_ is indexed without a bounds check.
    highlighted_.reset();
    if (marker_)
        marker_->markerWidget()->hide();
    rebuildSeries();
}

void LineChartView::rebuildSeries()
{
    QChart* c = chart();
    // Deletes the series, so the three lists of raw pointers to them are emptied right after.
    c->removeAllSeries();
    lines_.clear();
    circles_.clear();
    holes_.clear();
    // removeAxis() hands ownership back to the caller, hence the delete.
    for (QAbstractAxis* axis : c->axes())
        c->removeAxis(axis), delete axis;
    qDeleteAll(xLabelItems_);
    xLabelItems_.clear();

    // The x limits start inverted, so minX > maxX afterwards means that no entry was seen. The y
    // limits start at 0, which keeps the zero line in range: values from 300 to 700 give 0 to 700.
    double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
    double minY = 0.0, maxY = 0.0;
    for (const auto& dataSet : dataSets_) {
        for (const ChartEntry& entry : dataSet ? dataSet->entries : QList<ChartEntry>()) {
            minX = std::min(minX, entry.x);
            maxX = std::max(maxX, entry.x);
            minY = std::min(minY, entry.y);
            maxY = std::max(maxY, entry.y);
        }
    }
    const bool noValues = minX > maxX;
    if (noValues)
        minX = 0.0, maxX = 1.0;
    // A chart without values says so instead of showing an axis of nothing.
    const bool showNoData = noValues && !settings_.noDataText.isEmpty();
    // Created once as a child of the chart and reused by later rebuilds, unlike the series, axes
    // and labels.
    if (!noDataItem_) {
        noDataItem_ = new QGraphicsSimpleTextItem(c);
        noDataItem_->setZValue(1);
    }
    QFont noDataFont = font();
    noDataFont.setPixelSize(kNoDataTextSize);
    noDataItem_->setFont(noDataFont);
    noDataItem_->setBrush(settings_.noDataColor);
    noDataItem_->setText(showNoData ? settings_.noDataText : QString());
    noDataItem_->setVisible(showNoData);
    // Both ends are widened to whole steps. For values from -150 to 550 the step is 200 and the
    // axis runs from -200 to 600. With no values the step is 1, and the max() makes the range 0 to
    // 1 so that it is not empty.
    const double step = niceStep(maxY - minY, kLeftTickCount);
    minY_ = std::floor(minY / step) * step;
    maxY_ = std::max(minY_ + step, std::ceil(maxY / step) * step);

    xAxis_ = new QValueAxis;
    // The pad is in axis units, not pixels: entries from 0 to 11 give a range of -0.4 to 11.4,
    // which leaves room for the first and last circles and labels.
    const double pad = settings_.xAvoidFirstLastClipping ? kClippingPad : 0.0;
    xAxis_->setRange(minX - pad, maxX + pad);
    // The text items made further down serve as labels instead, because they can wrap and can lie
    // inside the plot.
    xAxis_->setLabelsVisible(false);
    xAxis_->setGridLineVisible(settings_.xDrawGridLines);
    xAxis_->setLineVisible(settings_.xDrawAxisLine);
    xAxis_->setTickType(QValueAxis::TicksDynamic);
    xAxis_->setTickAnchor(0.0);
    xAxis_->setTickInterval(settings_.xGranularityEnabled ? std::max(settings_.xGranularity, 1e-9) : 1.0);
    c->addAxis(xAxis_, Qt::AlignBottom);

    leftAxis_ = new QCategoryAxis;
    // Places each text at its category's end value instead of in the middle of the category, so
    // the categories act as plain tick labels.
    leftAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    leftAxis_->setRange(minY_, maxY_);
    leftAxis_->setStartValue(minY_);
    // The extra half step absorbs rounding from the repeated addition. From -200 to 600 in steps
    // of 200 the bound is 700, so 600 is still labelled if the sum lands slightly above it.
    for (double value = minY_; value <= maxY_ + step / 2.0; value += step) {
        QString label = leftFormatter_ ? leftFormatter_->stringForValue(value) : QString::number(value);
        // Labels name the categories, so a repeated text gets an invisible mark to stay apart.
        while (leftAxis_->categoriesLabels().contains(label))
            label += QChar(0x200B);
        leftAxis_->append(label, value);
    }
    leftAxis_->setGridLineVisible(settings_.leftDrawGridLines);
    leftAxis_->setGridLineColor(UIColorExt::defaultGrayColor());
    QPen axisPen(UIColorExt::dividerGreyColor());
    axisPen.setWidthF(settings_.leftAxisLineWidth);
    leftAxis_->setLinePen(axisPen);
    QFont labelFont = font();
    labelFont.setPointSizeF(9);
    leftAxis_->setLabelsFont(labelFont);
    leftAxis_->setLabelsColor(UIColorExt::chartLabelColor());
    c->addAxis(leftAxis_, Qt::AlignLeft);
    // Axes give way to the no-data text. If that text is empty, a chart without values keeps its
    // axes.
    xAxis_->setVisible(!showNoData);
    leftAxis_->setVisible(!showNoData);

    // A null data set still gets its three series, left empty, so that an index into dataSets_
    // also fits lines_, circles_ and holes_.
    for (const auto& dataSet : dataSets_) {
        auto* line = new QLineSeries;
        auto* circle = new QScatterSeries;
        auto* hole = new QScatterSeries;
        line->setName(dataSet ? dataSet->label : QString());
        QPen pen(dataSet ? dataSet->color : Qt::black);
        pen.setWidthF(kLineWidth);
        line->setPen(pen);
        line->setPointLabelsVisible(dataSet && dataSet->drawValues);
        circle->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        // The marker size is a diameter, so the radius is doubled.
        circle->setMarkerSize(2.0 * (dataSet ? dataSet->circleRadius : 0.0));
        circle->setColor(dataSet ? dataSet->circleColor : Qt::black);
        circle->setBorderColor(Qt::transparent);
        hole->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        hole->setMarkerSize(2.0 * (dataSet ? dataSet->circleHoleRadius : 0.0));
        hole->setColor(Qt::white);
        hole->setBorderColor(Qt::transparent);
        // attachAxis() needs the series and the axis to be in the same chart already, so
        // addSeries() comes first and the axes were added above. The order line, circle, hole lets
        // the white hole cover the middle of the circle, and the circle the line.
        for (QXYSeries* series : std::initializer_list<QXYSeries*>{line, circle, hole}) {
            c->addSeries(series);
            series->attachAxis(xAxis_);
            series->attachAxis(leftAxis_);
        }
        lines_.append(line);
        circles_.append(circle);
        holes_.append(hole);
    }

    // The legend: a mark in the series' colour and its label, for each series.
    qDeleteAll(legendItems_);
    legendItems_.clear();
    if (settings_.legendEnabled) {
        QFont legendFont = font();
        legendFont.setPointSizeF(9);
        for (const auto& dataSet : dataSets_) {
            // Null sets get no legend entry, so a position in legendItems_ need not match one in
            // dataSets_.
            if (!dataSet)
                continue;
            auto* group = new QGraphicsItemGroup(c);
            QAbstractGraphicsShapeItem* mark = settings_.legendCircles
                                                   ? static_cast<QAbstractGraphicsShapeItem*>(new QGraphicsEllipseItem(0, 0, kLegendMark, kLegendMark))
                                                   : new QGraphicsRectItem(0, 0, kLegendMark, kLegendMark);
            mark->setBrush(dataSet->color);
            mark->setPen(Qt::NoPen);
            auto* label = new QGraphicsSimpleTextItem(dataSet->label);
            label->setFont(legendFont);
            label->setBrush(UIColorExt::chartValueColor());
            const QRectF bounds = label->boundingRect();
            mark->setPos(0, (bounds.height() - kLegendMark) / 2.0);
            label->setPos(kLegendMark + kLegendGap / 2.0, 0);
            group->addToGroup(mark);
            group->addToGroup(label);
            // Slot 0 keeps the label for legendLabels(), as a group has no text of its own.
            group->setData(0, dataSet->label);
            legendItems_.append(group);
        }
    }

    // The x labels: one per step of the granularity from the first whole value to the last.
    QFont xFont = font();
    xFont.setPointSizeF(9);
    const double interval = settings_.xGranularityEnabled ? std::max(settings_.xGranularity, 1e-9) : 1.0;
    // Starts from minX without the pad, so the padding gets no labels: 0 to 11 with an interval of
    // 1 gives twelve, and a minX of 0.5 would start at 1. The small tolerance keeps the last label
    // despite rounding.
    for (double value = std::ceil(minX); !showNoData && value <= maxX + 1e-9; value += interval) {
        auto* item = new QGraphicsTextItem(c);
        item->setFont(xFont);
        item->setDefaultTextColor(UIColorExt::chartLabelColor());
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(settings_.xWordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        item->document()->setDefaultTextOption(option);
        item->setPlainText(xFormatter_ ? xFormatter_->stringForValue(value) : QString::number(value));
        // Slot 0 keeps the axis value, from which placeDecorations() works out the label's
        // position after each layout change.
        item->setData(0, value);
        item->setAcceptedMouseButtons(Qt::NoButton);
        xLabelItems_.append(item);
    }
    // The series are still empty here; this gives them their points. Placement comes after it and
    // needs the axes attached, since it maps values through the first line.
    applyPhase();
    placeDecorations();
}

void LineChartView::applyPhase()
{
    for (qsizetype i = 0; i < dataSets_.size() && i < lines_.size(); ++i) {
        QList<QPointF> points;
        const QList<ChartEntry> entries = dataSets_[i] ? dataSets_[i]->entries : QList<ChartEntry>();
        // Entries appear one by one as phaseX_ grows. With 12 entries and a phase of 0.5, shown is
        // 5.5, so indices 0 to 5 are drawn. At phase 0 the first entry is already there. phaseY_
        // scales the heights, so the line grows out of zero.
        const double shown = phaseX_ * std::max<qsizetype>(0, entries.size() - 1);
        for (qsizetype j = 0; j < entries.size(); ++j) {
            if (j > shown + 1e-9)
                break;
            points.append(QPointF(entries[j].x, entries[j].y * phaseY_));
        }
        lines_[i]->replace(points);
        circles_[i]->replace(points);
        holes_[i]->replace(points);
    }
}

QStringList LineChartView::xAxisLabels() const
{
    QStringList labels;
    for (const QGraphicsTextItem* item : xLabelItems_)
        labels.append(item->toPlainText());
    return labels;
}

QStringList LineChartView::leftAxisLabels() const
{
    QStringList labels;
    if (leftAxis_) {
        // Takes off the invisible marks that rebuildSeries() added to tell repeated texts apart.
        for (QString label : leftAxis_->categoriesLabels())
            labels.append(label.remove(QChar(0x200B)));
    }
    return labels;
}

QStringList LineChartView::legendLabels() const
{
    QStringList labels;
    for (const QGraphicsItemGroup* item : legendItems_)
        labels.append(item->data(0).toString());
    return labels;
}

QPoint LineChartView::pointOfValue(int dataSetIndex, qsizetype entryIndex) const
{
    // An index out of range or a null set gives the point (0, 0).
    if (dataSetIndex < 0 || dataSetIndex >= dataSets_.size() || dataSetIndex >= lines_.size() || !dataSets_[dataSetIndex])
        return {};
    const QList<ChartEntry>& entries = dataSets_[dataSetIndex]->entries;
    if (entryIndex < 0 || entryIndex >= entries.size())
        return {};
    // Uses the entry's full y without phaseY_, so during an animation this is where the value will
    // end up, not where it is drawn at that moment.
    const QPointF inChart =
        chart()->mapToPosition(QPointF(entries[entryIndex].x, entries[entryIndex].y), lines_[dataSetIndex]);
    return mapFromScene(chart()->mapToScene(inChart));
}

void LineChartView::highlightValue(double x, int dataSetIndex)
{
    highlighted_.reset();
    if (dataSetIndex >= 0 && dataSetIndex < dataSets_.size() && dataSets_[dataSetIndex]) {
        const LineChartDataSet& dataSet = *dataSets_[dataSetIndex];
        // The search returns a pointer into this same list, so subtracting its start gives the
        // entry's index. An empty series or a bad set index leaves nothing highlighted, and the
        // marker is hidden.
        if (const ChartEntry* entry = dataSet.entryNearestToX(x))
            highlighted_ = std::make_pair(dataSetIndex, qsizetype(entry - dataSet.entries.constData()));
    }
    placeMarker();
}

void LineChartView::clearHighlight()
{
    highlighted_.reset();
    placeMarker();
}

void LineChartView::animate(int xMs, int yMs)
{
    // Both phases are set to zero and applied before the animations start, so the finished line
    // does not stay visible until the first step.
    phaseX_ = 0.0;
    phaseY_ = 0.0;
    applyPhase();
    QPointer<LineChartView> self(this);
    // The two animations have their own names and durations. Each step redraws with the other's
    // current phase, and because applyPhase() reads the current series, a rebuild in between
    // simply carries on at the same progress.
    platform::ui::Animation::animate(this, "lineChartX", xMs, [self](double progress) {
        if (self) {
            self->phaseX_ = progress;
            self->applyPhase();
        }
    });
    platform::ui::Animation::animate(this, "lineChartY", yMs, [self](double progress) {
        if (self) {
            self->phaseY_ = progress;
            self->applyPhase();
        }
    });
}

void LineChartView::mousePressEvent(QMouseEvent* event)
{
    pressing_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LineChartView::mouseMoveEvent(QMouseEvent* event)
{
    // Neither dragging nor zooming moves the plot.
    event->accept();
}

void LineChartView::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release that follows a left press on this chart counts as a tap.
    if (!pressing_ || event->button() != Qt::LeftButton)
        return;
    pressing_ = false;
    event->accept();
    if (!settings_.highlightPerTapEnabled)
        return;
    // The value drawn nearest to the tap; a second tap on it takes the highlight away.
    std::optional<std::pair<int, qsizetype>> nearest;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < dataSets_.size(); ++i) {
        for (qsizetype j = 0; dataSets_[i] && j < dataSets_[i]->entries.size(); ++j) {
            const QPoint point = pointOfValue(i, j);
            const double distance = std::hypot(point.x() - event->position().x(), point.y() - event->position().y());
            // There is no limit on the distance, so a tap anywhere picks some value if the chart
            // has one. At equal distance the earlier series and entry stay chosen.
            if (distance < best) {
                best = distance;
                nearest = std::make_pair(i, j);
            }
        }
    }
    // Also reached when the chart has no entries, in which case nearest is empty.
    if (!nearest || nearest == highlighted_) {
        clearHighlight();
        return;
    }
    // The exact indices are stored instead of going through highlightValue(), which searches by x
    // and could settle on another entry with the same x.
    highlighted_ = nearest;
    placeMarker();
}

void LineChartView::wheelEvent(QWheelEvent* event)
{
    // The page around the chart scrolls; the chart does not zoom.
    event->ignore();
}

void LineChartView::resizeEvent(QResizeEvent* event)
{
    // The base class resizes the chart first; the placement below depends on the new size.
    QChartView::resizeEvent(event);
    placeDecorations();
}

void LineChartView::placeDecorations()
{
    const QRectF plot = chart()->plotArea();
    // The legend at its corner, the plot kept clear of it.
    if (!legendItems_.isEmpty()) {
        double width = 0, height = 0;
        for (const QGraphicsItemGroup* item : legendItems_) {
            // Each item's width includes a trailing gap of 12, so a right-aligned legend ends 12
            // short of the chart's edge.
            width += item->childrenBoundingRect().width() + kLegendGap * 2;
            height = std::max(height, item->childrenBoundingRect().height());
        }
        const QRectF area = chart()->rect();
        double x = settings_.legendAlignment & Qt::AlignRight     ? area.right() - width
                   : settings_.legendAlignment & Qt::AlignHCenter ? area.center().x() - width / 2.0
                                                                  : area.left() + kLegendGap;
        const double y = settings_.legendAlignment & Qt::AlignTop ? area.top() + kLegendGap
                                                                  : area.bottom() - height - kLegendGap / 2.0;
        for (QGraphicsItemGroup* item : legendItems_) {
            item->setPos(x, y);
            x += item->childrenBoundingRect().width() + kLegendGap * 2;
        }
        // A legend 11 high reserves 11 + 12 = 23 on its side of the plot.
        const int room = int(std::ceil(height)) + kLegendGap * 2;
        const QMargins margins = settings_.legendAlignment & Qt::AlignTop ? QMargins(0, room, kLegendGap, kLegendGap)
                                                                          : QMargins(0, kLegendGap, kLegendGap, room);
        // New margins move the plot area, and its signal leads back into this method. Without the
        // comparison each pass would set them again.
        if (chart()->margins() != margins)
            chart()->setMargins(margins);
    }
    if (noDataItem_ && noDataItem_->isVisible()) {
        const QRectF bounds = noDataItem_->boundingRect();
        noDataItem_->setPos(plot.center().x() - bounds.width() / 2.0, plot.center().y() - bounds.height() / 2.0);
    }
    // The x labels under their values, inside the plot along its bottom or below it.
    if (!lines_.isEmpty()) {
        const double interval = settings_.xGranularityEnabled ? std::max(settings_.xGranularity, 1e-9) : 1.0;
        // The distance between two neighbouring labels, measured by mapping two x values one
        // interval apart.
        const double spacing = std::fabs(chart()->mapToPosition(QPointF(interval, 0), lines_.first()).x() -
                                         chart()->mapToPosition(QPointF(0, 0), lines_.first()).x());
        for (QGraphicsTextItem* item : xLabelItems_) {
            // Set before boundingRect() is read, since the width decides the wrapping and so the
            // height. With 60 between labels the text gets 56, which keeps neighbours apart; 20 is
            // the least it gets.
            item->setTextWidth(std::max(20.0, spacing - 4.0));
            const QPointF at = chart()->mapToPosition(QPointF(item->data(0).toDouble(), minY_), lines_.first());
            const QRectF bounds = item->boundingRect();
            const double y = settings_.xLabelPosition == LineChartSettings::XLabelPosition::BottomInside
                                 ? plot.bottom() - bounds.height() - 2.0
                                 : plot.bottom() + 2.0;
            item->setPos(at.x() - bounds.width() / 2.0, y);
        }
    }
    // Comes last, and also runs when nothing is highlighted, so the marker follows its value each
    // time the plot moves.
    placeMarker();
}

void LineChartView::placeMarker()
{
    if (!marker_)
        return;
    QWidget* widget = marker_->markerWidget();
    if (!highlighted_ || !settings_.drawMarkers) {
        widget->hide();
        return;
    }
    const auto [dataSetIndex, entryIndex] = *highlighted_;
    // The content is refreshed before the offset is asked for, so that the offset can take the new
    // text's size into account.
    marker_->refreshContent(dataSets_[dataSetIndex]->entries[entryIndex], dataSetIndex);
    const QPoint point = viewport()->mapFrom(this, pointOfValue(dataSetIndex, entryIndex));
    const QPointF offset = marker_->offsetForDrawingAtPoint(point);
    widget->move((QPointF(point) + offset).toPoint());
    widget->show();
    widget->raise();
}

QString LineChartView::noDataTextShown() const
{
    // Gives an empty string while the item is hidden, so the result is what the user sees and not
    // merely what is set.
    return noDataItem_ && noDataItem_->isVisible() ? noDataItem_->text() : QString();
}
