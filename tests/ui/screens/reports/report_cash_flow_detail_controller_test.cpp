// The cash-flow screen with a view model the test answers: the layouts first, then the cash flow
// of the active layout; the filter button, the submitted filters, the failures and their retry,
// the exports and the drill-down, on the real view.
#include "support/screen_test.h"
#include "support/records.h"

#include "fake_report_view_model.h"

#include "components/base_screen_view.h"
#include "components/lk_notification_view.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_data.h"
#include "models/report_filter.h"
#include "platform/app_paths.h"
#include "platform/error.h"
#include "platform/notification_center.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/reports/cash_flow/cells/report_data_cell_new.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_controller.h"
#include "screens/reports/cash_flow_filter/report_cash_flow_filter_controller.h"
#include "screens/reports/drill_down/report_data_detail_view_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using Layouts = ReportViewModel::CashFlowLayouts;

namespace {

class ReportCashFlowDetailControllerTest : public testsupport::ScreenTest {
protected:
    ReportCashFlowDetailController* open()
    {
        auto* made = qobject_cast<ReportCashFlowDetailController*>(ReportRoutes::makeCashFlowDetail());
        if (!made)
            throw std::runtime_error("the cash-flow screen is not made");
        auto model = std::make_unique<FakeReportViewModel>();
        log = model->log;
        made->setViewModel(std::move(model));
        screen = show(made, Container::Navigation);
        processEvents();
        return made;
    }

    static QJsonObject cashFlow() { return testsupport::fixtureObject("reports/cash_flow.json").value("cash_flow").toObject(); }

    void answerLayouts(const QJsonArray& layouts)
    {
        log->layoutCalls.last()(ReportCashFlowLayout::initWithArray(layouts), std::nullopt);
    }
    // Fills the record handed to the last cash-flow request, as the real view model does.
    void answerCashFlow(const QJsonObject& cashFlow)
    {
        const auto& call = log->cashFlowCalls.last();
        call.report->setupDetailWithDictionary(cashFlow);
        call.completion(call.report, std::nullopt);
        advance(0);
    }
    void loaded()
    {
        answerLayouts(QJsonArray{QJsonObject{{"id", 301}, {"template_name", "Standard"}, {"selected", true}}});
        answerCashFlow(cashFlow());
    }
    bool spinning() const { return screen->mView()->loadingView()->isVisible(); }
    QString toast() const
    {
        const platform::ui::Toast* shown = platform::ui::Toast::current(screen);
        return shown ? shown->message() : QString();
    }
    platform::ui::AlertController* alert() const
    {
        return qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    }
    void submit(const QVariant& filter)
    {
        platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr, {{kKeyReportFilter, filter}});
    }

    QPointer<ReportCashFlowDetailController> screen;
    std::shared_ptr<FakeReportViewModel::Log> log;
};

// Several layouts marked selected: the first of them; none marked: the first layout; no layouts:
// a blank one. The cash flow is asked for only once the layouts are in.
TEST_F(ReportCashFlowDetailControllerTest, TheLayoutsComeFirstThenTheCashFlowOfTheActiveLayout)
{
    const struct {
        const char* name;
        QJsonArray layouts;
        QString expectedID;
    } cases[] = {
        {"two selected", {QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}, {"selected", true}}, QJsonObject{{"id", 3}, {"selected", true}}}, "2"},
        {"none selected", {QJsonObject{{"id", "a"}}, QJsonObject{{"id", "b"}}}, "a"},
        {"no layouts", {}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        EXPECT_EQ(screen->title(), QStringLiteral("Cash Flow"));
        ASSERT_EQ(log->layoutCalls.size(), 1);
        EXPECT_TRUE(log->cashFlowCalls.isEmpty());
        EXPECT_TRUE(screen->isLoading());
        EXPECT_TRUE(spinning());
        // Until the layouts come, the filter holds a placeholder marked selected: the default filter.
        EXPECT_TRUE(screen->report()->filter->cashFlowLayout->isSelected);
        EXPECT_EQ(screen->filterImageName(), QStringLiteral("Filter-Off"));

        answerLayouts(c.layouts);
        ASSERT_EQ(log->cashFlowCalls.size(), 1);
        EXPECT_EQ(log->cashFlowCalls[0].report, screen->report());
        EXPECT_EQ(screen->report()->filter->cashFlowLayout->ID, c.expectedID);
        EXPECT_EQ(screen->report()->filter->cashFlowLayout->ID.isNull(), c.expectedID.isNull());
        EXPECT_TRUE(screen->isLoading());
        answerCashFlow(cashFlow());
        EXPECT_FALSE(screen->isLoading());
        EXPECT_FALSE(spinning());
        EXPECT_EQ(screen->mView()->lblReportName()->text(), QStringLiteral("Cash Flow Statement"));
        close();
    }
}

