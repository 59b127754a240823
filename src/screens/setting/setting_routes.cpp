#include "screens/setting/setting_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/setting/feedback_view_controller.h"
#include "screens/setting/security_controller.h"
#include "screens/setting/setting_storyboard.h"

namespace SettingRoutes {

SecurityController* makeSecurity()
{
    return platform::ui::ScreenFactory::shared().make<SecurityController>(SettingStoryboard::kName,
                                                                         SettingStoryboard::kSecurityController);
}

FeedbackViewController* makeFeedback()
{
    return platform::ui::ScreenFactory::shared().make<FeedbackViewController>(SettingStoryboard::kFeedbackViewController,
                                                                             SettingStoryboard::kFeedbackViewController);
}

}  // namespace SettingRoutes
