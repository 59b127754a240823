#include "platform/ui/view_controller.h"

#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

namespace platform::ui {

ViewController::ViewController(QWidget* parent) : QWidget(parent) {}

ViewController::~ViewController()
{
    // The navigation bar may hold the bar widgets; they go with their screen.
    delete leftBarWidget_.data();
    delete rightBarWidget_.data();
    delete titleView_.data();
}

void ViewController::setTitle(const QString& title)
{
    if (title_ == title)
        return;
    title_ = title;
    Q_EMIT titleChanged(title_);
}

void ViewController::setBackButtonTitle(const QString& title)
{
    if (backButtonTitle_ == title && backButtonTitle_.isNull() == title.isNull())
        return;
    backButtonTitle_ = title;
    Q_EMIT backButtonTitleChanged();
}

namespace {

// Puts `widget` into a bar slot of `owner`, which owns it from now on; false when it is there already.
bool takeBarWidget(QPointer<QWidget>& slot, QWidget* widget, QWidget* owner)
{
    if (slot == widget)
        return false;
    if (slot)
        slot->deleteLater();
    slot = widget;
    if (widget && !widget->parent())
        widget->setParent(owner);
    if (widget)
        widget->hide();
    return true;
}

}  // namespace

void ViewController::setRightBarWidget(QWidget* widget)
{
    if (takeBarWidget(rightBarWidget_, widget, this))
        Q_EMIT rightBarWidgetChanged();
}

void ViewController::setLeftBarWidget(QWidget* widget)
{
    if (takeBarWidget(leftBarWidget_, widget, this))
        Q_EMIT leftBarWidgetChanged();
}

void ViewController::setTitleView(QWidget* widget)
{
    if (takeBarWidget(titleView_, widget, this))
        Q_EMIT titleViewChanged();
}

NavigationController* ViewController::navigationController() const
{
    if (navigationController_)
        return navigationController_;
    // A screen inside a container inside a navigation stack belongs to that stack.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* vc = qobject_cast<ViewController*>(w)) {
            if (auto* nav = qobject_cast<NavigationController*>(vc))
                return nav;
            if (vc->navigationController_)
                return vc->navigationController_;
        }
    }
    return nullptr;
}

void ViewController::presentViewController(ViewController* controller, bool animated, std::function<void()> completion)
{
    if (!controller)
        return;
    Window* window = Window::windowFor(this);
    if (!window) {
        qWarning("ViewController: cannot present without a window");
        return;
    }
    window->present(controller, this, animated, std::move(completion));
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion)
{
    Window* window = Window::windowFor(this);
    // A screen that stays on top goes only by its own hand: below it, a screen dismisses itself.
    const bool presentedStays = presented_ && window && window->staysOnTop(presented_);
    ViewController* target = presented_ && !presentedStays ? presented_.data() : this;
    if (window && (target->presenting_ || window->isPresented(target))) {
        window->dismiss(target, animated, std::move(completion));
        return;
    }
    if (completion)
        completion();
}

void ViewController::loadViewIfNeeded()
{
    if (viewLoaded_)
        return;
    viewLoaded_ = true;
    viewDidLoad();
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        if (appearance_ == Appearance::Appeared || appearance_ == Appearance::Appearing)
            return;
        loadViewIfNeeded();
        appearance_ = Appearance::Appearing;
        transitionAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearance_ == Appearance::Disappeared || appearance_ == Appearance::Disappearing)
            return;
        appearance_ = Appearance::Disappearing;
        transitionAnimated_ = animated;
        viewWillDisappear(animated);
    }
    if (ViewController* child = childForAppearance())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    if (appearance_ == Appearance::Appearing) {
        appearance_ = Appearance::Appeared;
        viewDidAppear(transitionAnimated_);
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        viewDidDisappear(transitionAnimated_);
    } else {
        return;
    }
    if (ViewController* child = childForAppearance())
        child->endAppearanceTransition();
}

}  // namespace platform::ui
