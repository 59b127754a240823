#pragma once

#include <QString>

// The report menus made by the screen factory: the menu of the reports section (storyboard
// "Reports") and the view-based report list (an interface file of its own).
namespace ReportMenuStoryboard {

inline const QString kReports = QStringLiteral("Reports");
inline const QString kReportsController = QStringLiteral("ReportsController");  // in kReports
inline const QString kReportsViewController = QStringLiteral("ReportsViewController");

// Registers the report menus with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ReportMenuStoryboard
