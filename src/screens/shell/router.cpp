/*
 * Makes screens, mostly through the screen factory, and brings them up in one of three ways:
 * pushed on the caller's navigation stack, presented over the caller, or set as a window's root.
 * Making can give null, so the routes check the result before they use it. A screen that was made
 * but has nowhere to go, for want of a caller or a stack, is deleted, so a target handed to push
 * or presentDeferred is no longer the caller's to delete.
 */
#include "screens/shell/router.h"

#include "components/kit_styles.h"
#include "components/lk_navigation_view_controller.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "screens/login/sign_in_controller.h"
#include "screens/login/sign_in_routes.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/router_support.h"
#include "screens/shell/shell_routes.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/start_up_controller.h"

#include <QApplication>
#include <QPointer>

using platform::ui::NavigationController;
using platform::ui::ViewController;

namespace {

// The installed maker; none means the side-menu container.
Router::ContainerMaker& containerMaker()
{
    // A local static, made on first use. It starts out empty, which gotoContainerDashboard takes
    // as the sign to make the side-menu container.
    static Router::ContainerMaker maker;
    return maker;
}

}  // namespace

namespace RouterSupport {

// Takes over `target`: without a navigation stack to push on it is deleted, so the pointer must
// not be relied on after the call.
void push(ViewController* caller, ViewController* target)
{
    if (!target)
        return;
    NavigationController* navigation = caller ? caller->navigationController() : nullptr;
    if (!navigation) {
        delete target;
        return;
    }
    navigation->pushViewController(target, true);
}

// Null passes through, so the result of `make` can be wrapped unchecked and no stack is built
// around nothing.
LKNavigationViewController* wrapped(ViewController* target)
{
    return target ? new LKNavigationViewController(target) : nullptr;
}

ViewController* make(const ScreenIdentifier& screen)
{
    return RouteTargets::makeNotBuilt(screen);
}

}  // namespace RouterSupport

ViewController* Router::instantiate(const QString& storyboard, const QString& identifier)
{
    auto& factory = platform::ui::ScreenFactory::shared();
    if (!factory.contains(storyboard, identifier))
        return nullptr;
    return factory.instantiate(storyboard, identifier);
}

// Unlike the overload with two strings, this one logs each request as not built yet, even when the
// factory has the screen.
ViewController* Router::instantiate(const ScreenIdentifier& screen)
{
    return RouteTargets::makeNotBuilt(screen);
}

ViewController* Router::instantiateFromInterfaceFile(const QString& className)
{
    return instantiate(className, className);
}

// Passing an empty maker brings the side-menu container back.
void Router::setContainerMaker(ContainerMaker maker)
{
    containerMaker() = std::move(maker);
}

// --- Children, roots and the confirmation alert ---

void Router::presentDeferred(ViewController* caller, ViewController* target, bool overFullScreen)
{
    if (!caller || !target) {
        delete target;
        return;
    }
    if (overFullScreen)
        target->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    // The presentation runs later, and either screen may be destroyed before then. A QPointer
    // turns null in that case, where a plain pointer would dangle.
    QPointer<ViewController> presented(target);
    QPointer<ViewController> presenter(caller);
    platform::MainQueue::after(0, [presenter, presented] {
        if (!presented)
            return;
        // With its presenter gone the target would never be shown, so it is deleted here instead
        // of leaking.
        if (!presenter) {
            delete presented.data();
            return;
        }
        presenter->presentViewController(presented, true);
    });
}

void Router::add(ViewController* parent, ViewController* child, std::optional<QRect> frame)
{
    if (!parent || !child)
        return;
    // The order matters: Qt's setParent hides the widget and moves it to (0, 0) in its new parent,
    // so the frame, `show` and `raise` have to come after it.
    child->setParent(parent);
    if (frame)
        child->setGeometry(*frame);
    child->show();
    child->raise();
}

// Only detaches the child: it is not deleted and has no parent to delete it any more, so whoever
// holds the pointer must. A second call finds no parent and does nothing.
void Router::remove(ViewController* child)
{
    if (!child || !child->parentWidget())
        return;
    child->hide();
    child->setParent(nullptr);
}

void Router::gotoContainerDashboard(ViewController* caller)
{
    ViewController* dashboard = instantiate(ShellStoryboard::kDashboard, ShellStoryboard::kDashboardController);
    if (!dashboard || !caller) {
        delete dashboard;
        return;
    }
    dashboard->setModalTransitionStyle(ViewController::ModalTransitionStyle::CrossDissolve);
    auto* centre = new LKNavigationViewController(dashboard);
    // The installed maker, if there is one, is given the stack around the dashboard; the container
    // it returns is used at once, so it must not be null.
    ViewController* shell = containerMaker() ? containerMaker()(centre) : new ContainerSideMenuController(centre);
    shell->setModalTransitionStyle(ViewController::ModalTransitionStyle::CrossDissolve);
    shell->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    caller->presentViewController(shell, true);
}

