// The sales-by-customer report: the customers under the grand total and the currency line, the
// empty answer, the failures (an answer without the report, no connection, a time-out), the
// filter handed back by delegate, a customer opened as a copy, the survey count and the tour's
// second step.
#include "support/screen_test.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/report_customer_data.h"
#include "models/report_filter.h"
#include "models/sale_customer_report.h"
#include "models/contact.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/remote_config.h"
#include "platform/secure_store.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/toast.h"
#include "models/select_type.h"
#include "screens/csat/csat_special_view_controller.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/sales_customer/cells/new_sale_customer_header_view.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "screens/reports/sales_customer/cells/report_list_table_cell.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/reports/sales_customer/sales_by_customer_detail_controller.h"
#include "screens/shell/route_targets.h"
#include "session/realm_util.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "utils/notification_names.h"
#include "ui/screens/reports/fake_reports.h"

#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using reporttest::FakeReports;
using reporttest::ReportCalls;

namespace {

// The report menu under the screen: the tour's back step marks it.
class ReportMenuScreen : public ViewController, public CustomerReportTourStep1Return {
    Q_OBJECT
public:
    void setIsOpenTour(bool value) override { isOpenTour = value; }
    bool isOpenTour = false;
};

std::shared_ptr<Report> salesReport()
{
    auto report = std::make_shared<Report>();
    report->type = ReportTypeSalesCustomer;
    report->nameEN = QStringLiteral("Sales By Customer");
    report->nameID = QStringLiteral("Penjualan per Pelanggan");
    report->filter = std::make_shared<ReportFilter>();
    return report;
}

class SalesByCustomerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
    }
    void TearDown() override
    {
        platform::RemoteConfig::shared().reset();
        platform::SecureStore::standard().setSecret(QString());
        ScreenTest::TearDown();
    }

    SalesByCustomerController* open(const std::shared_ptr<Report>& report, bool isOpenTour = false)
    {
        menu = new ReportMenuScreen;
        show(menu.data(), Container::Navigation);
        screen = qobject_cast<SalesByCustomerController*>(ReportRoutes::makeSalesByCustomer(report, isOpenTour));
        EXPECT_NE(screen, nullptr);
        screen->setViewModel(std::make_unique<FakeReports>(calls));
        navigationController()->pushViewController(screen, false);
        processEvents();
        return screen;
    }
    void signInWithSurveys()
    {
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.sales.customer.key"));
        RealmUtil::setupRealm();
        testsupport::signInAs({"owner"}, testsupport::companyWith(true, false), QJsonObject{{"id", 71}});
        platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
    }
    void answer(const char* fixture)
    {
        calls->answerFixture(fixture);
        advance(0);
    }
    platform::ui::TableView* table() const { return screen->tableView(); }
    ReportListTableCell* row(int i) const
    {
        return qobject_cast<ReportListTableCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(i, 0)));
    }

    std::shared_ptr<ReportCalls> calls = std::make_shared<ReportCalls>();
    QPointer<ReportMenuScreen> menu;
    QPointer<SalesByCustomerController> screen;
};

TEST_F(SalesByCustomerTest, ListsTheCustomersUnderTheGrandTotalAndPostsTheFirstForTheTour)
{
    QList<std::shared_ptr<ReportCustomerData>> posted;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, kNotificationTourDataReport, [&](const platform::Notification& note) {
            posted << note.userInfo.value(NotificationKey::kObject).value<std::shared_ptr<ReportCustomerData>>();
        });
    auto report = salesReport();
    report->filter->compareType = 2;
    open(report);

    // It always opens on today's figures.
    ASSERT_EQ(calls->calls.size(), 1);
    EXPECT_EQ(calls->calls[0].report, report);
    EXPECT_EQ(calls->calls[0].query.value("compare_type").toString(), "day");
    EXPECT_TRUE(screen->loadingActivity()->isAnimating());
    EXPECT_EQ(find<LKLabel>("titleLabel")->text(), "Reports");
    EXPECT_EQ(find<LKLabel>("reportTitleLabel")->text(), "Sales By Customer");

    answer("reports/sales_by_customers.json");
    EXPECT_FALSE(screen->loadingActivity()->isAnimating());
    EXPECT_EQ(find<LKLabel>("currencyLabel")->text(), "Rp");
    ASSERT_EQ(table()->numberOfRowsInSection(0), 3);
    const QStringList names{"PT Maju Jaya", "Budi Santoso", "Siti Rahma"};
    const QStringList counts{"3 Transactions", "1 Transaction", "0 Transactions"};
    const QStringList subtotals{"Rp. 4.070.000,00", "Rp. 450.000,00", "Rp. 0,00"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(row(i), nullptr);
        EXPECT_EQ(row(i)->customerNameLabel()->text(), names[i]);
        EXPECT_EQ(row(i)->numberTransactionLabel()->text(), counts[i]);
        EXPECT_EQ(row(i)->subtotalLabel()->text(), subtotals[i]);
    }
    auto* header = qobject_cast<NewSaleCustomerHeaderView*>(table()->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->totalLabel()->text(), "Rp. 4.520.000,00");
    EXPECT_EQ(header->grandTotalLabel()->text(), "Grand Total");
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 0), 40);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0], report->reportCustomer->customers[0]);
    screenshot("reports/sales_by_customer-filled");
}

