/*
 * Hands the screen factory a closure that makes a new, parentless DashboardController on each run;
 * load() itself builds no screen.
 */
#include "screens/dashboard/dashboard_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/dashboard/dashboard_controller.h"

namespace DashboardStoryboard {

void load()
{
    platform::ui::ScreenFactory::shared().registerScreen(kName, kDashboardController,
                                                         [] { return new DashboardController; });
}

}  // namespace DashboardStoryboard
