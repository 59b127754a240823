/*
 * Scrolls content by a scroll bar's value plus a separate overshoot, with QScroller driving drags
 * and flicks. Scroll events on the viewport set the bar, whose change comes back through
 * scrollContentsBy to contentOffsetDidChange; that places controls and content, steps the refresh
 * and load-more states, and tells the delegate and the signal's listeners. A loading control
 * widens contentInset and with it the scroll range. Code that changes the content size, an inset
 * or a control's state therefore runs updateScrollRange before layoutControls, because a new range
 * can move the offset the layout uses.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/activity_indicator.h"
#include "platform/ui/floating_action_button.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScrollerProperties>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform::ui {

namespace {
constexpr int kWheelStep = 20;  // pixels per wheel line

// Overshoot along the scrolling direction only.
void setOvershoot(QWidget* viewport, QScrollerProperties::OvershootPolicy policy, bool horizontal)
{
    QScroller* scroller = QScroller::scroller(viewport);
    // scrollerProperties() returns a copy, so the changed metrics take effect only once they are
    // set back. The axis across the scrolling direction is always off, which keeps a vertical list
    // from being pulled sideways.
    QScrollerProperties properties = scroller->scrollerProperties();
    const auto off = QScrollerProperties::OvershootAlwaysOff;
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QVariant::fromValue(horizontal ? off : policy));
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QVariant::fromValue(horizontal ? policy : off));
    scroller->setScrollerProperties(properties);
}
}  // namespace

ScrollActionControl::ScrollActionControl(QWidget* parent, const ActivityIndicatorStyle& style,
                                         std::function<void()> handler)
    : QWidget(parent), spinner_(new ActivityIndicator(this, style)), handler_(std::move(handler))
{
    // Drags that start on the spinner must reach the viewport below it. The control stays hidden
    // until the scroll view's layoutControls shows it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ScrollActionControl::setState(State state)
{
    // Setting the same state again does nothing, so a second trigger during a load does not run
    // the handler twice.
    if (state == state_)
        return;
    state_ = state;
    if (state == State::Loading)
        spinner_->startAnimating();
    else
        spinner_->stopAnimating();
    // The signal goes out before the handler runs, so the scroll view has already made room for
    // the spinner when the handler starts and perhaps scrolls or stops the control.
    Q_EMIT stateChanged(state);
    if (state == State::Loading && handler_) {
        const auto handler = handler_;  // the handler may replace or delete the control
        handler();
    }
}

void ScrollActionControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize hint = spinner_->sizeHint();
    spinner_->setGeometry(QRect(QPoint((width() - hint.width()) / 2, (height() - hint.height()) / 2), hint));
}

ScrollView::ScrollView(QWidget* parent, const ScrollViewStyle& style) : QAbstractScrollArea(parent), style_(style)
{
    setFrameShape(QFrame::NoFrame);
    // The bars are not drawn by the view but still hold the offset and its range, so the wheel
    // handling of QAbstractScrollArea works with them.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kWheelStep);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    horizontalScrollBar()->setSingleStep(kWheelStep);
    setOvershoot(viewport(), QScrollerProperties::OvershootWhenScrollable, false);
    connect(QScroller::scroller(viewport()), &QScroller::stateChanged, this, &ScrollView::scrollerStateChanged);
    updateScrollRange();
}

ScrollView::~ScrollView()
{
    QScroller::ungrabGesture(viewport());
}

void ScrollView::setScrollsHorizontally(bool horizontal)
{
    if (horizontal == horizontal_)
        return;
    // The direction is switched first because offsetBar() and updateScrollRange() depend on it.
    // Both bars and the overshoot are then reset, so no offset stays behind on the axis that is no
    // longer used.
    horizontal_ = horizontal;
    overshoot_ = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    setOvershoot(viewport(), QScrollerProperties::OvershootWhenScrollable, horizontal);
    updateScrollRange();
    layoutContent();
}

QScrollBar* ScrollView::offsetBar() const
{
    return horizontal_ ? horizontalScrollBar() : verticalScrollBar();
}

// The bar cannot leave its range, so the part of a pull beyond it is held in overshoot_. With the
// bar at 0 and the content pulled down by 30, the overshoot is -30 and so is the offset.
QPoint ScrollView::contentOffset() const
{
    const int along = offsetBar()->value() + overshoot_;
    return horizontal_ ? QPoint(along, 0) : QPoint(0, along);
}

void ScrollView::setContentOffset(const QPoint& offset)
{
    QScrollBar* bar = offsetBar();
    const int before = bar->value();
    const bool hadOvershoot = overshoot_ != 0;
    overshoot_ = 0;
    bar->setValue(horizontal_ ? offset.x() : offset.y());
    // The bar clamps the value and reports a change by itself through scrollContentsBy. If it did
    // not move but an overshoot was cleared, the offset changed without a report, so the notice is
    // given here.
    if (bar->value() == before && hadOvershoot)
        contentOffsetDidChange();
}

// Room is reserved only while a control is loading. With a refresh control 60 high that is
// loading, the top inset is 60 and the content can rest at offset -60. At the bottom, the
// load-more control, the floating buttons and the caller's own inset add up.
QMargins ScrollView::contentInset() const
{
    const bool refreshing = refreshControl_ && refreshControl_->isLoading();
    const bool loadingMore = loadMoreControl_ && loadMoreControl_->isLoading();
    return QMargins(0, refreshing ? style_.refreshControlHeight : 0, 0,
                    (loadingMore ? style_.loadMoreControlHeight : 0) + floatingButtonInset_ + bottomContentInset_);
}

void ScrollView::setBottomContentInset(int points)
{
    points = std::max(0, points);
    if (points == bottomContentInset_)
        return;
    bottomContentInset_ = points;
    updateScrollRange();
    layoutControls();
}

void ScrollView::updateFloatingButtonInset()
{
    // The buttons that lie above the viewport: those in the scroll view itself, and those that an
    // ancestor stacks after the branch that holds the scroll view. A scroll view inside another
    // one's content (a row of chips in a list) leaves the room to the outer one.
    const QWidget* top = window();
    const QRect viewportRect(viewport()->mapTo(top, QPoint()), viewport()->size());
    int inset = 0;
    QWidget* branch = nullptr;
    // Climbs from this view towards the window, with branch being the child it came from. Later
    // siblings are stacked above earlier ones, so in an ancestor just the children after branch
    // can cover the viewport; in the view itself all children are looked at.
    for (QWidget* holder = this; holder; branch = holder, holder = holder->parentWidget()) {
        if (holder != this && qobject_cast<QAbstractScrollArea*>(holder)) {
            inset = 0;
            break;
        }
        const QObjectList& children = holder->children();
        const qsizetype from = branch ? children.indexOf(branch) + 1 : 0;
        for (qsizetype i = from; i < children.size(); ++i) {
            const auto* button = qobject_cast<const FloatingActionButton*>(children.at(i));
            if (!button || button->isHidden())
                continue;
            const QRect buttonRect(button->mapTo(top, QPoint()), button->geometry().size());
            // Only the vertical overlap counts. With the viewport's last row at 599 and a button's
            // top at 540, the inset is 60 plus kPadding, enough to scroll the last content clear
            // of the button.
            if (buttonRect.top() <= viewportRect.bottom() && buttonRect.bottom() >= viewportRect.top())
                inset = std::max(inset, viewportRect.bottom() + 1 - buttonRect.top() + FloatingActionButton::kPadding);
        }
        if (holder->isWindow())
            break;
    }
    // Stopping at an unchanged inset avoids needless range updates, as this runs on every resize
    // and show of the viewport.
    if (inset == floatingButtonInset_)
        return;
    floatingButtonInset_ = inset;
    updateScrollRange();
    layoutControls();
}

// Disabling also halts a flick in progress. Later drags are refused at ScrollPrepare and wheel
// turns in wheelEvent, while setContentOffset keeps working.
void ScrollView::setScrollEnabled(bool enabled)
{
    scrollEnabled_ = enabled;
    if (!enabled)
        QScroller::scroller(viewport())->stop();
}

bool ScrollView::isDragging() const
{
    return scrollerState_ == QScroller::Dragging;
}

// The view takes ownership: the widget becomes a child of the viewport, and the one it replaces is
// deleted once control returns to the event loop.
void ScrollView::setContentWidget(QWidget* widget)
{
    if (contentWidget_ == widget)
        return;
    if (contentWidget_) {
        contentWidget_->removeEventFilter(this);
        contentWidget_->deleteLater();
    }
    contentWidget_ = widget;
    if (widget) {
        widget->setParent(viewport());
        // The filter sees layout requests sent to the widget itself, so its height is measured
        // again when something inside it changes.
        widget->installEventFilter(this);
        widget->show();
    }
    updateContentWidgetSize();
    layoutContent();
}

// The stateChanged connection is what makes a control's state reach the scroll range; a control
// made without it would get no room while loading.
ScrollActionControl* ScrollView::makeControl(std::function<void()> handler)
{
    auto* control = new ScrollActionControl(viewport(), style_.spinner, std::move(handler));
    connect(control, &ScrollActionControl::stateChanged, this, &ScrollView::controlStateChanged);
    return control;
}

ScrollActionControl* ScrollView::addPullToRefresh(std::function<void()> handler)
{
    // A second call swaps the handler and keeps the control, so pointers to it and its current
    // state stay valid.
    if (refreshControl_) {
        refreshControl_->handler_ = std::move(handler);
        return refreshControl_;
    }
    refreshControl_ = makeControl(std::move(handler));
    refreshControl_->activityIndicator()->setHidesWhenStopped(false);  // seen while pulling
    // Short content can be pulled down too.
    setOvershoot(viewport(), QScrollerProperties::OvershootAlwaysOn, horizontal_);
    layoutControls();
    return refreshControl_;
}

void ScrollView::triggerPullToRefresh()
{
    if (!refreshControl_ || refreshControl_->isLoading())
        return;
    // The position is read before the state changes, because the new range and the handler can
    // both move the offset. A user who has scrolled down is left where they are.
    const bool atTop = contentOffset().y() <= 0;
    refreshControl_->setState(ScrollActionControl::State::Loading);
    // The handler has already run and may have stopped or replaced the control, so it is checked
    // again. The negative offset is reachable because Loading has lowered the range's minimum.
    if (atTop && refreshControl_ && refreshControl_->isLoading())
        setContentOffset(QPoint(0, -style_.refreshControlHeight));
}

ScrollActionControl* ScrollView::addLoadMore(std::function<void()> handler)
{
    if (loadMoreControl_) {
        loadMoreControl_->handler_ = std::move(handler);
        return loadMoreControl_;
    }
    loadMoreControl_ = makeControl(std::move(handler));
    layoutControls();
    return loadMoreControl_;
}

// Starts a load whatever the offset and whether or not automatic loading is enabled; while one is
// running, setState ignores the call.
void ScrollView::triggerLoadMore()
{
    if (loadMoreControl_)
        loadMoreControl_->setState(ScrollActionControl::State::Loading);
}

void ScrollView::setLoadMoreEnabled(bool enabled)
{
    loadMoreEnabled_ = enabled;
    if (!enabled && loadMoreControl_)
        loadMoreControl_->stopAnimating();
}

void ScrollView::setLoadMoreDistance(int distance)
{
    loadMoreDistance_ = std::max(distance, 0);
}

void ScrollView::setContentSize(const QSize& size)
{
    // An unchanged size ends here, which keeps repeated measuring from causing further layouts and
    // signals. Otherwise the range and controls are updated before the signal, so listeners see a
    // consistent view.
    if (size == contentSize_)
        return;
    contentSize_ = size;
    updateScrollRange();
    layoutControls();
    Q_EMIT contentSizeChanged(size);
}

void ScrollView::setNeedsReload()
{
    needsReload_ = true;
    // The layout waits for the event loop, so the caller can finish its changes first. If
    // needsReload_ has been cleared by then, the queued call does nothing, and it is dropped if
    // the view is destroyed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (needsReload_)
                layoutContent();
        },
        Qt::QueuedConnection);
}

// The widget is moved against the offset: at offset 120 its top is at -120, and when pulled down
// by 30 it is at 30.
void ScrollView::layoutContent()
{
    if (contentWidget_)
        contentWidget_->setGeometry(0, -contentOffset().y(), viewport()->width(), contentSize_.height());
}

bool ScrollView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    // QScroller asks here before it starts. Ignoring the event keeps the drag from scrolling;
    // otherwise the bar's range and value become the limits and the starting point.
    case QEvent::ScrollPrepare: {
        auto* prepare = static_cast<QScrollPrepareEvent*>(event);
        if (!scrollEnabled_) {
            prepare->ignore();
            return false;
        }
        const QScrollBar* bar = offsetBar();
        prepare->setViewportSize(QSizeF(viewport()->size()));
        if (horizontal_) {
            prepare->setContentPosRange(QRectF(bar->minimum(), 0, bar->maximum() - bar->minimum(), 0));
            prepare->setContentPos(QPointF(bar->value(), 0));
        } else {
            prepare->setContentPosRange(QRectF(0, bar->minimum(), 0, bar->maximum() - bar->minimum()));
            prepare->setContentPos(QPointF(0, bar->value()));
        }
        prepare->accept();
        return true;
    }
    case QEvent::Scroll: {
        auto* scroll = static_cast<QScrollEvent*>(event);
        QScrollBar* bar = offsetBar();
        const int before = bar->value();
        const int overshoot = qRound(horizontal_ ? scroll->overshootDistance().x() : scroll->overshootDistance().y());
        const bool overshootChanged = overshoot != overshoot_;
        // The overshoot is stored before the bar is set, because a changed bar calls
        // contentOffsetDidChange at once and that reads both. If the bar stays put and just the
        // overshoot changed, the notice is given by hand, so one scroll event leads to one notice.
        overshoot_ = overshoot;
        bar->setValue(qRound(horizontal_ ? scroll->contentPos().x() : scroll->contentPos().y()));
        if (bar->value() == before && overshootChanged)
            contentOffsetDidChange();
        return true;
    }
    case QEvent::Resize: {
        const bool handled = QAbstractScrollArea::viewportEvent(event);
        // Content height can depend on width, so it is measured again when the width changes. The
        // new width is stored first, so a nested resize with the same width does not repeat the
        // work.
        if (viewport()->width() != viewportWidth_) {
            viewportWidth_ = viewport()->width();
            updateContentWidgetSize();
            viewportWidthChanged();
        }
        updateFloatingButtonInset();
        // The range comes before both layouts because it may clamp the offset they position by.
        updateScrollRange();
        layoutControls();
        layoutContent();
        return handled;
    }
    // Qt posts this to the viewport when a child without a parent layout changes its size hint, as
    // the content widget does.
    case QEvent::LayoutRequest:
        updateContentWidgetSize();
        break;
    case QEvent::Show:
        updateFloatingButtonInset();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// The request is passed on after measuring, so the widget's own layout still handles it.
bool ScrollView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contentWidget_ && event->type() == QEvent::LayoutRequest)
        updateContentWidgetSize();
    return QAbstractScrollArea::eventFilter(watched, event);
}

// Qt calls this when a bar's value changes. The distances are not needed, since everything is
// placed from the absolute offset.
void ScrollView::scrollContentsBy(int, int)
{
    contentOffsetDidChange();
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    if (!scrollEnabled_) {
        event->ignore();  // the view around scrolls instead
        return;
    }
    if (horizontal_) {
        // A sideways strip takes the sideways turns; an upright one scrolls the view around it.
        const QPoint delta = event->angleDelta();
        // A turn of (0, 120) is ignored and goes to the parent, while (120, 0) scrolls the strip.
        // Equal parts count as upright.
        if (std::abs(delta.x()) <= std::abs(delta.y())) {
            event->ignore();
            return;
        }
    }
    QAbstractScrollArea::wheelEvent(event);
}

void ScrollView::contentOffsetDidChange()
{
    layoutControls();
    layoutContent();
    const QPoint offset = contentOffset();
    // The pull is judged only while the finger is down. After the release the content springs
    // back, and without isDragging() that would reset Triggered before scrollerStateChanged can
    // act on it.
    if (refreshControl_ && !refreshControl_->isLoading() && isDragging()) {
        // With a control 60 high, a pull of 45 gives Stopped and one of 60 gives Triggered;
        // pushing back above the limit before letting go cancels the refresh.
        const bool pulledFarEnough = -offset.y() >= style_.refreshControlHeight;
        refreshControl_->setState(pulledFarEnough ? ScrollActionControl::State::Triggered
                                                  : ScrollActionControl::State::Stopped);
    }
    const int contentHeight = contentSize_.height();
    // With content of 2000, a viewport of 600 and a distance of 100, loading starts once the
    // offset exceeds 1300. Content shorter than the viewport qualifies at offset 0 already, as
    // soon as an offset change is reported. Requiring Stopped prevents a second load while one is
    // running.
    if (!adjustingRange_ && loadMoreControl_ && loadMoreEnabled_ && loadMoreControl_->state() == ScrollActionControl::State::Stopped &&
        contentHeight > 0 && offset.y() > contentHeight - viewport()->height() - loadMoreDistance_)
        loadMoreControl_->setState(ScrollActionControl::State::Loading);
    if (ScrollViewDelegate* d = delegate())
        d->scrollViewDidScroll(this);
    Q_EMIT contentOffsetChanged(offset);
}

void ScrollView::updateScrollRange()
{
    if (horizontal_) {
        const int viewportWidth = viewport()->width();
        QScrollBar* bar = horizontalScrollBar();
        bar->setPageStep(std::max(viewportWidth, 1));
        // The previous value is saved and put back rather than set to false: changing a range can
        // lead back into this method through a control's state, and the inner call must not end
        // the outer adjustment early.
        const bool wasAdjusting = std::exchange(adjustingRange_, true);
        verticalScrollBar()->setRange(0, 0);
        bar->setRange(0, std::max(0, contentSize_.width() - viewportWidth));
        adjustingRange_ = wasAdjusting;
        return;
    }
    const QMargins inset = contentInset();
    const int viewportHeight = viewport()->height();
    const int minimum = -inset.top();
    // With content of 1000, a viewport of 600 and a refresh inset of 60, the range is -60 to 400.
    // For content of 300 the maximum would be negative, so it is raised to the minimum and the
    // offset is fixed there.
    const int maximum = std::max(minimum, contentSize_.height() + inset.bottom() - viewportHeight);
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(std::max(viewportHeight, 1));
    // An offset that moves because the range changed (a control stopped, the content shrank) is
    // no scroll of the user's: it does not load more.
    const bool wasAdjusting = std::exchange(adjustingRange_, true);
    bar->setRange(minimum, maximum);
    adjustingRange_ = wasAdjusting;
}

void ScrollView::layoutControls()
{
    const int width = viewport()->width();
    const int y = contentOffset().y();
    if (refreshControl_) {
        const int height = style_.refreshControlHeight;
        // The control sits directly above the content and moves with it: at offset -60 a control
        // 60 high has its top at 0.
        refreshControl_->setGeometry(0, -height - y, width, height);
        refreshControl_->setVisible(y < 0 || refreshControl_->isLoading());
    }
    if (loadMoreControl_) {
        // Directly below the content: with content of 1000 and a control 50 high in a viewport of
        // 600, the largest offset is 450 without other insets, and the control fills 550 to 600.
        loadMoreControl_->setGeometry(0, contentSize_.height() - y, width, style_.loadMoreControlHeight);
        loadMoreControl_->setVisible(loadMoreControl_->isLoading());
    }
}

void ScrollView::updateContentWidgetSize()
{
    if (!contentWidget_)
        return;
    const int width = viewport()->width();
    const int height = contentWidget_->hasHeightForWidth() ? contentWidget_->heightForWidth(width)
                                                           : contentWidget_->sizeHint().height();
    // A widget without a layout has a size hint of -1, so the height is held at 0 or above, and
    // never below the widget's minimum height.
    setContentSize(QSize(width, std::max({height, contentWidget_->minimumHeight(), 0})));
    layoutContent();
}

void ScrollView::scrollerStateChanged(QScroller::State state)
{
    const QScroller::State previous = scrollerState_;
    // The state is stored before anyone is told, so isDragging() is already right inside the
    // delegate's calls.
    scrollerState_ = state;
    if (state == QScroller::Dragging && previous != QScroller::Dragging) {
        if (ScrollViewDelegate* d = delegate())
            d->scrollViewWillBeginDragging(this);
    }
    // A refresh starts on release rather than when the limit is reached, so the user can still
    // push back.
    if (previous == QScroller::Dragging && state != QScroller::Dragging && refreshControl_ &&
        refreshControl_->state() == ScrollActionControl::State::Triggered) {
        // Loading lowers the range's minimum through controlStateChanged, but QScroller still
        // holds the range from the start of the drag. Sending the prepare event again gives it the
        // new one.
        refreshControl_->setState(ScrollActionControl::State::Loading);
        // The content settles below the spinner instead of at the top.
        if (state == QScroller::Scrolling)
            QScroller::scroller(viewport())->resendPrepareEvent();
    }
    if (state == QScroller::Inactive) {
        // A scroller that was stopped midway may leave an overshoot behind; clearing it brings the
        // content back to the bar's position.
        if (overshoot_ != 0) {
            overshoot_ = 0;
            contentOffsetDidChange();
        }
        // Reported just when a scrolling phase ends; a drag that goes straight to Inactive has no
        // deceleration to finish.
        if (previous == QScroller::Scrolling) {
            if (ScrollViewDelegate* d = delegate())
                d->scrollViewDidEndDecelerating(this);
        }
    }
}

void ScrollView::controlStateChanged()
{
    // A control's inset depends on whether it is loading, so the range follows its state, and the
    // layout then uses the offset the range allows.
    updateScrollRange();
    layoutControls();
}

}  // namespace platform::ui
