/*
 * Registers a closure for each settings screen with the shared ScreenFactory, under the storyboard
 * and identifier pair that SettingRoutes asks for. The closures create the screens, so
 * registration itself builds none.
 */
#include "screens/setting/setting_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/setting/feedback_view_controller.h"
#include "screens/setting/app_info_controller.h"
#include "screens/setting/open_web_controller.h"
#include "screens/setting/push_notification_controller.h"
#include "screens/setting/security_controller.h"
#include "screens/setting/setting_controller.h"

namespace SettingStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // Each closure returns a new screen without a parent. A pair changed here must change in
    // SettingRoutes too.
    factory.registerScreen(kName, kSecurityController, [] { return new SecurityController; });

    // The storyboard name equals the identifier here, as for the web page below.
    factory.registerScreen(kFeedbackViewController, kFeedbackViewController, [] { return new FeedbackViewController; });
    factory.registerScreen(kName, kSettingController, [] { return new SettingController; });
    factory.registerScreen(kName, kPushNotificationController, [] { return new PushNotificationController; });
    factory.registerScreen(kName, kAppInfoController, [] { return new AppInfoController; });
    factory.registerScreen(kOpenWebController, kOpenWebController, [] { return new OpenWebController; });
}

}  // namespace SettingStoryboard
