#pragma once

#include <QRect>

class QObject;

namespace platform::ui {
class ViewController;
}

// The guided tours' screens as the screens below them open them. A maker of a tour not built yet
// takes the inputs its screen will take and, until the screen is built, makes it through
// RouteTargets::makeNotBuilt without them (in the app: nothing). A delegate is the opener when it
// adopts the tour's delegate interface, else null.
namespace TourRoutes {

// Step `step` of the approval tour ("Tour", "TourApprovalController"; 0 over the dashboard, 1 over
// the inbox, 2 over the sales approval list), telling `delegate` (a TourApprovalControllerDelegate).
platform::ui::ViewController* makeApproval(qint64 step, QObject* delegate);

// The second overlay of the older approval tour ("TourApprovalStep2ViewController"), highlighting
// the require-approval tab at `headerTabFrame`, telling `delegate` (a
// TourApprovalViewControllerDelegate).
platform::ui::ViewController* makeApprovalStep2View(const QRect& headerTabFrame, QObject* delegate);

// Step 1 of the sales-quote tour ("TourQuote", "TourQuotation1Controller"), pointing at the
// sales-quote tab at `saleQuoteTabFrame` (the section's coordinates).
platform::ui::ViewController* makeQuotationStep1(const QRect& saleQuoteTabFrame, QObject* delegate);
// Step 2 of the sales-quote tour ("TourQuote", "TourQuotation2Controller"), at the create button.
platform::ui::ViewController* makeQuotationStep2();
// Steps 3 to 7 of the sales-quote tour ("TourQuote", "TourQuotation3Controller"), over the new
// quote's form `delegate` (a TourQuotation3ControllerDelegate).
platform::ui::ViewController* makeQuotationStep3(QObject* delegate);
// Steps 3 to 7 of the view-based sales-quote tour ("TourQuotation3ViewController"), over the
// table-layout quote form `delegate` (a TourQuotation3ViewControllerDelegate).
platform::ui::ViewController* makeQuotationStep3View(QObject* delegate);
// Step 1 of the expense tour ("SaleExpensesTour", "TourExpenseStep1Controller").
platform::ui::ViewController* makeExpenseStep1(QObject* delegate);
// Steps 2 to 6 of the expense tour ("SaleExpensesTour", "TourExpenseStep2Controller"), over the
// new expense's form `delegate` (a TourExpenseStep2ControllerDelegate).
platform::ui::ViewController* makeExpenseStep2(QObject* delegate);
// Step 1 of the older expense tour, an overlay of its own interface file.
platform::ui::ViewController* makeExpenseStep1View(QObject* delegate);
// Steps 2 to 6 of the older expense tour, an overlay of its own interface file over the table
// expense form `delegate` (a TourExpenseViewControllerDelegate; none: the overlay tells nobody).
platform::ui::ViewController* makeExpenseStep2View(QObject* delegate);
// The tour of the features from the dashboard ("TourFeature", "TourFeatureController").
platform::ui::ViewController* makeFeature(QObject* delegate);

// Step 1 of the customer-report tour ("CustomerReportTour", "TourCustomerReport1Controller"),
// over the report menu.
platform::ui::ViewController* makeCustomerReportStep1(QObject* delegate);
// Step 1 of the older customer-report tour, an overlay of its own interface file.
platform::ui::ViewController* makeCustomerReportStep1View(QObject* delegate);
// Step 2 of the customer-report tour ("CustomerReportTour", "TourCustomerReport2Controller"), over
// the sales-by-customer screen.
platform::ui::ViewController* makeCustomerReportStep2(QObject* delegate);
// Step 2 of the older customer-report tour, an overlay of its own interface file, over the older
// sales-by-customer screen (a TourCustomerReportVCDelegate).
platform::ui::ViewController* makeCustomerReportStep2View(QObject* delegate);

}  // namespace TourRoutes
