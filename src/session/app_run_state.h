#pragma once

#include "session/role_util.h"

#include <functional>
#include <memory>

class User;

// What the application delegate keeps for the current run and the routes it lends to the screens
// below it. The delegate installs the routes at launch; until then they do nothing (the usage
// record goes straight to the user service).
class AppRunState {
public:
    // A PIN screen put up by the lock is showing.
    static bool isShowingPinClass;
    // The guided tours closed in this run.
    static RoleUtil::ClosedTours closedTours;

    // Clears the flags of the run (a sign-out).
    static void resetRunFlags();

    // The service ended the session (a 403 answer signed the user out): the sign-on page that
    // follows says so, once.
    static void noteSessionEndedByService();
    // Whether that happened since last asked; asking clears it.
    static bool takeSessionEndedByService();

    using Route = std::function<void()>;
    using UserRoute = std::function<void(const std::shared_ptr<User>& user)>;

    // The walkthrough as the window's root (after a sign-out from the PIN screen).
    static void setWalkthroughRoute(Route route);
    static void gotoWalkthroughScreen();
    // A fresh start-up screen in place of the one shown (after an unlock over it).
    static void setStartUpRoute(Route route);
    static void gotoStartUpScreen();
    // Sends the stored user's usage record.
    static void setPostUserInfoRoute(UserRoute route);
    static void postUserInfo(const std::shared_ptr<User>& user);
};
