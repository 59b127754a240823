#pragma once

#include <QString>

// The report filter screens made by the screen factory: the balance-sheet and profit-and-loss
// filter (storyboard "Reports") and the tag filter, which has an interface file of its own.
namespace ReportFilterStoryboard {

inline const QString kReports = QStringLiteral("Reports");
inline const QString kReportFilterController = QStringLiteral("ReportFilterController");  // in kReports
inline const QString kReportFilterTagViewController = QStringLiteral("ReportFilterTagViewController");

// Registers the filter screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ReportFilterStoryboard
