// The view-based sales-by-customer report as the view-based report list opens it: the customers
// under the grand total with the inert download button, its top bar on a phone and a tablet, the
// empty state and its way back, the
// failures over the list, the view-based filter and detail it opens, and the older tour's second
// step over the real screen, whose Back returns to the real report list.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "ui/screens/transaction/table/satisfaction_prompt_support.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/report_customer_data.h"
#include "models/report_filter.h"
#include "models/report_group.h"
#include "models/sale_customer_report.h"
#include "models/trans_invoice.h"
#include "platform/remote_config.h"
#include "platform/screen.h"
#include "platform/secure_store.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/reports/menu/reports_view_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/sales_customer/cells/new_sale_customer_header_view.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "session/realm_util.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "support/told_failure.h"
#include "ui/screens/reports/fake_reports.h"
#include "view_screens/reports/cells/approval_transaction_cell.h"
#include "view_screens/reports/cells/report_list_cell.h"
#include "view_screens/reports/report_customer_filter_view_controller.h"
#include "view_screens/reports/sales_by_customer_detail_view_controller.h"
#include "view_screens/reports/sales_by_customer_view_controller.h"

#include <QJsonArray>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using platform::ui::Window;
using reporttest::FakeReports;
using reporttest::ReportCalls;

namespace {

// One group with one report is enough: open() takes the first report of the first group, so both
// lists must have an entry.
ReportsViewController::ReportGroups menuGroups()
{
    return ReportGroup::initWithArray(QJsonArray{QJsonObject{
        {"tab_name", "Sales"}, {"tab_content", QJsonArray{QJsonObject{{"key", 4}, {"en", "Sales By Customer"}}}}}});
}

// The screen under test lies on the real report list in one navigation stack, so going back can be
// checked against the actual menu. Requests of the screen land in calls, which the tests answer or
// fail by hand.
class SalesByCustomerViewControllerTest : public testsupport::ScreenTest {
protected:
    // Both stores are shared by the whole process, and the survey test changes them. Putting them
    // back here works even when an ASSERT ends that test early.
    void TearDown() override
    {
        platform::RemoteConfig::shared().reset();
        platform::SecureStore::standard().setSecret(QString());
        ScreenTest::TearDown();
    }
    // The real report list below, as in the app; the screen is pushed on its stack.
    SalesByCustomerViewController* open(bool isOpenTour = false)
    {
        testsupport::signInAs({QStringLiteral("owner")});
        menu = new ReportsViewController;
        // The list's request is answered at once with the fixture's own groups, so no answer is
        // pending when the report is picked below.
        menu->setMenuRequest([this](ReportsViewController::GroupsBlock onSuccess, BaseWebService::FailureBlock) {
            onSuccess(groups);
        });
        show(menu.data(), Container::Navigation);
        processEvents();
        // This is the same object the list holds, not a copy, so tests can compare pointers to see
        // that a request, filter or detail uses this very report.
        report = groups.first()->reportList.first();
        // A compare type of 5 goes out as "day" in the query, which the first test checks.
        report->filter->compareType = 5;
        screen = qobject_cast<SalesByCustomerViewController*>(ReportRoutes::makeSalesByCustomerView(report, isOpenTour));
        EXPECT_NE(screen, nullptr);
        // The fake must be in place before the push, because the push already sends the first
        // request and the tests count it as call number one.
        screen->setViewModel(std::make_unique<FakeReports>(calls));
        // Pushed without animation, so the tests need not wait for a transition before reading the
        // screen.
        navigationController()->pushViewController(screen, false);
        processEvents();
        return screen;
    }
    void answer(const char* fixture)
    {
        calls->answerFixture(fixture);
        advance(0);
    }
    platform::ui::TableView* table() const { return screen->tableView(); }
    LKEmptyView* emptyView() const { return screen->mView()->emptyView(); }
    bool emptyShown() const { return emptyView() && emptyView()->isVisible(); }
    // Filter and detail are presented in a navigation container of their own, so the wanted screen
    // is the first one inside it. It gives null when the top controller is of another class.
    // Callers let the transition time pass first.
    ViewController* presentedRoot() const
    {
        auto* container = qobject_cast<LKNavigationViewController*>(window()->topViewController());
        return container ? container->viewControllers().first() : nullptr;
    }

