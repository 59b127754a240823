// The view-based report detail against the sandbox's demo company over loopback: the request of
// each period, computed from a pinned clock, compared whole for the profit and loss, the balance
// sheet and the cash flow; a submitted filter's request, also through the real filter screen;
// and a PDF export downloaded through the request layer and opened in the viewer.
#include "screens_e2e_fixture.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/chart_of_account.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "platform/clock.h"
#include "platform/notification_center.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/reports/report_routes.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "services/helper.h"
#include "support/records.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"
#include "utils/service_codes.h"
#include "view_screens/reports/cells/report_account_cell.h"
#include "view_screens/reports/report_account_groups_view.h"
#include "view_screens/reports/report_detail_view_controller.h"
#include "view_screens/reports/report_filter_view_controller.h"

#include <QDate>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QJsonDocument>
#include <QTimeZone>

namespace {

// Opens ReportDetailViewController under a pinned clock and checks the requests that the sandbox
// recorded for it. open() makes a new report, empties the log and shows the screen, so whatever
// the log holds afterwards came from that opening. The screen's title view marks an answer: the
// tests set it to null before asking again and wait for it to return. A filter reaches the screen
// by notification or through the real filter screen, and exports start from the screen's own
// export method. The clock has to be pinned before open(), because the period dates are worked out
// from it.
class ReportDetailViewE2E : public ScreensE2E {
protected:
    void SetUp() override
    {
        ScreensE2E::SetUp();
        // The report service says the app's language in its locale header.
        useEnglish();
    }

    // Opens the screen as the dashboard does and waits for its first answer.
    ReportDetailViewController* open(qint64 type, const QString& name, qint64 compareType = ReportFilterCompareTypeToday)
    {
        // The fixture keeps the report that the screen is given, so a test can copy its filter
        // later. Each open() replaces it, and no filter choice carries over from an earlier
        // screen.
        report = testsupport::reportOfType(type);
        report->nameEN = name;
        report->filter->compareType = compareType;
        // The two dates are set for every period, though only the custom one should send them. If
        // a preset used them by mistake, its request would show 05/01/2026 and 20/02/2026 instead
        // of dates counted from the pinned day.
        report->filter->startDate = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        report->filter->endDate = QDateTime(QDate(2026, 2, 20), QTime(9, 0));
        // The screen asks for its report on opening, so the log is emptied before the screen
        // exists. Emptying it after show() could drop the very request under test.
        sandbox.clearRequests();
        auto* screen = qobject_cast<ReportDetailViewController*>(ReportRoutes::makeReportDetail(report));
        if (!screen)
            return nullptr;
        show(screen);
        // The result of this wait is not passed on: the screen is returned even when no title view
        // came. A test that reads the title view has to check it first, as the balance sheet case
        // does.
        settle([&] { return screen->titleView() != nullptr; });
        return screen;
    }

    void expectReportRequest(const QJsonObject& request, const QString& path, const QJsonObject& query) const
    {
        expectSignedInGet(request, path, query);
    }

    // The query of a report with no comparison and no account depth. Since queries are compared
    // whole, a key too many fails a case just as a missing one does.
    static QJsonObject query(const char* compareType, const char* start, const char* end, bool tags)
    {
        QJsonObject made{{"compare", "none"},  {"period", "none"},  {"compare_type", compareType},
                         {"start_date", start}, {"end_date", end}, {"account_depth", "none"}};
        // Without tags the two keys are left out altogether, not sent empty. With them, the values
        // are those of a filter in which no tag was picked.
        if (tags) {
            made.insert("tag_logic", "and");
            made.insert("tag_ids", "");
        }
        return made;
    }

