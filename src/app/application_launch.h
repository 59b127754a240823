#pragma once

#include <QStringList>

namespace platform::ui {
class ViewController;
class Window;
}

// What the start of the process restores from the stored preferences, in this order: the secure
// store's secret, the PIN sealed by an older release under its older key (sealed again under the
// current one), the PIN and the request checksum that older releases kept in plain (moved into the
// secure store) and the PIN kept as its digits (replaced by its hash), the interface language, and the push-notification defaults.
namespace ApplicationLaunch {

// Everything the app sets up between making the application and showing its window, but the web
// views: the navigation-bar look, name and version, the stored preferences, the local store's
// configuration (the store opens when first read), the string tables and the sign-in screens with
// the signed-in shell they lead to.
void prepareApplication(const QStringList& preferredLanguages);

// Reads the remote configuration (the local file over the defaults) and says on the app's log
// whether it was fetched.
void configRemoteFirebase();

// The app keeps its light look whatever the desktop's colour scheme: the application's palette
// becomes its style's own (light) palette.
void forceLightStyle();

// The routes the screens below the app take for the run: the walkthrough and a fresh start-up
// screen as the root, and the usage record (the user service's record of the stored user, as
// JSON); and the start-up screen as the root once the service ended the session (a forced
// sign-out).
void installRunRoutes();

// `preferredLanguages` are the device's preferred languages, first the most preferred ("id-ID").
void restorePreferences(const QStringList& preferredLanguages);

// The language code the launch applies: the stored one, else the first preferred language cut
// at its first "-".
QString launchLanguage(const QStringList& preferredLanguages);

// The window's first root: the onboarding walkthrough while the preference "viewWalkThrough" is
// not set, else the start-up screen (not following a walkthrough). `appName` is not used.
platform::ui::ViewController* launchRootViewController(const QString& appName);

// What waits until `window` (the app's window, about to be shown) has painted its first screen:
// the fonts of the screens after it.
void finishAfterFirstPaint(platform::ui::Window* window);

}  // namespace ApplicationLaunch