    ReportsViewController::ReportGroups groups = menuGroups();
    std::shared_ptr<Report> report;
    // The fake inside the screen shares this record. Replacing it has an effect only on a screen
    // opened afterwards, since open() hands it over.
    std::shared_ptr<ReportCalls> calls = std::make_shared<ReportCalls>();
    QPointer<ReportsViewController> menu;
    QPointer<SalesByCustomerViewController> screen;
};

TEST_F(SalesByCustomerViewControllerTest, ListsTheCustomersOnTodaysFiguresWithAnInertDownloadButton)
{
    open();
    ASSERT_EQ(calls->calls.size(), 1);
    EXPECT_EQ(calls->calls[0].query.value("compare_type").toString(), "day");
    // Until the first answer the spinner runs, and the filter button and the currency line stay
    // hidden; the answer turns all three round.
    EXPECT_TRUE(screen->loadingActivity()->isAnimating());
    EXPECT_FALSE(find<QPushButton>("filterButton")->isVisible());
    EXPECT_FALSE(screen->currencyView()->isVisible());
    answer("reports/sales_by_customers.json");
    EXPECT_TRUE(find<QPushButton>("filterButton")->isVisible());
    EXPECT_TRUE(screen->currencyView()->isVisible());

    EXPECT_FALSE(screen->loadingActivity()->isAnimating());
    EXPECT_EQ(find<LKLabel>("reportTitleLabel")->text(), "Sales By Customer");
    EXPECT_EQ(find<LKLabel>("currencyLabel")->text(), "Rp");
    ASSERT_EQ(table()->numberOfRowsInSection(0), 3);
    auto* first = qobject_cast<ReportListCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->customerNameLabel()->text(), "PT Maju Jaya");
    auto* header = qobject_cast<NewSaleCustomerHeaderView*>(table()->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->totalLabel()->text(), "Rp. 4.520.000,00");
    EXPECT_FALSE(emptyShown());

    auto* download = find<QPushButton>("downloadCustomerButton");
    EXPECT_TRUE(download->isVisible());
    // The click is given a full transition time, so a screen it opened would be on top by now. The
    // top controller and the number of requests must both be unchanged.
    QTest::mouseClick(download, Qt::LeftButton);
    advance(Window::kTransitionMs);
    EXPECT_EQ(window()->topViewController(), navigationController());
    EXPECT_EQ(calls->calls.size(), 1);
    screenshot("reports/sales_by_customer_view-list");
}

TEST_F(SalesByCustomerViewControllerTest, AnAnswerWithoutCustomersShowsTheEmptyStateUntilOneHasSome)
{
    open();
    answer("reports/sales_by_customers_empty.json");
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
    // Without customers there is no header at all, not one with a total of zero.
    EXPECT_EQ(table()->headerViewForSection(0), nullptr);
    // The currency line follows the arrival of a valid answer, not the number of rows: it shows
    // here on an empty list but stays hidden after a failed first load.
    EXPECT_TRUE(screen->currencyView()->isVisible());
    EXPECT_TRUE(emptyShown());
    screenshot("reports/sales_by_customer_view-empty");

    // Called directly, as the filter would call it on a submit, to make the screen fetch again
    // without going through the filter.
    screen->filterSaleByCustomerWithReport(report);
    answer("reports/sales_by_customers.json");
    EXPECT_EQ(table()->numberOfRowsInSection(0), 3);
    EXPECT_FALSE(emptyShown());
}

// Before any row: the no-connection view, or the error view with the retry alert for a time-out
// or a toast beside it. Each asks again.
TEST_F(SalesByCustomerViewControllerTest, AFailedFirstReportIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::viewFormFailures()) {
        SCOPED_TRACE(c.code);
        // Every failure gets a new record, made before open() passes it on, so the count of 2
        // below means the first request and the one from asking again in this case alone.
        calls = std::make_shared<ReportCalls>();
        open();
        calls->fail(testsupport::failure(c.code, QStringLiteral("Server error")));
        advance(0);
        // The helper checks how this failure is told and then asks again. The last argument lets
        // it move the test's clock by one transition.
        testsupport::expectToldThenAskAgain(screen, screen->mView(), window(), c, QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(calls->calls.size(), 2);
        close();
        advance(6000);
    }
}

