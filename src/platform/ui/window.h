#pragma once

#include "platform/ui/view_controller.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QStackedLayout;

namespace platform::ui {

// The app's top-level window: a root screen and, over it, the screens presented modally.
// It opens phone-shaped; the most recent window's size is the size of platform::Screen.
class Window : public QWidget {
    Q_OBJECT
public:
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

    void present(ViewController* controller, ViewController* presenter, bool animated);
    // Dismisses `controller` and every screen presented over it; they are deleted later.
    void dismiss(ViewController* controller, bool animated);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QStackedLayout* layout_;
    QPointer<ViewController> root_;
    QList<QPointer<ViewController>> presented_;
    bool shown_ = false;
};

}  // namespace platform::ui
