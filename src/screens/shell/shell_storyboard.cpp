#include "screens/shell/shell_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/shell/shell_placeholder_controller.h"

#include <utility>

namespace ShellStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    const std::pair<QString, QString> screens[] = {{kLoginSSOController, kLoginSSOController},
                                                   {kMain, kStartUpController}};
    for (const auto& screen : screens) {
        const QString& identifier = screen.second;
        if (!factory.contains(screen.first, identifier))
            factory.registerScreen(screen.first, identifier, [identifier] { return new ShellPlaceholderController(identifier); });
    }
}

}  // namespace ShellStoryboard
