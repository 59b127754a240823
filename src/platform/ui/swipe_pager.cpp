/*
 * Shows a row of equally sized items side by side in a content widget and scrolls by moving that
 * widget left by `offset_`. Dragging, settling and calls to scroll go through `setOffset`, which
 * derives the current index from the offset and tells the delegate when it changes. `layoutItems`
 * works the other way round and derives the offset from the index, so the current item stays in
 * place when sizes change. Mouse events come from a filter on the whole application, which lets a
 * swipe begin on any view inside an item.
 */
#include "platform/ui/swipe_pager.h"

#include "platform/ui/animation.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::ui {

QSize SwipePagerDelegate::swipePagerItemSize(SwipePager* pager)
{
    return pager ? pager->size() : QSize();
}

SwipePager::SwipePager(QWidget* parent) : QWidget(parent), content_(new QWidget(this))
{
    setObjectName(QStringLiteral("swipePager"));
    content_->setObjectName(QStringLiteral("swipePagerContent"));
    // Swipes that start on a view inside an item (which takes the press itself) are seen here too.
    QCoreApplication::instance()->installEventFilter(this);
}

SwipePager::~SwipePager()
{
    // The application object may already be gone when the pager is destroyed.
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void SwipePager::setDataSource(SwipePagerDataSource* dataSource)
{
    dataSource_ = dataSource;
    reloadData();
}

void SwipePager::setDelegate(SwipePagerDelegate* delegate)
{
    delegate_ = delegate;
    layoutItems();
}

void SwipePager::setBackgroundColor(const QColor& color)
{
    background_ = color;
    update();
}

void SwipePager::reloadData()
{
    QList<QPointer<QWidget>> views;
    if (auto* source = dataSource_.get()) {
        const int count = std::max(0, source->numberOfItemsInSwipePager(this));
        for (int i = 0; i < count; ++i) {
            // The view that had this index before is offered for reuse, or null when there was
            // none. A null answer keeps its slot, leaving a gap of one item.
            QWidget* view = source->viewForItemAtIndex(this, i, views_.value(i));
            if (view && view->parentWidget() != content_)
                view->setParent(content_);
            // Needed after a change of parent, which hides a widget.
            if (view)
                view->show();
            views.append(view);
        }
    }
    // Views that were not handed back are hidden, not deleted, and stay children of the content
    // widget.
    for (const QPointer<QWidget>& old : std::as_const(views_)) {
        if (old && !views.contains(old))
            old->hide();
    }
    views_ = views;
    // With five items cut to three, index 4 becomes 2. The delegate isn't told of this change, as
    // `layoutItems` sets the offset without `setOffset`.
    current_ = std::clamp(current_, 0, std::max(0, numberOfItems() - 1));
    layoutItems();
}

void SwipePager::layoutItems()
{
    QSize item = delegate_ ? delegate_->swipePagerItemSize(this) : size();
    // A delegate that gives no usable size gets items as large as the pager.
    if (item.isEmpty())
        item = size();
    itemSize_ = item;
    for (int i = 0; i < views_.size(); ++i) {
        if (QWidget* view = views_.at(i))
            view->setGeometry(i * item.width(), (height() - item.height()) / 2, item.width(), item.height());
    }
    content_->resize(std::max(width(), numberOfItems() * item.width()), height());
    // During a press the offset belongs to the finger. Otherwise it snaps to the current item: at
    // index 2, a width growing from 300 to 400 moves it from 600 to 800.
    if (!pressed_)
        offset_ = double(current_) * item.width();
    content_->move(-static_cast<int>(std::lround(offset_)), 0);
}

double SwipePager::maxOffset() const
{
    // The offset at which the last item is in place: 900 for four items 300 wide, 0 for one or
    // none.
    return std::max(0.0, double(numberOfItems() - 1) * itemSize_.width());
}

void SwipePager::setOffset(double offset)
{
    offset_ = offset;
    content_->move(-static_cast<int>(std::lround(offset_)), 0);
    const int width = itemSize_.width();
    // The nearest item is current: with a width of 300, offset 449 gives 1 and 450 gives 2. The
    // clamp keeps the index valid while a drag pulls past either end.
    const int index = width > 0 ? std::clamp(static_cast<int>(std::lround(offset_ / width)), 0,
                                             std::max(0, numberOfItems() - 1))
                                : 0;
    if (index != current_) {
        // Stored before the call, so the delegate reads the new index. A long scroll can report
        // the items it passes on the way.
        current_ = index;
        if (auto* delegate = delegate_.get())
            delegate->swipePagerCurrentItemIndexDidChange(this);
    }
}

void SwipePager::animateTo(double offset, int ms)
{
    const double from = offset_;
    QPointer<SwipePager> self(this);
    Animation::animate(this, "swipePagerScroll", ms, [self, from, offset](double t) {
        if (self)
            self->setOffset(from + (offset - from) * t);
    });
}

void SwipePager::scrollToItemAtIndex(int index, int ms)
{
    if (numberOfItems() == 0)
        return;
    const double target = double(std::clamp(index, 0, numberOfItems() - 1)) * itemSize_.width();
    if (ms <= 0) {
        // An empty animation under the same name replaces a scroll under way, whose next step
        // would otherwise move the content away from the target.
        Animation::animate(this, "swipePagerScroll", 0, [](double) {});
        setOffset(target);
        return;
    }
    animateTo(target, ms);
}

void SwipePager::paintEvent(QPaintEvent*)
{
    if (background_.alpha() > 0)
        QPainter(this).fillRect(rect(), background_);
}

void SwipePager::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutItems();
}

