/*
 * Keeps a stack of screens as child widgets of the window, one root and the presented ones above
 * it, and moves screens in and out. A change updates the lists, then updateVisibility derives from
 * them what shows, with paired begin and end appearance calls around that step while the window is
 * shown. An animation runs only after this bookkeeping, and its end callback does the cleanup, the
 * completion and screensChanged. Changes beneath a screen that stays on top branch to presentUnder
 * and dismissUnder, which do not animate. A list shared by all windows decides whose size Screen
 * follows.
 */
#include "platform/ui/window.h"

#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/view_controller.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QShowEvent>

#include <utility>

namespace platform::ui {

namespace {
QList<QPointer<Window>>& windows()
{
    // Creation order is kept, so the last live entry is the key window. The entries are QPointers,
    // which turn null when their window is destroyed.
    static QList<QPointer<Window>> list;
    return list;
}

// The screen takes the key window's size, or the default phone shape when no window is left.
void followKeyWindow()
{
    Window* key = Window::keyWindow();
    Screen::main().setSize(key ? key->size() : QSize(Screen::kDefaultWidth, Screen::kDefaultHeight));
}
}  // namespace

Window::Window(QWidget* parent) : QWidget(parent)
{
    resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    // Joins the list before followKeyWindow, which must already find this window last to give
    // Screen its size.
    windows().append(this);
    followKeyWindow();
}

Window::~Window()
{
    // Leaves the list first, so that followKeyWindow picks the newest of the remaining windows and
    // not the one being destroyed.
    windows().removeAll(QPointer<Window>(this));
    followKeyWindow();
}

Window* Window::keyWindow()
{
    auto& list = windows();
    // A null QPointer equals the entries whose window is gone; dropping them makes last() a live
    // window.
    list.removeAll(QPointer<Window>());
    return list.isEmpty() ? nullptr : list.last().data();
}

Window* Window::windowFor(const QWidget* widget)
{
    // The walk starts at the widget itself, so a Window passed in is its own answer; a null widget
    // skips the loop and gives the key window.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<const Window*>(w))
            return const_cast<Window*>(window);
    }
    return keyWindow();
}

QList<ViewController*> Window::screens() const
{
    QList<ViewController*> list;
    if (root_)
        list.append(root_.data());
    list.append(presentedViewControllers());
    return list;
}

void Window::updateVisibility()
{
    // Walks from the top down and shows each screen until one covers the rest. With the root, A
    // (full screen, in place) and B (over full screen), B and A show and the root is hidden. While
    // A is still in arriving_ it does not cover, so the root shows too.
    const QList<ViewController*> list = screens();
    bool covered = false;
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        ViewController* screen = *it;
        screen->setVisible(!covered);
        const bool arriving = arriving_.contains(QPointer<ViewController>(screen));
        if (screen == root_ || (screen->modalPresentationStyle() == ViewController::ModalPresentationStyle::FullScreen &&
                                !arriving))
            covered = true;
    }
}

ViewController* Window::rootViewController() const
{
    return root_;
}

void Window::setRootViewController(ViewController* controller)
{
    if (root_ == controller)
        return;
    ViewController* old = root_;
    // The root gets appearance calls only while the window is shown and nothing is presented over
    // it; otherwise it is swapped without them.
    const bool rootVisible = shown_ && presented_.isEmpty();
    if (old && rootVisible)
        old->beginAppearanceTransition(false, false);
    root_ = controller;
    if (controller) {
        controller->loadViewIfNeeded();
        // setParent hides a widget, so updateVisibility has to show it again below. lower() keeps
        // the new root beneath screens already presented.
        controller->setParent(this);
        controller->setGeometry(rect());
        controller->lower();
        if (rootVisible)
            controller->beginAppearanceTransition(true, false);
    }
    updateVisibility();
    if (old) {
        if (rootVisible)
            old->endAppearanceTransition();
        old->setParent(nullptr);
        // Deletion waits for the event loop, so the old root can still finish a method of its own
        // that led here.
        old->deleteLater();
    }
    if (controller && rootVisible)
        controller->endAppearanceTransition();
    Q_EMIT screensChanged();
}

