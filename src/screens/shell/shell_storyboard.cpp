#include "screens/shell/shell_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/shell_placeholder_controller.h"
#include "screens/shell/side_menu_controller.h"
#include "screens/shell/start_up_controller.h"

#include <utility>

namespace ShellStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    if (!factory.contains(kMain, kStartUpController))
        factory.registerScreen(kMain, kStartUpController, [] { return new StartUpController; });
    if (!factory.contains(kNewWalkthroughController, kNewWalkthroughController))
        factory.registerScreen(kNewWalkthroughController, kNewWalkthroughController,
                               [] { return new NewWalkthroughController; });
    // The left panel of the signed-in shell's container.
    if (!factory.contains(ContainerSideMenuController::kMenuStoryboard, ContainerSideMenuController::kMenuIdentifier))
        factory.registerScreen(ContainerSideMenuController::kMenuStoryboard, ContainerSideMenuController::kMenuIdentifier,
                               [] { return new SideMenuController; });
    const std::pair<QString, QString> placeholders[] = {{kLoginSSOController, kLoginSSOController},
                                                        {kDashboard, kDashboardController}};
    for (const auto& screen : placeholders) {
        const QString& identifier = screen.second;
        if (!factory.contains(screen.first, identifier))
            factory.registerScreen(screen.first, identifier, [identifier] { return new ShellPlaceholderController(identifier); });
    }
}

}  // namespace ShellStoryboard