void Router::gotoSignIn(ViewController* caller)
{
    auto* signIn = platform::ui::ScreenFactory::shared().make<SignInController>(SignInRoutes::kStoryboard,
                                                                               SignInRoutes::kSignInController);
    if (!signIn || !caller) {
        delete signIn;
        return;
    }
    auto* stack = new LKNavigationViewController(signIn);
    stack->setModalTransitionStyle(ViewController::ModalTransitionStyle::CrossDissolve);
    stack->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    caller->presentViewController(stack, false);
}

void Router::gotoLoginSSO(ViewController* caller)
{
    ViewController* page = instantiateFromInterfaceFile(ShellStoryboard::kLoginSSOController);
    if (!page || !caller) {
        delete page;
        return;
    }
    page->setModalTransitionStyle(ViewController::ModalTransitionStyle::CrossDissolve);
    page->setModalPresentationStyle(ViewController::ModalPresentationStyle::FullScreen);
    caller->presentViewController(page, false);
}

void Router::gotoLoginSSOFromWalkthroght(platform::ui::Window* window)
{
    platform::ui::Window* target = window;
    if (!target) {
        // Without a window passed in, the first platform window among the top-level widgets is
        // taken. Only a window found this way is also shown and activated below.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<platform::ui::Window*>(widget)) {
                target = candidate;
                break;
            }
        }
    }
    if (!target)
        return;
    ViewController* page = instantiateFromInterfaceFile(ShellStoryboard::kLoginSSOController);
    // Checked before the root is replaced, so the window keeps its present root when the page
    // cannot be made.
    if (!page)
        return;
    target->setRootViewController(page);
    if (!window) {
        target->show();
        target->activateWindow();
    }
}

void Router::gotoStartUpScreen(bool fromWalkthrough, platform::ui::Window* window)
{
    platform::ui::Window* target = window ? window : platform::ui::Window::keyWindow();
    // Checked before the screen is made, so none is left without an owner.
    if (!target)
        return;
    if (StartUpController* screen = ShellRoutes::makeStartUp(fromWalkthrough))
        target->setRootViewController(screen);
}

namespace {

platform::ui::AlertAction::Style actionStyleOf(Router::AlertButtonStyle style)
{
    switch (style) {
    case Router::AlertButtonStyle::Cancel:
        return platform::ui::AlertAction::Style::Cancel;
    case Router::AlertButtonStyle::Destructive:
        return platform::ui::AlertAction::Style::Destructive;
    case Router::AlertButtonStyle::Default:
        break;
    }
    return platform::ui::AlertAction::Style::Default;
}

}  // namespace

void Router::showAlert(ViewController* caller, const QString& title, const QString& message,
                       const QString& positiveTitle, const QString& negativeTitle,
                       std::function<void(bool)> completion, AlertButtonStyles styles,
                       const QString& positiveAccessibleName)
{
    // Nothing is shown without a caller, and `completion` is not called either.
    if (!caller)
        return;
    auto& texts = platform::Localization::shared();
    // Only a null title gets the standard wording; one that is empty but not null is used as it
    // stands.
    const QString yes = positiveTitle.isNull() ? texts.localized(QStringLiteral("Common-Yes"), QStringLiteral("Common"))
                                               : positiveTitle;
    const QString no = negativeTitle.isNull() ? texts.localized(QStringLiteral("Common-No"), QStringLiteral("Common"))
                                              : negativeTitle;
    auto* alert = new platform::ui::AlertController(title, message, platform::ui::AlertController::Style::Alert,
                                                    KitStyles::alert());
    // Both buttons need the one callback, so their handlers share it through a pointer that keeps
    // it alive as long as either handler exists. It may be empty, hence the test before each call.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(completion));
    alert->addAction({no, actionStyleOf(styles.negative), [answer] {
                          if (*answer)
                              (*answer)(false);
                      }});
    alert->addAction({yes, actionStyleOf(styles.positive), [answer] {
                          if (*answer)
                              (*answer)(true);
                      }});
    // The action is picked out by its title, so this has to be the same text that was added above.
    alert->setPreferredAction(yes);
    if (!positiveAccessibleName.isEmpty())
        alert->setAccessibleNameOfAction(yes, positiveAccessibleName);
    presentDeferred(caller, alert, false);
}
