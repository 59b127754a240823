#pragma once

#include <QString>
#include <QtPlugin>

namespace platform::ui {
class ViewController;
class Window;
}

// What the start-up screen takes from the session route that places it: whether it follows the
// walkthrough (true: plain white without the logo). The screen lives floors above the session and
// adopts this interface (Q_INTERFACES), so the route reaches it without knowing its class.
class StartUpScreenInput {
public:
    virtual ~StartUpScreenInput() = default;
    virtual void setFromWalkthrough(bool fromWalkthrough) = 0;
};
Q_DECLARE_INTERFACE(StartUpScreenInput, "StartUpScreenInput")

// Session routes: each replaces the whole screen stack of a window with one screen, made by the
// screen factory, without a transition. The shell observes `kNotificationForceLogout` to show
// the start-up screen.
class CredentialUtil {
public:
    // "StartUpController" of the storyboard "Main", told `fromWalkthrough` through its
    // StartUpScreenInput; nothing when that identifier makes no StartUpController adopting it.
    static void gotoStartUpScreen(bool fromWalkthrough, platform::ui::Window* window);
    // "NewWalkthroughController" from its own interface file (storyboard of the same name).
    static void gotoWalkthroughScreen(platform::ui::Window* window);
    // "SignInController" of the storyboard "Main"; nothing when it makes no SignInController.
    static void gotoSignInScreen(platform::ui::Window* window);
    // Placement shared by the routes: the root of `window` when one is given (it is not made the
    // key window); otherwise the root of the key window, which is then shown. Without a window
    // the screen is dropped.
    static void placeAsRoot(platform::ui::ViewController* controller, platform::ui::Window* window);

    // Posted (no object, no user info) by `forceLogout` after the stored user is cleared.
    static constexpr const char* kNotificationForceLogout = "notificationForceLogout";

    // Ends the session at once (an HTTP 403 answer): turns off the stored user's payment
    // notification tag, deletes the stored user and posts `kNotificationForceLogout`.
    // Preferences stay as they are.
    static void forceLogout();
};
