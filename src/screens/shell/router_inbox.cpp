// The inbox's routes and the approval tour.
#include "screens/shell/router.h"

#include "components/tour_overlay_controller.h"
#include "models/trans_invoice.h"
#include "screens/inbox/approval_log_controller.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/inbox_routes.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/shell/router_support.h"
#include "screens/shell/tour_approval_controller_delegate.h"
#include "screens/tour/tour_routes.h"
#include "services/helper.h"
#include "utils/helpers.h"

using platform::ui::ViewController;

void Router::gotoInbox(ViewController* caller, bool isOpenTour)
{
    RouterSupport::push(caller, InboxRoutes::makeInbox(isOpenTour));
}

void Router::gotoSalesApproval(ViewController* caller)
{
    RouterSupport::push(caller, InboxRoutes::makeRequireApproval(true, RequireApproveType::sales));
}

void Router::gotoTourApprovalScreen(ViewController* caller, qint64 step)
{
    // Checked before anything is made, so with the tour switched off there is no screen to free.
    if (Helper::isDisableTour())
        return;
    // Over the topmost screen, which need not be the caller; the caller is the delegate.
    ViewController* tour =
        TourRoutes::makeApproval(step, RouterSupport::delegateOf<TourApprovalControllerDelegate>(caller));
    // Looked up after the tour is made, so a missing top screen leaves a finished tour with no
    // place to go.
    ViewController* top = Helpers::getTopViewController();
    // Either pointer may be null here. Deleting a null tour does nothing, so one branch serves
    // both cases.
    if (!tour || !top) {
        delete tour;
        return;
    }
    // Its highlights lie on what the caller shows.
    if (auto* overlay = qobject_cast<TourOverlayController*>(tour))
        overlay->setPartsSource(caller);
    tour->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    // Presented without animation, from the topmost screen and not from the caller.
    top->presentViewController(tour, false);
}

void Router::gotoTourApprovalStep2(ViewController* caller, const QRect& headerTabFrame)
{
    // This step is presented by the caller itself, so a null caller ends the route, where
    // gotoTourApprovalScreen needs a topmost screen.
    if (Helper::isDisableTour() || !caller)
        return;
    ViewController* overlay = TourRoutes::makeApprovalStep2View(
        headerTabFrame, RouterSupport::delegateOf<TourApprovalViewControllerDelegate>(caller));
    if (!overlay)
        return;
    overlay->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    caller->presentViewController(overlay, false);
}

void Router::gotoApprovalLog(ViewController* caller, const std::shared_ptr<TransInvoice>& document)
{
    // The document is passed on unchecked, so a null one reaches the maker as it is.
    RouterSupport::push(caller, InboxRoutes::makeApprovalLog(document));
}
