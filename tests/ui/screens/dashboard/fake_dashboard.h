#pragma once

// The dashboard's view model for its screen tests: the summary answered at once from a fixture
// (or held), every card request held for the test to answer.

#include "screens/dashboard/dashboard_view_model.h"
#include "support/test_support.h"

#include <QJsonObject>
#include <QList>

#include <memory>

namespace dashboardtest {

inline const QJsonObject& fixtures()
{
    static const QJsonObject answers = testsupport::fixtureObject(QStringLiteral("models/dashboard_screen.json"));
    return answers;
}

// What the fake was asked and the completions it holds, kept outside the fake (which goes with
// its screen) so that a test answers them later.
struct Requests {
    int summaries = 0;
    QList<DashboardViewModel::DashboardCompletion> heldSummaries;
    QList<DashboardFilter> cardFilters;
    QList<DashboardViewModel::CardCompletion> heldCards;
};

class FakeDashboardViewModel : public DashboardViewModel {
public:
    explicit FakeDashboardViewModel(std::shared_ptr<Requests> requests, QJsonObject summary)
        : requests_(std::move(requests)), summary_(std::move(summary))
    {
    }

    void getDashboard(DashboardCompletion completion) const override
    {
        ++requests_->summaries;
        if (summary_.isEmpty()) {
            requests_->heldSummaries.append(completion);
            return;
        }
        readDashboardAnswer(QJsonObject{{"dashboard", summary_}}, completion);
    }

    void getEachItemDashboard(const DashboardFilter& filter, CardCompletion completion) const override
    {
        requests_->cardFilters.append(filter);
        requests_->heldCards.append(completion);
    }

private:
    std::shared_ptr<Requests> requests_;
    QJsonObject summary_;
};

}  // namespace dashboardtest