TEST_F(SalesByCustomerTest, AnEmptyAnswerShowsTheCurrencyWithoutRowsOrHeaderAndFeedsNoTour)
{
    int posted = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kNotificationTourDataReport,
                                                              [&](const platform::Notification&) { ++posted; });
    open(salesReport());
    answer("reports/sales_by_customers_empty.json");
    EXPECT_TRUE(screen->currencyView()->isVisible());
    EXPECT_EQ(find<LKLabel>("currencyLabel")->text(), "Rp");
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(table()->headerViewForSection(0), nullptr);
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 0), 0);
    EXPECT_EQ(posted, 0);
    screenshot("reports/sales_by_customer-empty");
}

TEST_F(SalesByCustomerTest, TheCountReadsByLanguage)
{
    struct Case {
        const char* language;
        qint64 count;
        QString text;
    };
    const QString noun = platform::Localization::shared().localized("Transaction", "Reports", "id");
    const QList<Case> cases{{"en", 0, "0 Transactions"}, {"en", 1, "1 Transaction"}, {"en", 2, "2 Transactions"},
                            {"id", 1, "1 " + noun},      {"id", 5, "5 " + noun}};
    for (const Case& c : cases) {
        platform::Localization::shared().setCurrentLanguage(QLatin1String(c.language));
        EXPECT_EQ(ReportListTableCell::transactionCountText(c.count), c.text) << c.language << " " << c.count;
    }
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
}

TEST_F(SalesByCustomerTest, FailuresAreToldAndOnlyTheUserRetries)
{
    open(salesReport());

    // An answer without the report object stops the spinner and says so.
    calls->answer(QJsonObject{{"something_else", QJsonObject()}});
    advance(0);
    EXPECT_FALSE(screen->loadingActivity()->isAnimating());
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Invalid Response Format");

    // Offline: the banner, and no request until the user asks.
    screen->filterSaleByCustomerWithReport(screen->report());
    ASSERT_EQ(calls->calls.size(), 2);
    calls->fail(testsupport::failure(-1009, "The Internet connection appears to be offline."));
    advance(0);
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()),
              platform::localized("NoConnection-Detail", "Common"));
    advance(5000);
    EXPECT_EQ(calls->calls.size(), 2);
    EXPECT_FALSE(screen->loadingActivity()->isAnimating());

    // A time-out offers Retry, which sends the same report again.
    screen->filterSaleByCustomerWithReport(screen->report());
    calls->fail(testsupport::failure(-1001, "The request timed out."));
    advance(0);
    auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
    advance(1000);
    ASSERT_EQ(calls->calls.size(), 4);
    EXPECT_EQ(calls->calls[3].report, screen->report());

    // An answer after the screen is gone does nothing.
    close();
    calls->answerFixture("reports/sales_by_customers.json");
}

TEST_F(SalesByCustomerTest, TheFilterEditsTheSameReportAndItsSubmitLoadsItAgain)
{
    auto report = salesReport();
    open(report);
    answer("reports/sales_by_customers.json");

    // The real filter, on the screen's own report, hands it back after its submit.
    QTest::mouseClick(find<QPushButton>("filterButton"), Qt::LeftButton);
    advance(1000);
    auto* container = qobject_cast<LKNavigationViewController*>(window()->topViewController());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->modalPresentationStyle(), platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    auto* filter = qobject_cast<ReportCustomerFilterController*>(container->viewControllers().first());
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->report(), report);
    EXPECT_EQ(filter->delegate(), static_cast<ReportCustomerFilterControllerDelegate*>(screen.data()));
    filter->selectedItem(ReportCustomerFilterController::convertTransactionTypeEnum(TransactionTypeSalesOrder),
                         SelectTypeTransactionType);
    advance(1000);
    filter->filterButtonTouchUpInside();
    advance(2000);
    ASSERT_EQ(calls->calls.size(), 2);
    EXPECT_EQ(calls->calls[1].report, report);
    EXPECT_EQ(calls->calls[1].query.value("transaction_type_id").toString(), "3");

    // Custom dates and customers, as the filter writes them.
    report->filter->compareType = 8;
    report->filter->startDate = QDateTime(QDate(2021, 8, 1), QTime(0, 0));
    report->filter->endDate = QDateTime(QDate(2021, 8, 31), QTime(0, 0));
    report->filter->customers = {testsupport::contact(203), testsupport::contact(201)};
    screen->filterSaleByCustomerWithReport(report);
    ASSERT_EQ(calls->calls.size(), 3);
    const QJsonObject query = calls->calls[2].query;
    EXPECT_EQ(query.value("compare_type").toString(), "custom");
    EXPECT_EQ(query.value("start_date").toString(), "01/08/2021");
    EXPECT_EQ(query.value("end_date").toString(), "31/08/2021");
    EXPECT_EQ(query.value("person_id").toString(), "203,201");
    // The old rows stay under the spinner until the answer.
    EXPECT_TRUE(screen->loadingActivity()->isAnimating());
    EXPECT_EQ(table()->numberOfRowsInSection(0), 3);
    answer("reports/sales_by_customers_empty.json");
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
}

