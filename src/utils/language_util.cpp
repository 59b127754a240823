/*
 * Switches the language in the lookup and in the stored preference together, skipping both when
 * nothing changes.
 */
#include "utils/language_util.h"

#include "platform/localization.h"
#include "platform/user_defaults.h"
#include "utils/preference_keys.h"

QString LanguageUtil::currentLanguage()
{
    return platform::Localization::shared().currentLanguage();
}

bool LanguageUtil::setCurrentLanguage(const QString& code)
{
    auto& lookup = platform::Localization::shared();
    // QString's == treats null and empty as equal, so the null check lets a first empty code
    // through.
    if (!lookup.currentLanguage().isNull() && lookup.currentLanguage() == code)
        return false;
    lookup.setCurrentLanguage(code);
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(code, kUserDefaultLanguage);
    defaults.synchronize();
    return true;
}
