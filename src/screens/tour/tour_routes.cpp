/*
 * Builds the guided tours' overlays through the shared ScreenFactory, so that openers need only
 * this namespace and not the overlay classes. Each maker looks an overlay up by storyboard and
 * identifier, gives it its inputs and returns it as a plain ViewController; showing it is left to
 * the caller. When the factory yields nothing the maker returns null, which callers must expect.
 * Delegates are handed on unchecked, null included.
 */
#include "screens/tour/tour_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/shell/route_targets.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/tour/tour_approval_step_view_controllers.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"
#include "screens/tour/tour_quotation_view_controllers.h"
#include "screens/tour/tour_feature_controller.h"
#include "screens/tour/tour_storyboard.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "screens/tour/tour_expense_step2_controller.h"

namespace TourRoutes {

namespace {

// The overlay registered under `identifier`, telling `delegate`; null when none of that class is.
template <typename Overlay>
platform::ui::ViewController* makeWithDelegate(const QString& storyboard, const QString& identifier, QObject* delegate)
{
    // The class asked for, the storyboard and the identifier have to agree. The compiler checks
    // none of this, since the last two are only strings, so a mismatch shows up at run time.
    auto* overlay = platform::ui::ScreenFactory::shared().make<Overlay>(storyboard, identifier);
    if (!overlay)
        return nullptr;
    // Called on the concrete type, before the pointer is narrowed to ViewController on return, so
    // Overlay must have a setDelegate that accepts a QObject pointer.
    overlay->setDelegate(delegate);
    return overlay;
}

}  // namespace

// Written out instead of using makeWithDelegate because the step has to be set too. The step goes
// to the overlay as given, so keeping it within 0 to 2 is up to the caller.
platform::ui::ViewController* makeApproval(qint64 step, QObject* delegate)
{
    auto* overlay = platform::ui::ScreenFactory::shared().make<TourApprovalController>(
        TourStoryboard::kTour, TourStoryboard::kTourApprovalController);
    if (!overlay)
        return nullptr;
    overlay->setStep(step);
    overlay->setDelegate(delegate);
    return overlay;
}

platform::ui::ViewController* makeApprovalStep2View(const QRect& headerTabFrame, QObject* delegate)
{
    // The one name serves as both storyboard and identifier, as it does for the other overlays
    // that have an interface file of their own. The tours that share a storyboard pass two
    // different names.
    auto* overlay = platform::ui::ScreenFactory::shared().make<TourApprovalStep2ViewController>(
        TourStoryboard::kTourApprovalStep2ViewController, TourStoryboard::kTourApprovalStep2ViewController);
    if (!overlay)
        return nullptr;
    // The frame is passed on without conversion, so the caller must give it in the coordinates the
    // overlay expects.
    overlay->setHeaderTabFrame(headerTabFrame);
    overlay->setDelegate(delegate);
    return overlay;
}

platform::ui::ViewController* makeFeature(QObject* delegate)
{
    return makeWithDelegate<TourFeatureController>(TourStoryboard::kTourFeature, TourStoryboard::kTourFeatureController,
                                                   delegate);
}

// Both inputs are set before the overlay is returned, so the caller never holds one that lacks its
// tab frame or its opener.
platform::ui::ViewController* makeQuotationStep1(const QRect& saleQuoteTabFrame, QObject* delegate)
{
    auto* overlay = platform::ui::ScreenFactory::shared().make<TourQuotation1Controller>(
        TourStoryboard::kTourQuote, TourStoryboard::kTourQuotation1Controller);
    if (!overlay)
        return nullptr;
    overlay->setSaleQuoteTabFrame(saleQuoteTabFrame);
    overlay->setDelegate(delegate);
    return overlay;
}

platform::ui::ViewController* makeQuotationStep2()
{
    // This overlay gets no delegate and no other input, so the factory's result is returned
    // directly, and a null passes straight through to the caller.
    return platform::ui::ScreenFactory::shared().make<TourQuotation2Controller>(TourStoryboard::kTourQuote,
                                                                               TourStoryboard::kTourQuotation2Controller);
}

// One overlay covers steps 3 to 7 and moves between them itself, so the opener calls this once and
// not per step. The overlay holds the form weakly, so the form may be destroyed first.
platform::ui::ViewController* makeQuotationStep3(QObject* delegate)
{
    return makeWithDelegate<TourQuotation3Controller>(TourStoryboard::kTourQuote,
                                                      TourStoryboard::kTourQuotation3Controller, delegate);
}

platform::ui::ViewController* makeQuotationStep3View(QObject* delegate)
{
    // setDelegate is inherited from TourQuotation3Controller, but this class looks for
    // TourQuotation3ViewControllerDelegate on the object. A form that adopts only the other
    // interface is accepted here, yet gives no content height and is not scrolled.
    return makeWithDelegate<TourQuotation3ViewController>(TourStoryboard::kTourQuotation3ViewController,
                                                          TourStoryboard::kTourQuotation3ViewController, delegate);
}

platform::ui::ViewController* makeCustomerReportStep1(QObject* delegate)
{
    return makeWithDelegate<TourCustomerReport1Controller>(TourStoryboard::kCustomerReportTour,
                                                           TourStoryboard::kTourCustomerReport1Controller, delegate);
}

platform::ui::ViewController* makeCustomerReportStep1View(QObject* delegate)
{
    return makeWithDelegate<TourCustomerReportStep1VC>(TourStoryboard::kTourCustomerReportStep1VC,
                                                       TourStoryboard::kTourCustomerReportStep1VC, delegate);
}

platform::ui::ViewController* makeCustomerReportStep2(QObject* delegate)
{
    // Shares its storyboard with makeCustomerReportStep1; the identifier alone tells the two
    // overlays apart.
    return makeWithDelegate<TourCustomerReport2Controller>(TourStoryboard::kCustomerReportTour,
                                                           TourStoryboard::kTourCustomerReport2Controller, delegate);
}

platform::ui::ViewController* makeCustomerReportStep2View(QObject* delegate)
{
    return makeWithDelegate<TourCustomerReportStep2VC>(TourStoryboard::kTourCustomerReportStep2VC,
                                                       TourStoryboard::kTourCustomerReportStep2VC, delegate);
}

platform::ui::ViewController* makeExpenseStep1(QObject* delegate)
{
    // Does by hand what makeWithDelegate does: make, stop on null, set the delegate. A change to
    // that sequence has to be repeated here and in the other expense makers.
    auto* overlay = platform::ui::ScreenFactory::shared().make<TourExpenseStep1Controller>(
        TourStoryboard::kSaleExpensesTour, TourStoryboard::kTourExpenseStep1Controller);
    if (!overlay)
        return nullptr;
    overlay->setDelegate(delegate);
    return overlay;
}

platform::ui::ViewController* makeExpenseStep2(QObject* delegate)
{
    auto* overlay = platform::ui::ScreenFactory::shared().make<TourExpenseStep2Controller>(
        TourStoryboard::kSaleExpensesTour, TourStoryboard::kTourExpenseStep2Controller);
    if (!overlay)
        return nullptr;
    overlay->setDelegate(delegate);
    return overlay;
}

platform::ui::ViewController* makeExpenseStep1View(QObject* delegate)
{
    // A different class from the one makeExpenseStep1 builds, with its own storyboard, so neither
    // maker can stand in for the other.
    auto* overlay = platform::ui::ScreenFactory::shared().make<TourExpenseStep1ViewController>(
        TourStoryboard::kTourExpenseStep1ViewController, TourStoryboard::kTourExpenseStep1ViewController);
    if (!overlay)
        return nullptr;
    overlay->setDelegate(delegate);
    return overlay;
}

platform::ui::ViewController* makeExpenseStep2View(QObject* delegate)
{
    auto* overlay = platform::ui::ScreenFactory::shared().make<TourExpenseStep2ViewController>(
        TourStoryboard::kTourExpenseStep2ViewController, TourStoryboard::kTourExpenseStep2ViewController);
    if (!overlay)
        return nullptr;
    // A null delegate is allowed and is passed on like any other.
    overlay->setDelegate(delegate);
    return overlay;
}

}  // namespace TourRoutes
