// The view-based cash-flow filter: the opener's starting filter, the fixed periods' dates from a
// pinned clock (a Sunday's week included), the start and end pickers moving each other, the
// layouts and Clear, an empty layout list, the layout fetch's failures, and the hand-off from
// the real cash-flow report: Close leaves its report as it was, Filter makes it fetch with the
// edited copy.
#include "support/records.h"
#include "support/screen_test.h"
#include "support/test_support.h"
#include "../../screens/reports/fake_report_view_model.h"
#include "../../screens/reports/report_filter_fixtures.h"

#include "components/lk_aligned_button.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_setting.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/reports/report_routes.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "view_screens/reports/report_cash_flow_detail_view_controller.h"
#include "view_screens/reports/report_cash_flow_filter_view_controller.h"

#include <QJsonArray>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using reportfilterfixtures::tagOf;

namespace {

// Builds a local time on the full hour, midnight unless an hour is given, so the cases below can
// be written as plain numbers.
QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

// The selected layout is the second of the two, so a screen that simply took the first would show
// "Standard" and fail. Row 0 is id 301 and row 1 is id 302.
QList<std::shared_ptr<ReportCashFlowLayout>> layouts()
{
    return ReportCashFlowLayout::initWithArray(QJsonArray{
        QJsonObject{{"id", 301}, {"template_name", "Standard"}, {"selected", false}},
        QJsonObject{{"id", 302}, {"template_name", "By branch"}, {"selected", true}},
    });
}

// Each test opens the filter on a report it holds itself, works the pickers and lists as a user
// would, and reads the result twice: from the screen's filter and from the labels. An observer
// collects what is submitted, so an empty list shows that nothing was sent. The clock is pinned
// before a screen is made, because the starting dates come from it.
class ReportCashFlowFilterViewControllerTest : public reportfilterfixtures::FilterListTest {
protected:
    void SetUp() override
    {
        FilterListTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        // A Wednesday.
        platform::Clock::pin(at(2026, 6, 10, 9));
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, kNotificationSubmitFilter, [this](const platform::Notification& note) {
                // Asks for the base-class pointer, the type under which the filter is posted.
                // Entries are kept in order of arrival.
                submitted.append(note.userInfo.value(kKeyReportFilter).value<std::shared_ptr<ReportFilter>>());
            });
    }

    // The cash-flow report's starting filter: custom, today to today, a blank layout marked selected.
    static std::shared_ptr<ReportCashFlow> startingReport()
    {
        auto report = std::make_shared<ReportCashFlow>();
        report->setting = std::make_shared<ReportSetting>();
        report->setting->reportName = QStringLiteral("Cash Flow");
        // Start and end both come from the pinned clock, which is why a fresh screen shows "Jun,
        // 10 2026" twice.
        report->filter = std::make_shared<ReportCashFlowFilter>(platform::Clock::now());
        report->filter->cashFlowLayout = std::make_shared<ReportCashFlowLayout>();
        report->filter->cashFlowLayout->isSelected = true;
        return report;
    }

    ReportCashFlowFilterViewController* open(const QList<std::shared_ptr<ReportCashFlowLayout>>& offered = layouts())
    {
        // The report stays in the fixture, so a test can alter its filter after opening and have
        // the screen read it again.
        report = startingReport();
        screen = qobject_cast<ReportCashFlowFilterViewController*>(ReportRoutes::makeCashFlowFilterView(report, offered));
        // Returns null instead of failing here; callers wrap the call in ASSERT_TRUE, which stops
        // the test itself.
        if (!screen)
            return nullptr;
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }
    ReportCashFlowFilterView* view() const { return screen->mView(); }
    // Asks the screen anew at each use, so a check made after Clear reads the filter the screen
    // holds by then. Needs an open screen.
    ReportCashFlowFilter& filter() const { return *screen->filter(); }
    // isHidden() looks at the widget's own state alone. isVisible() would also be false whenever a
    // parent is not shown.
    bool clearShown() const { return !view()->containerClearFilter()->isHidden(); }
    QStringList dates() const { return {view()->lblStartDate()->text(), view()->lblEndDate()->text()}; }