TEST_F(ReportCashFlowDetailControllerTest, PicturesOfAFilledAndAnEmptyCashFlowAndTheOpenDownloadMenu)
{
    open();
    advance(1000);  // the spinner fades in
    screenshot(QStringLiteral("reports/report_cash_flow-loading"));
    loaded();
    screenshot(QStringLiteral("reports/report_cash_flow-content"));
    screen->mView()->btnDownload()->open();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    screenshot(QStringLiteral("reports/report_cash_flow-download_menu"));
    screen->mView()->btnDownload()->close();
    advance(platform::ui::FloatingActionButton::kAnimationMs);

    QJsonObject empty = cashFlow();
    empty["data"] = QJsonArray{QJsonObject{{"label", "Operating"}, {"balance", QJsonArray{"0,00"}}},
                               QJsonObject{{"label", "Investing"}, {"balance", QJsonArray{"0,00"}}},
                               QJsonObject{{"label", "Financing"}, {"balance", QJsonArray{"0,00"}}}};
    screen->pullToRefresh();
    answerCashFlow(empty);
    screenshot(QStringLiteral("reports/report_cash_flow-empty"));
    EXPECT_EQ(screen->mView()->balance(ReportCashFlowActivityType::ReportCashFlowTypeInvesting)->text(), QStringLiteral("0,00"));
}

