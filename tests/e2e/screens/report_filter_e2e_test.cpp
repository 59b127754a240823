// The report filter against the sandbox: the user picks a period (and a depth, and on profit and
// loss tags) on the real filter screen and taps Filter; the report is then asked for again with
// the submitted filter, as the report screen does, and each request is compared whole.
#include "screens_e2e_fixture.h"

#include "components/lk_aligned_button.h"
#include "components/lk_button.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_popover_view.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/transaction_tag.h"
#include "platform/clock.h"
#include "platform/notification_center.h"
#include "platform/ui/table_view.h"
#include "screens/reports/filter/report_filter_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_view_model.h"
#include "utils/notification_names.h"

#include "support/records.h"

#include <QTest>

using platform::ui::IndexPath;

namespace {

// Picks report filters on the real filter screen while the fixture plays the report screen behind
// it. An observer added in SetUp takes each submitted filter, puts it on the current report and
// asks for that report through the view model. open() makes a new report and presents its filter,
// choose() clicks a row of a list, and submit() taps Filter and returns the request that followed.
// The answer counter links the two sides: submit() waits until it has grown.
class ReportFilterE2E : public ScreensE2E {
protected:
    void SetUp() override
    {
        ScreensE2E::SetUp();
        // Every preset's dates are counted from this day, so it is fixed before any screen opens.
        platform::Clock::pin(QDateTime(QDate(2024, 5, 10), QTime(15, 45)));  // a Friday
        // The report screen's side: it takes the submitted filter and asks for the report again.
        platform::NotificationCenter::defaultCenter().addObserver(
            &reportScreen, kNotificationSubmitFilter, [this](const platform::Notification& note) {
                const auto filter = note.userInfo.value(NotificationKey::kReportFilter).value<std::shared_ptr<ReportFilter>>();
                // A notification without a filter gives a null pointer here and is neither counted
                // nor answered.
                if (!filter || !report)
                    return;
                ++submits;
                // The filter is put on the report first, because the request is built from the
                // report.
                report->filter = filter;
                viewModel.getReportDetail(report, [this](const std::shared_ptr<Report>& answered,
                                                          const std::optional<platform::Error>& error) {
                    answeredOK = answered && !error;
                    ++answers;
                });
            });
    }
    void TearDown() override
    {
        // The pin is not part of the fixture object, so it is taken back here to keep this date
        // out of later tests.
        platform::Clock::pin(QDateTime());
        ScreensE2E::TearDown();
    }

    // Opens the filter of `type` as the report screen does: in a stack of its own, full screen.
    ReportFilterController* open(qint64 type)
    {
        // A new report for every opening starts with a default filter, so one case's choices
        // cannot leak into the next.
        report = Report::initSimpleReportWithType(type);
        // An empty controller takes the report screen's place, as the filter's stack needs
        // something to be presented on.
        auto* host = show(new platform::ui::ViewController);
        auto* screen = qobject_cast<ReportFilterController*>(ReportRoutes::makeReportFilter(report));
        if (!screen)
            return nullptr;
        auto* stack = new LKNavigationViewController(screen);
        stack->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::FullScreen);
        host->presentViewController(stack, false);
        settle([&] { return screen->isVisible(); });
        return screen;
    }
    // Returns nothing because the ASSERT macros need a void function. A failed assertion leaves
    // only this helper, and the calling test goes on.
    void choose(LKPopoverView* list, int row)
    {
        list->showPopover();
        ASSERT_TRUE(settle([&] { return list->tableView() && list->tableView()->isVisible(); }));
        QTest::mouseClick(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)), Qt::LeftButton);
        // Waits for the list to close, so that the next click does not land on it.
        settle([&] { return !list->tableView()->isVisible(); });
    }
    // Filter, then the request the report screen sends with what was submitted.
    QJsonObject submit(ReportFilterController* screen)
    {
        sandbox.clearRequests();
        // The count runs on through the whole test, so the wait compares with its value before the
        // click. In the second case of a loop it is already 1 and has to reach 2.
        const int before = answers;
        QTest::mouseClick(screen->filterButton(), Qt::LeftButton);
        EXPECT_TRUE(settle([&] { return answers > before; }));
        EXPECT_TRUE(answeredOK);
        EXPECT_EQ(sandbox.requests().size(), 1);
        return sandbox.lastRequest();
    }
    // The account depth is not among the common keys, so each caller passes it in `more`, along
    // with any tag keys. An entry of the same name there replaces the common one.
    static QJsonObject query(const QString& compareType, const QString& start, const QString& end, const QJsonObject& more)
    {
        QJsonObject q{{"compare", "none"}, {"period", "none"}, {"compare_type", compareType}, {"start_date", start},
                      {"end_date", end}};
        for (auto it = more.begin(); it != more.end(); ++it)
            q.insert(it.key(), it.value());
        return q;
    }
    // `what` names the period in each failure message, as the loops below run these same checks
    // for every preset.
    void expectRequest(const QJsonObject& request, const QString& path, const QJsonObject& q, const QString& what)
    {
        EXPECT_EQ(request["method"].toString(), "GET") << what.toStdString();
        EXPECT_EQ(request["path"].toString(), signedInPath(path)) << what.toStdString();
        EXPECT_EQ(request["query"].toObject(), q) << what.toStdString();
        EXPECT_EQ(request["body"].toString(), "") << what.toStdString();
        EXPECT_FALSE(request["headers"].toObject()["authorization"].toString().isEmpty()) << what.toStdString();
    }

    QObject reportScreen;
    ReportViewModel viewModel;
    std::shared_ptr<Report> report;
    int submits = 0;
    int answers = 0;
    bool answeredOK = false;
};

