/*
 * Copies details of the user and the selected company to platform::Analytics in two ways: as the
 * parameters of a single event, or as custom values that stay set until they are overwritten.
 */
#include "session/analytics_helper.h"

#include "platform/analytics.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/nsstring_ext.h"

#include <QVariantMap>

namespace {

// Skips a null text but keeps an empty one: a name that is null gives no "user_name" at all, while
// a name of "" is sent as "".
void putText(QVariantMap& parameters, const QString& key, const QString& text)
{
    if (!text.isNull())
        parameters.insert(key, text);
}

}  // namespace

void AnalyticsHelper::logEventWithMessage(const QString& message)
{
    const std::shared_ptr<User> user = User::defaultUser();
    if (!user)
        return;
    const std::shared_ptr<Company> company = user->selectedCompany;
    if (!company)
        return;
    QVariantMap parameters;
    parameters.insert(QStringLiteral("company_id"), company->ID);
    putText(parameters, QStringLiteral("company_name"), company->name);
    putText(parameters, QStringLiteral("user_email"), user->email);
    putText(parameters, QStringLiteral("user_name"), user->name);
    putText(parameters, QStringLiteral("user_roles"), user->roles);
    platform::Analytics::logEvent(message, parameters);
}

void AnalyticsHelper::updateUserAnalyticsInfo(const std::shared_ptr<User>& user)
{
    if (!user)
        return;
    platform::Analytics::setCustomValue(user->ID, QStringLiteral("userId"));
    // An absent name or email is written as "" instead of being skipped, so a value set earlier
    // for another user does not stay under the key.
    platform::Analytics::setCustomValue(NSStringExt::nullToEmptyWithString(user->name), QStringLiteral("user_name"));
    platform::Analytics::setCustomValue(NSStringExt::nullToEmptyWithString(user->email), QStringLiteral("user_email"));
    if (user->selectedCompany && !user->selectedCompany->name.isEmpty())
        platform::Analytics::setCustomValue(user->selectedCompany->name, QStringLiteral("user_company"));
}

void AnalyticsHelper::updateUserAnalyticsInfor()
{
    if (const std::shared_ptr<User> user = User::defaultUser())
        updateUserAnalyticsInfo(user);
}
