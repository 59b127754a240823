/*
 * Makes each settings screen by asking the shared ScreenFactory for a storyboard name and an
 * identifier. Both come from SettingStoryboard, whose load must have registered the same pair
 * before a maker is called.
 */
#include "screens/setting/setting_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/setting/feedback_view_controller.h"
#include "screens/setting/app_info_controller.h"
#include "screens/setting/open_web_controller.h"
#include "screens/setting/push_notification_controller.h"
#include "screens/setting/security_controller.h"
#include "screens/setting/setting_controller.h"
#include "screens/setting/setting_storyboard.h"

namespace SettingRoutes {

namespace {

// The storyboard defaults to the common "Setting" one, so only a screen with an interface file of
// its own has to name another.
template <class T>
T* make(const QString& identifier, const QString& storyboard = SettingStoryboard::kName)
{
    return platform::ui::ScreenFactory::shared().make<T>(storyboard, identifier);
}

}  // namespace

SecurityController* makeSecurity()
{
    return make<SecurityController>(SettingStoryboard::kSecurityController);
}

SettingController* makeSetting()
{
    return make<SettingController>(SettingStoryboard::kSettingController);
}

PushNotificationController* makePushNotification()
{
    return make<PushNotificationController>(SettingStoryboard::kPushNotificationController);
}

AppInfoController* makeAppInfo()
{
    return make<AppInfoController>(SettingStoryboard::kAppInfoController);
}

OpenWebController* makeWebView(const QString& urlString, const QString& title)
{
    // The web page is registered under its own name twice, as storyboard and as identifier; the
    // default storyboard would not lead to it.
    OpenWebController* page =
        make<OpenWebController>(SettingStoryboard::kOpenWebController, SettingStoryboard::kOpenWebController);
    // The factory may answer null, which is passed on to the caller. The address and title are set
    // before the page is returned, so they are in place before it is shown.
    if (page) {
        page->setUrlString(urlString);
        page->setTitleLocal(title);
    }
    return page;
}

FeedbackViewController* makeFeedback()
{
    return platform::ui::ScreenFactory::shared().make<FeedbackViewController>(SettingStoryboard::kFeedbackViewController,
                                                                             SettingStoryboard::kFeedbackViewController);
}

}  // namespace SettingRoutes
