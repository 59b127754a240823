/*
 * Fetches the version record and passes its values on as plain arguments, leaving any comparison
 * with the running app to the caller.
 */
#include "services/version_web_service.h"

#include "utils/nsdictionary_ext.h"

void VersionWebService::getLatestVersionOnSuccess(VersionBlock onSuccess, FailureBlock onFailure) const
{
    request(coreManager(), Method::Get, QStringLiteral("internal/version_managers/mobileios"), std::nullopt,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (!onSuccess)
                    return;
                // Minimum first, then current: both are qint64, so swapping them would still
                // compile.
                onSuccess(NSDictionaryExt::integerValueForKey(answer, QStringLiteral("min_version")),
                          NSDictionaryExt::integerValueForKey(answer, QStringLiteral("current_version")),
                          NSDictionaryExt::textReading(NSDictionaryExt::stringValueForKey(answer, QStringLiteral("extra"))));
            },
            std::move(onFailure));
}
