// The view-based cash-flow report by layout with a view model the test answers: the layouts then
// the report of the active one, the view filled from the screen's answers, an answer with fewer
// activities, the end-of-page marker, row taps, failures, a submitted filter and the exports.
#include "support/records.h"
#include "support/screen_test.h"

#include "../../screens/reports/fake_report_view_model.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "models/enum_util.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_data.h"
#include "models/report_filter.h"
#include "platform/error.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/window.h"
#include "screens/reports/cells/report_line_label.h"
#include "screens/reports/drill_down/report_data_detail_view_controller.h"
#include "screens/reports/report_routes.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "view_screens/reports/cells/report_data_cell.h"
#include "view_screens/reports/report_cash_flow_detail_view_controller.h"

#include <QJsonArray>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;

namespace {

// The fixture stands between the screen and a fake view model whose log stores every request with
// its callback. open() shows the screen, answerLayouts() runs the newest layout callback, and
// answerCashFlow() fills and completes the newest report request. Nothing is answered until a test
// does so, which lets it check the waiting state between steps. The order matters: when the
// layouts are answered, that answer makes the screen request its report, so answerCashFlow() has
// nothing to complete before it.
class ReportCashFlowDetailViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    ReportCashFlowDetailViewController* open()
    {
        auto* made = qobject_cast<ReportCashFlowDetailViewController*>(ReportRoutes::makeCashFlowDetailView());
        // A throw rather than ASSERT_TRUE, because googletest's fatal assertions return without a
        // value and so cannot stand in a function that returns a pointer.
        if (!made)
            throw std::runtime_error("the cash-flow screen is not made");
        auto model = std::make_unique<FakeReportViewModel>();
        // The log is taken before the model is moved away, since the local pointer is null
        // afterwards. Shared ownership keeps the log readable by the test whatever becomes of the
        // model.
        log = model->log;
        made->setViewModel(std::move(model));
        screen = show(made, Container::Navigation);
        processEvents();
        return made;
    }

    static QJsonObject cashFlow() { return testsupport::fixtureObject("reports/cash_flow.json").value("cash_flow").toObject(); }

