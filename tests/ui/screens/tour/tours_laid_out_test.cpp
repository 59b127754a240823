// The approval, customer-report and expense tours' numbers as they lie on the phone, at both phone
// shapes (each with its top safe-area inset: 20 on the 667-point phone, 44 on the 812-point one):
// every highlight, copy and mark measured against the real control of the real screen beneath it
// (a step lays its highlight on the control the screen shows, and stands at its own place, an
// offset from the top inset, only where the screen shows none), the places that hang from the
// inset, the dashed boxes' lines, corners and colours as painted, the placeholders' colours, and
// how far the steps over the expense forms scroll the form's table. Each row measures the shown
// widgets after layout.
#include "support/laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/dashboard/fake_dashboard.h"
#include "ui/screens/inbox/fake_approvals.h"
#include "ui/screens/reports/fake_reports.h"

#include "components/lk_label.h"
#include "components/tour_overlay_controller.h"
#include "models/dashboard_filter.h"
#include "models/report_customer_data.h"
#include "models/report_group.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/dashboard/dashboard_controller.h"
#include "screens/inbox/cells/draft_transaction_table_cell.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "screens/inbox/draft_transaction_controller.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/reports/menu/reports_controller.h"
#include "screens/reports/menu/report_view.h"
#include "screens/reports/menu/reports_view_controller.h"
#include "screens/reports/sales_customer/cells/report_list_table_cell.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/tour/tour_approval_step_view_controllers.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "screens/tour/tour_routes.h"
#include "screens/tour/tour_storyboard.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"
#include "view_screens/reports/sales_by_customer_view_controller.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QImage>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::LaidOutNumber;
using testsupport::phoneName;