ViewController* Window::topViewController() const
{
    for (auto it = presented_.crbegin(); it != presented_.crend(); ++it) {
        if (*it)
            return it->data();
    }
    return root_;
}

QList<ViewController*> Window::presentedViewControllers() const
{
    QList<ViewController*> list;
    for (const auto& c : presented_) {
        if (c)
            list.append(c.data());
    }
    return list;
}

bool Window::isPresented(const ViewController* controller) const
{
    for (const auto& c : presented_) {
        if (c == controller)
            return true;
    }
    return false;
}

void Window::present(ViewController* controller, ViewController* presenter, bool animated,
                     std::function<void()> completion)
{
    // With nothing to present the completion still runs, so a caller waiting for it goes on;
    // screensChanged is not emitted.
    if (!controller || isPresented(controller)) {
        if (completion)
            completion();
        return;
    }
    if (ViewController* cover = screenOnTopAbove(presenter)) {
        presentUnder(cover, controller, std::move(completion));
        return;
    }
    // A screen that already presents one hands the new one to the topmost.
    ViewController* top = topViewController();
    if (presenter && presenter->presented_)
        presenter = top;
    // Links both ways: presenting_ names the screen below, presented_ the one above. A null
    // presenter stands for the topmost screen.
    controller->presenting_ = presenter ? presenter : top;
    if (controller->presenting_)
        controller->presenting_->presented_ = controller;

    // Under a see-through screen that leaves them appeared, the screens below see nothing go.
    const bool belowStaysAppeared =
        controller->leavesScreensBelowAppeared() &&
        controller->modalPresentationStyle() == ViewController::ModalPresentationStyle::OverFullScreen;
    // The order is begin old, begin new, end old, end new, with updateVisibility in between. When
    // the window is not shown these calls are skipped, and showEvent makes them for the top
    // screen.
    if (shown_ && top && !belowStaysAppeared)
        top->beginAppearanceTransition(false, animated);
    controller->loadViewIfNeeded();
    presented_.append(controller);
    controller->setParent(this);
    controller->setGeometry(rect());
    // Has to be listed before updateVisibility, or a full screen controller would hide the screens
    // below while it is still sliding or fading in.
    if (animated)
        arriving_.append(controller);
    updateVisibility();
    controller->raise();
    if (shown_)
        controller->beginAppearanceTransition(true, animated);
    if (shown_ && top && !belowStaysAppeared)
        top->endAppearanceTransition();
    if (shown_)
        controller->endAppearanceTransition();

    if (!animated) {
        if (completion)
            completion();
        Q_EMIT screensChanged();
        return;
    }
    // The controller may be deleted before the animation ends; the guard then turns null, and the
    // completion and the signal still run.
    QPointer<ViewController> guard(controller);
    auto arrived = [this, guard, completion = std::move(completion)] {
        arriving_.removeAll(guard);
        arriving_.removeAll(QPointer<ViewController>());
        if (guard) {
            guard->setGraphicsEffect(nullptr);
            // resizeEvent leaves arriving screens alone, so one that came in during a resize gets
            // the window's current size here.
            guard->setGeometry(rect());
        }
        updateVisibility();
        if (completion)
            completion();
        Q_EMIT screensChanged();
    };
    if (controller->modalTransitionStyle() == ViewController::ModalTransitionStyle::CrossDissolve) {
        Animation::setOpacity(controller, 0.0);
        Animation::fade(controller, 1.0, kTransitionMs, std::move(arrived));
    } else {
        // Starts just below the bottom edge: in a window 800 high it slides from y = 800 to y = 0.
        controller->move(0, height());
        Animation::slide(controller, QPoint(0, 0), kTransitionMs, std::move(arrived));
    }
}

