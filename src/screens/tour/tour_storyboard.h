#pragma once

#include <QString>

// The guided tours' overlays.
namespace TourStoryboard {

inline const QString kTour = QStringLiteral("Tour");
inline const QString kTourApprovalController = QStringLiteral("TourApprovalController");

// The sales-quote tour: steps 1 and 2 over the sales section, 3 to 7 over a new quote's form.
inline const QString kTourQuote = QStringLiteral("TourQuote");
inline const QString kTourQuotation1Controller = QStringLiteral("TourQuotation1Controller");
inline const QString kTourQuotation2Controller = QStringLiteral("TourQuotation2Controller");
inline const QString kTourQuotation3Controller = QStringLiteral("TourQuotation3Controller");

// The chooser of the features' tours, presented by the dashboard.
inline const QString kTourFeature = QStringLiteral("TourFeature");
inline const QString kTourFeatureController = QStringLiteral("TourFeatureController");

// The view-based chooser, made from its own interface file; no screen opens it.
inline const QString kTourFeatureViewController = QStringLiteral("TourFeatureViewController");

// The customer-report tour: step 1 over the report menu, step 2 over the sales-by-customer list.
inline const QString kCustomerReportTour = QStringLiteral("CustomerReportTour");
inline const QString kTourCustomerReport1Controller = QStringLiteral("TourCustomerReport1Controller");
inline const QString kTourCustomerReport2Controller = QStringLiteral("TourCustomerReport2Controller");
// Its older first step, made from its own interface file for the older report list.
inline const QString kTourCustomerReportStep1VC = QStringLiteral("TourCustomerReportStep1VC");
// Its older second step, for the older sales-by-customer screen.
inline const QString kTourCustomerReportStep2VC = QStringLiteral("TourCustomerReportStep2VC");

// The view-based sales-quote tour, each overlay made from its own interface file; only steps 3 to 7
// are opened, by the table-layout quote form.
inline const QString kTourQuotation1ViewController = QStringLiteral("TourQuotation1ViewController");
inline const QString kTourQuotation2ViewController = QStringLiteral("TourQuotation2ViewController");
inline const QString kTourQuotation3ViewController = QStringLiteral("TourQuotation3ViewController");

// The older approval tour, each overlay made from its own interface file; only the second is
// opened, by Router::gotoTourApprovalStep2.
inline const QString kTourApprovalStep1ViewController = QStringLiteral("TourApprovalStep1ViewController");
inline const QString kTourApprovalStep2ViewController = QStringLiteral("TourApprovalStep2ViewController");
// The expense tour: step 1 over the expenses section, the following steps over a new expense's
// form; and the older steps, each made from its own interface file.
inline const QString kSaleExpensesTour = QStringLiteral("SaleExpensesTour");
inline const QString kTourExpenseStep1Controller = QStringLiteral("TourExpenseStep1Controller");
inline const QString kTourExpenseStep2Controller = QStringLiteral("TourExpenseStep2Controller");
inline const QString kTourExpenseStep1ViewController = QStringLiteral("TourExpenseStep1ViewController");
inline const QString kTourExpenseStep2ViewController = QStringLiteral("TourExpenseStep2ViewController");

// Registers the overlays with platform::ui::ScreenFactory; called once at start by
// AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace TourStoryboard