namespace {

// The top safe-area inset of each phone shape.
int topInsetOf(const QSize& phone)
{
    return phone.height() >= 812 ? 44 : 20;
}

// The four edges of `copy` less those of the real control `real` (both as laid out in the window):
// all 0 when the copy lies on it.
QList<LaidOutNumber> onItsControl(const QString& what, QWidget* copy, const std::function<QWidget*()>& real)
{
    const auto edge = [copy, real](int which) {
        QWidget* control = real();
        if (!control)
            return 9999.0;
        const QRect a = frameIn(copy);
        const QRect b = frameIn(control);
        const int edges[4] = {a.left() - b.left(), a.top() - b.top(), a.right() - b.right(), a.bottom() - b.bottom()};
        return double(edges[which]);
    };
    return {
        {what + QStringLiteral(": left on the control"), 0, [edge] { return edge(0); }},
        {what + QStringLiteral(": top on the control"), 0, [edge] { return edge(1); }},
        {what + QStringLiteral(": right on the control"), 0, [edge] { return edge(2); }},
        {what + QStringLiteral(": bottom on the control"), 0, [edge] { return edge(3); }},
    };
}

// The report menu's groups: the sales-by-customer report second in the second group.
QList<std::shared_ptr<ReportGroup>> menuGroups()
{
    const auto entry = [](int key, const char* en) { return QJsonObject{{"key", key}, {"en", en}}; };
    return ReportGroup::initWithArray(QJsonArray{
        QJsonObject{{"tab_key", 1}, {"tab_name", "Business Overview"},
                    {"tab_content", QJsonArray{entry(1, "Balance Sheet"), entry(2, "Profit & Loss")}}},
        QJsonObject{{"tab_key", 2}, {"tab_name", "Sales"}, {"tab_content", QJsonArray{entry(3, "Cash Flow"), entry(4, "Sales By Customer")}}},
    });
}

// The report menu's requests, answered at once with menuGroups().
class MenuGroups : public ReportViewModel {
public:
    void getReportGroup(Completion<ReportGroups> completion) const override { completion(menuGroups(), std::nullopt); }
};

std::shared_ptr<Report> customerReport()
{
    auto report = std::make_shared<Report>();
    report->type = ReportTypeSalesCustomer;
    report->nameEN = QStringLiteral("Sales By Customer");
    report->filter = std::make_shared<ReportFilter>();
    return report;
}

class ToursLaidOut : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        // No feature chooser over the dashboard: the tours are opened by hand.
        for (const QString& key : {kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour})
            platform::UserDefaults::standard().setObject(true, key);
    }
    // A new window of the phone's shape, with its top inset.
    void startPhone(const QSize& phone)
    {
        startOverAt(phone);
        platform::Screen::main().setSafeAreaInsets(QMargins(0, topInsetOf(phone), 0, 0));
    }
    template <class T>
    T* presented(platform::ui::ViewController* host) const
    {
        return host ? qobject_cast<T*>(host->presentedViewController()) : nullptr;
    }
    // Step 2 over the real sales-by-customer report (the older screen when `older`): 100 under the
    // inset before the answer, then on the first row, reached in 0.2 s.
    void expectStepTwo(const QSize& phone, bool older)
    {
        const int inset = topInsetOf(phone);
        startPhone(phone);
        show(new platform::ui::ViewController, Container::Navigation);
        auto calls = std::make_shared<reporttest::ReportCalls>();
        auto* screen = qobject_cast<SalesByCustomerController*>(older ? ReportRoutes::makeSalesByCustomerView(customerReport(), true)
                                                                      : ReportRoutes::makeSalesByCustomer(customerReport(), true));
        ASSERT_TRUE(screen);
        screen->setViewModel(std::make_unique<reporttest::FakeReports>(calls));
        navigationController()->pushViewController(screen, false);
        processEvents();
        advance(0);
        auto* step2 = qobject_cast<TourCustomerReport2Controller*>(window()->topViewController());
        ASSERT_TRUE(step2);
        ASSERT_EQ(bool(qobject_cast<TourCustomerReportStep2VC*>(step2)), older);
        QWidget* copy = step2->sectionView();
        testsupport::expectLaidOut({
            {"the customer copy's top before the answer: 100 under the inset", 100, [&] { return frameIn(copy).top() - inset; }},
        });
        const int from = frameIn(copy).top();
        ASSERT_FALSE(calls->calls.isEmpty());
        calls->answerFixture("reports/sales_by_customers.json");
        processEvents();
        advance(0);
        const auto firstRow = [screen] { return screen->tableView()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)); };
        ASSERT_TRUE(firstRow());
        const int to = frameIn(firstRow()).top();
        advance(100);
        const int halfway = frameIn(copy).top();
        testsupport::expectLaidOut({
            {"the copy still on its way after 0.1 s", 1, [&] { return halfway != from && halfway != to; }},
        });
        advance(100);
        testsupport::expectLaidOut(onItsControl(QStringLiteral("the customer copy after 0.2 s"), copy, firstRow));
    }
    // Step 2 where the screen beneath shows no customer: 100 under the inset, then 135 once a
    // customer is told, reached in 0.2 s.
    void expectStepTwoAlone(const QSize& phone, platform::ui::ViewController* (*make)(QObject*))
    {
        const int inset = topInsetOf(phone);
        startPhone(phone);
        auto* plain = new platform::ui::ViewController;
        show(plain);
        auto* step2 = qobject_cast<TourCustomerReport2Controller*>(make(nullptr));
        ASSERT_TRUE(step2);
        TourOverlayController::presentOver(plain, step2);
        processEvents();
        QWidget* copy = step2->sectionView();
        testsupport::expectLaidOut({
            {"the customer copy's top: 100 under the inset", 100, [&] { return frameIn(copy).top() - inset; }},
        });
        auto customer = std::make_shared<ReportCustomerData>();
        customer->name = QStringLiteral("PT Maju Jaya");
        customer->transactionCount = 2;
        platform::NotificationCenter::defaultCenter().post(kNotificationTourDataReport, nullptr,
                                                           {{NotificationKey::kObject, QVariant::fromValue(customer)}});
        advance(0);
        advance(100);
        const int halfway = frameIn(copy).top() - inset;
        advance(100);
        testsupport::expectLaidOut({
            {"the copy still on its way after 0.1 s", 1, [&] { return halfway > 100 && halfway < 135; }},
            {"the customer copy's top after 0.2 s: 135 under the inset", 135, [&] { return frameIn(copy).top() - inset; }},
        });
    }
    DashboardController* showDashboard()
    {
        auto requests = std::make_shared<dashboardtest::Requests>();
        auto* dashboard = new DashboardController;
        dashboard->setViewModel(std::make_unique<dashboardtest::FakeDashboardViewModel>(
            requests, dashboardtest::fixtures()["summary"].toObject()));
        show(dashboard, Container::Navigation);
        processEvents();
        advance(3000);
        return dashboard;
    }
    InboxController* showInbox(bool tour)
    {
        auto* root = new platform::ui::ViewController;
        show(root, Container::Navigation);
        processEvents();
        Router::gotoInbox(root, tour);
        advance(1000);
        return qobject_cast<InboxController*>(navigationController()->topViewController());
    }
};

