#pragma once

#include <QString>

// The "Shell" storyboard: the screens the start-up road hands the window to, made by the screen
// factory: the start-up screen, and the single-sign-on page (a plain placeholder screen until the
// sign-in area registers its own under that identifier).
namespace ShellStoryboard {

inline const QString kName = QStringLiteral("Shell");
inline const QString kLoginSSOController = QStringLiteral("LoginSSOController");
inline const QString kStartUpController = QStringLiteral("StartUpController");
// The session routes make the start-up screen from the storyboard "Main".
inline const QString kMainName = QStringLiteral("Main");

// Registers the start-up screen (here and in "Main") and a placeholder sign-on page when nobody
// registered one; later calls do nothing.
void load();

}  // namespace ShellStoryboard