    void answerLayouts(const QJsonArray& layouts)
    {
        // Needs a layout request already in the log, as last() may not be called on an empty list.
        // The empty error marks success, even when the array holds no layouts.
        log->layoutCalls.last()(ReportCashFlowLayout::initWithArray(layouts), std::nullopt);
        processEvents();
    }
    void answerCashFlow(const QJsonObject& answer)
    {
        const auto& call = log->cashFlowCalls.last();
        // The answer is parsed into the very report object that the request carried, and that
        // object is handed back. A test can therefore compare the labels with screen->report()
        // instead of repeating the fixture's values.
        call.report->setupDetailWithDictionary(answer);
        call.completion(call.report, std::nullopt);
        processEvents();
    }
    void loaded()
    {
        // One selected layout is enough to set off the report request that the next line answers.
        answerLayouts(QJsonArray{QJsonObject{{"id", 301}, {"template_name", "Standard"}, {"selected", true}}});
        answerCashFlow(cashFlow());
    }
    // The type is also the activity's index in the report's dataList: 0 operating, 1 investing, 2
    // financing.
    platform::ui::TableView* table(int type) const { return screen->mView()->tableOfType(type); }
    ReportDataCell* row(int type, int index) const
    {
        // Null when there is no such cell or it is of another class, so check the result before
        // using it where the row is not known to exist.
        return qobject_cast<ReportDataCell*>(table(type)->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }
    QString text(const char* name) const { return find<QLabel>(QLatin1String(name), screen->mView())->text(); }
    platform::ui::AlertController* alert() const
    {
        // Null whenever the topmost controller is not an alert, so a check of the result also
        // checks that an alert is up.
        return qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    }

    // A QPointer turns null when the screen is deleted, where a plain pointer would dangle.
    QPointer<ReportCashFlowDetailViewController> screen;
    std::shared_ptr<FakeReportViewModel::Log> log;
};

TEST_F(ReportCashFlowDetailViewControllerTest, TheLayoutsComeFirstThenTheReportOfTheActiveLayoutFillsTheView)
{
    open();
    EXPECT_EQ(screen->title(), "Cash Flow");
    EXPECT_EQ(screen->filterImageName(), "Filter-Off");
    ASSERT_EQ(log->layoutCalls.size(), 1);
    EXPECT_TRUE(log->cashFlowCalls.isEmpty());
    EXPECT_TRUE(screen->isLoading());
    // While loading, the filter button opens nothing.
    QTest::mouseClick(screen->filterButton(), Qt::LeftButton);
    // Waits out a whole transition plus 50 ms. Checked earlier, the null below could merely mean
    // that a presentation had not finished.
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // The selected layout is deliberately the second one: had the screen just taken the first, the
    // request would carry "1" and not "2". The numeric id is compared as a string because the
    // model keeps it as text.
    answerLayouts(QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}, {"selected", true}}});
    ASSERT_EQ(log->cashFlowCalls.size(), 1);
    EXPECT_EQ(log->cashFlowCalls[0].report->filter->cashFlowLayout->ID, "2");
    answerCashFlow(cashFlow());
    EXPECT_FALSE(screen->isLoading());

    const auto& report = *screen->report();
    // Fatal, because the lines below index activities 0 and 2 directly.
    ASSERT_EQ(report.dataList.size(), 3);
    EXPECT_EQ(text("lblCurrencyIdentifier"), report.currencyString);
    EXPECT_EQ(text("lblReportDate"), report.period);
    EXPECT_EQ(text("lblOperatingBalance"), report.dataList[0]->balanceStr);
    EXPECT_EQ(text("lblFinancingBalance"), report.dataList[2]->balanceStr);
    ASSERT_EQ(table(0)->numberOfRowsInSection(0), report.dataList[0]->dataList.size());
    // Rules out an equality of zero with zero above, and guarantees that row 0 exists for the cell
    // checks.
    ASSERT_GT(table(0)->numberOfRowsInSection(0), 0);
    ReportDataCell* first = row(0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lblData()->fullText(), report.dataList[0]->dataList[0]->label);
    EXPECT_EQ(first->height(), ReportCashFlowDetailView::kRowHeight);
    // The table is exactly as tall as its rows together, so four rows would give four times
    // kRowHeight.
    EXPECT_EQ(table(0)->height(), table(0)->numberOfRowsInSection(0) * ReportCashFlowDetailView::kRowHeight);
    screenshot("reports/report_cash_flow_detail_view-filled");
}

TEST_F(ReportCashFlowDetailViewControllerTest, AnAnswerWithFewerActivitiesShowsNoRowsAndEmptyNetCash)
{
    open();
    QJsonObject answer = cashFlow();
    QJsonArray data = answer.value("data").toArray();
    ASSERT_GE(data.size(), 1);
    answer.insert("data", QJsonArray{data.first()});
    // An empty layout list must not stop the flow: the screen still requests a report, which the
    // next line relies on.
    answerLayouts(QJsonArray{});
    answerCashFlow(answer);
    EXPECT_GT(table(0)->numberOfRowsInSection(0), 0);
    // Types 1 and 2 now lie past the end of a list with one activity. The screen has to answer
    // with an empty name and false for them instead of indexing the list.
    for (int type : {1, 2}) {
        EXPECT_EQ(table(type)->numberOfRowsInSection(0), 0) << type;
        EXPECT_EQ(table(type)->height(), 0) << type;
        EXPECT_EQ(screen->nameOfReportDataForType(type, 0), QString());
        EXPECT_FALSE(screen->isClickableDataForType(type, 0));
    }
    EXPECT_TRUE(text("lblInvestingBalance").isEmpty());
    EXPECT_TRUE(text("lblFinancingBalance").isEmpty());
    // Just the amount is blank; the heading of the missing activity stays in place.
    EXPECT_TRUE(find<QLabel>("lblInvestingBalanceTitle", screen->mView())->isVisible());
    // A row the screen does not have opens nothing.
    screen->didSelectAccountForActivityType(2, 0);
    // Type 2 is past the upper end of the shortened list and -1 is below the lower one, so both
    // bounds are covered.
    screen->didSelectAccountForActivityType(-1, 0);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    screenshot("reports/report_cash_flow_detail_view-one_activity");
}

