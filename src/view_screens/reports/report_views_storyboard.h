#pragma once

#include <QString>

// The view-based report screens, each made by the screen factory under its own interface file
// (storyboard and identifier alike): the report detail (balance sheet, profit and loss, cash
// flow) with its filter, the cash-flow report by layout with its filter, the report tag picker,
// and the sales by customer with its detail and filter.
namespace ReportViewsStoryboard {

inline const QString kReportDetailViewController = QStringLiteral("ReportDetailViewController");
inline const QString kReportCashFlowDetailViewController = QStringLiteral("ReportCashFlowDetailViewController");
inline const QString kReportFilterViewController = QStringLiteral("ReportFilterViewController");
inline const QString kReportCashFlowFilterViewController = QStringLiteral("ReportCashFlowFilterViewController");
inline const QString kReportFilterSelectTagViewController = QStringLiteral("ReportFilterSelectTagViewController");
inline const QString kSalesByCustomerViewController = QStringLiteral("SalesByCustomerViewController");
inline const QString kSalesByCustomerDetailViewController = QStringLiteral("SalesByCustomerDetailViewController");
inline const QString kReportCustomerFilterViewController = QStringLiteral("ReportCustomerFilterViewController");

// Registers these screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ReportViewsStoryboard
