/*
 * Keeps the one shared set of session steps and supplies the default steps that each new set
 * starts with.
 */
#include "screens/shell/shell_hooks.h"

#include "session/credential_util.h"
#include "session/notification_object.h"

ShellHooks& ShellHooks::shared()
{
    static ShellHooks hooks;
    return hooks;
}

qint64 ShellHooks::storedUnreadCount()
{
    return NotificationObject::getUnreadNotificationsCount();
}

void ShellHooks::walkthroughAtRoot()
{
    CredentialUtil::gotoWalkthroughScreen(nullptr);
}
