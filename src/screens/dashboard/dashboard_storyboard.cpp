#include "screens/dashboard/dashboard_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/dashboard/dashboard_controller.h"

namespace DashboardStoryboard {

void load()
{
    platform::ui::ScreenFactory::shared().registerScreen(kName, QStringLiteral("DashboardController"),
                                                         [] { return new DashboardController; });
}

}  // namespace DashboardStoryboard
