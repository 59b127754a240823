/*
 * Builds request descriptions as values: a factory fixes the case and, for a single card, copies
 * in the filter, and the overrides branch on that case.
 */
#include "services/dashboard_service.h"

#include "services/helper.h"

DashboardService DashboardService::getDashboard(const QString&)
{
    return DashboardService(Case::getDashboard);
}

DashboardService DashboardService::getEachItemDashboard(const DashboardFilter& filter)
{
    DashboardService endpoint(Case::getEachItemDashboard);
    endpoint.filter_ = filter;
    return endpoint;
}

QString DashboardService::baseCore() const
{
    return Helper::getSignedInBaseCore();
}

QString DashboardService::path() const
{
    if (case_ == Case::getDashboard)
        return QStringLiteral("v1/dashboard");
    // The slash ends the fixed part because the filter's word has none: a sales filter gives
    // "v1/dashboard/sales".
    return QStringLiteral("v1/dashboard/") + filter_.getType();
}

std::optional<QJsonObject> DashboardService::body() const
{
    if (case_ == Case::getDashboard)
        return std::nullopt;
    return filter_.getParam();
}

std::optional<EndpointHeaders> DashboardService::headers() const
{
    return Helper::getHeaderEnpoint();
}
