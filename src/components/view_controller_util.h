#pragma once

#include "platform/ui/view_controller.h"

#include <QMetaObject>
#include <QPointer>

#include <optional>

// Finds the screen on top of everything.
class ViewControllerUtil {
public:
    ViewControllerUtil() = delete;

    // The key window's root followed through the screens each one presents (a navigation stack on
    // top is itself the answer, not its visible screen); null without a window.
    static platform::ui::ViewController* getTopmostViewController();
    static bool isTopmostViewController(const platform::ui::ViewController* controller);
};

// A screen found in a navigation stack, kept to unwind to later.
class LazyViewController {
public:
    static LazyViewController initWithController(platform::ui::ViewController* controller);

    platform::ui::ViewController* controllerObject() const { return mController; }
    // Unwinds the kept screen's stack to the nearest screen of the kept screen's own class.
    void popToViewController() const;

    QPointer<platform::ui::ViewController> mController;
};

// Trimming and unwinding the navigation stack a screen is in. A class is given by its meta-object
// (`TransactionDetailController::staticMetaObject`) and matches its subclasses too.
namespace UIViewControllerExt {

// Takes the screen out of its stack, without animation.
void removeFromViewControllerStack(platform::ui::ViewController* controller);

// Unwinds the screen's stack, animated, to the nearest screen of the class (the top included);
// to the root when there is none. Nothing outside a stack.
void popUntilFirstViewControllerOccurenceWithClass(platform::ui::ViewController* controller, const QMetaObject& cls);

// The nearest screen of the class below the top of the screen's stack; null when there is none
// (or outside a stack).
platform::ui::ViewController* getFirstViewControllerOccurenceWithClass(platform::ui::ViewController* controller,
                                                                       const QMetaObject& cls);
std::optional<LazyViewController> retrieveFirstLazyViewControllerOccurenceWithClass(
    platform::ui::ViewController* controller, const QMetaObject& cls);

}  // namespace UIViewControllerExt