// The button does nothing during the first load; afterwards it opens the real cash-flow filter
// on the screen's own record, full screen in a navigation stack of its own, and the filter it
// hands back reloads the report once. A filter of another report is not this screen's.
TEST_F(ReportCashFlowDetailControllerTest, TheFilterOpensAfterTheFirstLoadAndItsSubmitReloadsOnce)
{
    open();
    QTest::mouseClick(screen->btnFilter(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    answerLayouts(QJsonArray{QJsonObject{{"id", 301}, {"template_name", "Standard"}, {"selected", true}},
                             QJsonObject{{"id", 302}, {"template_name", "Summary"}}});
    answerCashFlow(cashFlow());

    QTest::mouseClick(screen->btnFilter(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* stack = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->modalPresentationStyle(), platform::ui::ViewController::ModalPresentationStyle::FullScreen);
    auto* filter = qobject_cast<ReportCashFlowFilterController*>(stack->rootViewController());
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->report(), screen->report());
    EXPECT_EQ(filter->layoutList(), screen->layoutList());

    // The filter screen edits the shared record in place, closes, then hands the filter back.
    filter->report()->filter->cashFlowLayout = screen->layoutList().at(1);
    filter->btnFilterDidClick();
    advance(platform::ui::Window::kTransitionMs);
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    ASSERT_EQ(log->cashFlowCalls.size(), 2);
    EXPECT_EQ(log->cashFlowCalls.last().report->filter->cashFlowLayout->ID, QStringLiteral("302"));
    EXPECT_EQ(screen->filterImageName(), QStringLiteral("Filter-On"));
    EXPECT_TRUE(spinning());
    EXPECT_FALSE(screen->isLoading());  // the button stays usable during this reload
    answerCashFlow(cashFlow());

    submit(QVariant::fromValue(std::make_shared<ReportFilter>()));
    submit(QVariant::fromValue(std::shared_ptr<ReportFilter>(std::make_shared<ReportFilter>())));
    submit(QVariant());
    EXPECT_EQ(log->cashFlowCalls.size(), 2);

    // Back to today's range on a selected layout: the default filter, and its icon.
    auto plain = std::make_shared<ReportCashFlowFilter>();
    plain->cashFlowLayout = screen->layoutList().at(0);
    submit(QVariant::fromValue(plain));
    EXPECT_EQ(log->cashFlowCalls.size(), 3);
    EXPECT_EQ(screen->filterImageName(), QStringLiteral("Filter-Off"));
}

// An answer that lacks its cash flow hides the spinner and says so.
TEST_F(ReportCashFlowDetailControllerTest, AnAnswerWithoutItsCashFlowHidesTheSpinnerAndTellsTheUser)
{
    open();
    answerLayouts({});
    log->cashFlowCalls.last().completion(nullptr, std::nullopt);
    processEvents();
    EXPECT_FALSE(spinning());
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(toast(), QStringLiteral("Invalid Response Format"));
    EXPECT_EQ(log->cashFlowCalls.size(), 1);
}

// A time-out offers a retry that asks again for what failed; without a connection only the
// banner shows and nothing is asked again.
TEST_F(ReportCashFlowDetailControllerTest, ATimeOutRetriesTheFailedRequestOnlyWhenAskedAndOfflineNothing)
{
    open();
    log->layoutCalls.last()(Layouts(), platform::Error{QString(), -1001, QStringLiteral("The request timed out.")});
    processEvents();
    EXPECT_FALSE(spinning());
    EXPECT_FALSE(screen->isLoading());
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(log->layoutCalls.size(), 1);
    QTest::mouseClick(alert()->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(log->layoutCalls.size(), 2);
    answerLayouts({});

    log->cashFlowCalls.last().completion(nullptr, platform::Error{QString(), -1009, QStringLiteral("offline")});
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()),
              QStringLiteral("Please check your connection and try again."));
    EXPECT_EQ(log->cashFlowCalls.size(), 1);
    EXPECT_EQ(log->layoutCalls.size(), 2);

    // A pull after the failure asks for the cash flow again, with the layout it has.
    screen->mView()->scrollView()->triggerPullToRefresh();
    EXPECT_EQ(log->cashFlowCalls.size(), 2);
}

TEST_F(ReportCashFlowDetailControllerTest, EachExportLogsItsEventAndOpensTheFileNamedAfterIt)
{
    testsupport::signInAs({}, testsupport::companyWith(false, false));
    open();
    loaded();
    const struct {
        qint64 type;
        QString event;
    } exports[] = {{0, "EXPORT_CSV_REPORT"}, {1, "EXPORT_EXCEL_REPORT"}, {2, "EXPORT_PDF_REPORT"}};
    for (const auto& e : exports) {
        screen->exportFile(e.type);
        EXPECT_EQ(testsupport::analyticsEventsNamed(e.event), 1) << e.event.toStdString();
        ASSERT_FALSE(log->exportCalls.isEmpty());
        EXPECT_EQ(log->exportCalls.last().type, e.type);
        EXPECT_EQ(log->exportCalls.last().report, screen->report());
        EXPECT_TRUE(screen->isLoading());
        EXPECT_FALSE(screen->mView()->btnDownload()->isVisible());
        log->exportCalls.last().completion(QUrl(), platform::Error{QString(), 500, QStringLiteral("Export failed")});
        EXPECT_FALSE(screen->isLoading());
        EXPECT_TRUE(screen->mView()->btnDownload()->isVisible());
    }
    EXPECT_EQ(toast(), QStringLiteral("Export failed"));

    // Downloaded, as an export is, into the app's documents folder.
    const QString path = QDir(platform::AppPaths::documentsDirectory()).filePath(QStringLiteral("Cash Flow 2024-03.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Account,Balance\n");
    file.close();
    screen->exportFile(0);
    log->exportCalls.last().completion(QUrl::fromLocalFile(path), std::nullopt);
    advance(0);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* stack = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
    ASSERT_NE(stack, nullptr);
    auto* viewer = qobject_cast<OpenDocumentWebController*>(stack->rootViewController());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->titleLocal(), QStringLiteral("Cash Flow 2024-03.csv"));
    EXPECT_EQ(viewer->urlLocalLink(), QUrl::fromLocalFile(path));
}

TEST_F(ReportCashFlowDetailControllerTest, ALineOpensItsAccountsWithTheReportsCurrencyAndPeriod)
{
    open();
    loaded();
    auto* table = screen->mView()->table(ReportCashFlowActivityType::ReportCashFlowTypeOperating);
    QTest::mouseClick(table->cellForRowAtIndexPath(IndexPath{0, 1}), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* detail = qobject_cast<ReportDataDetailViewController*>(navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->pageTitle(), QStringLiteral("Cash Flow"));
    EXPECT_EQ(detail->reportData(), screen->report()->dataList[0]->dataList[1]);
    EXPECT_EQ(detail->currencyString(), QStringLiteral("Rp"));
    EXPECT_EQ(detail->periodString(), QStringLiteral("01/03/2024 - 31/03/2024"));
}

}  // namespace