    // Taps a date and picks `date` on the picker.
    void pick(LKLabel* label, const QDateTime& date)
    {
        QTest::mouseClick(label, Qt::LeftButton);
        processEvents();
        // A failure here leaves pick() but not the calling test, which carries on with its own
        // checks.
        ASSERT_TRUE(view()->datePickerView()->isPresented());
        // Both dates get the same value, so the helper works for either label without knowing
        // which end is being picked.
        view()->datePickerView()->setStartDateAndEndDate(date, date);
        QTest::mouseClick(view()->datePickerView()->btnDone(), Qt::LeftButton);
        // Lets the picker finish sliding before the next step, so that a following pick() does not
        // meet it half closed.
        advance(LKDatePickerView::kSlideMs);
    }

    QObject observer;
    std::shared_ptr<ReportCashFlow> report;
    QPointer<ReportCashFlowFilterViewController> screen;
    QList<std::shared_ptr<ReportFilter>> submitted;
};

}  // namespace

TEST_F(ReportCashFlowFilterViewControllerTest, TheStartingFilterTakesTheSelectedLayoutAndHidesClear)
{
    // Counted before opening and compared as a difference, so events recorded earlier do not
    // matter.
    const int before = testsupport::analyticsEventsNamed(QStringLiteral("Profit Loss Filter"));
    ASSERT_TRUE(open());
    EXPECT_EQ(screen->title(), "Cash Flow Filter");
    EXPECT_EQ(titleOf(view()->popoverLayout()), "By branch");
    // The report arrived with a blank layout, and the screen replaced it with the offered one
    // marked selected.
    EXPECT_EQ(filter().cashFlowLayout->ID, "302");
    EXPECT_EQ(titleOf(view()->popoverPeriod()), "Custom");
    EXPECT_EQ(dates(), QStringList({"Jun, 10 2026", "Jun, 10 2026"}));
    EXPECT_TRUE(view()->isStartDateEnabled());
    EXPECT_FALSE(view()->btnStartDate()->isHidden());
    // Replacing the blank layout does not count as a change by the user, so there is nothing to
    // clear yet.
    EXPECT_FALSE(clearShown());
    EXPECT_EQ(testsupport::analyticsEventsNamed(QStringLiteral("Profit Loss Filter")), before + 1);
    screenshot("reports/report_cash_flow_filter_view-fresh");
}

// Close stands at the left of the bar, and the screen on the solitude blue of its set-up.
TEST_F(ReportCashFlowFilterViewControllerTest, CloseStandsAtTheLeftOnASolitudeBlueGround)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(screen->title(), "Cash Flow Filter");
    EXPECT_EQ(screen->leftBarWidget(), screen->btnClose());
    EXPECT_EQ(screen->rightBarWidget(), nullptr);
    auto* scroll = view()->findChild<QScrollArea*>(QStringLiteral("scrollView"));
    ASSERT_TRUE(scroll && scroll->widget());
    QWidget* ground = scroll->widget();
    // Samples the painted picture, halfway across and four pixels above the bottom edge, so the
    // check covers what is really drawn and not just a colour setting.
    const QImage shown = ground->grab().toImage();
    EXPECT_EQ(shown.pixelColor(ground->width() / 2, ground->height() - 4), UIColorExt::solitudeBlueColor());
}

TEST_F(ReportCashFlowFilterViewControllerTest, FixedPeriodsTakeTheirRangeAndLockTheStart)
{
    // Rows of the period list: 1 is the week, 2 the month, 3 the year. Weeks run from Monday to
    // Sunday, so Wednesday 10 June goes back two days to the 8th and forward four to the 14th.
    const struct {
        QDateTime today;
        int row;
        qint64 code;
        QDate start;
        QDate end;
    } cases[] = {
        {at(2026, 6, 10, 9), 2, ReportFilterCompareTypeThisMonth, QDate(2026, 6, 1), QDate(2026, 6, 30)},
        {at(2026, 6, 10, 9), 3, ReportFilterCompareTypeThisYear, QDate(2026, 1, 1), QDate(2026, 12, 31)},
        {at(2026, 6, 10, 9), 1, ReportFilterCompareTypeThisWeek, QDate(2026, 6, 8), QDate(2026, 6, 14)},
        // A Sunday closes its own week, which began six days before.
        {at(2026, 6, 14, 9), 1, ReportFilterCompareTypeThisWeek, QDate(2026, 6, 8), QDate(2026, 6, 14)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " row " + std::to_string(c.row));
        // Pinned before open(), since the starting filter reads the clock while it is being made.
        // Each case then closes its screen so that the next starts from a fresh one.
        platform::Clock::pin(c.today);
        ASSERT_TRUE(open());
        choose(view()->popoverPeriod(), c.row);
        EXPECT_EQ(filter().compareType, c.code);
        EXPECT_EQ(filter().startDate.date(), c.start);
        EXPECT_EQ(filter().endDate.date(), c.end);
        // The lock shows in two places: the start date no longer accepts a tap, and its button is
        // gone.
        EXPECT_FALSE(view()->isStartDateEnabled());
        EXPECT_TRUE(view()->btnStartDate()->isHidden());
        EXPECT_TRUE(clearShown());
        close();
    }
}

