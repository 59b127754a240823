#pragma once

#include "platform/ui/view_controller.h"

#include <QColor>
#include <QFont>
#include <QList>

#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;
class QToolButton;
class QHBoxLayout;

namespace platform::ui {

template <class Interface>
class WeakDelegate;

// How navigation bars look. What is not given is the toolkit's own look: a light bar with a
// hairline, a black title and blue items.
struct NavigationBarAppearance {
    enum class BarStyle { Default = 0, Black = 1, BlackTranslucent = 2 };

    BarStyle barStyle = BarStyle::Default;
    bool translucent = false;
    std::optional<QColor> barTintColor;    // the bar's colour
    std::optional<QColor> titleTextColor;  // the title's colour
    std::optional<QColor> tintColor;       // the colour of the back button and the bar's items

    QColor resolvedBarColor() const;
    QColor resolvedTitleColor() const;
    QColor resolvedTintColor() const;
};

// The bar at the top of a navigation stack: back button, title, the top screen's right widget.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    // The look every bar made from now on takes (bars made earlier keep theirs).
    static NavigationBarAppearance& appearance();

    explicit NavigationBar(QWidget* parent = nullptr);

    QToolButton* backButton() const { return back_; }
    QLabel* titleLabel() const { return title_; }
    // The widget that stands in the title's place; null: the title label again.
    void setTitleWidget(QWidget* widget);
    QWidget* titleWidget() const { return titleWidget_; }
    void setRightWidget(QWidget* widget);
    // The widget that stands at the left in place of the back button; null: the back button again.
    void setLeftWidget(QWidget* widget);
    // The text beside the back arrow; a blank text leaves the arrow alone.
    void setBackTitle(const QString& title);

    const NavigationBarAppearance& barAppearance() const { return appearance_; }

Q_SIGNALS:
    void backRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows `widget` in `slot` in place of the one `shown` there.
    static void place(QHBoxLayout* slot, QPointer<QWidget>& shown, QWidget* widget);

    NavigationBarAppearance appearance_;
    QToolButton* back_;
    QLabel* title_;
    QHBoxLayout* leftSlot_;
    QHBoxLayout* rightSlot_;
    QHBoxLayout* titleSlot_;
    QPointer<QWidget> left_;
    QPointer<QWidget> titleWidget_;
    QPointer<QWidget> right_;
};

class NavigationController;

// Told before a navigation stack shows a screen on top (also its root, when the delegate is set).
class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void navigationControllerWillShowViewController(NavigationController* navigationController,
                                                            ViewController* viewController, bool animated) = 0;
};

// A stack of screens with a navigation bar; the top screen is shown.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* rootViewController = nullptr, QWidget* parent = nullptr);
    ~NavigationController() override;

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
    // The delegate is told about the screen on top at once, then before every new top.
    NavigationControllerDelegate* delegate() const;
    void setDelegate(NavigationControllerDelegate* delegate);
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
    // Held apart, so that the many files that use a navigation stack need not see how.
    std::unique_ptr<WeakDelegate<NavigationControllerDelegate>> delegate_;
};

}  // namespace platform::ui
