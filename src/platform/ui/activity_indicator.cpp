/*
 * Draws a ring of fading spokes and turns it by one spoke per timer tick. Starting, stopping,
 * showing and hiding all end in updateTimer, the one place that starts or stops the timer, so a
 * spinner animating inside a hidden parent gets no ticks and goes on when it is shown.
 */
#include "platform/ui/activity_indicator.h"

#include <QPainter>
#include <QTimerEvent>

namespace platform::ui {

namespace {
constexpr int kSpokes = 12;
// Integer division gives 83 ms, so twelve steps take 996 ms.
constexpr int kStepMs = 1000 / kSpokes;  // one turn a second
}  // namespace

ActivityIndicator::ActivityIndicator(QWidget* parent, const ActivityIndicatorStyle& style)
    : QWidget(parent), style_(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setVisible(!hidesWhenStopped_);
}

void ActivityIndicator::startAnimating()
{
    animating_ = true;
    if (hidesWhenStopped_)
        show();
    updateTimer();
}

void ActivityIndicator::stopAnimating()
{
    animating_ = false;
    if (hidesWhenStopped_)
        hide();
    updateTimer();
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    hidesWhenStopped_ = hides;
    if (hides && !animating_)
        hide();
    else if (!hides)
        show();  // made hidden while stopped; from now on seen stopped or not
}

QSize ActivityIndicator::sizeHint() const
{
    return QSize(style_.diameter, style_.diameter);
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(style_.color, side / 10.0, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < kSpokes; ++i) {
        // The newest spoke is full colour; those behind it fade out.
        QColor colour = style_.color;
        // Adding kSpokes keeps the remainder from going negative. At phase_ 2, spoke 2 has full
        // alpha, spoke 1 has 11/12 and spoke 3, the oldest, 1/12.
        colour.setAlphaF(colour.alphaF() * (1.0 - double((phase_ - i + kSpokes) % kSpokes) / kSpokes));
        pen.setColor(colour);
        painter.setPen(pen);
        // At side 20 the pen is 2 wide and the line runs from 5 to 8 out from the centre; its
        // round cap ends at 9, inside the edge.
        painter.drawLine(QPointF(0, -side / 4.0), QPointF(0, -side / 2.0 + pen.widthF()));
        painter.rotate(360.0 / kSpokes);
    }
}

void ActivityIndicator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId())
        return QWidget::timerEvent(event);
    phase_ = (phase_ + 1) % kSpokes;
    update();
}

void ActivityIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void ActivityIndicator::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateTimer();
}

void ActivityIndicator::updateTimer()
{
    // Turns only while it can be seen.
    if (animating_ && isVisible())
        timer_.start(kStepMs, this);
    else
        timer_.stop();
}

}  // namespace platform::ui
