#pragma once

#include "screens/dashboard/dashboard_view_model.h"

// The summary of the dashboard screen tests' fixture, answered at once; card requests are never
// answered.
class FixtureDashboardViewModel : public DashboardViewModel {
public:
    void getDashboard(DashboardCompletion completion) const override;
    void getEachItemDashboard(const DashboardFilter&, CardCompletion) const override {}
};
