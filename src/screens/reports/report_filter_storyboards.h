#pragma once

#include <QString>

// The filter screens of the cash-flow and sales-by-customer reports as the screen factory knows
// them: the cash-flow filter in its own storyboard "ReportCashFlowFilter", the sales-by-customer
// filter in "Reports".
namespace ReportFilterStoryboards {

inline const QString kReportCashFlowFilter = QStringLiteral("ReportCashFlowFilter");
inline const QString kReportCashFlowFilterController =
    QStringLiteral("ReportCashFlowFilterController");  // in kReportCashFlowFilter

inline const QString kReports = QStringLiteral("Reports");
inline const QString kReportCustomerFilterController =
    QStringLiteral("ReportCustomerFilterController");  // in kReports

// Registers the two filter screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ReportFilterStoryboards