TEST_F(ReportCashFlowFilterViewControllerTest, AMonthlyEndDateCarriesTheStartToItsMonth)
{
    ASSERT_TRUE(open());
    choose(view()->popoverPeriod(), 2);
    EXPECT_EQ(dates(), QStringList({"Jun, 01 2026", "Jun, 30 2026"}));
    screenshot("reports/report_cash_flow_filter_view-monthly");
    // The start is locked: a tap on it opens nothing.
    QTest::mouseClick(view()->lblStartDate(), Qt::LeftButton);
    processEvents();
    EXPECT_FALSE(view()->datePickerView()->isPresented());
    // The start moves from 1 June to 1 August, the first day of the picked month. The end stays on
    // the 15th as picked and is not stretched to the 31st.
    pick(view()->lblEndDate(), at(2026, 8, 15));
    EXPECT_EQ(dates(), QStringList({"Aug, 01 2026", "Aug, 15 2026"}));
}

TEST_F(ReportCashFlowFilterViewControllerTest, CustomDatesPushEachOtherRatherThanCross)
{
    ASSERT_TRUE(open());
    // The 20th lies after the current end, the 10th, so the end is pushed forward to the 20th as
    // well.
    pick(view()->lblStartDate(), at(2026, 6, 20));
    EXPECT_EQ(dates(), QStringList({"Jun, 20 2026", "Jun, 20 2026"}));
    // Opens a real range first, the 20th to the 25th. The next pick, the 2nd, falls before that
    // start and pulls it back to the 2nd.
    pick(view()->lblEndDate(), at(2026, 6, 25));
    pick(view()->lblEndDate(), at(2026, 6, 2));
    EXPECT_EQ(dates(), QStringList({"Jun, 02 2026", "Jun, 02 2026"}));
    EXPECT_EQ(filter().compareType, ReportFilterCompareTypeCustom);
    // The period is still Custom, so changed dates are enough by themselves to bring up Clear.
    EXPECT_TRUE(clearShown());
    screenshot("reports/report_cash_flow_filter_view-custom");
}

