#include "screens/setting/setting_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/setting/security_controller.h"

namespace SettingStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    if (factory.contains(kName, QStringLiteral("SecurityController")))
        return;
    factory.registerScreen(kName, QStringLiteral("SecurityController"), [] { return new SecurityController; });
}

}  // namespace SettingStoryboard
