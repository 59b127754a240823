// The surveys' routes: the feature satisfaction popup and the feedback form.
#include "screens/shell/router.h"

#include "platform/ui/navigation_controller.h"
#include "screens/csat/csat_feedback_view_controller.h"
#include "screens/csat/csat_routes.h"
#include "screens/csat/csat_special_view_controller.h"
#include "screens/setting/feedback_view_controller.h"
#include "screens/setting/setting_routes.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "screens/shell/router_support.h"

using platform::ui::ViewController;
using RouterSupport::delegateOf;

// True means that a prompt was made and handed to presentDeferred, not that the user has answered
// it.
bool Router::gotoCSAT(ViewController* caller, qint64 type)
{
    // The caller is tested first, so without one no prompt is made and nothing has to be freed.
    ViewController* prompt =
        caller ? CSATRoutes::makeSpecial(type, delegateOf<CSATSpecialViewControllerDelegate>(caller)) : nullptr;
    if (!prompt)
        return false;
    presentDeferred(caller, prompt);
    return true;
}

void Router::gotoCSATFeedback(ViewController* caller)
{
    // Unlike gotoCSAT, this form gets no delegate, and the caller is not told whether it was
    // shown.
    if (caller)
        presentDeferred(caller, CSATRoutes::makeGeneral());
}

void Router::gotoFeedback(NavigationController* navigation)
{
    if (!navigation)
        return;
    // Pushed straight onto the given stack, without animation.
    if (ViewController* feedback = SettingRoutes::makeFeedback())
        navigation->pushViewController(feedback, false);
}
