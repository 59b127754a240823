/*
 * Finds screens in the key window or in a navigation stack, and removes screens from a stack or
 * unwinds it. The stack functions reach the stack through the given screen, and do nothing or
 * answer null if that screen is null or in no stack. Lists run from the root at position 0 to the
 * top at the end, and searches walk down from the top.
 */
#include "components/view_controller_util.h"

#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

using platform::ui::NavigationController;
using platform::ui::ViewController;

platform::ui::ViewController* ViewControllerUtil::getTopmostViewController()
{
    platform::ui::Window* window = platform::ui::Window::keyWindow();
    return window ? window->topViewController() : nullptr;
}

bool ViewControllerUtil::isTopmostViewController(const platform::ui::ViewController* controller)
{
    // The null check matters without a window: the topmost screen is null then, and a null
    // argument would count as equal to it.
    return controller && controller == getTopmostViewController();
}

LazyViewController LazyViewController::initWithController(platform::ui::ViewController* controller)
{
    return LazyViewController{controller};
}

void LazyViewController::popToViewController() const
{
    // The QPointer turns null once the screen is destroyed, and the call then does nothing.
    // metaObject() gives the screen's actual class, so another screen of that class higher in the
    // stack is where the unwinding stops.
    if (mController)
        UIViewControllerExt::popUntilFirstViewControllerOccurenceWithClass(mController, *mController->metaObject());
}

namespace UIViewControllerExt {

namespace {
bool isOfClass(const ViewController* controller, const QMetaObject& cls)
{
    // inherits() is also true for the class itself.
    return controller->metaObject()->inherits(&cls);
}
}  // namespace

void removeFromViewControllerStack(ViewController* controller)
{
    NavigationController* navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation)
        return;
    QList<ViewController*> list = navigation->viewControllers();
    list.removeAll(controller);
    navigation->setViewControllers(list, false);
}

void popUntilFirstViewControllerOccurenceWithClass(ViewController* controller, const QMetaObject& cls)
{
    NavigationController* navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation)
        return;
    const QList<ViewController*> list = navigation->viewControllers();
    // An empty list would make the start position below -1.
    if (list.isEmpty())
        return;
    qsizetype position = list.size() - 1;
    // The root is never tested, which makes it the fallback. In a stack of root, list, detail and
    // edit, a search for the list's class goes 3, 2, 1 and stops; a class found nowhere ends at 0.
    while (position > 0 && !isOfClass(list.at(position), cls))
        --position;
    navigation->popToViewController(list.at(position), true);
}

ViewController* getFirstViewControllerOccurenceWithClass(ViewController* controller, const QMetaObject& cls)
{
    NavigationController* navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation)
        return nullptr;
    const QList<ViewController*> list = navigation->viewControllers();
    // Starting at size - 2 skips the top: four screens start at 2. With one screen or none the
    // start is negative and the loop does not run, which relies on qsizetype being signed.
    for (qsizetype position = list.size() - 2; position >= 0; --position) {
        if (isOfClass(list.at(position), cls))
            return list.at(position);
    }
    return nullptr;
}

std::optional<LazyViewController> retrieveFirstLazyViewControllerOccurenceWithClass(ViewController* controller,
                                                                                   const QMetaObject& cls)
{
    ViewController* found = getFirstViewControllerOccurenceWithClass(controller, cls);
    if (!found)
        return std::nullopt;
    return LazyViewController::initWithController(found);
}

}  // namespace UIViewControllerExt
