#pragma once

#include <QString>

// The report filter screens made by the screen factory: the balance-sheet and profit-and-loss
// filter (storyboard "Reports") and the tag filter, which has an interface file of its own; the
// cash-flow filter in its own storyboard and the sales-by-customer filter (in "Reports").
namespace ReportFilterStoryboard {

inline const QString kReports = QStringLiteral("Reports");
inline const QString kReportFilterController = QStringLiteral("ReportFilterController");  // in kReports
inline const QString kReportFilterTagViewController = QStringLiteral("ReportFilterTagViewController");
inline const QString kReportCashFlowFilter = QStringLiteral("ReportCashFlowFilter");
inline const QString kReportCashFlowFilterController =
    QStringLiteral("ReportCashFlowFilterController");  // in kReportCashFlowFilter
inline const QString kReportCustomerFilterController =
    QStringLiteral("ReportCustomerFilterController");  // in kReports

// Registers the filter screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ReportFilterStoryboard
