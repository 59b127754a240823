#pragma once

#include <QString>

// The balance-sheet and profit-and-loss screen of the "Reports" storyboard, made by the screen
// factory.
namespace ReportDetailStoryboard {

inline const QString kName = QStringLiteral("Reports");
inline const QString kReportDetailController = QStringLiteral("ReportDetailController");

// Registers the screen with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ReportDetailStoryboard
