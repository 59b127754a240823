// The app when the service cannot be reached, walked to what the user sees: the customer picker of
// the sales-by-customer filter and the report menu each say that there is no connection and offer
// to try again, and do so once the service answers again; a session the service has meanwhile
// ended sends the user to the sign-on page with a word of why.

#include "journey.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "platform/localization.h"
#include "screens/contact/select_person_list_controller.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"

#include <QPushButton>

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

class OfflineJourney : public walk::Journey {
protected:
    // Every request whose path holds `path` finds the service out of reach (its connection
    // dropped), until the faults are cleared.
    static void unreachable(const QString& path)
    {
        sandbox->fault(QJsonObject{{"drop", true}, {"path", path}, {"count", 50}});
    }

    // The no-connection view the user sees on the screen on top: its words and Try Again.
    static LKEmptyView* noConnectionView()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (LKEmptyView* view : top->isVisible() ? top->findChildren<LKEmptyView*>() : QList<LKEmptyView*>()) {
                if (view->isVisible() && walk::reachable(view->btnAction()) &&
                    view->textLabel()->text() == platform::localized("NoConnection-Title") &&
                    view->btnAction()->text() == platform::localized("Common-TryAgain"))
                    return view;
            }
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(OfflineJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

TEST_F(OfflineJourney, TheCustomerPickerOfflineSaysSoAndListsTheCustomersOnceTriedAgain)
{
    ASSERT_TRUE(openReportMenu()) << where();
    click(walk::shownLabel(QStringLiteral("Sales By Customer")));
    auto* sales = waitForScreen<SalesByCustomerController>();
    ASSERT_TRUE(sales) << where();
    click(sales->findChild<QWidget*>(QStringLiteral("filterButton")));
    auto* filter = waitForScreen<ReportCustomerFilterController>();
    ASSERT_TRUE(filter) << where();
    ASSERT_TRUE(waitFor([] { return platform::ui::Animation::running() == 0; })) << where();

    unreachable(QStringLiteral("select2_resources/get_person"));
    click(filter->findChild<QWidget*>(QStringLiteral("selectCustomerButton")));
    auto* picker = waitForScreen<SelectPersonListController>();
    ASSERT_TRUE(picker) << where();
    ASSERT_TRUE(waitFor([] { return noConnectionView() != nullptr; })) << where();
    picture(QStringLiteral("customer-picker-offline"));
    // Once every banner has gone, the picker still says so.
    ASSERT_TRUE(waitFor([] { return walk::noneShown<LKNotificationView>(); }, 15000)) << where();
    ASSERT_TRUE(noConnectionView()) << where();
    picture(QStringLiteral("customer-picker-offline-later"));

    sandbox->clearFaults();
    click(noConnectionView()->btnAction());
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Agus Prasetyo")) != nullptr; })) << where();
    EXPECT_FALSE(noConnectionView());
    picture(QStringLiteral("customer-picker-back-online"));
    click(waitForShown<QWidget>(QStringLiteral("btnCancel")));
    ASSERT_TRUE(waitFor([&] { return topScreen<ReportCustomerFilterController>() == filter && walk::noneShown<SelectPersonListController>(); }))
        << where();
    click(waitForShown<QWidget>(QStringLiteral("btnClose")));
    ASSERT_TRUE(waitFor([&] { return topScreen<SalesByCustomerController>() == sales; })) << where();
    click(shown<QWidget>(QStringLiteral("backButton")));
    ASSERT_TRUE(waitFor([] { return topScreen<ReportsController>() != nullptr; })) << where();
    openSection(QStringLiteral("Dashboard"));
    ASSERT_TRUE(waitForScreen<DashboardController>()) << where();
}

TEST_F(OfflineJourney, TheReportMenuOfflineShowsTheListsNoConnectionView)
{
    unreachable(QStringLiteral("reports/menu"));
    openSection(QStringLiteral("Reports"));
    ASSERT_TRUE(waitForScreen<ReportsController>()) << where();
    ASSERT_TRUE(waitFor([] { return noConnectionView() != nullptr; })) << where();
    EXPECT_FALSE(walk::shownLabel(QStringLiteral("Balance Sheet")));
    picture(QStringLiteral("report-menu-offline"));
    ASSERT_TRUE(waitFor([] { return walk::noneShown<LKNotificationView>(); }, 15000)) << where();
    ASSERT_TRUE(noConnectionView()) << where();
    picture(QStringLiteral("report-menu-offline-later"));
}

TEST_F(OfflineJourney, ASessionTheServiceEndedMeanwhileLeadsToTheSignOnPageWithAWordOfWhy)
{
    // Back on line, the service no longer knows the session: its next answer is "forbidden".
    sandbox->clearFaults();
    sandbox->fault(QJsonObject{{"status", 403}, {"body", R"({"errors":"Forbidden"})"}, {"content_type", "application/json"},
                               {"path", "reports/menu"}});
    ASSERT_TRUE(noConnectionView()) << where();
    click(noConnectionView()->btnAction());
    ASSERT_TRUE(waitFor([] { return !User::defaultUser() && topScreen<LoginSSOController>(); })) << where();
    LKNotificationView* banner = nullptr;
    ASSERT_TRUE(waitFor([&] { return (banner = walk::shownOfType<LKNotificationView>()) != nullptr; })) << where();
    bool says = false;
    for (QLabel* label : banner->findChildren<QLabel*>())
        says = says || label->text() == platform::localized("SignOn-SessionEnded");
    EXPECT_TRUE(says) << where();
    picture(QStringLiteral("signed-out-by-the-service"));
    // That 403 was the one asked for; signed on again, the app goes on.
    sandbox->clearRequests();
    ASSERT_TRUE(waitFor([] { return walk::noneShown<LKNotificationView>(); }, 15000)) << where();
    signOnByKeys(QStringLiteral("again"));
}
