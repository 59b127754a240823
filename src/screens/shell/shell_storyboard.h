#pragma once

#include <QString>

// The "Shell" storyboard: the screens the start-up road hands the window to, made by the screen
// factory. Until the sign-in area registers its own screens under these identifiers, each is a
// plain placeholder screen.
namespace ShellStoryboard {

inline const QString kName = QStringLiteral("Shell");
inline const QString kLoginSSOController = QStringLiteral("LoginSSOController");
inline const QString kStartUpController = QStringLiteral("StartUpController");

// Registers the placeholders for the identifiers nobody registered yet; later calls do nothing.
void load();

}  // namespace ShellStoryboard
