/*
 * Asks the shared screen factory for a survey by the name CSATStoryboard::load registered it
 * under, so load must have run first. The feature popup also gets its type and its opener here,
 * before the caller can show it.
 */
#include "screens/csat/csat_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/csat/csat_feedback_view_controller.h"
#include "screens/csat/csat_special_view_controller.h"
#include "screens/csat/csat_storyboard.h"

namespace CSATRoutes {

CSATSpecialViewController* makeSpecial(qint64 type, QObject* delegate)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<CSATSpecialViewController>(
        CSATStoryboard::kCSATSpecialViewController, CSATStoryboard::kCSATSpecialViewController);
    if (screen) {
        screen->setType(type);
        screen->setDelegateObject(delegate);
    }
    return screen;
}

CSATFeedbackViewController* makeGeneral()
{
    return platform::ui::ScreenFactory::shared().make<CSATFeedbackViewController>(
        CSATStoryboard::kCSATFeedbackViewController, CSATStoryboard::kCSATFeedbackViewController);
}

}  // namespace CSATRoutes
