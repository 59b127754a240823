#pragma once

#include <QString>

// The screens the start-up road hands the window to, made by the screen factory: the start-up
// screen, the single-sign-on page and the dashboard (the last two registered by their own areas).
namespace ShellStoryboard {

// The storyboard of the start-up screen.
inline const QString kMain = QStringLiteral("Main");
// The single-sign-on page comes from an interface file of its own: its name is both storyboard
// and identifier.
inline const QString kLoginSSOController = QStringLiteral("LoginSSOController");
inline const QString kStartUpController = QStringLiteral("StartUpController");
// The onboarding walkthrough, from an interface file of its own.
inline const QString kNewWalkthroughController = QStringLiteral("NewWalkthroughController");
// The signed-in shell's first section.
inline const QString kDashboard = QStringLiteral("Dashboard");
inline const QString kDashboardController = QStringLiteral("DashboardController");

// Registers the start-up screen in "Main", the onboarding walkthrough and the side menu (the
// sign-on page and the dashboard are their own areas'); called once at start by
// AppStoryboards::registerAll.
void load();

}  // namespace ShellStoryboard
