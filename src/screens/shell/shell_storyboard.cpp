#include "screens/shell/shell_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/shell/shell_placeholder_controller.h"
#include "screens/shell/start_up_controller.h"

namespace ShellStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    for (const QString& storyboard : {kName, kMainName}) {
        if (!factory.contains(storyboard, kStartUpController))
            factory.registerScreen(storyboard, kStartUpController, [] { return new StartUpController; });
    }
    if (!factory.contains(kName, kLoginSSOController))
        factory.registerScreen(kName, kLoginSSOController,
                               [] { return new ShellPlaceholderController(kLoginSSOController); });
}

}  // namespace ShellStoryboard
