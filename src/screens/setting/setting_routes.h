#pragma once

class FeedbackViewController;
#include <QString>

class AppInfoController;
class OpenWebController;
class PushNotificationController;
class SecurityController;
class SettingController;

// The settings area's screens as the router opens them: each maker answers a new screen, or null
// when the screen factory makes none of its class.
namespace SettingRoutes {

SecurityController* makeSecurity();
SettingController* makeSetting();
PushNotificationController* makePushNotification();
AppInfoController* makeAppInfo();
// The in-app web page of `urlString`, titled `title` (empty: the page's own title).
OpenWebController* makeWebView(const QString& urlString, const QString& title);

FeedbackViewController* makeFeedback();

}  // namespace SettingRoutes
