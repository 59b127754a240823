// The approval, customer-report and expense tours' numbers as they lie on the phone, at both phone
// shapes (each with its top safe-area inset: 20 on the 667-point phone, 44 on the 812-point one):
// every highlight, copy and mark measured against the real control of the real screen beneath it
// (a step lays its highlight on the control the screen shows, and stands at its own place, an
// offset from the top inset, only where the screen shows none), the places that hang from the
// inset, the dashed boxes' lines, corners and colours as painted, the placeholders' colours, and
// how far the steps over the expense forms scroll the form's table. Each row measures the shown
// widgets after layout.
#include "support/laid_out.h"
#include "ui/screens/tour/tour_laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/dashboard/fake_dashboard.h"
#include "ui/screens/inbox/fake_approvals.h"
#include "ui/screens/reports/fake_reports.h"
#include "ui/screens/transaction/fake_entry_form_accounts.h"
#include "ui/screens/transaction/quiet_form_models.h"

#include "components/lk_label.h"
#include "components/tour_overlay_controller.h"
#include "models/dashboard_filter.h"
#include "models/report_customer_data.h"
#include "models/report_group.h"
#include "models/account.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trx_create_normal.h"
#include "models/trx_expense.h"
#include "utils/uicolor_ext.h"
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
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/table/create_expenses_vc.h"
#include "screens/transaction/table/create_expenses_view_model.h"
#include "screens/transaction/form/create_transaction_header_cell.h"
#include "screens/transaction/rows/product_other_field_cell.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/tour/tour_approval_step_view_controllers.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "screens/tour/tour_expense_step2_controller.h"
#include "screens/tour/tour_routes.h"
#include "screens/tour/tour_storyboard.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"
#include "view_screens/reports/sales_by_customer_view_controller.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::LaidOutNumber;
using testsupport::phoneName;

using tourlaidout::paintedOutline;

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

// The colour of the most strongly painted pixel of `field`'s placeholder, as drawn on its ground.
QColor placeholderInk(QLineEdit* field, const QColor& ground)
{
    QImage image(field->size(), QImage::Format_ARGB32);
    image.fill(ground);
    field->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QColor ink = ground;
    int farthest = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            const int distance = std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                                 std::abs(c.blue() - ground.blue());
            if (distance > farthest) {
                farthest = distance;
                ink = c;
            }
        }
    }
    return ink;
}

