// The report menu: the groups of the service's menu with the note under the last one, one menu
// request at a time, the taps that reset a report's filter and open its screen, and the first
// step of the customer-report tour.
#include "support/records.h"
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"

#include "report_stand_ins.h"

#include "components/base_screen_view.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "platform/localization.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/report_group.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/reports/cells/report_table_cell.h"
#include "screens/reports/menu/reports_controller.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/report_view_model.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/shell/route_targets.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "session/user_default_util.h"
#include "utils/notification_names.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using platform::ui::Window;

namespace {

class FakeMenuViewModel : public ReportViewModel {
public:
    explicit FakeMenuViewModel(std::shared_ptr<QList<Completion<ReportGroups>>> calls) : calls_(std::move(calls)) {}
    void getReportGroup(Completion<ReportGroups> completion) const override { calls_->append(std::move(completion)); }

private:
    std::shared_ptr<QList<Completion<ReportGroups>>> calls_;
};

QJsonObject entry(int key, const char* en)
{
    return QJsonObject{{"key", key}, {"id", QStringLiteral("ID ") + QLatin1String(en)}, {"en", en}};
}

QJsonObject group(const char* name, const QJsonArray& reports)
{
    return QJsonObject{{"tab_key", 1}, {"tab_name", name}, {"tab_content", reports}};
}

// Three groups: the sales-by-customer report second in the second, another report left out.
ReportViewModel::ReportGroups threeGroups()
{
    return ReportGroup::initWithArray(QJsonArray{
        group("Business Overview", {entry(1, "Balance Sheet"), entry(2, "Profit & Loss"), entry(3, "General Ledger")}),
        group("Sales", {entry(4, "Cash Flow"), entry(5, "Sales By Customer")}),
        group("More", {entry(6, "Balance Sheet")}),
    });
}

class ReportsControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        tourDone(true);
    }

    static void tourDone(bool done)
    {
        platform::UserDefaults::standard().setObject(done, QStringLiteral("kCheckCustomerReportTour"));
    }

    ReportsController* open(bool isOpenTour = false)
    {
        menu = new ReportsController;
        menu->setViewModel(std::make_unique<FakeMenuViewModel>(calls));
        menu->setIsOpenTour(isOpenTour);
        show(menu, Container::Navigation);
        processEvents();
        return menu;
    }
    void answer(int call, const ReportViewModel::ReportGroups& groups)
    {
        (*calls)[call](groups, std::nullopt);
        processEvents();
    }
    QString topName() const { return navigationController()->topViewController()->objectName(); }
    // The class of the screen on top, or the name of a stand-in.
    QString topScreenName() const
    {
        ViewController* top = navigationController()->topViewController();
        const bool standIn = top->metaObject() == &ViewController::staticMetaObject;
        return standIn ? top->objectName() : QString::fromLatin1(top->metaObject()->className());
    }
    QString presentedName() const
    {
        return menu->presentedViewController()
                   ? QString::fromLatin1(menu->presentedViewController()->metaObject()->className())
                   : QString();
    }

    std::shared_ptr<QList<ReportViewModel::Completion<ReportViewModel::ReportGroups>>> calls =
        std::make_shared<QList<ReportViewModel::Completion<ReportViewModel::ReportGroups>>>();
    ReportsController* menu = nullptr;
};

TEST_F(ReportsControllerTest, ShowsTheGroupsWithTheNoteUnderTheLastAndOneRequestAtATime)
{
    open();
    EXPECT_EQ(menu->title(), QStringLiteral("Reports"));
    ASSERT_EQ(calls->size(), 1);
    EXPECT_NE(menu->vMain()->activityIndicator(), nullptr);
    advance(1000);  // the spinner has faded in
    screenshot("reports/reports-loading");

    menu->tableView()->triggerPullToRefresh();
    EXPECT_EQ(calls->size(), 1);  // a pull while the menu loads asks for nothing
    answer(0, threeGroups());
    EXPECT_EQ(menu->vMain()->activityIndicator(), nullptr);
    EXPECT_FALSE(menu->tableView()->pullToRefreshControl()->isLoading());

    auto* table = menu->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);  // the general ledger is left out
    auto* cell = qobject_cast<ReportTableCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), QStringLiteral("Profit & Loss"));
    EXPECT_TRUE(cell->cellImage()->isHidden());
    EXPECT_EQ(menu->viewForFooterInSection(table, 0), nullptr);
    EXPECT_EQ(menu->viewForFooterInSection(table, 1), nullptr);
    EXPECT_EQ(menu->heightForFooterInSection(table, 1), 0);
    std::unique_ptr<QWidget> note(menu->viewForFooterInSection(table, 2));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(qobject_cast<LKLabel*>(note.get())->text().contains(QStringLiteral("other reports on the web")));
    screenshot("reports/reports-filled");

    // An empty menu after a refresh leaves what is shown.
    table->triggerPullToRefresh();
    ASSERT_EQ(calls->size(), 2);
    answer(1, ReportViewModel::ReportGroups(QList<std::shared_ptr<ReportGroup>>()));
    EXPECT_EQ(table->numberOfSections(), 3);
}

