/*
 * Shows one page at a time and slides to another, either on a call to setViewControllers or by a
 * mouse drag; a separate widget draws a row of page dots. A drag runs from press through
 * placeDrag, which pulls in the neighbour the data source names, to release, which either turns
 * the page through finishTurn or slides it back. turning_ is set while a slide runs and keeps a
 * new drag from starting. Pages are children of the controller, and a page that was left stays a
 * hidden child.
 */
#include "platform/ui/page_view_controller.h"

#include "platform/ui/animation.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::ui {

PageViewController::PageViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("pageViewController"));
}

QList<ViewController*> PageViewController::viewControllers() const
{
    return current_ ? QList<ViewController*>{current_.data()} : QList<ViewController*>();
}

// Reparenting hides a widget, so it is done only when the parent really changes; a neighbour
// already on view during a drag is just resized.
void PageViewController::adopt(ViewController* page)
{
    if (page->parentWidget() != this)
        page->setParent(this);
    page->resize(size());
}

void PageViewController::setViewControllers(ViewController* page, NavigationDirection direction, bool animated,
                                            std::function<void(bool)> completion)
{
    if (!page)
        return;
    ViewController* from = current_;
    if (from == page) {
        if (completion)
            completion(true);
        return;
    }
    adopt(page);
    // The first page has nothing to slide against, so it appears at once even when `animated` is
    // set.
    finishTurn(from, page, direction == NavigationDirection::Forward ? 1 : -1, animated && from, false,
               std::move(completion));
}

// current_ changes before the slide starts, so viewControllers names the new page from then on.
// After a drag both pages go on from where they lie: at width 400 and a drag of -120 they start at
// -120 and 280, stand at -260 and 140 halfway, and end at -400 and 0.
void PageViewController::finishTurn(ViewController* from, ViewController* to, int direction, bool animated,
                                    bool byUser, std::function<void(bool)> completion)
{
    const bool visible = isVisible();
    current_ = to;
    to->loadViewIfNeeded();
    to->show();
    to->raise();
    if (visible && isAppeared()) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        to->beginAppearanceTransition(true, animated);
    }
    const int w = width();
    const int startFrom = from ? from->x() : 0;
    const int startTo = !from ? 0 : (byUser ? to->x() : direction * w);
    to->move(startTo, 0);
    // The slide can outlive this controller and both pages, so the callbacks hold weak pointers.
    // If the controller is gone, `completion` is not called.
    QPointer<PageViewController> self(this);
    QPointer<ViewController> fromPage(from);
    QPointer<ViewController> toPage(to);
    auto done = [self, fromPage, toPage, byUser, completion] {
        if (!self)
            return;
        self->turning_ = false;
        // The old page may have become the current one again by now, and then it must stay in
        // view.
        if (fromPage && fromPage != self->current_) {
            fromPage->hide();
            fromPage->move(0, 0);
        }
        if (toPage)
            toPage->move(0, 0);
        if (self->isAppeared()) {
            if (fromPage)
                fromPage->endAppearanceTransition();
            if (toPage)
                toPage->endAppearanceTransition();
        }
        // The delegate hears only of turns made by the user, and is given the page that was left;
        // calls from code report through `completion`.
        if (byUser) {
            if (auto* delegate = self->delegate_.get())
                delegate->pageViewControllerDidFinishAnimating(self, true, fromPage ? QList<ViewController*>{fromPage.data()}
                                                                                   : QList<ViewController*>(),
                                                               true);
        }
        if (completion)
            completion(true);
    };
    // Here the end calls and `completion` run before the caller gets control back.
    if (!animated || !from) {
        done();
        return;
    }
    turning_ = true;
    const int endFrom = -direction * w;
    Animation::animate(
        this, "pageTurn", kSlideMs,
        [self, fromPage, toPage, startFrom, endFrom, startTo, byUser, w](double t) {
            const double x = startFrom + (endFrom - startFrom) * t;
            if (fromPage)
                fromPage->move(static_cast<int>(std::lround(x)), 0);
            if (toPage)
                toPage->move(static_cast<int>(std::lround(startTo * (1.0 - t))), 0);
            if (byUser && self && w > 0)
                Q_EMIT self->swipeOffsetChanged(x / w);
        },
        done);
}

void PageViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    // Hidden pages are resized too, so they have the right size when they come back.
    for (QObject* child : children()) {
        if (auto* page = qobject_cast<ViewController*>(child))
            page->resize(size());
    }
}

void PageViewController::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent widget, and as dragging_ stays false, the moves that
    // follow do nothing.
    if (turning_ || !current_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragging_ = true;
    pressAt_ = event->position().toPoint();
    dragDx_ = 0;
    neighbour_ = nullptr;
}

void PageViewController::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    placeDrag(event->position().toPoint().x() - pressAt_.x());
}