TEST_F(ReportCashFlowFilterViewControllerTest, AnotherLayoutShowsClearAndClearBringsBackTheSelectedOne)
{
    ASSERT_TRUE(open());
    // The tag is put on the report's filter after opening, and setupReportFilter() makes the
    // screen take it in.
    report->filter->tags = {tagOf(7, QStringLiteral("Jakarta"))};
    screen->setupReportFilter();
    choose(view()->popoverLayout(), 0);
    EXPECT_EQ(titleOf(view()->popoverLayout()), "Standard");
    EXPECT_TRUE(clearShown());
    screenshot("reports/report_cash_flow_filter_view-layout_and_tag");
    // With the period changed too, Clear has a layout, a tag and a date range to undo at once.
    choose(view()->popoverPeriod(), 3);

    QTest::mouseClick(view()->btnClearFilter(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(titleOf(view()->popoverLayout()), "By branch");
    EXPECT_EQ(filter().compareType, ReportFilterCompareTypeCustom);
    EXPECT_EQ(dates(), QStringList({"Jun, 10 2026", "Jun, 10 2026"}));
    EXPECT_TRUE(filter().tags.isEmpty());
    // Checked besides the filter's own list, because an emptied filter could still leave the old
    // tag on view.
    EXPECT_EQ(view()->collectionViewTag()->numberOfItemsInSection(0), 0);
    EXPECT_FALSE(clearShown());
    // Clear resets the screen without posting anything.
    EXPECT_TRUE(submitted.isEmpty());
    screenshot("reports/report_cash_flow_filter_view-cleared");
}

TEST_F(ReportCashFlowFilterViewControllerTest, WithoutLayoutsTheLayoutIsBlank)
{
    ASSERT_TRUE(open({}));
    EXPECT_EQ(view()->numberOfItemsAtPopOverView(view()->popoverLayout()), 0);
    // The pointer must be set even when no layouts are offered; blank means a layout with an empty
    // ID, not a missing one.
    ASSERT_TRUE(filter().cashFlowLayout);
    EXPECT_TRUE(filter().cashFlowLayout->ID.isEmpty());
    EXPECT_EQ(titleOf(view()->popoverLayout()), "");
}

TEST_F(ReportCashFlowFilterViewControllerTest, ItsOwnLayoutFetchFillsTheListAndTellsOfFailures)
{
    auto model = std::make_unique<FakeReportViewModel>();
    const auto log = model->log;
    ASSERT_TRUE(open({}));
    // The fake goes in after the screen is shown, so its log counts just the fetch made by the
    // explicit call on the next line.
    screen->setViewModel(std::move(model));
    screen->getCashFlowLayoutList();
    ASSERT_EQ(log->layoutCalls.size(), 1);
    log->layoutCalls[0](std::nullopt, platform::Error{platform::kNetworkErrorDomain, platform::NetworkErrorCode::kTimedOut,
                                                      QStringLiteral("Timed out"), 0, {}});
    processEvents();
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    // Retry sends the same request again, with a callback of its own, which is the one answered
    // below.
    ASSERT_EQ(log->layoutCalls.size(), 2);
    log->layoutCalls[1](layouts(), std::nullopt);
    processEvents();
    EXPECT_EQ(screen->layoutList().size(), 2);
    // The fetched list goes through the same choice as an offered one: the layout marked selected
    // becomes the current one.
    EXPECT_EQ(titleOf(view()->popoverLayout()), "By branch");
}

// The real cash-flow report opens the filter from its bar, on a copy of its report.
TEST_F(ReportCashFlowFilterViewControllerTest, TheReportKeepsItsFilterOnCloseAndFetchesWithTheSubmittedOne)
{
    auto* detail = qobject_cast<ReportCashFlowDetailViewController*>(ReportRoutes::makeCashFlowDetailView());
    ASSERT_TRUE(detail);
    auto model = std::make_unique<FakeReportViewModel>();
    const auto log = model->log;
    detail->setViewModel(std::move(model));
    show(detail, Container::Navigation);
    processEvents();
    log->layoutCalls.last()(layouts(), std::nullopt);
    processEvents();
    ASSERT_EQ(log->cashFlowCalls.size(), 1);
    // Hands the report back without data. That is enough to end the loading, during which the
    // filter button opens nothing.
    log->cashFlowCalls.last().completion(log->cashFlowCalls.last().report, std::nullopt);
    processEvents();
    // Keeps the filter object itself, so later checks can tell whether the report still holds the
    // same one.
    const auto before = detail->report()->filter;

    const auto openFilter = [&] {
        QTest::mouseClick(detail->filterButton(), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
        auto* stack = qobject_cast<platform::ui::NavigationController*>(detail->presentedViewController());
        // Points the fixture's screen at the presented filter, so that view() and filter() work on
        // it. It becomes null when something else, or nothing, was presented.
        screen = stack ? qobject_cast<ReportCashFlowFilterViewController*>(stack->rootViewController()) : nullptr;
        return screen != nullptr;
    };
    ASSERT_TRUE(openFilter());
    EXPECT_NE(screen->report(), detail->report());
    choose(view()->popoverPeriod(), 2);
    QTest::mouseClick(screen->btnClose(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // The two checks belong together: the same pointer shows that the filter was not swapped, and
    // the unchanged period shows that the edit did not reach it through a shared object.
    EXPECT_EQ(detail->report()->filter, before);
    EXPECT_EQ(before->compareType, ReportFilterCompareTypeCustom);
    EXPECT_EQ(log->cashFlowCalls.size(), 1);

    ASSERT_TRUE(openFilter());
    choose(view()->popoverPeriod(), 2);
    choose(view()->popoverLayout(), 0);
    QTest::mouseClick(view()->btnFilter(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(submitted.size(), 1);
    ASSERT_EQ(log->cashFlowCalls.size(), 2);
    // Reads the filter from the request itself, so the edits are followed all the way: row 2 gives
    // this month from 1 June, and layout row 0 gives id 301.
    const auto& sent = log->cashFlowCalls.last().report->filter;
    EXPECT_EQ(sent->compareType, ReportFilterCompareTypeThisMonth);
    EXPECT_EQ(sent->startDate.date(), QDate(2026, 6, 1));
    EXPECT_EQ(sent->cashFlowLayout->ID, "301");
    EXPECT_EQ(detail->filterImageName(), "Filter-On");
}
