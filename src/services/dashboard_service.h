#pragma once

#include "models/dashboard_filter.h"
#include "services/endpoint.h"

#include <QString>

// The dashboard requests of the newer layer, both GET (NetworkService::get) with the signed-in
// headers, under "jwt/" + BASE_CORE in production and BASE_CORE in staging.
//
// | case                 | path                                   | query                          |
// | getDashboard         | "v1/dashboard"                         | none                           |
// | getEachItemDashboard | "v1/dashboard/" + filter.getType()     | filter.getParam()              |
class DashboardService : public Endpoint {
public:
    enum class Case { getDashboard, getEachItemDashboard };

    // The text is not read by any part of the request; callers pass "".
    static DashboardService getDashboard(const QString& unused = QString());
    static DashboardService getEachItemDashboard(const DashboardFilter& filter);

    Case kind() const { return case_; }
    const DashboardFilter& filter() const { return filter_; }

    QString baseCore() const override;
    QString path() const override;
    std::optional<QJsonObject> body() const override;
    std::optional<EndpointHeaders> headers() const override;

private:
    explicit DashboardService(Case kind) : case_(kind) {}

    Case case_;
    DashboardFilter filter_;
};
