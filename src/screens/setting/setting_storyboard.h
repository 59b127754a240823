#pragma once

#include <QString>

// The "Setting" storyboard: the screens of the settings area, made by the screen factory.
namespace SettingStoryboard {

inline const QString kName = QStringLiteral("Setting");
inline const QString kSecurityController = QStringLiteral("SecurityController");

// Registers the storyboard's screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace SettingStoryboard
