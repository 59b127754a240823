/*
 * Makes the start-up screen through the shared screen factory and sets its walkthrough flag before
 * handing it out, so the opener need only test for null.
 */
#include "screens/shell/shell_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/start_up_controller.h"

namespace ShellRoutes {

StartUpController* makeStartUp(bool fromWalkthrough)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<StartUpController>(ShellStoryboard::kMain,
                                                                                ShellStoryboard::kStartUpController);
    if (screen)
        screen->setFromWalkthrough(fromWalkthrough);
    return screen;
}

}  // namespace ShellRoutes
