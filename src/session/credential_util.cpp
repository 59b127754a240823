#include "session/credential_util.h"

#include "platform/notification_center.h"
#include "session/user.h"

void CredentialUtil::forceLogout()
{
    if (const auto user = User::defaultUser())
        user->unsubscribeLekoraPayNotification();
    User::clearUser();
    platform::NotificationCenter::defaultCenter().post(QLatin1String(kNotificationForceLogout));
}
