#pragma once

#include <QString>

namespace platform::ui {
class ViewController;
class Window;
}

// Session routes: each replaces the whole screen stack of a window with one screen, made by the
// screen factory, without a transition. The shell observes `kNotificationForceLogout` to show
// the start-up screen.
class CredentialUtil {
public:
    // "StartUpController" of the storyboard "Main" with its `fromWalkthrough` property set (true:
    // plain white without the logo); nothing when that identifier makes no StartUpController.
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
