/*
 * Draws a ring of slices with a text in its hole and turns taps into a highlighted slice and
 * delegate calls. setData fills the one pie series that the constructor makes; angles and colours
 * are then read back from its slices, so hit testing follows what is drawn. A press arms the tap,
 * and the release finds the slice by geometry and passes it to sliceClicked. The centre text is
 * placed again after a change of the hole, the text, the data or the plot area.
 */
#include "screens/dashboard/charts/pie_chart_view.h"

#include "components/kit_styles.h"
#include "platform/ui/animation.h"

#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <QTextDocument>
#include <QTextOption>
#include <QtMath>

namespace {

// The ring fills most of the plot; the hole is a fraction of the ring's radius.
constexpr double kPieSize = 0.92;
// Added to the rim in the hit test as well, so the outer edge of a slice that has moved out still
// takes a tap.
constexpr double kExplodeFactor = 0.04;

}  // namespace

PieChartView::PieChartView(QWidget* parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    KitStyles::seeThrough(this);
    chart()->setBackgroundVisible(false);
    chart()->setMargins(QMargins(0, 0, 0, 0));
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->setAnimationOptions(QChart::NoAnimation);
    series_ = new QPieSeries;
    series_->setPieSize(kPieSize);
    chart()->addSeries(series_);
    centerItem_ = new QGraphicsTextItem(chart());
    centerItem_->setZValue(10);
    centerItem_->setAcceptedMouseButtons(Qt::NoButton);
    setHoleRadiusPercent(holeRadiusPercent_);
    connect(chart(), &QChart::plotAreaChanged, this, [this] { placeCenterText(); });
}

PieChartView::~PieChartView() = default;

void PieChartView::setLegendEnabled(bool enabled)
{
    chart()->legend()->setVisible(enabled);
}

void PieChartView::setDescriptionText(const QString& text)
{
    chart()->setTitle(text);
}

void PieChartView::setHoleRadiusPercent(double fraction)
{
    // The fraction is one of the ring, while the series wants one of the plot: 0.8 gives a hole
    // size of 0.92 * 0.8 = 0.736.
    holeRadiusPercent_ = qBound(0.0, fraction, 1.0);
    series_->setHoleSize(kPieSize * holeRadiusPercent_);
    placeCenterText();
}

void PieChartView::setCenterText(const QString& text, const QFont& font, const QColor& color)
{
    centerText_ = text;
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    centerItem_->document()->setDefaultTextOption(option);
    centerItem_->setFont(font);
    centerItem_->setDefaultTextColor(color);
    centerItem_->setPlainText(text);
    placeCenterText();
}

void PieChartView::setData(const QList<PieChartEntry>& entries, const QList<QColor>& colors, const QString& label,
                           std::shared_ptr<ChartValueFormatter> valueFormatter)
{
    series_->clear();
    series_->setName(label);
    entries_ = entries;
    highlighted_.clear();
    // All slices in one append: appending them one by one recounts the series for each slice.
    QList<QPieSlice*> slices;
    slices.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto* slice = new QPieSlice(entries[i].label, entries[i].value);
        if (!colors.isEmpty()) {
            const QColor color = colors[i % colors.size()];
            slice->setColor(color);
            slice->setBorderColor(color);
        }
        slice->setBorderWidth(0);
        slice->setExplodeDistanceFactor(kExplodeFactor);
        const QString text = valueFormatter ? valueFormatter->stringForValue(entries[i].value, ChartEntry{double(i), entries[i].value, {}}, 0)
                                            : QString();
        // Replaces the entry's own label given to the constructor; without a formatter the text is
        // empty and the label stays hidden.
        slice->setLabel(text);
        slice->setLabelVisible(!text.isEmpty());
        slices.append(slice);
    }
    series_->append(slices);
    placeCenterText();
}

QList<QColor> PieChartView::sliceColors() const
{
    QList<QColor> colors;
    for (QPieSlice* slice : series_->slices())
        colors.append(slice->color());
    return colors;
}

void PieChartView::highlightValue(qint64 index)
{
    clearHighlight();
    const QList<QPieSlice*> slices = series_->slices();
    if (index < 0 || index >= slices.size())
        return;
    slices[index]->setExploded(true);
    highlighted_ = {index};
}

void PieChartView::clearHighlight()
{
    for (QPieSlice* slice : series_->slices())
        slice->setExploded(false);
    highlighted_.clear();
}

