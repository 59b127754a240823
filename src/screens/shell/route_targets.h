#pragma once

#include <QList>
#include <QString>

namespace platform::ui {
class ViewController;
}

// A screen as the screen factory knows it: its storyboard and its identifier there.
struct ScreenIdentifier {
    QString storyboard;
    QString identifier;
};

// The screens that routes open but no area has built yet. A route to one makes it through
// RouteTargets::makeNotBuilt, without inputs; nothing is registered under these identifiers in
// the app, so the route opens nothing. A screen that takes inputs already has its typed maker in
// its area's routes header (`TourRoutes`, `ReportRoutes`, `ExpensesRoutes`), which takes them and
// drops them until the screen is built. The area that builds one registers it in its storyboard,
// gives its maker the body that sets the inputs, and takes it off this list.
namespace NotBuiltScreens {

}  // namespace NotBuiltScreens

namespace RouteTargets {

// Every screen a Router route (or a screen, through Router::instantiate) opens through the screen
// factory.
const QList<ScreenIdentifier>& all();
// The ones no area has built yet (the NotBuiltScreens above): a list later work empties.
const QList<ScreenIdentifier>& notBuiltYet();
// The one end of every road to a screen not built yet: whatever the screen factory has under
// `screen`, made without inputs (nothing in the app, where nothing is registered there; a
// stand-in in tests), or null. Each request is noted in the app's log (category lekora.app).
platform::ui::ViewController* makeNotBuilt(const ScreenIdentifier& screen);

}  // namespace RouteTargets
