#pragma once

#include <QString>

// The "Setting" storyboard: the screens of the settings area, made by the screen factory.
namespace SettingStoryboard {

inline const QString kName = QStringLiteral("Setting");

// Registers the storyboard's screens with platform::ui::ScreenFactory; later calls do nothing.
void load();

}  // namespace SettingStoryboard
