#include "screens/setting/setting_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/setting/feedback_view_controller.h"
#include "screens/setting/security_controller.h"

namespace SettingStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kName, kSecurityController, [] { return new SecurityController; });

    factory.registerScreen(kFeedbackViewController, kFeedbackViewController, [] { return new FeedbackViewController; });
}

}  // namespace SettingStoryboard
