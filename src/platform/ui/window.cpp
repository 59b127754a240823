#include "platform/ui/window.h"

#include "platform/screen.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <QStackedLayout>

namespace platform::ui {

namespace {
QList<QPointer<Window>>& windows()
{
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

Window::Window(QWidget* parent) : QWidget(parent), layout_(new QStackedLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    windows().append(this);
    followKeyWindow();
}

Window::~Window()
{
    windows().removeAll(QPointer<Window>(this));
    followKeyWindow();
}

Window* Window::keyWindow()
{
    auto& list = windows();
    list.removeAll(QPointer<Window>());
    return list.isEmpty() ? nullptr : list.last().data();
}

Window* Window::windowFor(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<const Window*>(w))
            return const_cast<Window*>(window);
    }
    return keyWindow();
}

void Window::setRootViewController(ViewController* controller)
{
    if (root_ == controller)
        return;
    ViewController* old = root_;
    const bool rootVisible = shown_ && presented_.isEmpty();
    if (old && rootVisible)
        old->beginAppearanceTransition(false, false);
    root_ = controller;
    if (controller) {
        controller->loadViewIfNeeded();
        layout_->insertWidget(0, controller);
        if (rootVisible)
            controller->beginAppearanceTransition(true, false);
        if (presented_.isEmpty())
            layout_->setCurrentWidget(controller);
    }
    if (old) {
        if (rootVisible)
            old->endAppearanceTransition();
        layout_->removeWidget(old);
        old->setParent(nullptr);
        old->deleteLater();
    }
    if (controller && rootVisible)
        controller->endAppearanceTransition();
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

void Window::present(ViewController* controller, ViewController* presenter, bool animated)
{
    if (!controller || isPresented(controller))
        return;
    // A screen that already presents one hands the new one to the topmost.
    ViewController* top = topViewController();
    if (presenter && presenter->presented_)
        presenter = top;
    controller->presenting_ = presenter ? presenter : top;
    if (controller->presenting_)
        controller->presenting_->presented_ = controller;

    if (shown_ && top)
        top->beginAppearanceTransition(false, animated);
    controller->loadViewIfNeeded();
    presented_.append(controller);
    layout_->addWidget(controller);
    if (shown_)
        controller->beginAppearanceTransition(true, animated);
    layout_->setCurrentWidget(controller);
    if (shown_ && top)
        top->endAppearanceTransition();
    if (shown_)
        controller->endAppearanceTransition();
}

void Window::dismiss(ViewController* controller, bool animated)
{
    const auto list = presentedViewControllers();
    const qsizetype index = list.indexOf(controller);
    if (index < 0)
        return;
    ViewController* oldTop = list.last();
    const QList<ViewController*> removed = list.mid(index);
    for (ViewController* c : removed)
        presented_.removeAll(QPointer<ViewController>(c));
    ViewController* newTop = topViewController();

    if (shown_)
        oldTop->beginAppearanceTransition(false, animated);
    if (newTop) {
        if (shown_)
            newTop->beginAppearanceTransition(true, animated);
        layout_->setCurrentWidget(newTop);
        newTop->presented_ = nullptr;
    }
    if (shown_)
        oldTop->endAppearanceTransition();
    if (newTop && shown_)
        newTop->endAppearanceTransition();

    for (ViewController* c : removed) {
        if (c->presenting_ && c->presenting_->presented_ == c)
            c->presenting_->presented_ = nullptr;
        c->presenting_ = nullptr;
        layout_->removeWidget(c);
        c->setParent(nullptr);
        c->hide();
        c->deleteLater();
    }
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (keyWindow() == this)
        Screen::main().setSize(event->size());
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
    shown_ = false;
    if (ViewController* top = topViewController()) {
        top->beginAppearanceTransition(false, false);
        top->endAppearanceTransition();
    }
}

}  // namespace platform::ui
