#pragma once

#include <QString>

// The dashboard area's screens in the screen factory.
namespace DashboardStoryboard {

inline const QString kName = QStringLiteral("Dashboard");

// Registers "DashboardController" in "Dashboard", in place of the shell's placeholder.
void load();

}  // namespace DashboardStoryboard
