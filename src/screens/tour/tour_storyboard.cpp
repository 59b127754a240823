#include "screens/tour/tour_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"
#include "screens/tour/tour_feature_controller.h"
#include "screens/tour/tour_feature_view_controller.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "screens/tour/tour_expense_step2_controller.h"

namespace TourStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kTour, kTourApprovalController, [] { return new TourApprovalController; });

    factory.registerScreen(kTourQuote, kTourQuotation1Controller, [] { return new TourQuotation1Controller; });
    factory.registerScreen(kTourQuote, kTourQuotation2Controller, [] { return new TourQuotation2Controller; });
    factory.registerScreen(kTourQuote, kTourQuotation3Controller, [] { return new TourQuotation3Controller; });
    factory.registerScreen(kTourFeature, kTourFeatureController, [] { return new TourFeatureController; });
    factory.registerScreen(kTourFeatureViewController, kTourFeatureViewController,
                           [] { return new TourFeatureViewController; });

    factory.registerScreen(kSaleExpensesTour, kTourExpenseStep1Controller, [] { return new TourExpenseStep1Controller; });
    factory.registerScreen(kSaleExpensesTour, kTourExpenseStep2Controller, [] { return new TourExpenseStep2Controller; });
    factory.registerScreen(kTourExpenseStep1ViewController, kTourExpenseStep1ViewController,
                           [] { return new TourExpenseStep1ViewController; });
}

}  // namespace TourStoryboard