int colourDistance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The table expense form's start-up requests, answered at once: one account, no terms or methods.
class QuietExpenseRequests : public CreateExpensesViewModel {
public:
    void getAccountWithType(qint64, qint64, qint64, const QString&, AccountsCompletion done) const override
    {
        done({testsupport::account(11, "Kas")}, std::nullopt);
    }
    void getTermResourceOnPage(qint64, const QString&, TermsCompletion done) const override { done({}, std::nullopt); }
    void getPaymentMethodResourceOnPage(qint64, const QString&, MethodsCompletion done) const override
    {
        done({}, std::nullopt);
    }
};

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
    // The form steps where the screen beneath shows no form: the bar the inset and 44 high, the
    // vendor box as wide as the screen less 32, the totals 633 below the bar where the screen has
    // the room, else at its bottom, and the other-info row at the bottom.
    void expectFormStepsAlone(const QSize& phone, platform::ui::ViewController* (*make)(QObject*))
    {
        const int inset = topInsetOf(phone);
        startPhone(phone);
        auto* plain = new platform::ui::ViewController;
        show(plain);
        auto* overlay = qobject_cast<TourExpenseStep2Controller*>(make(nullptr));
        ASSERT_TRUE(overlay);
        TourOverlayController::presentOver(plain, overlay);
        processEvents();
        const int bar = inset + 44;
        const bool roomy = phone.height() - bar - 633 >= 0;
        QList<LaidOutNumber> rows{
            {"alone: the vendor box as wide as the screen less 32", phone.width() - 32, [&] { return frameIn(overlay->step2ViewVendor()).width(); }},
            {"alone: the bar's height: 44 under the inset", 44, [&] { return frameIn(overlay->step6Header()).height() - inset; }},
        };
        testsupport::expectLaidOut(rows);
        overlay->nextAction();
        overlay->nextAction();
        processEvents();
        testsupport::expectLaidOut({
            {roomy ? "alone: the totals' bottom 633 below the bar" : "alone: the totals' bottom at the screen's", roomy ? 633 : phone.height() - bar,
             [&] { return frameIn(overlay->step4Rows()).bottom() + 1 - bar; }},
        });
        overlay->nextAction();
        processEvents();
        testsupport::expectLaidOut({
            {"alone: the other-info row's bottom at the screen's", phone.height(), [&] { return frameIn(overlay->step5Row()).bottom() + 1; }},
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
            // 3 from the right only on a phone wider than 375 points.
            {"375 wide: the marker not 3 from the right", 1, [&] { return phone.width() - (frameIn(step1->marker()).right() + 1) != 3; }},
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

// The expense tour's steps over a new expense's form. Step 2: the dashed vendor box (a 1-point
// line, dashes of 8 and gaps of 4, corners of 8, 84B4C0) on the form's vendor box, as wide as the
// screen less 32, and the number's placeholder in 80FFFF. Step 3: the line's box in 005FBF on the
// form's first line. Steps 4 and 5: the form's table scrolled by the shortfall below the bar (the
// totals reach 633 and the other-info row 728 points below it; step 5 adds 8 on a 20-point inset
// and 10 more) and the copies on the form's own rows. Step 6: the bar, the inset and 44 high, on
// the form's bar.
TEST_F(ToursLaidOut, NumbersOnTheExpenseTourOverTheForm)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        const int inset = topInsetOf(phone);
        const bool short667 = phone.height() < 812;

        startPhone(phone);
        auto draft = std::make_shared<TRXCreateNormal>();
        draft->type = TransactionTypeExpense;
        draft->transactionDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
        draft->dueDate = draft->transactionDate;
        show(new platform::ui::ViewController, Container::Navigation);
        auto* form = new CreateTransactionController;
        form->setContactViewModel(std::make_unique<formtest::FakeEntryFormAccounts>());
        form->setViewModel(std::make_unique<formtest::QuietFormViewModel>());
        form->setCompanyViewModel(std::make_unique<formtest::NoListsCompanyViewModel>());
        form->setTransaction(draft);
        form->setFromTour(true);
        navigationController()->pushViewController(form, false);
        processEvents();
        advance(0);
        auto* overlay = qobject_cast<TourExpenseStep2Controller*>(window()->topViewController());
        ASSERT_TRUE(overlay);
        ASSERT_FALSE(qobject_cast<TourExpenseStep2ViewController*>(overlay));
        const auto header = [form] { return form->tableView()->findChild<CreateTransactionHeaderCell*>(); };
        const auto lines = [form] { return form->tableView()->findChild<ProductOtherFieldCell*>(); };
        const auto scrolled = [form] { return form->tableView()->contentOffset().y(); };
        const auto next = [&] {
            overlay->nextAction();
            advance(400);
        };

        QList<LaidOutNumber> rows = onItsControl(QStringLiteral("the vendor box"), overlay->step2ViewVendor(),
                                                 [header]() -> QWidget* { return header() ? header()->vEmptyPerson : nullptr; });
        rows += {
            {"the vendor box as wide as the screen less 32", phone.width() - 32, [&] { return overlay->step2ViewVendor()->width(); }},
            {"the number's placeholder painted 80FFFF", 1, [&] {
                 return colourDistance(placeholderInk(overlay->step2AutoGenerate(), UIColorExt::navyBlueColor()), QColor(0x80, 0xFF, 0xFF)) <= 8;
             }},
        };
        rows += paintedOutline(QStringLiteral("the vendor box"), overlay->step2ViewVendor(), QColor(0x84, 0xB4, 0xC0), 8, 4, 8, 1);
        testsupport::expectLaidOut(rows);

        next();
        rows = onItsControl(QStringLiteral("the line box"), overlay->step3ViewSelectExpenses(),
                            [lines]() -> QWidget* { return lines() ? lines()->vSelectProduct : nullptr; });
        rows += paintedOutline(QStringLiteral("the line box"), overlay->step3ViewSelectExpenses(), QColor(0x00, 0x5F, 0xBF), 8, 4, 8, 1);
        testsupport::expectLaidOut(rows);

        next();
        testsupport::expectLaidOut({
            {"step 4: the form scrolled by", short667 ? 30 : 0, scrolled},
            {"step 4: the totals' top on the subtotal row", 0, [&] {
                 return lines() ? frameIn(overlay->step4Rows()).top() - frameIn(lines()->vSubTotal).top() : 9999;
             }},
        });

        next();
        rows = {{"step 5: the form scrolled by", short667 ? 127 : 14, scrolled}};
        rows += onItsControl(QStringLiteral("the other-info row"), overlay->step5Row(),
                             [form] { return form->tableView()->footerViewForSection(2); });
        testsupport::expectLaidOut(rows);

        next();
        rows = onItsControl(QStringLiteral("the bar"), overlay->step6Header(),
                            [form] { return form->findChild<QWidget*>(QStringLiteral("vNavigation")); });
        rows.append({"the bar's height: 44 under the inset", 44, [&] { return frameIn(overlay->step6Header()).height() - inset; }});
        testsupport::expectLaidOut(rows);

        expectFormStepsAlone(phone, TourRoutes::makeExpenseStep2);
        close();
    }
}

// The older overlay over the table expense form: the same boxes and colours, the placeholder white
// at half alpha, the form scrolled by the plain shortfall (no 10 more on step 5) and back to its
// top on Back from step 4. Its parts stand at their own places: the table form tells none.
TEST_F(ToursLaidOut, NumbersOnTheOlderExpenseTourOverTheTableForm)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        const bool short667 = phone.height() < 812;

        startPhone(phone);
        show(new platform::ui::ViewController, Container::Navigation);
        auto* form = new CreateExpensesVC;
        form->setIsOpenTour(true);
        form->setViewModel(std::make_unique<QuietExpenseRequests>());
        navigationController()->pushViewController(form, false);
        processEvents();
        advance(100);
        auto* overlay = qobject_cast<TourExpenseStep2ViewController*>(window()->topViewController());
        ASSERT_TRUE(overlay);
        const auto scrolled = [form] { return form->tableview()->contentOffset().y(); };
        const auto next = [&] {
            overlay->nextAction();
            advance(400);
        };
        QList<LaidOutNumber> rows{
            {"the vendor box as wide as the screen less 32", phone.width() - 32, [&] { return overlay->step2ViewVendor()->width(); }},
            {"the number's placeholder painted white at half alpha", 1, [&] {
                 const QColor ground = UIColorExt::navyBlueColor();
                 const QColor half((ground.red() + 255) / 2, (ground.green() + 255) / 2, (ground.blue() + 255) / 2);
                 return colourDistance(placeholderInk(overlay->step2AutoGenerate(), ground), half) <= 8;
             }},
        };
        rows += paintedOutline(QStringLiteral("the vendor box"), overlay->step2ViewVendor(), QColor(0x84, 0xB4, 0xC0), 8, 4, 8, 1);
        testsupport::expectLaidOut(rows);
        next();
        testsupport::expectLaidOut(
            paintedOutline(QStringLiteral("the line box"), overlay->step3ViewSelectExpenses(), QColor(0x00, 0x5F, 0xBF), 8, 4, 8, 1));
        next();
        testsupport::expectLaidOut({{"step 4: the form scrolled by", short667 ? 30 : 0, scrolled}});
        next();
        testsupport::expectLaidOut({{"step 5: the form scrolled by", short667 ? 117 : 4, scrolled}});
        overlay->backAction();
        advance(400);
        overlay->backAction();
        advance(400);
        testsupport::expectLaidOut({{"back from step 4: the form at its top", 0, scrolled}});

        expectFormStepsAlone(phone, TourRoutes::makeExpenseStep2View);
        close();
    }
}