    // Opens the filter from the bar; the filter screen shown.
    ReportFilterViewController* openFilter(ReportDetailViewController* screen)
    {
        QTest::mouseClick(screen->filterButton(), Qt::LeftButton);
        ReportFilterViewController* filter = nullptr;
        // The filter is the root of a navigation stack presented over the report, so it is looked
        // up anew on each poll. Both casts give null for a null pointer, which keeps the polls
        // before the presentation harmless.
        settle([&] {
            auto* stack = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
            filter = stack ? qobject_cast<ReportFilterViewController*>(stack->rootViewController()) : nullptr;
            return filter && filter->isVisible();
        });
        return filter;
    }
    // Filter, then the report's next answer.
    bool submit(ReportDetailViewController* screen, ReportFilterViewController* filter)
    {
        sandbox.clearRequests();
        // The title view of the previous answer would end the wait below at once. With it gone,
        // only a new answer can bring one back.
        screen->setTitleView(nullptr);
        QTest::mouseClick(filter->mView()->btnFilter(), Qt::LeftButton);
        // Both conditions are needed: the filter screen has closed and the report has been
        // answered again.
        return settle([&] { return !screen->presentedViewController() && screen->titleView(); });
    }

    std::shared_ptr<Report> report;
};

TEST_F(ReportDetailViewE2E, EveryPeriodOfAProfitAndLossAsksForItsDates)
{
    // Weeks run from Monday to Sunday. For Wednesday 18 March 2026 this week is 16 to 22 March and
    // last week the seven days before, 09 to 15. Last month ends on the 28th, as 2026 is not a
    // leap year.
    const struct {
        QDate today;
        qint64 compareType;
        const char* code;
        const char* start;
        const char* end;
    } cases[] = {
        // A Wednesday.
        {QDate(2026, 3, 18), ReportFilterCompareTypeToday, "day", "18/03/2026", "18/03/2026"},
        {QDate(2026, 3, 18), ReportFilterCompareTypeThisWeek, "week", "16/03/2026", "22/03/2026"},
        {QDate(2026, 3, 18), ReportFilterCompareTypeThisMonth, "month", "01/03/2026", "31/03/2026"},
        {QDate(2026, 3, 18), ReportFilterCompareTypeThisYear, "year", "01/01/2026", "31/12/2026"},
        {QDate(2026, 3, 18), ReportFilterCompareTypeYesterday, "yesterday", "17/03/2026", "17/03/2026"},
        {QDate(2026, 3, 18), ReportFilterCompareTypeLastWeek, "last_week", "09/03/2026", "15/03/2026"},
        {QDate(2026, 3, 18), ReportFilterCompareTypeLastMonth, "last_month", "01/02/2026", "28/02/2026"},
        {QDate(2026, 3, 18), ReportFilterCompareTypeLastYear, "last_year", "01/01/2025", "31/12/2025"},
        {QDate(2026, 3, 18), ReportFilterCompareTypeCustom, "custom", "05/01/2026", "20/02/2026"},
        // A Sunday ends its own week; the first of a month's yesterday is in the month before.
        {QDate(2026, 3, 22), ReportFilterCompareTypeThisWeek, "week", "16/03/2026", "22/03/2026"},
        {QDate(2026, 3, 22), ReportFilterCompareTypeLastWeek, "last_week", "09/03/2026", "15/03/2026"},
        {QDate(2026, 3, 1), ReportFilterCompareTypeYesterday, "yesterday", "28/02/2026", "28/02/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Pinned before the screen opens, since the request is built during the opening.
        platform::Clock::pin(QDateTime(c.today, QTime(10, 30)));
        ReportDetailViewController* screen = open(ReportTypeProfitLoss, "Profit & Loss", c.compareType);
        ASSERT_TRUE(screen);
        const QJsonArray requests = sandbox.requests();
        // Opening asks exactly once. The assertion also guards the index used on the next line.
        ASSERT_EQ(requests.size(), 1);
        expectReportRequest(requests[0].toObject(), "v1/profit_and_loss", query(c.code, c.start, c.end, true));
    }
}

TEST_F(ReportDetailViewE2E, TheBalanceSheetAndTheCashFlowAskForTheirReportsAndShowTheDemoAccounts)
{
    platform::Clock::pin(QDateTime(QDate(2026, 3, 18), QTime(10, 30)));
    ReportDetailViewController* screen = open(ReportTypeBalanceSheet, "Balance Sheet");
    ASSERT_TRUE(screen);
    ASSERT_EQ(sandbox.requests().size(), 1);
    // The balance sheet takes no tags, so the tag keys must be absent from its query.
    expectReportRequest(sandbox.lastRequest(), "v1/balance_sheet", query("day", "18/03/2026", "18/03/2026", false));
    ASSERT_TRUE(screen->titleView());
    auto* date = screen->titleView()->findChild<LKLabel*>(QStringLiteral("lblReportDate"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->text(), screen->report()->reportDateStr);
    // Two empty texts would pass the comparison above, so the date is also required to be there.
    EXPECT_FALSE(date->text().isEmpty());
    const auto group = screen->report()->chartOfAccountWithEnum(ChartOfAccountCurrentAssets);
    // Guards the first() calls below, which need a list with at least one account.
    ASSERT_TRUE(group && !group->accountList.isEmpty());
    auto* first = qobject_cast<ReportAccountCell*>(
        screen->mView()->tableWithCOA(ChartOfAccountCurrentAssets)->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(first);
    // Only the end of the label is compared, so anything the cell puts before the account number
    // does not matter.
    EXPECT_TRUE(first->lblName()->text().endsWith(group->accountList.first()->number + " " + group->accountList.first()->name));

    screen = open(ReportTypeCashFlow, "Cash Flow", ReportFilterCompareTypeThisYear);
    ASSERT_TRUE(screen);
    ASSERT_EQ(sandbox.requests().size(), 1);
    expectReportRequest(sandbox.lastRequest(), "v1/cash_flow", query("year", "01/01/2026", "31/12/2026", true));
    EXPECT_EQ(screen->mView()->tableWithCOA(ChartOfAccountSummary)->numberOfRowsInSection(0), 4);
}

TEST_F(ReportDetailViewE2E, ASubmittedFilterAsksAgainWithIt)
{
    platform::Clock::pin(QDateTime(QDate(2026, 3, 18), QTime(10, 30)));
    ReportDetailViewController* screen = open(ReportTypeProfitLoss, "Profit & Loss");
    ASSERT_TRUE(screen);
    sandbox.clearRequests();
    // A copy, so the report's own filter stays as it was and the new values can reach the request
    // only through the notification. The copy still holds the January and February dates, which
    // this month's period must ignore.
    auto filter = std::make_shared<ReportFilter>(*report->filter);
    filter->compareType = ReportFilterCompareTypeThisMonth;
    filter->accountDepth = 2;
    screen->setTitleView(nullptr);
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr,
                                                       {{kKeyReportFilter, QVariant::fromValue(filter)}});
    ASSERT_TRUE(settle([&] { return screen->titleView() != nullptr; }));
    ASSERT_EQ(sandbox.requests().size(), 1);
    QJsonObject expected = query("month", "01/03/2026", "31/03/2026", true);
    // Replaces the "none" that query() put there; the numeric depth 2 is sent as text.
    expected.insert("account_depth", "2");
    expectReportRequest(sandbox.lastRequest(), "v1/profit_and_loss", expected);
}

TEST_F(ReportDetailViewE2E, TheFilterScreensChoicesMakeTheNextRequest)
{
    platform::Clock::pin(QDateTime(QDate(2026, 3, 18), QTime(10, 30)));
    ReportDetailViewController* screen = open(ReportTypeProfitLoss, "Profit & Loss");
    ASSERT_TRUE(screen);
    ReportFilterViewController* filter = openFilter(screen);
    ASSERT_TRUE(filter);
    ReportFilterView* view = filter->mView();
    // The choices are handed straight to the view's selection handler, without opening the lists.
    // Row 7 of the periods is last month, which from 18 March 2026 gives 01/02 to 28/02, and row 3
    // of the depths is depth 3.
    view->popoverViewDidSelectAtIndex(view->popoverPeriod(), 7);
    view->popoverViewDidSelectAtIndex(view->popoverAccountDepth(), 3);
    // The tag screen hands back the filter it edited.
    auto edited = filter->filter();
    edited->tags = {testsupport::tag(2), testsupport::tag(5)};
    // Matching either tag is sent as "or", where the default is "and". The ids are joined in list
    // order, giving "2,5".
    edited->method = ReportFilterMethodEither;
    platform::NotificationCenter::defaultCenter().post(kNotificationReportFilterTagFinish, nullptr,
                                                       {{NotificationKey::kFilter, QVariant::fromValue(edited)}});
    ASSERT_TRUE(submit(screen, filter));
    ASSERT_EQ(sandbox.requests().size(), 1);
    QJsonObject expected = query("last_month", "01/02/2026", "28/02/2026", true);
    expected.insert("account_depth", "3");
    expected.insert("tag_logic", "or");
    expected.insert("tag_ids", "2,5");
    expectReportRequest(sandbox.lastRequest(), "v1/profit_and_loss", expected);

    // A balance sheet's custom period is its end date alone.
    screen = open(ReportTypeBalanceSheet, "Balance Sheet");
    ASSERT_TRUE(screen);
    filter = openFilter(screen);
    ASSERT_TRUE(filter);
    view = filter->mView();
    // Row 0 is the custom period, and choosing it brings up the date picker used below.
    view->popoverViewDidSelectAtIndex(view->popoverPeriod(), 0);
    ASSERT_TRUE(view->datePickerView());
    view->datePickerView()->setStartDateAndEndDate(QDateTime(QDate(2026, 3, 5), QTime(9, 0)),
                                                   QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    view->datePickerView()->dismissPicker();
    ASSERT_TRUE(submit(screen, filter));
    ASSERT_EQ(sandbox.requests().size(), 1);
    QJsonObject endOnly = query("custom", "", "05/03/2026", false);
    // query() puts a start date in every time, so the key is taken out again: it must be missing
    // from the request, not empty.
    endOnly.remove("start_date");
    expectReportRequest(sandbox.lastRequest(), "v1/balance_sheet", endOnly);

    // Its export asks for the same period.
    sandbox.clearRequests();
    screen->reportShouldExportWithType(ReportExportTypeCSV);
    // The export request is the first one recorded after the log was emptied, so it is read at
    // index 0 whatever follows it.
    ASSERT_TRUE(settle([&] { return sandbox.requests().size() >= 2; }));
    endOnly.insert("export_type", "csv");
    expectReportRequest(sandbox.requests()[0].toObject(), "v1/balance_sheet/export", endOnly);
}

TEST_F(ReportDetailViewE2E, APdfExportIsDownloadedThroughTheRequestLayerAndOpensUnderItsName)
{
    platform::Clock::pin(QDateTime(QDate(2026, 3, 18), QTime(10, 30)));
    ReportDetailViewController* screen = open(ReportTypeProfitLoss, "Profit & Loss");
    ASSERT_TRUE(screen);
    sandbox.clearRequests();
    screen->reportShouldExportWithType(ReportExportTypePDF);
    platform::ui::NavigationController* viewer = nullptr;
    ASSERT_TRUE(settle([&] {
        viewer = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
        return viewer != nullptr;
    }));
    const QJsonArray requests = sandbox.requests();
    // One request asks for the export, and the second fetches the file itself.
    ASSERT_EQ(requests.size(), 2);
    QJsonObject expected = query("day", "18/03/2026", "18/03/2026", true);
    expected.insert("export_type", "pdf");
    expectReportRequest(requests[0].toObject(), "v1/profit_and_loss/export", expected);
    const QJsonObject download = requests[1].toObject();
    EXPECT_EQ(download["method"].toString(), "GET");
    EXPECT_TRUE(download["path"].toString().startsWith("/exports/"));
    // The export address is another host's: the session token stays home.
    for (const char* header : {"authorization", "x-lekora-locale", "apikey"})
        EXPECT_FALSE(download["headers"].toObject().contains(header)) << header;
    auto* document = qobject_cast<OpenDocumentWebController*>(viewer->rootViewController());
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->titleLocal().endsWith(".pdf"));
}

}  // namespace
