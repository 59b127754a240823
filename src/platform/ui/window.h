#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform::ui {

class ViewController;

// The app's top-level window: a root screen and, over it, the screens presented modally.
// It opens phone-shaped; the most recent window's size is the size of platform::Screen.
//
// A screen presented full screen puts the screens below it away once it is in place; one
// presented over full screen leaves them in view. Animated presentations slide up from the
// bottom edge or fade in (the screen's transition style) on the animation helper's clock, and
// dismissals go the same way back. The screens' lifecycle calls happen at once; completions run
// when the transition has ended.
//
// A presented screen that stays on top (a lock) takes what the screens below it present under
// itself, at once and out of sight; only the screens it presents come over it. It goes only by its
// own hand: dismissing a screen under it leaves it in place, and the screen it was presented from
// dismisses itself when it asks to dismiss what it presented.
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

    ViewController* rootViewController() const;
    void setRootViewController(ViewController* controller);

    // The screen on top: the last presented one, else the root.
    ViewController* topViewController() const;
    QList<ViewController*> presentedViewControllers() const;
    bool isPresented(const ViewController* controller) const;

    void present(ViewController* controller, ViewController* presenter, bool animated,
                 std::function<void()> completion = {});
    // Dismisses `controller` and every screen presented over it; they are deleted later.
    void dismiss(ViewController* controller, bool animated, std::function<void()> completion = {});

    // Runs `work` once this window has painted for the first time: on the main queue after the first
    // paint of anything in it (a screen that covers the whole window paints in its place), the
    // works asked for before it in the order they were asked for; at once when it has painted.
    void afterFirstPaint(std::function<void()> work);

    // Makes `controller` a screen that stays on top while it is presented (set before presenting it).
    void setStaysOnTop(ViewController* controller);
    bool staysOnTop(const ViewController* controller) const;

Q_SIGNALS:
    // A presentation or a dismissal has ended (after its completion), or the root has changed.
    void screensChanged();

protected:
    // Watches the application's paints until the first one inside this window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The root and the presented screens, bottom to top.
    QList<ViewController*> screens() const;
    // Shows the screens from the top down to the first one that covers the window; hides the rest.
    void updateVisibility();
    void finishDismissal(ViewController* controller);
    // The lowest screen that stays on top above `presenter` (the root or a presented screen).
    ViewController* screenOnTopAbove(const ViewController* presenter) const;
    void presentUnder(ViewController* cover, ViewController* controller, std::function<void()> completion);
    // Takes `removed` (screens presented one over the other) away from under `cover`.
    void dismissUnder(ViewController* cover, const QList<ViewController*>& removed, std::function<void()> completion);

    QPointer<ViewController> root_;
    QList<QPointer<ViewController>> presented_;
    // Screens still coming in: the screens below stay in view until they are in place.
    QList<QPointer<ViewController>> arriving_;
    QList<QPointer<ViewController>> staysOnTop_;
    bool shown_ = false;
    bool painted_ = false;
    // What waits for the first paint.
    QList<std::function<void()>> afterFirstPaint_;
};

}  // namespace platform::ui