// The places that only other shapes than the two phones show, where the screen beneath shows no
// control: on a tablet (768 x 1024, inset 20) the approval marker 2 points under the inset and 9
// from the right, the older marker 4 above the inset and 3 from the right, the older tab
// highlight 50 under the inset, the totals of the expense steps 633 and the other-info row 728
// (the newer overlay 4 more) below the bar; on a 414-point-wide phone (inset 44) the older marker
// 3 from the right; on a 320 x 568 screen (inset 20) the step-2 callouts right under the fields.
TEST_F(ToursLaidOut, NumbersOnTheToursAtTheTabletAndOtherShapes)
{
    const auto openAlone = [this](const QSize& size, int inset, platform::ui::ViewController* overlay) {
        startOverAt(size);
        platform::Screen::main().setSafeAreaInsets(QMargins(0, inset, 0, 0));
        auto* plain = new platform::ui::ViewController;
        show(plain);
        TourOverlayController::presentOver(plain, qobject_cast<TourOverlayController*>(overlay));
        processEvents();
    };
    const QSize tablet(768, 1024);

    // The approval overlay's marker on a tablet.
    auto* approval = qobject_cast<TourApprovalController*>(TourRoutes::makeApproval(TourApprovalController::dashboard, nullptr));
    openAlone(tablet, 20, approval);
    testsupport::expectLaidOut({
        {"tablet: the marker's top: 2 under the inset", 2, [&] { return frameIn(approval->step1HeaderView()).top() - 20; }},
        {"tablet: the marker 9 from the right", 9, [&] { return tablet.width() - (frameIn(approval->step1HeaderView()).right() + 1); }},
    });

    // The older approval marker on a tablet and on a 414-point-wide phone.
    const auto olderMarker = [] {
        return qobject_cast<TourApprovalStep1ViewController*>(platform::ui::ScreenFactory::shared().instantiate(
            TourStoryboard::kTourApprovalStep1ViewController, TourStoryboard::kTourApprovalStep1ViewController));
    };
    auto* older = olderMarker();
    openAlone(tablet, 20, older);
    testsupport::expectLaidOut({
        {"tablet: the older marker's top: 4 above the inset", -4, [&] { return frameIn(older->marker()).top() - 20; }},
        {"tablet: the older marker 3 from the right", 3, [&] { return tablet.width() - (frameIn(older->marker()).right() + 1); }},
    });
    older = olderMarker();
    openAlone(QSize(414, 896), 44, older);
    testsupport::expectLaidOut({
        {"414 wide: the older marker's top: 6 above the inset", -6, [&] { return frameIn(older->marker()).top() - 44; }},
        {"414 wide: the older marker 3 from the right", 3, [&] { return 414 - (frameIn(older->marker()).right() + 1); }},
    });

    // The older tab highlight on a tablet.
    startOverAt(tablet);
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 20, 0, 0));
    auto* plain = new platform::ui::ViewController;
    show(plain);
    Router::gotoTourApprovalStep2(plain, QRect(384, 300, 384, 44));
    processEvents();
    auto* tab = presented<TourApprovalStep2ViewController>(plain);
    ASSERT_TRUE(tab);
    testsupport::expectLaidOut({
        {"tablet: the tab highlight's top: 50 under the inset", 50, [&] { return frameIn(tab->header()).top() - 20; }},
    });

    // The expense form steps on a tablet: the totals 633 and the other-info row 728 below the bar
    // (the newer overlay's row 4 lower).
    for (const bool isOlder : {false, true}) {
        SCOPED_TRACE(isOlder ? "older" : "newer");
        auto* steps = qobject_cast<TourExpenseStep2Controller*>(isOlder ? TourRoutes::makeExpenseStep2View(nullptr)
                                                                        : TourRoutes::makeExpenseStep2(nullptr));
        openAlone(tablet, 20, steps);
        steps->nextAction();
        steps->nextAction();
        processEvents();
        const int bar = 64;
        testsupport::expectLaidOut({
            {"tablet: the totals' bottom 633 below the bar", 633, [&] { return frameIn(steps->step4Rows()).bottom() + 1 - bar; }},
        });
        steps->nextAction();
        processEvents();
        testsupport::expectLaidOut({
            {"tablet: the other-info row's bottom below the bar", isOlder ? 728 : 732,
             [&] { return frameIn(steps->step5Row()).bottom() + 1 - bar; }},
        });
    }

    // The step-2 callouts on a 320 x 568 screen: right under the fields.
    for (const bool isOlder : {false, true}) {
        SCOPED_TRACE(isOlder ? "older" : "newer");
        auto* steps = qobject_cast<TourExpenseStep2Controller*>(isOlder ? TourRoutes::makeExpenseStep2View(nullptr)
                                                                        : TourRoutes::makeExpenseStep2(nullptr));
        openAlone(QSize(320, 568), 20, steps);
        testsupport::expectLaidOut({
            {"320 x 568: the step-2 callout right under the fields", 0, [&] {
                 return frameIn(steps->phoneCallout(2)).top() - (frameIn(steps->mockLabel(QStringLiteral("step2PayFromTitle"))).bottom() + 1);
             }},
        });
    }
    close();
}

}  // namespace
