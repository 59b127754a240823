#include "services/helper.h"

#include "platform/localization.h"
#include "session/user.h"
#include "utils/constants_sign_on.h"
#include "utils/language_util.h"

bool Helper::isEnglishLanguage()
{
    return !LanguageUtil::currentLanguage().contains(QLatin1String("id"));
}

QString Helper::getPreferredLanguage()
{
    return isEnglishLanguage() ? QStringLiteral("en") : QStringLiteral("id");
}

void Helper::setCurrentLanguage(const QString& languageId)
{
    // The keyed string tables share the lookup that LanguageUtil fronts.
    platform::Localization::shared().setCurrentLanguage(languageId);
}

bool Helper::isDisableTour()
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user)
        return true;
    return Constants::Whitelist::isTestAccountEmail(user->email);
}