TEST_F(ReportsControllerTest, AFailedMenuOffersARetryAndKeepsTheTable)
{
    open();
    (*calls)[0](std::nullopt, platform::Error{QString(), -1001, QStringLiteral("The request timed out."), 0, {}});
    advance(Window::kTransitionMs);
    auto* alert = qobject_cast<platform::ui::AlertController*>(menu->presentedViewController());
    ASSERT_NE(alert, nullptr);
    screenshot("reports/reports-failed");
    EXPECT_EQ(menu->tableView()->numberOfSections(), 0);
    QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    EXPECT_EQ(calls->size(), 2);
}

// A first answer that failed, could not be read or held no group never leaves a blank page: the
// failure with Retry (beside the toast), or the empty view; a later answer fills the menu.
TEST_F(ReportsControllerTest, AFirstAnswerThatFailsOrHoldsNoMenuIsNeverABlankPage)
{
    const struct {
        const char* name;
        std::optional<platform::Error> error;
        ReportViewModel::ReportGroups groups;
        bool retry;
    } cases[] = {
        {"failed", platform::Error{QString(), 500, QStringLiteral("Server down"), 500, {}}, std::nullopt, true},
        {"unreadable", std::nullopt, std::nullopt, true},
        {"empty", std::nullopt, ReportViewModel::ReportGroups(QList<std::shared_ptr<ReportGroup>>()), false},
    };
    for (const auto& c : cases) {
        calls->clear();
        open();
        (*calls)[0](c.groups, c.error);
        processEvents();
        QPointer<LKEmptyView> shown = menu->vMain()->emptyView();
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->objectName() == QStringLiteral("errorView"), c.retry) << c.name;
        EXPECT_TRUE(shown->isVisible()) << c.name;
        EXPECT_FALSE(shown->textLabel()->text().isEmpty()) << c.name;
        EXPECT_EQ(shown->hasAction(), c.retry) << c.name;
        if (c.error)
            EXPECT_EQ(shown->textLabel()->text(), QStringLiteral("Server down"));
        screenshot(QStringLiteral("reports/reports-first_answer_%1").arg(QLatin1String(c.name)));
        if (c.retry)
            QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
        else
            menu->tableView()->triggerPullToRefresh();
        ASSERT_EQ(calls->size(), 2) << c.name;
        answer(1, threeGroups());
        EXPECT_TRUE(!shown || !shown->isVisible()) << c.name;
        EXPECT_EQ(menu->tableView()->numberOfSections(), 3) << c.name;
        close();
    }
}

// Offline before any menu came: the no-connection banner, and over the page the no-connection view
// the lists show (not an error view of another look), whose Try Again asks again.
TEST_F(ReportsControllerTest, OfflineTheFirstMenuShowsTheListsNoConnectionView)
{
    for (const int code : {-1009, -1005}) {
        SCOPED_TRACE(code);
        calls->clear();
        open();
        (*calls)[0](std::nullopt, platform::Error{QString(), code, QStringLiteral("offline"), 0, {}});
        processEvents();
        QPointer<LKEmptyView> shown = menu->vMain()->emptyView();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_NE(shown->objectName(), QStringLiteral("errorView"));
        EXPECT_EQ(shown->textLabel()->text(), platform::localized("NoConnection-Title"));
        EXPECT_EQ(shown->detailTextLabel()->text(), platform::localized("NoConnection-Detail"));
        EXPECT_EQ(shown->btnAction()->text(), platform::localized("Common-TryAgain"));
        EXPECT_EQ(testsupport::lastBannerText(menu->arrNotification()), platform::localized("NoConnection-Detail"));
        if (code == -1009)
            screenshot("reports/reports-first_answer_offline");
        QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
        ASSERT_EQ(calls->size(), 2);
        answer(1, threeGroups());
        EXPECT_TRUE(!shown || !shown->isVisible());
        EXPECT_EQ(menu->tableView()->numberOfSections(), 3);
        close();
    }
}

