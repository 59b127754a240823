#include "session/credential_util.h"

#include "platform/notification_center.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"
#include "session/app_run_state.h"
#include "session/user.h"

namespace {

// Whether the object's class, or one it derives from, has that name (in any namespace).
bool isOfClass(const QObject* object, QLatin1String name)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        const QLatin1String full(meta->className());
        if (full == name || full.endsWith(QLatin1String("::") + name))
            return true;
    }
    return false;
}

// The screen `identifier` of `storyboard` when it is of `className`; else none (and the screen
// made is dropped).
platform::ui::ViewController* screenOfClass(const QString& storyboard, const QString& identifier,
                                            const char* className)
{
    auto* controller = platform::ui::ScreenFactory::shared().instantiate(storyboard, identifier);
    if (controller && !isOfClass(controller, QLatin1String(className))) {
        controller->deleteLater();
        return nullptr;
    }
    return controller;
}

}  // namespace

void CredentialUtil::placeAsRoot(platform::ui::ViewController* controller, platform::ui::Window* window)
{
    if (!controller)
        return;
    platform::ui::Window* target = window ? window : platform::ui::Window::keyWindow();
    if (!target) {
        controller->deleteLater();
        return;
    }
    // The whole stack goes: the screens presented over the old root with it.
    const QList<platform::ui::ViewController*> presented = target->presentedViewControllers();
    if (!presented.isEmpty())
        target->dismiss(presented.first(), false);
    target->setRootViewController(controller);
    if (!window)
        target->show();
}

void CredentialUtil::gotoStartUpScreen(bool fromWalkthrough, platform::ui::Window* window)
{
    auto* controller = screenOfClass(QStringLiteral("Main"), QStringLiteral("StartUpController"), "StartUpController");
    auto* input = qobject_cast<StartUpScreenInput*>(controller);
    if (!input) {
        if (controller)
            controller->deleteLater();
        return;
    }
    input->setFromWalkthrough(fromWalkthrough);
    placeAsRoot(controller, window);
}

void CredentialUtil::gotoWalkthroughScreen(platform::ui::Window* window)
{
    placeAsRoot(screenOfClass(QStringLiteral("NewWalkthroughController"), QStringLiteral("NewWalkthroughController"),
                              "NewWalkthroughController"),
                window);
}

void CredentialUtil::gotoSignInScreen(platform::ui::Window* window)
{
    placeAsRoot(screenOfClass(QStringLiteral("Main"), QStringLiteral("SignInController"), "SignInController"), window);
}

void CredentialUtil::forceLogout()
{
    if (const auto user = User::defaultUser())
        user->unsubscribeLekoraPayNotification();
    User::clearUser();
    // The sign-on page the start-up screen opens next tells the user why.
    AppRunState::noteSessionEndedByService();
    platform::NotificationCenter::defaultCenter().post(QLatin1String(kNotificationForceLogout));
}
