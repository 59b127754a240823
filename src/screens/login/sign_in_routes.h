#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform::ui {
class ViewController;
}

// Where the sign-in screens lead, and their registration with the screen factory. The shell
// installs the signed-in route (the dashboard in the side-menu container) and the kit the
// in-app browser at start.
namespace SignInRoutes {

using Route = std::function<void(platform::ui::ViewController* from)>;
// Opens `url` in the in-app browser over `from`, its address bar hidden when asked.
using BrowserRoute = std::function<void(platform::ui::ViewController* from, const QUrl& url, bool hideAddressBar)>;

inline const QString kStoryboard = QStringLiteral("Main");
inline const QString kSignInController = QStringLiteral("SignInController");
// The sign-on page comes from an interface file of its own: its name is storyboard and identifier.
inline const QString kLoginSSOController = QStringLiteral("LoginSSOController");

void setSignedInRoute(Route route);
// The installed route; without one, the storyboard's "ContainerSideMenuController" presented
// over `from` when it is known.
void openSignedInShell(platform::ui::ViewController* from);

void setBrowserRoute(BrowserRoute route);
// Nothing without an installed browser.
void openBrowser(platform::ui::ViewController* from, const QUrl& url, bool hideAddressBar);

// Registers "LoginSSOController" and "SignInController" in the storyboard "Main" (in place of
// any earlier registration under those identifiers); called once at start by
// AppStoryboards::registerAll.
void load();

}  // namespace SignInRoutes
