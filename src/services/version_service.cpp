/*
 * Supplies the fixed parts of one request: the path and the missing body are constants, Helper
 * gives the base address and headers, and objects hold no state.
 */
#include "services/version_service.h"

#include "services/helper.h"

VersionService VersionService::getVersion(const QString&)
{
    return VersionService();
}

QString VersionService::baseCore() const
{
    return Helper::getBaseCore();
}

QString VersionService::path() const
{
    return QStringLiteral("internal/version_managers/mobileios");
}

std::optional<QJsonObject> VersionService::body() const
{
    return std::nullopt;
}

std::optional<EndpointHeaders> VersionService::headers() const
{
    return Helper::getHeaderEnpoint(false);
}
