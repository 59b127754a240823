#include "platform/ui/wheel_picker.h"

#include "platform/ui/animation.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
// A press that moves less than this is a tap on a row, not a drag.
constexpr int kTapSlop = 6;
// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;
}  // namespace

WheelPickerStyle::WheelPickerStyle()
{
    font.setPixelSize(20);
}

WheelPicker::WheelPicker(QWidget* parent, const WheelPickerStyle& st) : QWidget(parent), st_(st)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void WheelPicker::setRowSource(std::function<int()> count, std::function<QString(int)> title)
{
    count_ = std::move(count);
    title_ = std::move(title);
    reloadAllComponents();
}

void WheelPicker::reloadAllComponents()
{
    const int keep = selectedRow();
    titles_.clear();
    const int rows = count_ ? std::max(0, count_()) : 0;
    rows_ = rows;
    const int row = rows == 0 ? -1 : std::clamp(keep < 0 ? 0 : keep, 0, rows - 1);
    restingRow_ = row;
    targetRow_ = row;
    Animation::animate(this, "wheel", 0, [](double) {});
    setOffset(row < 0 ? 0 : row * double(st_.rowHeight));
}

QString WheelPicker::titleForRow(int row) const
{
    if (row < 0 || row >= rows_ || !title_)
        return QString();
    auto it = titles_.constFind(row);
    if (it == titles_.constEnd())
        it = titles_.insert(row, title_(row));
    return *it;
}

int WheelPicker::selectedRow() const
{
    if (rows_ == 0)
        return -1;
    return targetRow_ >= 0 ? targetRow_ : rowAt(offset_);
}

int WheelPicker::rowAt(double offset) const
{
    if (rows_ == 0)
        return -1;
    const int row = static_cast<int>(std::lround(offset / st_.rowHeight));
    return std::clamp(row, 0, rows_ - 1);
}

double WheelPicker::maxOffset() const
{
    return rows_ == 0 ? 0.0 : double(rows_ - 1) * st_.rowHeight;
}

void WheelPicker::setOffset(double offset)
{
    offset_ = std::clamp(offset, 0.0, maxOffset());
    update();
}

void WheelPicker::selectRow(int row, bool animated)
{
    if (rows_ == 0)
        return;
    row = std::clamp(row, 0, rows_ - 1);
    restingRow_ = row;
    if (animated) {
        settle(row, false);
    } else {
        // A running snap would carry the wheel on to its old row.
        Animation::animate(this, "wheel", 0, [](double) {});
        targetRow_ = row;
        setOffset(row * double(st_.rowHeight));
    }
}

void WheelPicker::settle(int row, bool byUser)
{
    targetRow_ = row;
    const double from = offset_;
    const double to = row * double(st_.rowHeight);
    Animation::animate(
        this, "wheel", kSnapMs, [this, from, to](double t) { setOffset(from + (to - from) * t); },
        [this, row, byUser] { tellWhenResting(row, byUser); });
}

void WheelPicker::tellWhenResting(int row, bool byUser)
{
    if (byUser && row != restingRow_) {
        restingRow_ = row;
        Q_EMIT rowSelected(row);
    }
}

void WheelPicker::flick(double speed)
{
    // Evenly slowing down from `speed`, the wheel would turn on by speed^2 / 2a; it rests on the
    // row nearest to that point. Keeping the speed it was let go with, it takes 2d / speed to
    // cover the (rounded, clamped) distance d: an ease-out of constant deceleration.
    const double reach = std::clamp(offset_ + std::copysign(speed * speed / (2 * kDeceleration), speed),
                                    -double(st_.rowHeight), maxOffset() + st_.rowHeight);
    const int row = rowAt(reach);
    targetRow_ = row;
    const double from = offset_;
    const double to = row * double(st_.rowHeight);
    const int ms = int(std::clamp(2 * std::abs(to - from) / std::abs(speed), double(kSnapMs), double(kMaxFlickMs)));
    Animation::animate(
        this, "wheel", ms, [this, from, to](double t) { setOffset(from + (to - from) * t); },
        [this, row] { tellWhenResting(row, true); }, QEasingCurve::OutQuad);
}

void WheelPicker::noteDragSample(double y)
{
    const qint64 now = Animation::now();
    samples_.append({now, y});
    while (samples_.size() > 2 && now - samples_.first().ms > kVelocityWindowMs)
        samples_.removeFirst();
}

