#pragma once

#include <QString>

// The dashboard area's screens in the screen factory.
namespace DashboardStoryboard {

inline const QString kName = QStringLiteral("Dashboard");
inline const QString kDashboardController = QStringLiteral("DashboardController");

// Registers "DashboardController" in "Dashboard"; called once at start by AppStoryboards::registerAll.
void load();

}  // namespace DashboardStoryboard