void Window::dismiss(ViewController* controller, bool animated, std::function<void()> completion)
{
    const auto list = presentedViewControllers();
    const qsizetype index = list.indexOf(controller);
    if (index < 0) {
        if (completion)
            completion();
        return;
    }
    // The search starts above the controller, so a screen that stays on top can itself be
    // dismissed. With A, B and a lock L on top, dismissing A finds L at index 2 and removes only A
    // and B from under it.
    for (qsizetype i = index + 1; i < list.size(); ++i) {
        if (staysOnTop(list.at(i))) {
            dismissUnder(list.at(i), list.mid(index, i - index), std::move(completion));
            return;
        }
    }
    ViewController* oldTop = list.last();
    const QList<ViewController*> removed = list.mid(index);
    for (ViewController* c : removed) {
        presented_.removeAll(QPointer<ViewController>(c));
        arriving_.removeAll(QPointer<ViewController>(c));
    }
    // Read after the removals, so this is the screen that comes back into view, or null when there
    // is no root either.
    ViewController* newTop = topViewController();

    if (shown_)
        oldTop->beginAppearanceTransition(false, animated);
    if (newTop) {
        if (shown_)
            newTop->beginAppearanceTransition(true, animated);
        newTop->presented_ = nullptr;
    }
    // oldTop is no longer in the lists, so this call leaves it visible for its way out while the
    // screens beneath are shown again.
    updateVisibility();
    if (shown_)
        oldTop->endAppearanceTransition();
    if (newTop && shown_)
        newTop->endAppearanceTransition();

    for (ViewController* c : removed) {
        // The presenter may by now point to another screen, as presentUnder redirects it; only a
        // link that still leads to this one is cleared.
        if (c->presenting_ && c->presenting_->presented_ == c)
            c->presenting_->presented_ = nullptr;
        c->presenting_ = nullptr;
        // In an animated dismissal only the old top is seen leaving; the screens between go at
        // once.
        if (!animated || c != oldTop)
            finishDismissal(c);
    }
    if (!animated) {
        if (completion)
            completion();
        Q_EMIT screensChanged();
        return;
    }
    // The screen on top leaves the way it came, over the screens now in view.
    oldTop->raise();
    QPointer<ViewController> guard(oldTop);
    auto gone = [this, guard, completion = std::move(completion)] {
        if (guard)
            finishDismissal(guard);
        if (completion)
            completion();
        Q_EMIT screensChanged();
    };
    if (oldTop->modalTransitionStyle() == ViewController::ModalTransitionStyle::CrossDissolve)
        Animation::fade(oldTop, 0.0, kTransitionMs, std::move(gone));
    else
        Animation::slide(oldTop, QPoint(0, height()), kTransitionMs, std::move(gone));
}

void Window::setStaysOnTop(ViewController* controller)
{
    // Drops entries of deleted screens. A null controller does no more than that, and a repeated
    // one is not added twice.
    staysOnTop_.removeAll(QPointer<ViewController>());
    if (controller && !staysOnTop(controller))
        staysOnTop_.append(controller);
}

bool Window::staysOnTop(const ViewController* controller) const
{
    for (const auto& c : staysOnTop_) {
        if (c && c == controller)
            return true;
    }
    return false;
}

ViewController* Window::screenOnTopAbove(const ViewController* presenter) const
{
    // A presenter that is not in the list has index -1, so the search begins at 0. For one at
    // index 1 it begins at 2, which lets a screen that stays on top present over itself.
    const QList<ViewController*> list = presentedViewControllers();
    // The root, or a screen of no window, is below every presented screen.
    for (qsizetype i = list.indexOf(const_cast<ViewController*>(presenter)) + 1; i < list.size(); ++i) {
        if (staysOnTop(list.at(i)))
            return list.at(i);
    }
    return nullptr;
}