// One row of the period list and what choosing it must send. `row` is the position in the list,
// where 0 is Custom.
struct PeriodCase {
    int row;
    const char* compareType;
    const char* start;
    const char* end;
};

// The period rows after Custom, and what each sends on Friday 10 May 2024.
const PeriodCase kPresets[] = {
    {1, "day", "10/05/2024", "10/05/2024"},        {2, "week", "06/05/2024", "12/05/2024"},
    {3, "month", "01/05/2024", "31/05/2024"},      {4, "year", "01/01/2024", "31/12/2024"},
    {5, "yesterday", "09/05/2024", "09/05/2024"},  {6, "last_week", "29/04/2024", "05/05/2024"},
    {7, "last_month", "01/04/2024", "30/04/2024"}, {8, "last_year", "01/01/2023", "31/12/2023"},
};

}  // namespace

TEST_F(ReportFilterE2E, ABalanceSheetAsksForEachPeriodAndDepthChosen)
{
    // Weeks start on Monday, so for Friday 10 May 2024 this week is 06/05 to 12/05. Last week is
    // 29/04 to 05/05, which crosses into the month before.
    for (const PeriodCase& c : kPresets) {
        ReportFilterController* screen = open(ReportTypeBalanceSheet);
        ASSERT_TRUE(screen);
        choose(screen->popoverPeriod(), c.row);
        choose(screen->popoverAccountDepth(), 2);
        const QJsonObject sent = submit(screen);
        expectRequest(sent, "v1/balance_sheet", query(c.compareType, c.start, c.end, {{"account_depth", "2"}}),
                      c.compareType);
    }

    // Custom on a balance sheet: one date, sent as both ends.
    ReportFilterController* screen = open(ReportTypeBalanceSheet);
    ASSERT_TRUE(screen);
    choose(screen->popoverPeriod(), 0);
    ASSERT_TRUE(settle([&] { return screen->datePicker() && screen->datePicker()->isPresented(); }));
    // Only the first date is given and the end is an invalid date-time. The request must still
    // carry 31/03/2024 as both start and end.
    screen->datePicker()->setStartDateAndEndDate(QDateTime(QDate(2024, 3, 31), QTime(0, 0)), QDateTime());
    QTest::mouseClick(screen->datePicker()->btnDone(), Qt::LeftButton);
    // Done changes the filter of the report that the screen was opened with, so the choice can be
    // seen there before Filter is tapped.
    settle([&] { return report->filter->compareType == ReportFilterCompareTypeCustom; });
    expectRequest(submit(screen), "v1/balance_sheet", query("custom", "31/03/2024", "31/03/2024", {{"account_depth", "none"}}),
                  "custom");
    // Eight presets and one custom period, each submitted once; a filter posted twice would raise
    // the count.
    EXPECT_EQ(submits, 9);
}

TEST_F(ReportFilterE2E, AProfitAndLossAsksForEachPeriodWithItsTags)
{
    // Matching either tag is sent here as "1", and the ids are joined in list order.
    const QJsonObject tagged{{"account_depth", "none"}, {"tag_logic", "1"}, {"tag_ids", "1,2"}};
    for (const PeriodCase& c : kPresets) {
        ReportFilterController* screen = open(ReportTypeProfitLoss);
        ASSERT_TRUE(screen);
        // Set after the screen has opened, which works because the screen edits this same filter
        // object.
        report->filter->tags = {testsupport::tag(1), testsupport::tag(2)};
        report->filter->method = ReportFilterMethodEither;
        choose(screen->popoverPeriod(), c.row);
        expectRequest(submit(screen), "v1/profit_and_loss", query(c.compareType, c.start, c.end, tagged), c.compareType);
    }

    ReportFilterController* screen = open(ReportTypeProfitLoss);
    ASSERT_TRUE(screen);
    choose(screen->popoverPeriod(), 0);
    ASSERT_TRUE(settle([&] { return screen->datePicker() && screen->datePicker()->isPresented(); }));
    // A profit and loss covers a range, so both ends are given and sent as they are.
    screen->datePicker()->setStartDateAndEndDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                                                 QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    QTest::mouseClick(screen->datePicker()->btnDone(), Qt::LeftButton);
    settle([&] { return report->filter->compareType == ReportFilterCompareTypeCustom; });
    // This report is new and has no tags, so the logic falls back to "0" and the ids are empty.
    expectRequest(submit(screen), "v1/profit_and_loss",
                  query("custom", "01/03/2024", "31/03/2024", {{"account_depth", "none"}, {"tag_logic", "0"}, {"tag_ids", ""}}),
                  "custom");
}
