#include "session/user_default_util.h"

#include "platform/user_defaults.h"
#include "utils/preference_keys.h"

void UserDefaultUtil::removeUserDefault()
{
    auto& defaults = platform::UserDefaults::standard();
    for (const QString& key : PreferenceKeys::signOutClearedKeys())
        defaults.removeObjectForKey(key);
    defaults.synchronize();
}
