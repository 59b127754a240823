/*
 * Fills the shared ScreenFactory with a creator for each tour overlay, so a screen can be asked
 * for by a pair of names. load() builds no overlay itself: it hands over small lambdas, and an
 * object is made when one of them is run. Overlays that belong to one tour share the first name
 * and differ in the second, while those with an interface file of their own use one name for both.
 */
#include "screens/tour/tour_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/tour/tour_approval_step_view_controllers.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "screens/tour/tour_expense_step2_controller.h"
#include "screens/tour/tour_feature_controller.h"
#include "screens/tour/tour_feature_view_controller.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"
#include "screens/tour/tour_quotation_view_controllers.h"

namespace TourStoryboard {

void load()
{
    // Bound by reference, so the registrations land in the shared factory and not in a local copy.
    auto& factory = platform::ui::ScreenFactory::shared();
    // The creator keeps no pointer to what it makes, so ownership passes to whoever runs it.
    factory.registerScreen(kTour, kTourApprovalController, [] { return new TourApprovalController; });

    // Three overlays share kTourQuote, so the second name decides: kTourQuote with
    // kTourQuotation2Controller makes a TourQuotation2Controller.
    factory.registerScreen(kTourQuote, kTourQuotation1Controller, [] { return new TourQuotation1Controller; });
    factory.registerScreen(kTourQuote, kTourQuotation2Controller, [] { return new TourQuotation2Controller; });
    factory.registerScreen(kTourQuote, kTourQuotation3Controller, [] { return new TourQuotation3Controller; });
    factory.registerScreen(kTourFeature, kTourFeatureController, [] { return new TourFeatureController; });
    factory.registerScreen(kTourFeatureViewController, kTourFeatureViewController,
                           [] { return new TourFeatureViewController; });

    factory.registerScreen(kCustomerReportTour, kTourCustomerReport1Controller,
                           [] { return new TourCustomerReport1Controller; });
    factory.registerScreen(kCustomerReportTour, kTourCustomerReport2Controller,
                           [] { return new TourCustomerReport2Controller; });
    factory.registerScreen(kTourCustomerReportStep1VC, kTourCustomerReportStep1VC,
                           [] { return new TourCustomerReportStep1VC; });
    factory.registerScreen(kTourCustomerReportStep2VC, kTourCustomerReportStep2VC,
                           [] { return new TourCustomerReportStep2VC; });
    factory.registerScreen(kTourQuotation1ViewController, kTourQuotation1ViewController,
                           [] { return new TourQuotation1ViewController; });
    factory.registerScreen(kTourQuotation2ViewController, kTourQuotation2ViewController,
                           [] { return new TourQuotation2ViewController; });
    factory.registerScreen(kTourQuotation3ViewController, kTourQuotation3ViewController,
                           [] { return new TourQuotation3ViewController; });

    factory.registerScreen(kTourApprovalStep1ViewController, kTourApprovalStep1ViewController,
                           [] { return new TourApprovalStep1ViewController; });
    factory.registerScreen(kTourApprovalStep2ViewController, kTourApprovalStep2ViewController,
                           [] { return new TourApprovalStep2ViewController; });
    // The compiler can't check a name against the class in its lambda, so the two have to be kept
    // in step by hand on every line.
    factory.registerScreen(kSaleExpensesTour, kTourExpenseStep1Controller, [] { return new TourExpenseStep1Controller; });
    factory.registerScreen(kSaleExpensesTour, kTourExpenseStep2Controller, [] { return new TourExpenseStep2Controller; });
    factory.registerScreen(kTourExpenseStep1ViewController, kTourExpenseStep1ViewController,
                           [] { return new TourExpenseStep1ViewController; });
    factory.registerScreen(kTourExpenseStep2ViewController, kTourExpenseStep2ViewController,
                           [] { return new TourExpenseStep2ViewController; });
}

}  // namespace TourStoryboard
