#include "screens/tour/tour_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/shell/route_targets.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"
#include "screens/tour/tour_feature_controller.h"
#include "screens/tour/tour_storyboard.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "screens/tour/tour_expense_step2_controller.h"

namespace TourRoutes {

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

platform::ui::ViewController* makeFeature(QObject* delegate)
{
    auto* chooser = platform::ui::ScreenFactory::shared().make<TourFeatureController>(
        TourStoryboard::kTourFeature, TourStoryboard::kTourFeatureController);
    if (!chooser)
        return nullptr;
    chooser->setDelegate(delegate);
    return chooser;
}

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
    return platform::ui::ScreenFactory::shared().make<TourQuotation2Controller>(TourStoryboard::kTourQuote,
                                                                               TourStoryboard::kTourQuotation2Controller);
}

platform::ui::ViewController* makeQuotationStep3(QObject* delegate)
{
    auto* overlay = platform::ui::ScreenFactory::shared().make<TourQuotation3Controller>(
        TourStoryboard::kTourQuote, TourStoryboard::kTourQuotation3Controller);
    if (!overlay)
        return nullptr;
    overlay->setDelegate(delegate);
    return overlay;
}

platform::ui::ViewController* makeExpenseStep1(QObject* delegate)
{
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
    auto* overlay = platform::ui::ScreenFactory::shared().make<TourExpenseStep1ViewController>(
        TourStoryboard::kTourExpenseStep1ViewController, TourStoryboard::kTourExpenseStep1ViewController);
    if (!overlay)
        return nullptr;
    overlay->setDelegate(delegate);
    return overlay;
}

// Not built yet: the inputs are dropped here, and only here, until the screens exist.

platform::ui::ViewController* makeCustomerReportStep1(QObject* delegate)
{
    Q_UNUSED(delegate);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kTourCustomerReport1Controller);
}

platform::ui::ViewController* makeCustomerReportStep1View(QObject* delegate)
{
    Q_UNUSED(delegate);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kTourCustomerReportStep1VC);
}

platform::ui::ViewController* makeCustomerReportStep2(QObject* delegate)
{
    Q_UNUSED(delegate);
    return RouteTargets::makeNotBuilt(NotBuiltScreens::kTourCustomerReport2Controller);
}

}  // namespace TourRoutes