TEST_F(ReportCashFlowDetailViewControllerTest, ARowWithAccountsOpensThemAndOneWithoutDoesNothing)
{
    open();
    loaded();
    const auto& report = *screen->report();
    // -1 means that no such row was found. The loop keeps the last index of each kind: with
    // accounts on rows 0 and 2 but not on row 1, withAccounts ends as 2 and withoutAccounts as 1.
    int withAccounts = -1;
    int withoutAccounts = -1;
    const auto& rows = report.dataList[0]->dataList;
    for (int i = 0; i < rows.size(); ++i) {
        (rows[i]->accountList.isEmpty() ? withoutAccounts : withAccounts) = i;
    }
    ASSERT_GE(withAccounts, 0);
    // The row without accounts is optional in the fixture and is tried first, while the stack
    // still holds the report alone. After the other tap a pushed screen would cover it.
    if (withoutAccounts >= 0) {
        QTest::mouseClick(row(0, withoutAccounts), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs + 50);
        EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    }
    QTest::mouseClick(row(0, withAccounts), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* detail = qobject_cast<ReportDataDetailViewController*>(navigationController()->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title(), "Cash Flow");
}

TEST_F(ReportCashFlowDetailViewControllerTest, FailuresAndASubmittedFilter)
{
    open();
    // The layouts fail without an answer at all: the failure banner, and the screen stays usable.
    log->layoutCalls.last()(std::nullopt, platform::Error{QString(), 0, QStringLiteral("no answer"), 0, {}});
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_FALSE(screen->isLoading());
    // A failed layout fetch ends there and does not go on to request a report by itself.
    EXPECT_TRUE(log->cashFlowCalls.isEmpty());

    // A pull fetches the report with the blank layout; offline shows the no-connection view.
    screen->mView()->scrollView()->triggerPullToRefresh();
    processEvents();
    ASSERT_EQ(log->cashFlowCalls.size(), 1);
    EXPECT_TRUE(log->cashFlowCalls[0].report->filter->cashFlowLayout->ID.isEmpty());
    log->cashFlowCalls.last().completion(nullptr, platform::Error{platform::kNetworkErrorDomain,
                                                                  platform::NetworkErrorCode::kNotConnected,
                                                                  QStringLiteral("Offline"), 0, {}});
    processEvents();
    ASSERT_TRUE(screen->mView()->emptyView());
    screenshot("reports/report_cash_flow_detail_view-no_connection");
    // The button of the no-connection view repeats the report request, which raises the count from
    // one to two.
    QTest::mouseClick(screen->mView()->emptyView()->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(log->cashFlowCalls.size(), 2);
    answerCashFlow(cashFlow());

    // Another report's filter is not this screen's; a cash-flow filter is taken over.
    const auto post = [](const QVariant& filter) {
        platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr, {{kKeyReportFilter, filter}});
    };
    // Both kinds of filter travel as a pointer to the base class under the same notification, so
    // the screen has to tell them apart by the object's real type.
    post(QVariant::fromValue(std::make_shared<ReportFilter>()));
    EXPECT_EQ(log->cashFlowCalls.size(), 2);
    auto filter = std::make_shared<ReportCashFlowFilter>(*screen->report()->filter);
    filter->compareType = ReportFilterCompareTypeThisMonth;
    // The cast to the base pointer matters because a QVariant keeps the exact type it was given; a
    // reader asking for the base pointer would not get one from a variant holding the derived
    // pointer.
    post(QVariant::fromValue(std::shared_ptr<ReportFilter>(filter)));
    processEvents();
    ASSERT_EQ(log->cashFlowCalls.size(), 3);
    // Compares pointers, not contents: the screen adopts the posted object itself, and does so
    // before the new request is answered.
    EXPECT_EQ(screen->report()->filter, filter);
    EXPECT_EQ(screen->filterImageName(), "Filter-On");
    // Still the single request from opening. The pull, the retry and the submitted filter each
    // fetched the report without asking for the layouts again.
    EXPECT_EQ(log->layoutCalls.size(), 1);
}

TEST_F(ReportCashFlowDetailViewControllerTest, ExportsWaitForPdfAndCsvAndRetryTheSameType)
{
    open();
    loaded();
    auto* button = screen->mView()->btnDownload();
    button->open();
    advance(1000);
    screenshot("reports/report_cash_flow_detail_view-export_menu");
    button->items()[0]->tap();  // spreadsheet: at once
    processEvents();
    ASSERT_EQ(log->exportCalls.size(), 1);
    // The menu position is not the export type: item 0 asks for type 1, item 1 for type 0 and item
    // 2 for type 2.
    EXPECT_EQ(log->exportCalls[0].type, 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_EXCEL_REPORT"), 1);
    log->exportCalls[0].completion(QUrl(), platform::Error{platform::kNetworkErrorDomain,
                                                           platform::NetworkErrorCode::kTimedOut,
                                                           QStringLiteral("Timed out"), 0, {}});
    advance(platform::ui::Window::kTransitionMs + 50);
    ASSERT_TRUE(alert());
    QTest::mouseClick(alert()->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    ASSERT_EQ(log->exportCalls.size(), 2);
    EXPECT_EQ(log->exportCalls[1].type, 1);
    // The count stays at one after two requests, because Retry repeats the export without
    // recording the analytics event again.
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_EXCEL_REPORT"), 1);

    // Neither of these exports is answered, so the button's return within 500 ms depends on time
    // and not on the export finishing. Two more requests on top of the first and its retry make
    // the four counted below.
    for (int item : {1, 2}) {
        button->open();
        advance(1000);
        button->items()[item]->tap();
        processEvents();
        EXPECT_FALSE(button->isVisible());
        advance(500);
        EXPECT_TRUE(button->isVisible());
    }
    ASSERT_EQ(log->exportCalls.size(), 4);
    EXPECT_EQ(log->exportCalls[2].type, 0);
    EXPECT_EQ(log->exportCalls[3].type, 2);
}

// The end-of-page marker stays away while the report is shorter than the view and shows once it
// is at least as tall.
TEST_F(ReportCashFlowDetailViewControllerTest, TheEndOfPageMarkerShowsOnlyOnceThePageIsAsTallAsTheView)
{
    open();
    answerLayouts(QJsonArray{});
    QJsonObject answer = cashFlow();
    QJsonArray activities = answer.value("data").toArray();
    QJsonArray bare;
    // Keeps every activity but strips its rows, which makes the page as short as it can be with
    // the activities still present.
    for (const QJsonValue& activity : activities) {
        QJsonObject empty = activity.toObject();
        empty.insert("data", QJsonArray{});
        bare.append(empty);
    }
    answer.insert("data", bare);
    answerCashFlow(answer);
    ReportCashFlowDetailView* view = screen->mView();
    // Checks the premise first: if the bare page already filled the view, the hidden marker below
    // would prove nothing.
    ASSERT_LT(view->scrollView()->contentSize().height(), view->height());
    EXPECT_FALSE(view->containerEndOfPage()->isVisible());

    QJsonObject longest = bare.first().toObject();
    const QJsonArray rows = activities.first().toObject().value("data").toArray();
    QJsonArray many;
    // Repeats the fixture's rows in turn until there are 40; with three rows the indexes run 0, 1,
    // 2, 0, 1 and so on. The first activity must have at least one row, or the remainder would
    // divide by zero.
    for (int i = 0; i < 40; ++i)
        many.append(rows.at(i % rows.size()));
    longest.insert("data", many);
    bare.replace(0, longest);
    // JSON arrays are values, so the copy inserted earlier did not change with bare and has to be
    // replaced.
    answer.insert("data", bare);
    // Starts a fresh request for the longer answer; without it the next line would complete the
    // earlier request a second time.
    screen->scrollScreenShouldRefresh();
    answerCashFlow(answer);
    ASSERT_GE(view->scrollView()->contentSize().height(), view->height());
    EXPECT_TRUE(view->containerEndOfPage()->isVisible());
    screen->mView()->scrollView()->setContentOffset(QPoint(0, view->scrollView()->contentSize().height()));
    processEvents();
    screenshot("reports/report_cash_flow_detail_view-end_of_page");
}

}  // namespace