TEST_F(SalesByCustomerTest, ARowOpensACopyOfItsCustomerOnTheSameReport)
{
    auto report = salesReport();
    open(report);
    answer("reports/sales_by_customers.json");
    QTest::mouseClick(row(1), Qt::LeftButton);
    advance(1000);
    auto* container = qobject_cast<LKNavigationViewController*>(window()->topViewController());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->modalPresentationStyle(), platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    auto* detail = qobject_cast<SalesByCustomerDetailController*>(container->viewControllers().first());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->report(), report);
    const auto& tapped = report->reportCustomer->customers[1];
    ASSERT_NE(detail->customer(), nullptr);
    EXPECT_NE(detail->customer(), tapped);
    EXPECT_EQ(detail->customer()->name, "Budi Santoso");
    EXPECT_EQ(detail->customer()->listbyDate[0][0], tapped->listbyDate[0][0]);
}

TEST_F(SalesByCustomerTest, WithoutAReportNothingLoadsAndTheFilterStaysShut)
{
    open(nullptr);
    EXPECT_TRUE(calls->calls.isEmpty());
    QTest::mouseClick(find<QPushButton>("filterButton"), Qt::LeftButton);
    advance(1000);
    EXPECT_EQ(window()->topViewController(), navigationController());
}

TEST_F(SalesByCustomerTest, EachLoadCountsTowardsTheSurveyWhichOpensWhenDue)
{
    signInWithSurveys();
    open(salesReport());
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            screen->filterSaleByCustomerWithReport(screen->report());
        answer("reports/sales_by_customers.json");
        advance(1000);
    }
    EXPECT_TRUE(UserDefaultUtil::isCheckCSATCustomerReport());
    auto* survey = qobject_cast<CSATSpecialViewController*>(window()->topViewController());
    ASSERT_NE(survey, nullptr);
    EXPECT_EQ(survey->type(), 3);
}

TEST_F(SalesByCustomerTest, TheTourStepShowsItsOverlayCountsNoSurveyAndGoesBackToStepOne)
{
    signInWithSurveys();
    open(salesReport(), true);
    advance(0);
    EXPECT_STREQ(window()->topViewController()->metaObject()->className(), "TourCustomerReport2Controller");
    window()->topViewController()->dismissViewController(false);
    advance(1000);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            screen->filterSaleByCustomerWithReport(screen->report());
        answer("reports/sales_by_customers.json");
    }
    EXPECT_FALSE(UserDefaultUtil::isCheckCSATCustomerReport());

    screen->backStepTourCustomerReport2();
    advance(1000);
    EXPECT_TRUE(menu->isOpenTour);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
}

TEST_F(SalesByCustomerTest, TheTourStepTakesTheFirstCustomerEvenWhenTheAnswerCameBeforeItShowed)
{
    signInWithSurveys();
    open(salesReport(), true);
    // On a busy machine the answer can be read before the overlay is in place.
    calls->answerFixture("reports/sales_by_customers.json");
    advance(0);
    auto* tour = qobject_cast<TourCustomerReport2Controller*>(window()->topViewController());
    ASSERT_NE(tour, nullptr);
    EXPECT_TRUE(tour->isLoaded());
    EXPECT_EQ(tour->nameLabel()->text(), "PT Maju Jaya");
}

TEST_F(SalesByCustomerTest, FinishingTheTourCountsTheNextLoads)
{
    signInWithSurveys();
    open(salesReport(), true);
    screen->okActionTourCustomerReport2();
    EXPECT_FALSE(screen->isOpenTour());
    answer("reports/sales_by_customers.json");
    screen->filterSaleByCustomerWithReport(screen->report());
    answer("reports/sales_by_customers.json");
    screen->filterSaleByCustomerWithReport(screen->report());
    answer("reports/sales_by_customers.json");
    EXPECT_TRUE(UserDefaultUtil::isCheckCSATCustomerReport());
}

}  // namespace

#include "sales_by_customer_controller_test.moc"
