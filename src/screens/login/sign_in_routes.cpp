/*
 * Lets the sign-in screens open the shell and the browser without knowing who provides them. The
 * start code installs one function for each, and the open functions call whatever is installed at
 * that moment, so a later installation replaces the earlier one.
 */
#include "screens/login/sign_in_routes.h"

#include "platform/ui/screen_factory.h"
#include "platform/ui/view_controller.h"
#include "screens/login/login_sso_controller.h"
#include "screens/login/sign_in_controller.h"

namespace SignInRoutes {

namespace {

// A static inside a function is created at first use, so a route can be installed whatever the
// start-up order of other files. The returned reference lets setting and opening share one object.
Route& signedInRoute()
{
    static Route route;
    return route;
}

BrowserRoute& browserRoute()
{
    static BrowserRoute route;
    return route;
}

}  // namespace

void setSignedInRoute(Route route)
{
    signedInRoute() = std::move(route);
}

void openSignedInShell(platform::ui::ViewController* from)
{
    if (!from)
        return;
    if (signedInRoute()) {
        signedInRoute()(from);
        return;
    }
    if (auto* shell = platform::ui::ScreenFactory::shared().instantiate(kStoryboard,
                                                                         QStringLiteral("ContainerSideMenuController")))
        from->presentViewController(shell, false);
}

void setBrowserRoute(BrowserRoute route)
{
    browserRoute() = std::move(route);
}

void openBrowser(platform::ui::ViewController* from, const QUrl& url, bool hideAddressBar)
{
    if (from && browserRoute())
        browserRoute()(from, url, hideAddressBar);
}

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kLoginSSOController, kLoginSSOController, [] { return new LoginSSOController; });
    factory.registerScreen(kStoryboard, kSignInController, [] { return new SignInController; });
}

}  // namespace SignInRoutes