// Asks the data source anew on each move, as the direction can reverse within one drag; the
// neighbour from the other side is then hidden. With no page after the current one, a pull of -40
// moves it by -10.
void PageViewController::placeDrag(int dx)
{
    ViewController* wanted = nullptr;
    if (auto* source = dataSource_.get()) {
        if (dx < 0)
            wanted = source->pageViewControllerViewControllerAfter(this, current_);
        else if (dx > 0)
            wanted = source->pageViewControllerViewControllerBefore(this, current_);
    }
    if (neighbour_ && neighbour_ != wanted && neighbour_ != current_)
        neighbour_->hide();
    neighbour_ = wanted;
    // Without a page on that side the current one only gives a little.
    dragDx_ = wanted ? dx : dx / 4;
    current_->move(dragDx_, 0);
    if (width() > 0)
        Q_EMIT swipeOffsetChanged(double(dragDx_) / width());
    if (wanted) {
        adopt(wanted);
        wanted->loadViewIfNeeded();
        // The neighbour sits exactly one width away: at width 400, a drag of -120 puts it at 280
        // and a drag of 120 at -280.
        wanted->move(dragDx_ + (dx < 0 ? width() : -width()), 0);
        wanted->show();
    }
}

void PageViewController::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragging_ = false;
    // Placed once more at the release point, so that the decision below uses the final offset and
    // neighbour.
    placeDrag(event->position().toPoint().x() - pressAt_.x());
    // A quarter of the width caps the distance, so a 200 wide view turns after at most 50.
    const int turnAt = std::min(kTurnDistance, width() / 4);
    ViewController* from = current_;
    if (neighbour_ && std::abs(dragDx_) >= turnAt) {
        finishTurn(from, neighbour_, dragDx_ < 0 ? 1 : -1, true, true, {});
        return;
    }
    // Back to where it was: the same page stays, and the delegate hears of the cancelled swipe.
    QPointer<PageViewController> self(this);
    QPointer<ViewController> stay(from);
    QPointer<ViewController> other(neighbour_);
    const int start = dragDx_;
    const int w = width();
    turning_ = true;
    // current_ has not changed, so no appearance calls are needed. The neighbour keeps its
    // one-width distance while both slide back, and the offset returns to 0.
    Animation::animate(
        this, "pageTurn", kSlideMs,
        [self, stay, other, start, w](double t) {
            const int x = static_cast<int>(std::lround(start * (1.0 - t)));
            if (stay)
                stay->move(x, 0);
            if (other)
                other->move(x + (start < 0 ? w : -w), 0);
            if (self && w > 0)
                Q_EMIT self->swipeOffsetChanged(double(x) / w);
        },
        [self, stay, other] {
            if (!self)
                return;
            self->turning_ = false;
            if (other && other != self->current_)
                other->hide();
            if (auto* delegate = self->delegate_.get())
                delegate->pageViewControllerDidFinishAnimating(self, true, stay ? QList<ViewController*>{stay.data()}
                                                                                : QList<ViewController*>(),
                                                               false);
        });
}

// The check for -1 matters: an unknown page with step 1 would otherwise yield the first page.
// Steps past either end give null.
ViewController* neighbourPage(const QList<ViewController*>& pages, ViewController* page, int step)
{
    const qsizetype index = pages.indexOf(page);
    if (index < 0)
        return nullptr;
    const qsizetype next = index + step;
    return next >= 0 && next < pages.size() ? pages.at(next) : nullptr;
}

PageControl::PageControl(QWidget* parent, const Style& st)
    : QWidget(parent)
    , st_(st)
{
    setObjectName(QStringLiteral("pageControl"));
}

void PageControl::setNumberOfPages(int pages)
{
    pages_ = std::max(0, pages);
    // Going from five pages to three moves current page 4 to 2. The inner max keeps the upper
    // bound at 0 when there are no pages, as std::clamp needs bounds in order.
    current_ = std::clamp(current_, 0, std::max(0, pages_ - 1));
    updateGeometry();
    update();
}

void PageControl::setCurrentPage(int page)
{
    current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
    update();
}

QSize PageControl::sizeHint() const
{
    // There is one gap fewer than dots: five dots of 7 with gaps of 9 take 71. The extra 16 in
    // height leaves 8 above and below the centred row.
    const int width = pages_ > 0 ? pages_ * st_.dotSize + (pages_ - 1) * st_.spacing : 0;
    return QSize(width, st_.dotSize + 16);
}

void PageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int total = sizeHint().width();
    // Centres the row; if the widget is narrower than the row, x is negative and both ends are cut
    // equally.
    double x = (width() - total) / 2.0;
    const double y = (height() - st_.dotSize) / 2.0;
    for (int i = 0; i < pages_; ++i) {
        painter.setBrush(i == current_ ? st_.currentPageIndicatorTintColor : st_.pageIndicatorTintColor);
        painter.drawEllipse(QRectF(x, y, st_.dotSize, st_.dotSize));
        x += st_.dotSize + st_.spacing;
    }
}

}  // namespace platform::ui
