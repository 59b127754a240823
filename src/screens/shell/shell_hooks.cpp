#include "screens/shell/shell_hooks.h"

#include "session/credential_util.h"
#include "session/notification_object.h"

namespace ShellHooks {

std::function<qint64()>& unreadNotificationCount()
{
    static std::function<qint64()> hook = [] { return NotificationObject::getUnreadNotificationsCount(); };
    return hook;
}

std::function<void()>& gotoWalkthroughScreen()
{
    static std::function<void()> hook = [] { CredentialUtil::gotoWalkthroughScreen(nullptr); };
    return hook;
}

}  // namespace ShellHooks
