#pragma once

#include <QString>

// The "Setting" storyboard: the screens of the settings area, made by the screen factory.
namespace SettingStoryboard {

inline const QString kName = QStringLiteral("Setting");
inline const QString kSecurityController = QStringLiteral("SecurityController");
inline const QString kSettingController = QStringLiteral("SettingController");
inline const QString kPushNotificationController = QStringLiteral("PushNotificationController");
inline const QString kAppInfoController = QStringLiteral("AppInfoController");
// The in-app web page has an interface file of its own, named like the screen.
inline const QString kOpenWebController = QStringLiteral("OpenWebController");

// The feedback form, made from the interface file of its own class name.
inline const QString kFeedbackViewController = QStringLiteral("FeedbackViewController");

// Registers the storyboard's screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace SettingStoryboard