TEST_F(SalesByCustomerViewControllerTest, FailuresCoverAnEmptyListAndLeaveShownRowsInPlace)
{
    open();
    calls->fail(testsupport::failure(-1009, "The Internet connection appears to be offline."));
    advance(0);
    ASSERT_TRUE(emptyShown());
    EXPECT_FALSE(screen->loadingActivity()->isAnimating());
    EXPECT_FALSE(find<QPushButton>("filterButton")->isVisible());
    // With no valid answer so far, the parts that belong to a loaded report stay hidden: the
    // filter button and the currency line.
    EXPECT_FALSE(screen->currencyView()->isVisible());
    screenshot("reports/sales_by_customer_view-no_connection");
    QTest::mouseClick(emptyView()->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(calls->calls.size(), 2);
    EXPECT_EQ(calls->calls[1].report, report);

    // A malformed answer while nothing is shown: the error view, whose Retry asks again.
    calls->answer(QJsonObject{{"other", QJsonObject()}});
    advance(0);
    ASSERT_TRUE(emptyShown());
    // The no-connection view and the error view both count as an empty view shown, so the object
    // name is what tells them apart.
    EXPECT_EQ(emptyView()->objectName(), "errorView");
    QTest::mouseClick(emptyView()->btnAction(), Qt::LeftButton);
    processEvents();
    // Three requests so far: the first one, the retry after the lost connection and the retry
    // after the malformed answer.
    ASSERT_EQ(calls->calls.size(), 3);
    answer("reports/sales_by_customers.json");
    EXPECT_FALSE(emptyShown());

    // With rows on screen a failure is a toast and the rows stay.
    screen->filterSaleByCustomerWithReport(report);
    calls->fail(testsupport::failure(500, "Server error"));
    advance(0);
    // The three rows loaded before decide the form of the message: the failure is told by a toast,
    // and the empty view stays away.
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Server error");
    EXPECT_EQ(table()->numberOfRowsInSection(0), 3);
    EXPECT_FALSE(emptyShown());
}

// The real view-based filter answers this screen through its own delegate: a submit fetches the
// same report again.
TEST_F(SalesByCustomerViewControllerTest, TheViewBasedFiltersSubmitFetchesTheReportAgain)
{
    open();
    answer("reports/sales_by_customers.json");
    // The count is kept before the filter opens, so the check below proves that one submit makes
    // exactly one more request.
    const auto asked = calls->calls.size();
    QTest::mouseClick(find<QPushButton>("filterButton"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    auto* filter = qobject_cast<ReportCustomerFilterViewController*>(presentedRoot());
    ASSERT_NE(filter, nullptr);
    // The submit button has the same object name as the button that opened the filter, so it is
    // looked up inside the filter itself.
    auto* submit = filter->findChild<QPushButton*>(QStringLiteral("filterButton"));
    ASSERT_NE(submit, nullptr);
    QTest::mouseClick(submit, Qt::LeftButton);
    advance(Window::kTransitionMs);
    ASSERT_EQ(calls->calls.size(), asked + 1);
    EXPECT_EQ(calls->calls.back().report, report);
}

TEST_F(SalesByCustomerViewControllerTest, OpensTheViewBasedFilterAndDetailOnItsOwnReport)
{
    open();
    answer("reports/sales_by_customers.json");
    QTest::mouseClick(find<QPushButton>("filterButton"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    auto* filter = qobject_cast<ReportCustomerFilterViewController*>(presentedRoot());
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->report(), report);
    // The cast turns the screen's pointer into its delegate base, the type the filter holds, so
    // the two addresses can be compared.
    EXPECT_EQ(filter->delegate(), static_cast<ReportCustomerFilterViewControllerDelegate*>(screen.data()));
    // The filter has to be gone before a row is chosen, or presentedRoot() would not find the
    // detail on top.
    filter->dismissView();
    advance(Window::kTransitionMs);

    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 0));
    advance(Window::kTransitionMs);
    auto* detail = qobject_cast<SalesByCustomerDetailViewController*>(presentedRoot());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->report(), report);
    ASSERT_NE(detail->customer(), nullptr);
    // The detail gets another object than the one in the report's list, though with the same name.
    // IndexPath::forRow(1, 0) is the second row, hence index 1 and "Budi Santoso".
    EXPECT_NE(detail->customer(), report->reportCustomer->customers[1]);
    EXPECT_EQ(detail->customer()->name, "Budi Santoso");
}

TEST_F(SalesByCustomerViewControllerTest, TheOlderTourStepLiesOverTheScreenAndItsBackReturnsToTheReportList)
{
    open(true);
    advance(0);
    // The tour step is the window's top controller before any answer has come, and the report's
    // answer then reaches it while it lies over the screen.
    auto* tour = qobject_cast<TourCustomerReportStep2VC*>(window()->topViewController());
    ASSERT_NE(tour, nullptr);
    answer("reports/sales_by_customers.json");
    EXPECT_TRUE(tour->isLoaded());
    EXPECT_EQ(tour->nameLabel()->text(), "PT Maju Jaya");
    screenshot("reports/sales_by_customer_view-tour");

    // Cleared first, so the true found below can only have been set by the tour's Back.
    menu->setIsOpenTour(false);
    tour->backAction();
    // Two transition times pass, because two screens leave: the tour step and the report under it.
    advance(Window::kTransitionMs * 2);
    EXPECT_TRUE(menu->isOpenTour());
    EXPECT_EQ(navigationController()->topViewController(), menu.data());
}

// The tour is ended while the first request is still unanswered, so OK does not depend on loaded
// customers. Unlike Back, it leaves the report on top of the stack.
TEST_F(SalesByCustomerViewControllerTest, TheTourStepsOkEndsTheTourAndTheScreenStays)
{
    open(true);
    advance(0);
    auto* tour = qobject_cast<TourCustomerReportStep2VC*>(window()->topViewController());
    ASSERT_NE(tour, nullptr);
    tour->okAction();
    advance(Window::kTransitionMs * 2);
    EXPECT_FALSE(screen->isOpenTour());
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
}

// Outside the tour every answered load counts one use of the report; the third makes the
// satisfaction popup due and it opens over the report, for the sales-by-customer report. Closing
// it leaves the report as it was: its rows, no further load, the popup not opened again.
TEST_F(SalesByCustomerViewControllerTest, TheThirdLoadOpensTheReportsSurveyWhichLeavesTheReportAsItWas)
{
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.sales.customer.view.key"));
    RealmUtil::setupRealm();
    open();
    // This sign-in comes after open(), which signs in with the owner role alone and would
    // otherwise replace the company and user given here.
    testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(true, false), QJsonObject{{"id", 72}});
    platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
    // The first pass answers the request that open() sent; passes two and three ask for the report
    // themselves. That makes three requests in all, the number checked at the end.
    for (int load = 0; load < 3; ++load) {
        if (load > 0)
            screen->filterCustomerReport(report);
        answer("reports/sales_by_customers.json");
        // A popup needs a transition to appear, so the time passes before each look. Otherwise one
        // opening too early, after load 1 or 2, could go unnoticed.
        advance(Window::kTransitionMs);
        if (load < 2)
            EXPECT_EQ(formtest::shownSatisfactionPrompt(window()), nullptr) << "open after load " << load + 1;
    }
    CSATSpecialViewController* survey = formtest::shownSatisfactionPrompt(window());
    ASSERT_NE(survey, nullptr);
    EXPECT_EQ(survey->type(), CSATTypeCustomerReport);
    EXPECT_EQ(survey->modalPresentationStyle(), ViewController::ModalPresentationStyle::OverFullScreen);
    EXPECT_EQ(survey->presentingViewController(), screen.data());
    screenshot("reports/sales_by_customer_view-survey");

    QPushButton* shut = formtest::satisfactionPromptCloseButton(survey);
    ASSERT_NE(shut, nullptr);
    QTest::mouseClick(shut, Qt::LeftButton);
    advance(formtest::kSatisfactionPromptCloseMs);
    EXPECT_EQ(window()->topViewController(), navigationController());
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
    // Closing the survey sends no request, which matters because a further answered load would
    // count as another use.
    EXPECT_EQ(calls->calls.size(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 3);
    EXPECT_TRUE(screen->currencyView()->isVisible());
}

// The screen opens the popup of the survey it is given, over itself, as the one it tells when
// the popup closes.
TEST_F(SalesByCustomerViewControllerTest, OpensTheSurveyPopupOfTheGivenKind)
{
    open();
    answer("reports/sales_by_customers.json");
    // The second kind does not belong to this report, which shows that the popup follows the
    // argument and not the screen it opens from.
    for (const qint64 kind : {CSATTypeCustomerReport, CSATTypeSalesQuote}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(screen->openCSAT(kind));
        advance(Window::kTransitionMs);
        CSATSpecialViewController* survey = formtest::shownSatisfactionPrompt(window());
        ASSERT_NE(survey, nullptr);
        EXPECT_EQ(survey->type(), kind);
        EXPECT_EQ(survey->presentingViewController(), screen.data());
        // The popup is closed and the time let pass before the next kind, so the next look cannot
        // find the previous popup.
        survey->dismissViewController(false);
        advance(Window::kTransitionMs);
    }
}

// The customers' table also holds the document row under its own name, ready to show a
// document's number, contact, date and total.
TEST_F(SalesByCustomerViewControllerTest, TheTableHoldsTheDocumentRowUnderItsName)
{
    open();
    // The cast gives null when the name yields a row of another class, so the assertion checks
    // both the name and the class behind it.
    auto* row = qobject_cast<ApprovalTransactionCell*>(
        table()->dequeueReusableCell(QStringLiteral("ApprovalTransactionCell"), IndexPath::forRow(0, 0)));
    ASSERT_NE(row, nullptr);
    auto document = testsupport::document(TransactionTypeSalesInvoice, 3001, QStringLiteral("INV/00021"));
    document->personName = QStringLiteral("PT Maju Jaya");
    // The date is reformatted, 2024-02-20 becoming "Feb, 20 2024", while the total's text is shown
    // exactly as given.
    document->transactionDate = QDateTime(QDate(2024, 2, 20), QTime(0, 0));
    document->totalStr = QStringLiteral("Rp. 500.000");
    row->loadData(*document);
    EXPECT_EQ(row->transactionNoLabel()->text(), "INV/00021");
    EXPECT_EQ(row->customerNameLabel()->text(), "PT Maju Jaya");
    EXPECT_EQ(row->transactionDateLabel()->text(), "Feb, 20 2024");
    EXPECT_EQ(row->totalTitleLabel()->text(), "Total");
    EXPECT_EQ(row->balanceDue()->text(), "Rp. 500.000");
    // The test took this row out itself and never placed it in the list, so it also deletes it.
    delete row;
}

// The screen draws its own top bar, the top inset and 44 points high on a phone and on a tablet
// alike (the older screen's bar is 6 points taller on a tablet).
TEST_F(SalesByCustomerViewControllerTest, TheTopBarIsTheTopInsetAnd44PointsOnAPhoneAndATablet)
{
    open();
    for (const QSize size : {QSize(375, 812), QSize(768, 1024)}) {
        SCOPED_TRACE(size.width());
        window()->resize(size);
        processEvents();
        // A width over 600 makes a tablet: 375 is a phone, 768 is not. Asserting it first makes
        // sure both forms are really measured.
        ASSERT_EQ(platform::Screen::main().isTablet(), size.width() > 600);
        platform::Screen::main().setSafeAreaInsets(QMargins(0, 24, 0, 0));
        // A second screen is built after the size and the insets are set, so its bar is laid out
        // with them from the start.
        auto* another =
            qobject_cast<SalesByCustomerViewController*>(ReportRoutes::makeSalesByCustomerView(report, false));
        ASSERT_NE(another, nullptr);
        another->setViewModel(std::make_unique<FakeReports>(calls));
        navigationController()->pushViewController(another, false);
        processEvents();
        // The search starts at the new screen, as the one below in the stack has a "topBar" too.
        // The expected height is 24 + 44 = 68 at both sizes.
        EXPECT_EQ(find<QWidget>("topBar", another)->height(), 24 + 44);
        // Popped again so that the next size starts from the same stack.
        navigationController()->popViewController(false);
        processEvents();
    }
}

}  // namespace

// The report's numbers as it lies on the phone: the top bar 44 high (no top inset here), the
// customers' header 40 high over the list and no footer under it (a whole pixel of none for the
// 0.001 points given).
TEST_F(SalesByCustomerViewControllerTest, NumbersOnTheLaidOutReport)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        startOverAt(phone);
        open();
        answer("reports/sales_by_customers.json");
        // The header exists only when there are customers, and the width below is read straight
        // from it, so rows are required first.
        ASSERT_GT(table()->numberOfRowsInSection(0), 0);
        // Each entry gives a name for the message, the expected number and a function that
        // measures the screen as it is now laid out.
        testsupport::expectLaidOut({
            {"top bar", 44, [&] { return find<QWidget>("topBar", screen)->height(); }},
            {"customers' header", 40, [&] { return testsupport::laidOutHeaderHeight(table(), 0); }},
            {"customers' header width", 375, [&] { return table()->headerViewForSection(0)->width(); }},
            {"customers' footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 0); }},
        });
    }
}
