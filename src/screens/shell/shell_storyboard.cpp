#include "screens/shell/shell_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/shell/shell_placeholder_controller.h"

namespace ShellStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    for (const QString& identifier : {kLoginSSOController, kStartUpController}) {
        if (!factory.contains(kName, identifier))
            factory.registerScreen(kName, identifier, [identifier] { return new ShellPlaceholderController(identifier); });
    }
}

}  // namespace ShellStoryboard
