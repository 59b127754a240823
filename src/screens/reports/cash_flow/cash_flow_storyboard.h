#pragma once

#include <QString>

// The report drill-downs, each made by the screen factory under its own interface file
// (storyboard and identifier alike): the accounts of one cash-flow line and the popup with one
// account's code and name (also opened from the balance sheet and the profit and loss). The
// cash-flow screen itself is made directly (ReportRoutes::makeCashFlowDetail).
namespace CashFlowStoryboard {

inline const QString kReportDataDetailViewController = QStringLiteral("ReportDataDetailViewController");
inline const QString kReportAccountDetailViewController = QStringLiteral("ReportAccountDetailViewController");

// Registers these screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace CashFlowStoryboard
