// The cash-flow filter against the sandbox: the layouts come from the service, the user picks a
// period on the real filter screen and taps Filter, and the cash-flow request made from the
// submitted filter (as the report screen makes it) carries that period's range, whole.
#include "../services/reports_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "components/lk_popover_view.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_setting.h"
#include "platform/main_queue.h"
#include "platform/ui/window.h"
#include "screens/reports/cash_flow_filter/report_cash_flow_filter_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_view_model.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"

#include <QPushButton>
#include <QTest>

namespace {

// submitPeriod() drives the filter screen, and the observer from SetUp() collects what that screen
// posts. The test then makes the cash-flow request from the collected filter.
class CashFlowFilterE2E : public ReportsE2E {
protected:
    void SetUp() override
    {
        ReportsE2E::SetUp();
        // Filters are appended, not overwritten, so the number collected shows how often a tap
        // submitted. A notification without a filter adds a null pointer.
        platform::NotificationCenter::defaultCenter().addObserver(
            &submitOwner, kNotificationSubmitFilter, [this](const platform::Notification& note) {
                submitted.append(note.userInfo.value(kKeyReportFilter).value<std::shared_ptr<ReportFilter>>());
            });
    }

    void TearDown() override
    {
        // submitPeriod() can return early with the queue still in manual mode, so it is switched
        // back here. The empty QDateTime releases the pinned clock.
        platform::MainQueue::setManual(false);
        delete window;
        platform::Clock::pin(QDateTime());
        ReportsE2E::TearDown();
    }

    // The layouts as the report screen gets them.
    QList<std::shared_ptr<ReportCashFlowLayout>> layouts() const
    {
        const ReportViewModel viewModel;
        const auto answer = testsupport::recordOne<testsupport::Outcome<ReportViewModel::CashFlowLayouts>>(
            [&](auto& o) { viewModel.getReportCashFlowLayout(o.completion()); });
        // Without an answer this is an empty list; the helper itself reports no failure.
        return answer.answer.value_or(QList<std::shared_ptr<ReportCashFlowLayout>>());
    }

    // Opens the filter over a screen standing in for the report screen, chooses the period row
    // and taps Filter; answers what was submitted.
    std::shared_ptr<ReportFilter> submitPeriod(const std::shared_ptr<ReportCashFlow>& report, int row)
    {
        // Each case gets its own window, and the one before goes first. On the first call the
        // pointer is null, which delete accepts.
        delete window;
        window = new platform::ui::Window;
        auto* opener = new platform::ui::ViewController;
        window->setRootViewController(opener);
        window->show();
        // With the queue in manual mode the transition is stepped by advance() below and takes no
        // real time.
        platform::MainQueue::setManual(true);
        auto* filter = qobject_cast<ReportCashFlowFilterController*>(
            ReportRoutes::makeCashFlowFilter(report, layouts()));
        // ASSERT cannot be used in a function that returns a value, so the check is followed by an
        // explicit return.
        EXPECT_NE(filter, nullptr);
        if (!filter)
            return nullptr;
        opener->presentViewController(new LKNavigationViewController(filter), false);
        // The row is handed to the filter as its popover's answer, so the popover need not be
        // opened and clicked.
        filter->popoverViewDidSelectAtIndex(filter->findChild<LKPopoverView*>("popoverPeriod"), row);
        // Cleared right before the tap, so that the count below covers this tap alone.
        submitted.clear();
        QTest::mouseClick(filter->findChild<QPushButton*>("btnFilter"), Qt::LeftButton);
        // Steps the queue by one window transition, so that work the tap scheduled within that
        // time has run before the count is checked.
        platform::MainQueue::advance(platform::ui::Window::kTransitionMs);
        platform::MainQueue::setManual(false);
        EXPECT_EQ(submitted.size(), 1);
        // value(0) gives a null pointer when nothing was submitted, and the test stops on it.
        return submitted.value(0);
    }

    QPointer<platform::ui::Window> window;
    QObject submitOwner;
    QList<std::shared_ptr<ReportFilter>> submitted;
};

TEST_P(CashFlowFilterE2E, TheRequestAfterASubmitCarriesThePeriodsRange)
{
    // The ranges depend on today's date, so it is fixed before the filter is opened.
    platform::Clock::pin(QDateTime(QDate(2024, 6, 12), QTime(10, 0)));  // a Wednesday
    // The ranges run to the end of their period, not to today: from Wednesday 12/06, row 1 gives
    // Monday 10/06 to Sunday 16/06 and row 2 all of June. The compare type is not the row: row 0
    // sends "8".
    const struct {
        int row;
        const char* compareType;
        const char* start;
        const char* end;
    } cases[] = {
        {0, "8", "12/06/2024", "12/06/2024"},
        {1, "1", "10/06/2024", "16/06/2024"},
        {2, "2", "01/06/2024", "30/06/2024"},
        {3, "3", "01/01/2024", "31/12/2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compareType);
        auto report = std::make_shared<ReportCashFlow>();
        report->filter = std::make_shared<ReportCashFlowFilter>();
        // The request below must name template 301, which is not set here.
        report->filter->cashFlowLayout = std::make_shared<ReportCashFlowLayout>();  // the screen's placeholder
        report->filter->cashFlowLayout->isSelected = true;
        const auto filter = std::dynamic_pointer_cast<ReportCashFlowFilter>(submitPeriod(report, c.row));
        ASSERT_TRUE(filter);
        // Pointers are compared: the filter screen submits the very object the report holds.
        EXPECT_EQ(filter, report->filter);

        // The report screen takes the filter and asks again.
        report->filter = filter;
        // Opening the filter asked for the layouts; without clearing, the check for exactly one
        // request would fail.
        sandbox.clearRequests();
        const ReportViewModel viewModel;
        const auto answer = testsupport::recordOne<testsupport::Outcome<std::shared_ptr<ReportCashFlow>>>(
            [&](auto& o) { viewModel.getReportCashFlow(report, o.completion()); });
        // The answer is the same report object that was passed in, now filled.
        EXPECT_EQ(answer.answer, report);
        ASSERT_EQ(sandbox.requests().size(), 1);
        const QJsonObject request = sandbox.lastRequest();
        expectRequest(request, signedInPath("v2/cash_flow"),
                      {{"templateId", "301"},
                       {"tag_logic", "0"},
                       {"tag_ids", ""},
                       {"start_date", c.start},
                       {"end_date", c.end},
                       {"compare_type", c.compareType}},
                      "cash flow");
        expectSignedInHeaders(request, "cash flow");
        EXPECT_EQ(report->dataList.size(), 3);  // the answer filled the report
    }
}

// Every test of the fixture runs twice, once with each of these two values.
INSTANTIATE_TEST_SUITE_P(Flavours, CashFlowFilterE2E, ::testing::Values("staging", "production"));

}  // namespace