void Window::presentUnder(ViewController* cover, ViewController* controller, std::function<void()> completion)
{
    // It goes to the screen right below the cover, and is in place at once: nothing to see.
    const QList<ViewController*> list = screens();
    const qsizetype coverAt = list.indexOf(cover);
    ViewController* below = coverAt > 0 ? list.at(coverAt - 1) : nullptr;
    // The cover keeps its own presenting_ link, while the screen below now points to the new
    // controller. No appearance calls are made, as the cover remains on top.
    controller->presenting_ = below;
    if (below)
        below->presented_ = controller;
    controller->loadViewIfNeeded();
    // The position is looked up again in presented_, because screens() also counts the root. With
    // root, A and cover L, coverAt is 2 but the insertion index is 1, giving A, controller, L.
    presented_.insert(presented_.indexOf(QPointer<ViewController>(cover)), controller);
    controller->setParent(this);
    controller->setGeometry(rect());
    controller->stackUnder(cover);
    updateVisibility();
    if (completion)
        completion();
    Q_EMIT screensChanged();
}

void Window::dismissUnder(ViewController* cover, const QList<ViewController*>& removed, std::function<void()> completion)
{
    const QList<ViewController*> list = screens();
    // The screen just under the lowest removed one, possibly the root; it takes over as the
    // cover's presenter if that one goes.
    const qsizetype firstAt = list.indexOf(removed.first());
    ViewController* below = firstAt > 0 ? list.at(firstAt - 1) : nullptr;
    for (ViewController* c : removed) {
        presented_.removeAll(QPointer<ViewController>(c));
        arriving_.removeAll(QPointer<ViewController>(c));
    }
    for (ViewController* c : removed) {
        // A screen put in by presentUnder may never have appeared, so only those that have are
        // told they disappear.
        if (c->isAppeared()) {
            c->beginAppearanceTransition(false, false);
            c->endAppearanceTransition();
        }
        if (c->presenting_ && c->presenting_->presented_ == c)
            c->presenting_->presented_ = nullptr;
        c->presenting_ = nullptr;
        finishDismissal(c);
    }
    // Without this the cover would point to a screen about to be deleted. If B presented the cover
    // and A and B go, the cover now hangs from the screen below A.
    if (removed.contains(cover->presenting_.data()))
        cover->presenting_ = below;
    updateVisibility();
    if (completion)
        completion();
    Q_EMIT screensChanged();
}

void Window::finishDismissal(ViewController* controller)
{
    controller->hide();
    // Detaching takes the screen out of the window's children now, though its deletion waits for
    // the event loop.
    controller->setParent(nullptr);
    controller->deleteLater();
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (ViewController* screen : screens()) {
        // Setting the geometry of an arriving screen would disturb its slide; it is fitted when it
        // arrives.
        if (!arriving_.contains(QPointer<ViewController>(screen)))
            screen->setGeometry(rect());
    }
    if (keyWindow() == this)
        Screen::main().setSize(event->size());
}

void Window::afterFirstPaint(std::function<void()> work)
{
    if (painted_)
        work();
    else
        afterFirstPaint_.append(std::move(work));
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees paints of the whole application, so widgets of other windows are passed
    // over. The isWidgetType check has to come before the cast.
    if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        painted_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // A filter runs before the widget gets its event, so the works are queued to follow the
        // paint. The exchange empties the list, and the event itself goes on to its widget.
        MainQueue::after(0, this, [works = std::exchange(afterFirstPaint_, {})] {
            for (const auto& work : works)
                work();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Nothing paints before the window is shown; from then on, until the first paint, every paint
    // of the application is looked at.
    if (!painted_)
        QCoreApplication::instance()->installEventFilter(this);
    // Spontaneous events come from the window system, such as restoring a minimised window, and do
    // not count as appearing. A second show while shown_ is set is ignored as well.
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    if (ViewController* top = topViewController()) {
        top->beginAppearanceTransition(true, false);
        top->endAppearanceTransition();
    }
}

void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!shown_ || event->spontaneous())
        return;
    // Cleared before the top screen is told, so a screen presented from those calls gets no
    // appearance calls until the next show.
    shown_ = false;
    if (ViewController* top = topViewController()) {
        top->beginAppearanceTransition(false, false);
        top->endAppearanceTransition();
    }
}

}  // namespace platform::ui
