#pragma once

#include <QString>

// Session routes. The routes that place the start-up, walkthrough and sign-in screens arrive
// with the navigation shell, which observes `kNotificationForceLogout` to show the start-up screen.
class CredentialUtil {
public:
    // Posted (no object, no user info) by `forceLogout` after the stored user is cleared.
    static constexpr const char* kNotificationForceLogout = "notificationForceLogout";

    // Ends the session at once (an HTTP 403 answer): turns off the stored user's payment
    // notification tag, deletes the stored user and posts `kNotificationForceLogout`.
    // Preferences stay as they are.
    static void forceLogout();
};