bool SwipePager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* receiver = qobject_cast<QWidget*>(watched);
        // The filter sees the mouse events of the whole application; those outside the pager pass
        // untouched.
        if (receiver && (receiver == this || isAncestorOf(receiver)))
            return mouse(event);
        return false;
    }
    default:
        return false;
    }
}

bool SwipePager::mouse(QEvent* event)
{
    auto* mouseEvent = static_cast<QMouseEvent*>(event);
    // Global positions, because the events come from different views, and those views move with
    // the content during a drag.
    const QPoint at = mouseEvent->globalPosition().toPoint();
    const int width = itemSize_.width();
    if (event->type() == QEvent::MouseButtonPress) {
        if (mouseEvent->button() != Qt::LeftButton || numberOfItems() == 0)
            return false;
        // One press can arrive several times, as it is passed on from a view to its parents; only
        // the first sets the starting point.
        if (!pressed_) {
            pressed_ = true;
            dragging_ = false;
            pressAt_ = at;
            pressOffset_ = offset_;
        }
        // The press still reaches the view under it, so taps inside an item keep working.
        return false;
    }
    if (!pressed_)
        return false;
    const int dx = at.x() - pressAt_.x();
    const int dy = at.y() - pressAt_.y();
    if (event->type() == QEvent::MouseMove) {
        if (!dragging_) {
            // Until the movement is long enough and more sideways than vertical, it's left to the
            // views inside. This is checked again on each move, so a drag can still start later.
            if (std::abs(dx) < kDragThreshold || std::abs(dx) <= std::abs(dy))
                return false;
            dragging_ = true;
            Animation::animate(this, "swipePagerScroll", 0, [](double) {});
        }
        double offset = pressOffset_ - dx;
        const double end = maxOffset();
        // Beyond an end the content follows at a third of the finger's pace: 90 points past the
        // start gives -30, and past an end of 900 a raw 960 becomes 920.
        if (offset < 0)
            offset = bounces_ ? offset / 3 : 0;
        else if (offset > end)
            offset = bounces_ ? end + (offset - end) / 3 : end;
        setOffset(offset);
        return true;
    }
    // Released: a swipe settles on the item it was heading for.
    pressed_ = false;
    // Without a drag the release goes on to the view, completing its click.
    if (!dragging_)
        return false;
    dragging_ = false;
    if (width <= 0)
        return true;
    const int start = static_cast<int>(std::lround(pressOffset_ / width));
    int target = static_cast<int>(std::lround(offset_ / width));
    // A quarter of the width is enough to turn the page, and one swipe turns at most one. With a
    // width of 300, a drag of -80 from item 1 goes to 2, though offset 380 rounds to 1; a drag of
    // -500 also stops at 2.
    if (dx <= -width / 4)
        target = start + 1;
    else if (dx >= width / 4)
        target = start - 1;
    // A swipe beyond the first or last item returns to it, which also undoes the overshoot.
    target = std::clamp(target, 0, std::max(0, numberOfItems() - 1));
    animateTo(double(target) * width, kSettleMs);
    return true;
}

}  // namespace platform::ui
