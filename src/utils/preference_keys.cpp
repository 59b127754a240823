#include "utils/preference_keys.h"

namespace PreferenceKeys {

QString csatKeyForUser(qint64 userID)
{
    return kUserDefaultCSATPrefix + QString::number(userID);
}

QStringList signOutClearedKeys()
{
    return {kViewWalkthrough,
            kUserDefaultLanguage,
            kUserPrefKeyPinTimeout,
            kUserPrefKeyPin,
            kUserPrefKeyPushNotificationSound,
            kUserPrefKeyPushNotificationVibrate,
            kUserPrefKeyTouchID,
            kUserPrefKeyLekoraPayNotification,
            kUserDefaultSelectedMenu,
            kCheckSum,
            kPinTimeCSATDevice,
            kSaveRoleCSAT};
}

}  // namespace PreferenceKeys
