/*
 * Holds state of the current run in statics and forwards navigation and usage-record calls to
 * functions installed from outside, so the callers need not know the screens or services behind
 * them.
 */
#include "session/app_run_state.h"

#include "session/user.h"

#include <utility>

bool AppRunState::isShowingPinClass = false;
RoleUtil::ClosedTours AppRunState::closedTours;

namespace {
bool sessionEndedByService = false;
}  // namespace

namespace {

// The function-local static is built on first use, so a route can be installed at any point of
// start-up. It begins empty, and calling an empty std::function throws, hence the test before the
// call.
AppRunState::Route& walkthroughRoute()
{
    static AppRunState::Route route;
    return route;
}

AppRunState::Route& startUpRoute()
{
    static AppRunState::Route route;
    return route;
}

AppRunState::UserRoute& postUserInfoRoute()
{
    static AppRunState::UserRoute route;
    return route;
}

}  // namespace

void AppRunState::resetRunFlags()
{
    // The note that the service ended the session is not cleared here, so it outlasts a sign-out's
    // reset until it is asked for.
    isShowingPinClass = false;
    closedTours = RoleUtil::ClosedTours();
}

void AppRunState::noteSessionEndedByService()
{
    sessionEndedByService = true;
}

bool AppRunState::takeSessionEndedByService()
{
    return std::exchange(sessionEndedByService, false);
}

void AppRunState::setWalkthroughRoute(Route route)
{
    walkthroughRoute() = std::move(route);
}

void AppRunState::gotoWalkthroughScreen()
{
    if (walkthroughRoute())
        walkthroughRoute()();
}

void AppRunState::setStartUpRoute(Route route)
{
    startUpRoute() = std::move(route);
}

void AppRunState::gotoStartUpScreen()
{
    if (startUpRoute())
        startUpRoute()();
}

void AppRunState::setPostUserInfoRoute(UserRoute route)
{
    postUserInfoRoute() = std::move(route);
}

void AppRunState::postUserInfo(const std::shared_ptr<User>& user)
{
    if (user && postUserInfoRoute())
        postUserInfoRoute()(user);
}
