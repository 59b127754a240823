#include "app/application_launch.h"

#include "platform/secure_store.h"
#include "platform/user_defaults.h"
#include "services/helper.h"
#include "utils/language_util.h"
#include "utils/preference_keys.h"

namespace ApplicationLaunch {

namespace {

// An older release kept the PIN in plain under the same key: seal it once, when nothing
// readable is sealed there yet. A text in a sealed form that does not open (sealed under
// another secret or install key) is no plain PIN: it stays as it is and reads as nothing.
void migratePlainPin()
{
    auto& secure = platform::SecureStore::standard();
    const QVariant stored = platform::UserDefaults::standard().objectForKey(kUserPrefKeyPin);
    if (stored.typeId() != QMetaType::QString || secure.stringForKey(kUserPrefKeyPin).has_value())
        return;
    const QString plain = stored.toString();
    if (platform::SecureStore::formOf(plain) != platform::SecureStore::Form::Plain)
        return;
    if (!plain.isEmpty())
        secure.setString(plain, kUserPrefKeyPin);
}

void applyLanguage(const QStringList& preferredLanguages)
{
    const QString stored = platform::UserDefaults::standard().stringForKey(kUserDefaultLanguage);
    const QString code = launchLanguage(preferredLanguages);
    if (stored.isEmpty())
        LanguageUtil::setCurrentLanguage(code);
    Helper::setCurrentLanguage(code);
}

void writePushDefaults()
{
    auto& defaults = platform::UserDefaults::standard();
    for (const QString& key : {kUserPrefKeyPushNotificationSound, kUserPrefKeyPushNotificationVibrate}) {
        if (!defaults.contains(key))
            defaults.setObject(true, key);
    }
    defaults.synchronize();
}

}  // namespace

QString launchLanguage(const QStringList& preferredLanguages)
{
    const QString stored = platform::UserDefaults::standard().stringForKey(kUserDefaultLanguage);
    if (!stored.isEmpty())
        return stored;
    const QString device = preferredLanguages.isEmpty() ? QString() : preferredLanguages.first();
    return device.section(QLatin1Char('-'), 0, 0);
}

void restorePreferences(const QStringList& preferredLanguages)
{
    auto& secure = platform::SecureStore::standard();
    secure.setSecret(kUserDefaultSecretKey());
    secure.resealString(kUserPrefKeyPin);
    migratePlainPin();
    applyLanguage(preferredLanguages);
    writePushDefaults();
}

}  // namespace ApplicationLaunch
