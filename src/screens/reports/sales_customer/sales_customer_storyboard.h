#pragma once

#include <QString>

// The sales-by-customer screens made by the screen factory: the report (storyboard "Reports")
// and one customer's detail ("SalesByCustomerDetail").
namespace SalesCustomerStoryboard {

inline const QString kReports = QStringLiteral("Reports");
inline const QString kSalesByCustomerController = QStringLiteral("SalesByCustomerController");  // in kReports

inline const QString kSalesByCustomerDetail = QStringLiteral("SalesByCustomerDetail");
inline const QString kSalesByCustomerDetailController =
    QStringLiteral("SalesByCustomerDetailController");  // in kSalesByCustomerDetail

// Registers the screens with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace SalesCustomerStoryboard
