#pragma once

#include <QString>

// The "Shell" storyboard: the screens the start-up road hands the window to, made by the screen
// factory. Until the sign-in area registers its own screens under these identifiers, each is a
// plain placeholder screen.
namespace ShellStoryboard {

// The storyboard of the start-up screen.
inline const QString kMain = QStringLiteral("Main");
// The single-sign-on page comes from an interface file of its own: its name is both storyboard
// and identifier.
inline const QString kLoginSSOController = QStringLiteral("LoginSSOController");
inline const QString kStartUpController = QStringLiteral("StartUpController");

// Registers the placeholders for the identifiers nobody registered yet; later calls do nothing.
void load();

}  // namespace ShellStoryboard