// The approval tour: step 1's marker on the dashboard's inbox button, which stands right under
// the inset (the marker's top is the inset); step 2's copies on the inbox's require-approval tab
// and on its "Sales" category; step 3's sample row on the approval list's first document.
TEST_F(ToursLaidOut, NumbersOnTheApprovalTour)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        const int inset = topInsetOf(phone);

        startPhone(phone);
        DashboardController* dashboard = showDashboard();
        Router::gotoTourApprovalScreen(dashboard, TourApprovalController::dashboard);
        processEvents();
        auto* step1 = qobject_cast<TourApprovalController*>(window()->topViewController());
        ASSERT_TRUE(step1);
        testsupport::expectLaidOut(onItsControl(QStringLiteral("the marker"), step1->step1HeaderView(),
                                                [dashboard] { return dashboard->envelopeButton(); }));

        // Where the screen beneath shows no inbox button: right under the inset.
        startPhone(phone);
        auto* plain = new platform::ui::ViewController;
        show(plain);
        Router::gotoTourApprovalScreen(plain, TourApprovalController::dashboard);
        processEvents();
        step1 = qobject_cast<TourApprovalController*>(window()->topViewController());
        ASSERT_TRUE(step1);
        testsupport::expectLaidOut({
            {"the marker's top: the inset", 0, [&] { return frameIn(step1->step1HeaderView()).top() - inset; }},
        });

        startPhone(phone);
        InboxController* inbox = showInbox(true);
        ASSERT_TRUE(inbox);
        auto* step2 = qobject_cast<TourApprovalController*>(window()->topViewController());
        ASSERT_TRUE(step2);
        ASSERT_EQ(step2->step(), TourApprovalController::inbox);
        QList<LaidOutNumber> rows = onItsControl(QStringLiteral("the tab copy"), step2->step2TabCopy(),
                            [inbox] { return inbox->findChild<QWidget*>(QStringLiteral("btnRequireApproval")); });
        rows += onItsControl(QStringLiteral("the Sales row copy"), step2->draftRow(), [inbox]() -> QWidget* {
            auto* categories = inbox->findChild<DraftTransactionController*>();
            return categories ? categories->tableView()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)) : nullptr;
        });
        testsupport::expectLaidOut(rows);

        startPhone(phone);
        auto calls = std::make_shared<inboxtest::Calls>();
        auto* list = new RequireApprovalController;
        list->setRequireApprovalType(RequireApproveType::sales);
        list->setIsOpenTour(true);
        list->setViewModel(std::make_unique<inboxtest::FakeApprovals>(calls));
        show(new platform::ui::ViewController, Container::Navigation);
        navigationController()->pushViewController(list, false);
        processEvents();
        ASSERT_FALSE(calls->lists.isEmpty());
        const auto documents = inboxtest::waitingDocuments(3, 7);
        calls->lists.last().completion(documents, documents.size(), std::nullopt);
        // As the app's loop runs them: the list's layout, then what was put off to the next turn.
        processEvents();
        advance(100);
        auto* step3 = qobject_cast<TourApprovalController*>(window()->topViewController());
        ASSERT_TRUE(step3);
        ASSERT_EQ(step3->step(), TourApprovalController::approvalList);
        testsupport::expectLaidOut(onItsControl(QStringLiteral("the sample row"), step3->sampleRow(), [list] {
            return list->tableview()->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
        }));
        close();
    }
}

// The older approval tour: its marker on the dashboard's inbox button (6 points above the inset
// where the screen shows none), and the tab highlight on the inbox's require-approval tab (the
// opener's tab frame hung 44 points under the inset, 4 points taller, where the screen shows none).
TEST_F(ToursLaidOut, NumbersOnTheOlderApprovalTour)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        const int inset = topInsetOf(phone);

        startPhone(phone);
        DashboardController* dashboard = showDashboard();
        auto* step1 = qobject_cast<TourApprovalStep1ViewController*>(platform::ui::ScreenFactory::shared().instantiate(
            TourStoryboard::kTourApprovalStep1ViewController, TourStoryboard::kTourApprovalStep1ViewController));
        ASSERT_TRUE(step1);
        TourOverlayController::presentOver(dashboard, step1);
        processEvents();
        ASSERT_EQ(presented<TourApprovalStep1ViewController>(dashboard), step1);
        testsupport::expectLaidOut(onItsControl(QStringLiteral("the marker"), step1->marker(),
                                                [dashboard] { return dashboard->envelopeButton(); }));

        // Where the screen beneath shows no inbox button.
        startPhone(phone);
        auto* plain = new platform::ui::ViewController;
        show(plain);
        step1 = qobject_cast<TourApprovalStep1ViewController*>(platform::ui::ScreenFactory::shared().instantiate(
            TourStoryboard::kTourApprovalStep1ViewController, TourStoryboard::kTourApprovalStep1ViewController));
        TourOverlayController::presentOver(plain, step1);
        processEvents();
        testsupport::expectLaidOut({
            {"the marker's top: 6 above the inset", -6, [&] { return frameIn(step1->marker()).top() - inset; }},
        });

        startPhone(phone);
        InboxController* inbox = showInbox(false);
        ASSERT_TRUE(inbox);
        QWidget* tab = inbox->findChild<QWidget*>(QStringLiteral("btnRequireApproval"));
        ASSERT_TRUE(tab);
        Router::gotoTourApprovalStep2(inbox, frameIn(tab));
        processEvents();
        auto* step2 = presented<TourApprovalStep2ViewController>(inbox);
        ASSERT_TRUE(step2);
        testsupport::expectLaidOut(onItsControl(QStringLiteral("the tab highlight"), step2->header(), [tab] { return tab; }));

        // Where the screen beneath shows no tab: the opener's frame, under the bar.
        startPhone(phone);
        plain = new platform::ui::ViewController;
        show(plain);
        const QRect opened(188, 300, 187, 44);
        Router::gotoTourApprovalStep2(plain, opened);
        processEvents();
        step2 = presented<TourApprovalStep2ViewController>(plain);
        ASSERT_TRUE(step2);
        testsupport::expectLaidOut({
            {"the tab highlight's top: 44 under the inset", 44, [&] { return frameIn(step2->header()).top() - inset; }},
            {"the tab highlight's left: the tab's", opened.x(), [&] { return frameIn(step2->header()).left(); }},
            {"the tab highlight's width: the tab's", opened.width(), [&] { return frameIn(step2->header()).width(); }},
            {"the tab highlight's height: 4 more than the tab's", opened.height() + 4, [&] { return frameIn(step2->header()).height(); }},
        });
        close();
    }
}

