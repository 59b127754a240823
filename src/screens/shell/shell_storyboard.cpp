/*
 * Enters the shell's own screens in the shared screen factory, each under a storyboard and
 * identifier pair that later requests must repeat exactly.
 */
#include "screens/shell/shell_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/side_menu_controller.h"
#include "screens/shell/start_up_controller.h"

namespace ShellStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // Each entry holds a function that makes a new screen, so load itself builds none.
    factory.registerScreen(kMain, kStartUpController, [] { return new StartUpController; });
    factory.registerScreen(kNewWalkthroughController, kNewWalkthroughController, [] { return new NewWalkthroughController; });
    // The left panel of the signed-in shell's container.
    factory.registerScreen(ContainerSideMenuController::kMenuStoryboard, ContainerSideMenuController::kMenuIdentifier,
                           [] { return new SideMenuController; });
}

}  // namespace ShellStoryboard
