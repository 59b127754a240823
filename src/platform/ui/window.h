#pragma once

#include "platform/ui/view_controller.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform::ui {

// The app's top-level window: a root screen and, over it, the screens presented modally.
// It opens phone-shaped; the most recent window's size is the size of platform::Screen.
//
// A screen presented full screen puts the screens below it away once it is in place; one
// presented over full screen leaves them in view. Animated presentations slide up from the
// bottom edge or fade in (the screen's transition style) on the animation helper's clock, and
// dismissals go the same way back. The screens' lifecycle calls happen at once; completions run
// when the transition has ended.
class Window : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTransitionMs = 300;

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // The most recently created window that still exists.
    static Window* keyWindow();
    // The window that shows `controller` (or the key window when it is not shown yet).
    static Window* windowFor(const QWidget* widget);

    ViewController* rootViewController() const { return root_; }
    void setRootViewController(ViewController* controller);

    // The screen on top: the last presented one, else the root.
    ViewController* topViewController() const;
    QList<ViewController*> presentedViewControllers() const;
    bool isPresented(const ViewController* controller) const;

    void present(ViewController* controller, ViewController* presenter, bool animated,
                 std::function<void()> completion = {});
    // Dismisses `controller` and every screen presented over it; they are deleted later.
    void dismiss(ViewController* controller, bool animated, std::function<void()> completion = {});

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The root and the presented screens, bottom to top.
    QList<ViewController*> screens() const;
    // Shows the screens from the top down to the first one that covers the window; hides the rest.
    void updateVisibility();
    void finishDismissal(ViewController* controller);

    QPointer<ViewController> root_;
    QList<QPointer<ViewController>> presented_;
    // Screens still coming in: the screens below stay in view until they are in place.
    QList<QPointer<ViewController>> arriving_;
    bool shown_ = false;
};

}  // namespace platform::ui