// The customer-report tour. Step 1: the copy of the menu's "Sales by Customer" row on that row
// (260 points under the inset where the screen shows none). Step 2: the copy of the report's
// first customer 100 points under the inset until the report has loaded (the list shows no row
// yet), then moved in 0.2 s onto the list's first row (135 points under the inset where the
// screen shows none).
TEST_F(ToursLaidOut, NumbersOnTheCustomerReportTour)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        const int inset = topInsetOf(phone);

        startPhone(phone);
        platform::UserDefaults::standard().setObject(false, kCheckCustomerReportTour);
        auto* menu = new ReportsController;
        menu->setViewModel(std::make_unique<MenuGroups>());
        show(menu, Container::Navigation);
        advance(platform::ui::Window::kTransitionMs);
        auto* step1 = presented<TourCustomerReport1Controller>(menu);
        ASSERT_TRUE(step1);
        testsupport::expectLaidOut(onItsControl(QStringLiteral("the row copy"), step1->sectionView(), [menu] {
            return menu->tableView()->cellForRowAtIndexPath(IndexPath::forRow(menu->customerReportIndex(), menu->sectionIndex()));
        }));
        expectStepTwo(phone, false);

        // Where the screen beneath shows neither the row nor a customer.
        startPhone(phone);
        auto* plain = new platform::ui::ViewController;
        show(plain);
        auto* alone1 = qobject_cast<TourCustomerReport1Controller*>(TourRoutes::makeCustomerReportStep1(nullptr));
        TourOverlayController::presentOver(plain, alone1);
        processEvents();
        testsupport::expectLaidOut({
            {"the row copy's top: 260 under the inset", 260, [&] { return frameIn(alone1->sectionView()).top() - inset; }},
        });
        expectStepTwoAlone(phone, TourRoutes::makeCustomerReportStep2);
        close();
    }
}

// The older customer-report tour over the view-based report list and sales by customer: the same
// places as the newer one.
TEST_F(ToursLaidOut, NumbersOnTheOlderCustomerReportTour)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        const int inset = topInsetOf(phone);

        startPhone(phone);
        auto* menu = new ReportsViewController;
        menu->setIsOpenTour(true);
        menu->setMenuRequest([](ReportsViewController::GroupsBlock onSuccess, BaseWebService::FailureBlock) {
            onSuccess(menuGroups());
        });
        show(menu, Container::Navigation);
        advance(platform::ui::Window::kTransitionMs);
        auto* step1 = presented<TourCustomerReportStep1VC>(menu);
        ASSERT_TRUE(step1);
        testsupport::expectLaidOut(onItsControl(QStringLiteral("the row copy"), step1->sectionView(), [menu] {
            return menu->mView()->tblReport()->cellForRowAtIndexPath(IndexPath::forRow(menu->customerReportIndex(), menu->sectionIndex()));
        }));
        expectStepTwo(phone, true);

        startPhone(phone);
        auto* plain = new platform::ui::ViewController;
        show(plain);
        auto* alone1 = qobject_cast<TourCustomerReportStep1VC*>(TourRoutes::makeCustomerReportStep1View(nullptr));
        ASSERT_TRUE(alone1);
        TourOverlayController::presentOver(plain, alone1);
        processEvents();
        testsupport::expectLaidOut({
            {"the row copy's top: 260 under the inset", 260, [&] { return frameIn(alone1->sectionView()).top() - inset; }},
        });
        expectStepTwoAlone(phone, TourRoutes::makeCustomerReportStep2View);
        close();
    }
}

}  // namespace
