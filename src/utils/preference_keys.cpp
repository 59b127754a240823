/*
 * Builds the preference keys that depend on the bundle or a user, and passes the checksum to and
 * from the shared secure store.
 */
#include "utils/preference_keys.h"

#include "platform/bundle.h"
#include "platform/secure_store.h"

QString kUserDefaultSecretKey()
{
    return platform::Bundle::stringForKey(QLatin1String(platform::SecureStore::kBundleSecretKey));
}

namespace PreferenceKeys {

QString csatKeyForUser(qint64 userID)
{
    // User 42 gives "csat_42".
    return kUserDefaultCSATPrefix + QString::number(userID);
}

std::optional<QString> storedCheckSum()
{
    return platform::SecureStore::standard().stringForKey(kCheckSum);
}

bool storeCheckSum(const QString& checksum)
{
    return platform::SecureStore::standard().setString(checksum, kCheckSum);
}

QStringList signOutClearedKeys()
{
    QStringList keys{kViewWalkthrough, kUserDefaultLanguage};
    // A bundle without this setting would put an empty key in the list, so the entry is skipped
    // and twelve keys remain instead of thirteen.
    if (!kUserDefaultSecretKey().isEmpty())
        keys << kUserDefaultSecretKey();
    keys << QStringList{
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
    return keys;
}

}  // namespace PreferenceKeys
