#include "session/user_default_util.h"

#include "platform/user_defaults.h"
#include "session/user.h"
#include "utils/constants_sign_on.h"
#include "utils/preference_keys.h"

void UserDefaultUtil::removeUserDefault()
{
    auto& defaults = platform::UserDefaults::standard();
    for (const QString& key : PreferenceKeys::signOutClearedKeys())
        defaults.removeObjectForKey(key);
    defaults.synchronize();
}

bool UserDefaultUtil::getExistTours(qint64 tourType)
{
    const QString* key = nullptr;
    switch (tourType) {
    case 1:
        key = &kCheckSalesQuoteTour;
        break;
    case 2:
        key = &kCheckSalesApprovalTour;
        break;
    case 3:
        key = &kCheckCustomerReportTour;
        break;
    case 4:
        key = &kCheckExpensesTour;
        break;
    default:
        return true;
    }
    return platform::UserDefaults::standard().boolForKey(*key);
}

bool UserDefaultUtil::checkQAEmail()
{
    const std::shared_ptr<User> user = User::defaultUser();
    return user && Constants::Whitelist::isTestAccountEmail(user->email);
}
