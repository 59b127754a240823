#pragma once

#include "platform/ui/view_controller.h"

#include <QList>

class QLabel;
class QStackedWidget;
class QToolButton;
class QHBoxLayout;

namespace platform::ui {

// The bar at the top of a navigation stack: back button, title, the top screen's right widget.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

    QToolButton* backButton() const { return back_; }
    QLabel* titleLabel() const { return title_; }
    void setRightWidget(QWidget* widget);

Q_SIGNALS:
    void backRequested();

private:
    QToolButton* back_;
    QLabel* title_;
    QHBoxLayout* rightSlot_;
    QPointer<QWidget> right_;
};

// A stack of screens with a navigation bar; the top screen is shown.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* rootViewController = nullptr, QWidget* parent = nullptr);

    QList<ViewController*> viewControllers() const;
    ViewController* topViewController() const;
    ViewController* rootViewController() const;

    void pushViewController(ViewController* controller, bool animated = true);
    // Pops the top screen (never the root); the popped screen is deleted later. Returns it.
    ViewController* popViewController(bool animated = true);
    void popToRootViewController(bool animated = true);
    void popToViewController(ViewController* controller, bool animated = true);
    void setViewControllers(const QList<ViewController*>& controllers, bool animated = false);

    NavigationBar* navigationBar() const { return bar_; }
    bool isNavigationBarHidden() const;
    void setNavigationBarHidden(bool hidden);

protected:
    ViewController* childForAppearance() const override { return topViewController(); }

private:
    void adopt(ViewController* controller);
    void release(ViewController* controller);
    void showTop(ViewController* previousTop, bool animated);
    void updateBar();

    NavigationBar* bar_;
    QStackedWidget* stack_;
    QList<QPointer<ViewController>> controllers_;
};

}  // namespace platform::ui