double PieChartView::drawnAngle() const
{
    return series_->pieEndAngle();
}

void PieChartView::animateY(int ms)
{
    series_->setPieEndAngle(0);
    QPointer<PieChartView> self(this);
    platform::ui::Animation::animate(this, "pieChartY", ms, [self](double progress) {
        if (self)
            self->series_->setPieEndAngle(360.0 * progress);
    });
}

QPoint PieChartView::centreOfSlice(qint64 index) const
{
    const QList<QPieSlice*> slices = series_->slices();
    if (index < 0 || index >= slices.size())
        return {};
    const QRectF plot = chart()->plotArea();
    const double outer = std::min(plot.width(), plot.height()) / 2.0 * kPieSize;
    // Halfway between hole and rim: in a 300 by 300 plot the rim is at 150 * 0.92 = 138, and a
    // hole fraction of 0.8 gives 138 * 1.8 / 2 = 124.2.
    const double radius = outer * (1.0 + holeRadiusPercent_) / 2.0;
    const double angle = qDegreesToRadians(slices[index]->startAngle() + slices[index]->angleSpan() / 2.0);
    // Angles run clockwise from twelve o'clock, so the sine gives x and the cosine is subtracted
    // from y, which grows downwards: a slice from 0 to 90 degrees has its point at 45, up and to
    // the right.
    const QPointF point(plot.center().x() + radius * std::sin(angle), plot.center().y() - radius * std::cos(angle));
    return mapFromScene(chart()->mapToScene(point));
}

void PieChartView::mousePressEvent(QMouseEvent* event)
{
    pressing_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PieChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressing_ || event->button() != Qt::LeftButton)
        return;
    pressing_ = false;
    event->accept();
    // Which slice lies under the tap: between the hole and the rim, at the slice's angle.
    const QPointF point = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    const QRectF plot = chart()->plotArea();
    const double outer = std::min(plot.width(), plot.height()) / 2.0 * kPieSize * (1.0 + kExplodeFactor);
    const double hole = std::min(plot.width(), plot.height()) / 2.0 * kPieSize * holeRadiusPercent_;
    const double dx = point.x() - plot.center().x();
    const double dy = point.y() - plot.center().y();
    const double distance = std::hypot(dx, dy);
    QPieSlice* hit = nullptr;
    if (distance >= hole && distance <= outer) {
        // Measures clockwise from twelve o'clock as the slices do: a point straight to the right
        // gives 90, one straight to the left gives -90 and so 270.
        double angle = qRadiansToDegrees(std::atan2(dx, -dy));
        if (angle < 0)
            angle += 360.0;
        for (QPieSlice* slice : series_->slices()) {
            // The end is left out, so a tap on the line between two slices belongs to the later
            // one, and a slice without any span can't be hit.
            if (angle >= slice->startAngle() && angle < slice->startAngle() + slice->angleSpan()) {
                hit = slice;
                break;
            }
        }
    }
    if (hit) {
        sliceClicked(hit);
        return;
    }
    // Told before clearHighlight, so the delegate can still see from highlighted() whether this
    // tap ends a selection.
    if (ChartViewDelegate* target = delegate_.get())
        target->chartValueNothingSelected(this);
    clearHighlight();
}

void PieChartView::sliceClicked(QPieSlice* slice)
{
    const qint64 index = series_->slices().indexOf(slice);
    // Highlighted before the delegate hears of it, so that the delegate may undo it with
    // clearHighlight.
    highlightValue(index);
    if (ChartViewDelegate* target = delegate_.get())
        target->chartValueSelected(this, index);
}

void PieChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    placeCenterText();
}

void PieChartView::placeCenterText()
{
    if (!centerItem_)
        return;
    const QRectF plot = chart()->plotArea();
    const double hole = std::min(plot.width(), plot.height()) / 2.0 * kPieSize * holeRadiusPercent_;
    // The text gets 1.6 of the hole's 2 radii, 80 percent of its width, and at least 1 when the
    // plot has no size yet.
    const double width = std::max(1.0, hole * 1.6);
    // The wrap width has to be set before boundingRect is read, because the height depends on
    // where the lines break.
    centerItem_->setTextWidth(width);
    const QRectF bounds = centerItem_->boundingRect();
    centerItem_->setPos(plot.center().x() - bounds.width() / 2.0, plot.center().y() - bounds.height() / 2.0);
}
