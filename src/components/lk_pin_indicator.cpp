/*
 * Draws a row of four circles and fills them from the left up to a given position. The row creates
 * the cells once, and each cell repaints itself only when its state changes.
 */
#include "components/lk_pin_indicator.h"

#include "utils/constants_layout.h"

#include <QHBoxLayout>
#include <QPainter>

LKCircleIndicator::LKCircleIndicator(QWidget* parent)
    : BaseView(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The outline is 1 wide and centred on the circle's edge, so it reaches half a unit outside;
    // the extra 2 keeps it from being cut off.
    setMinimumHeight(kLabelSizeSmall + 2);
}

void LKCircleIndicator::setFull(bool full)
{
    if (full_ == full)
        return;
    full_ = full;
    update();
}

void LKCircleIndicator::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(full_ ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    const int half = kLabelSizeSmall / 2;
    painter.drawEllipse(QRectF(width() / 2 - half, height() / 2 - half, kLabelSizeSmall, kLabelSizeSmall));
}

LKPinIndicator::LKPinIndicator(QWidget* parent)
    : BaseView(parent)
{
}

void LKPinIndicator::initialization()
{
    BaseView::initialization();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 1; i <= 4; ++i) {
        auto* circle = BaseView::create<LKCircleIndicator>(this);
        circle->setObjectName(QStringLiteral("circle_%1").arg(i));
        row->addWidget(circle, 1);
        circleArray_.append(circle);
    }
}

void LKPinIndicator::setIndicatorFullUntilIncludePosition(qint64 position)
{
    // Positions count from 0, although the object names start at circle_1: position 1 fills the
    // first two circles and empties the others.
    for (int i = 0; i < circleArray_.size(); ++i)
        circleArray_[i]->setFull(i <= position);
}
