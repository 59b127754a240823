/*
 * Registers a maker for each survey with the shared screen factory, using the class name for both
 * keys. CSATRoutes asks by the same constants, so the two must stay in step.
 */
#include "screens/csat/csat_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/csat/csat_feedback_view_controller.h"
#include "screens/csat/csat_special_view_controller.h"

namespace CSATStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kCSATSpecialViewController, kCSATSpecialViewController,
                           [] { return new CSATSpecialViewController; });
    factory.registerScreen(kCSATFeedbackViewController, kCSATFeedbackViewController,
                           [] { return new CSATFeedbackViewController; });
}

}  // namespace CSATStoryboard