// A tap resets the report's filter, logs its event and pushes its screen; the same record goes
// along, so a report opened again starts from its default filter.
TEST_F(ReportsControllerTest, ATapResetsTheFilterLogsTheEventAndOpensTheReportsScreen)
{
    open();
    const ReportViewModel::ReportGroups groups = threeGroups();
    answer(0, groups);
    const struct {
        int section;
        int row;
        const char* event;
        const char* screen;
    } cases[] = {
        {0, 0, "BALANCE_SHEET_REPORT", "ReportDetailController"},
        {0, 1, "PROFIT_LOSS_REPORT", "ReportDetailController"},
        {1, 0, "CASH_FLOW_REPORT", "ReportCashFlowDetailController"},
        {1, 1, "OPEN_SALES_BY_CUSTOMER_REPORT", "SalesByCustomerController"},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<Report> report = groups->at(c.section)->reportList.at(c.row);
        report->filter->accountDepth = 3;
        report->filter->compareType = 2;
        const int events = testsupport::analyticsEventsNamed(QLatin1String(c.event));
        menu->didSelectRowAtIndexPath(menu->tableView(), IndexPath::forRow(c.row, c.section));
        advance(Window::kTransitionMs);
        EXPECT_EQ(topScreenName(), QLatin1String(c.screen)) << c.event;
        // The balance sheet and profit and loss get the tapped record itself.
        if (auto* detail = qobject_cast<ReportDetailController*>(navigationController()->topViewController()))
            EXPECT_EQ(detail->report(), report) << c.event;
        EXPECT_EQ(testsupport::analyticsEventsNamed(QLatin1String(c.event)), events + 1) << c.event;
        EXPECT_TRUE(report->filter->isDefaultFilter()) << c.event;
        navigationController()->popViewController(false);
        processEvents();
    }
}

// First visit: after the load the sales-by-customer row is found and the first step shows; its
// next opens the report with the second step, the filter kept. Back from the second step, the
// first shows again without a new request.
TEST_F(ReportsControllerTest, TheFirstVisitRunsTheCustomerReportTour)
{
    tourDone(false);
    open();
    EXPECT_TRUE(menu->isOpenTour());
    const ReportViewModel::ReportGroups groups = threeGroups();
    answer(0, groups);
    EXPECT_EQ(menu->sectionIndex(), 1);
    EXPECT_EQ(menu->customerReportIndex(), 1);
    advance(Window::kTransitionMs);
    EXPECT_EQ(presentedName(), QStringLiteral("TourCustomerReport1Controller"));
    EXPECT_FALSE(menu->isOpenTour());
    EXPECT_TRUE(menu->isHasCustomerReport());

    menu->dismissViewController(false);
    const std::shared_ptr<Report> customers = groups->at(1)->reportList.at(1);
    customers->filter->accountDepth = 2;
    const int events = testsupport::analyticsEventsNamed(QStringLiteral("OPEN_SALES_BY_CUSTOMER_REPORT"));
    menu->nextStepTourCustomerReport1();
    advance(Window::kTransitionMs);
    auto* customerReport = qobject_cast<SalesByCustomerController*>(navigationController()->topViewController());
    ASSERT_NE(customerReport, nullptr);
    EXPECT_EQ(customerReport->report(), customers);
    EXPECT_TRUE(customerReport->isOpenTour());
    EXPECT_EQ(testsupport::analyticsEventsNamed(QStringLiteral("OPEN_SALES_BY_CUSTOMER_REPORT")), events + 1);
    EXPECT_EQ(customers->filter->accountDepth, 2);  // not reset on the tour's road

    // Back from the second step, over the report.
    auto* step2 = qobject_cast<TourCustomerReport2Controller*>(customerReport->presentedViewController());
    ASSERT_NE(step2, nullptr);
    step2->backAction();
    advance(Window::kTransitionMs);
    EXPECT_EQ(presentedName(), QStringLiteral("TourCustomerReport1Controller"));
    EXPECT_EQ(calls->size(), 1);
}

TEST_F(ReportsControllerTest, TheTourNeverRunsForATestAccountNorOnceItIsDone)
{
    // Done: no tour unless the opener asks; then the notification opens it too.
    open();
    answer(0, threeGroups());
    EXPECT_FALSE(menu->isOpenTour());
    EXPECT_TRUE(presentedName().isEmpty());
    platform::NotificationCenter::defaultCenter().post(kNotificationTourStep1CustomerReport);
    advance(Window::kTransitionMs);
    EXPECT_EQ(presentedName(), QStringLiteral("TourCustomerReport1Controller"));
    close();

    // A test account: never, whatever the opener asked.
    tourDone(false);
    testsupport::signInAs({QStringLiteral("owner")}, {}, QJsonObject{{"email", "lkqa.reports@lekora.test"}});
    ASSERT_TRUE(UserDefaultUtil::checkQAEmail());
    open(true);
    answer(0, threeGroups());
    advance(Window::kTransitionMs);
    EXPECT_TRUE(presentedName().isEmpty());
    EXPECT_TRUE(menu->isOpenTour());  // stays set, without effect
}

TEST_F(ReportsControllerTest, AMenuWithoutTheCustomerReportKeepsLookingOnTheNextLoad)
{
    open(true);
    answer(0, ReportGroup::initWithArray(QJsonArray{group("Business Overview", {entry(1, "Balance Sheet")})}));
    EXPECT_EQ(menu->sectionIndex(), 1);
    EXPECT_TRUE(menu->isOpenTour());
    menu->nextStepTourCustomerReport1();  // no row located: nothing opens
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
}

}  // namespace