double WheelPicker::releaseSpeed() const
{
    if (samples_.size() < 2)
        return 0;
    const DragSample& last = samples_.last();
    // The oldest sample within the window before the release; a drag that rested longer than
    // the window before it was let go has no speed left.
    const DragSample* first = nullptr;
    for (const DragSample& sample : samples_) {
        if (last.ms - sample.ms <= kVelocityWindowMs) {
            first = &sample;
            break;
        }
    }
    if (!first || first == &last || last.ms - first->ms < Animation::kFrameMs / 2)
        return 0;
    // Rows move against the finger: dragging up turns later rows in.
    return -(last.y - first->y) / double(last.ms - first->ms);
}

QSize WheelPicker::sizeHint() const
{
    return QSize(120, kNaturalHeight);
}

QSize WheelPicker::minimumSizeHint() const
{
    return QSize(40, st_.rowHeight);
}

void WheelPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double centre = height() / 2.0;
    const QRectF band(st_.selectionInset, centre - st_.rowHeight / 2.0, width() - 2.0 * st_.selectionInset,
                      st_.rowHeight);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, st_.selectionRadius, st_.selectionRadius);
    painter.fillPath(bandPath, st_.selectionColor);
    if (rows_ == 0)
        return;

    const int first = std::max(0, static_cast<int>(std::floor((offset_ - centre) / st_.rowHeight)) - 1);
    const int last = std::min(rows_ - 1,
                              static_cast<int>(std::ceil((offset_ + centre) / st_.rowHeight)) + 1);
    for (int row = first; row <= last; ++row) {
        const double y = centre + row * double(st_.rowHeight) - offset_;
        const double distance = std::abs(y - centre) / std::max(1.0, centre);  // 0 in the band, 1 at the edge
        QFont font = st_.font;
        const double shrink = 1.0 - 0.18 * std::min(1.0, distance);
        font.setPixelSize(std::max(8, static_cast<int>(std::lround(st_.font.pixelSize() * shrink))));
        painter.setFont(font);
        QColor color = std::abs(y - centre) < st_.rowHeight / 2.0 ? st_.textColor : st_.fadedTextColor;
        color.setAlphaF(std::clamp(1.0 - 0.7 * distance, 0.15, 1.0));
        painter.setPen(color);
        const QRectF rowRect(st_.selectionInset, y - st_.rowHeight / 2.0, width() - 2.0 * st_.selectionInset,
                             st_.rowHeight);
        const QString text = painter.fontMetrics().elidedText(titleForRow(row), Qt::ElideRight,
                                                              static_cast<int>(rowRect.width()) - 8);
        painter.drawText(rowRect, Qt::AlignCenter, text);
    }
}

void WheelPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || rows_ == 0) {
        event->ignore();
        return;
    }
    Animation::animate(this, "wheel", 0, [](double) {});  // a press stops a turning wheel
    targetRow_ = -1;
    pressed_ = true;
    dragged_ = false;
    pressPos_ = event->position().toPoint();
    pressOffset_ = offset_;
    samples_.clear();
    noteDragSample(event->position().y());
    event->accept();
}

void WheelPicker::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    const int dy = event->position().toPoint().y() - pressPos_.y();
    if (!dragged_ && std::abs(dy) < kTapSlop)
        return;
    dragged_ = true;
    setOffset(pressOffset_ - dy);
    noteDragSample(event->position().y());
}

void WheelPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    pressed_ = false;
    if (dragged_) {
        setOffset(pressOffset_ - (event->position().toPoint().y() - pressPos_.y()));
        noteDragSample(event->position().y());
        const double speed = releaseSpeed();
        if (std::abs(speed) >= kMinFlickSpeed)
            flick(speed);
        else
            settle(rowAt(offset_), true);
        return;
    }
    // A tap on a row above or below the band turns it into the band.
    const double fromCentre = event->position().y() - height() / 2.0;
    settle(rowAt(offset_ + fromCentre), true);
}

void WheelPicker::wheelEvent(QWheelEvent* event)
{
    if (rows_ == 0) {
        event->ignore();
        return;
    }
    const int notches = event->angleDelta().y() / kWheelNotch;
    if (notches == 0) {
        event->accept();
        return;
    }
    // Rolling the wheel away from the user turns the rows down, as dragging them down does.
    const int from = targetRow_ >= 0 ? targetRow_ : rowAt(offset_);
    settle(std::clamp(from - notches, 0, rows_ - 1), true);
    event->accept();
}

}  // namespace platform::ui
