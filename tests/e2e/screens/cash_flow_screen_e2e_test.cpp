// The cash-flow screen against the sandbox over loopback, in both build flavours: the layouts,
// then the cash flow of the active layout; a submitted filter's query; the second resource's
// export and the download of its file, each request compared whole with its headers.
#include "../services/reports_e2e_fixture.h"

#include "components/base_screen_view.h"
#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "platform/notification_center.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "support/records.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"

#include <QLabel>
#include <QPointer>

namespace {

using testsupport::with;

// Opens the report screen in a real window against the sandbox and compares the requests it sends
// with the expected ones. Each test calls open() first, which leaves the screen loaded and its
// start-up requests in the sandbox's log; a test that looks at later traffic clears that log
// before it acts. After an action the test waits for the visible outcome and only then reads the
// log, since the requests finish asynchronously.
class CashFlowScreenE2E : public ReportsE2E {
protected:
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so the screen does not outlive
        // what the base set up. If open() never got as far as making a window, the pointer is null
        // and the delete does nothing.
        delete window;
        ReportsE2E::TearDown();
    }

    // The screen as the report menu opens it, with the drawn report's name once it has loaded.
    void open()
    {
        screen = qobject_cast<ReportCashFlowDetailController*>(ReportRoutes::makeCashFlowDetail());
        ASSERT_TRUE(screen);
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(screen));
        window->show();
        ASSERT_TRUE(drawn());
    }
    bool drawn()
    {
        // The screen is checked first because its QPointer turns null if it is destroyed during
        // the wait. Not loading is not enough by itself: it also holds before a first load begins,
        // when the report's name is still empty.
        return testsupport::waitUntil([this] {
            return screen && !screen->isLoading() && !screen->mView()->loadingView()->isVisible() &&
                   !screen->mView()->lblReportName()->text().isEmpty();
        });
    }
    QJsonObject query(const QString& templateId, qint64 tagLogic, const QString& tagIds, qint64 compareType) const
    {
        return QJsonObject{{"templateId", templateId}, {"tag_logic", tagLogic}, {"tag_ids", tagIds},
                           {"start_date", today()},    {"end_date", today()},   {"compare_type", compareType}};
    }
    void expectRequests(const QList<std::pair<QString, QJsonObject>>& expected)
    {
        const QJsonArray sent = sandbox.requests();
        // A wrong count stops the helper here, so the loop cannot index past the end of the log.
        // Requests are matched by position, so their order counts too.
        ASSERT_EQ(sent.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            expectRequest(sent[i].toObject(), expected[i].first, expected[i].second, expected[i].first);
            expectSignedInHeaders(sent[i].toObject(), expected[i].first);
        }
    }

    QPointer<platform::ui::Window> window;
    QPointer<ReportCashFlowDetailController> screen;
};

}  // namespace

TEST_P(CashFlowScreenE2E, TheLayoutsThenTheCashFlowOfTheSelectedLayout)
{
    open();
    expectRequests({{signedInPath("v2/cash_flow/list_layout"), {}},
                    {signedInPath("v2/cash_flow"), query("301", 0, "", 8)}});
    EXPECT_EQ(screen->layoutList().size(), 2);
    EXPECT_EQ(screen->mView()->lblCurrencyIdentifier()->text(), screen->report()->currencyString);
    EXPECT_FALSE(screen->report()->dataList.isEmpty());
}

TEST_P(CashFlowScreenE2E, ASubmittedFilterAsksForTheCashFlowWithItsQuery)
{
    open();
    sandbox.clearRequests();
    // The edits go to the filter that copyCashFlowFilter() returns and reach the screen only
    // through the notification's payload, the way a submitted filter does.
    auto filter = screen->report()->filter->copyCashFlowFilter();
    filter->cashFlowLayout = screen->layoutList().at(1);
    filter->tags = {testsupport::tag(2), testsupport::tag(5)};
    filter->method = ReportFilterMethodEither;
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr,
                                                       {{kKeyReportFilter, QVariant::fromValue(filter)}});
    // drawn() looks at the present state only, so this covers the reload on condition that the
    // post has already put the screen into loading when it returns.
    ASSERT_TRUE(drawn());
    // The second layout gives 302, tags 2 and 5 are joined as "2,5", Either becomes tag_logic 1,
    // and the compare type stays 8 because the edits left it alone. The single entry also shows
    // that the layouts are not asked for again.
    expectRequests({{signedInPath("v2/cash_flow"), query("302", 1, "2,5", 8)}});
    EXPECT_EQ(screen->filterImageName(), QStringLiteral("Filter-On"));
}

TEST_P(CashFlowScreenE2E, TheExportAndItsDownloadCarryTheServiceHeadersAndOpenTheFile)
{
    open();
    sandbox.clearRequests();
    screen->exportFile(ReportExportTypePDF);
    OpenDocumentWebController* viewer = nullptr;
    // Until the viewer is presented the casts yield null, which the lambda turns into another
    // round of waiting. The viewer is the root of its own presented navigation stack, not a page
    // pushed over the report.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto* stack = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
        viewer = stack ? qobject_cast<OpenDocumentWebController*>(stack->rootViewController()) : nullptr;
        return viewer != nullptr;
    }));
    const QJsonArray sent = sandbox.requests();
    ASSERT_EQ(sent.size(), 2);
    expectRequest(sent[0].toObject(), signedInPath("v2/cash_flow"),
                  with(query("301", 0, "", 8), {{"show_account", "true"}, {"export_type", "pdf"}}), "export");
    expectSignedInHeaders(sent[0].toObject(), "export");
    // The service chooses the file's name, so only the folder is fixed here. The logged path is
    // then handed back as the expected one, which leaves the rest of the request to be compared.
    const QString downloaded = sent[1]["path"].toString();
    EXPECT_TRUE(downloaded.startsWith(signedInPath("v2/cash_flow/exports/"))) << downloaded.toStdString();
    expectRequest(sent[1].toObject(), downloaded, {}, "download");
    expectSignedInHeaders(sent[1].toObject(), "download");
    EXPECT_EQ(viewer->titleLocal(), QStringLiteral("cash_flow.pdf"));
    EXPECT_TRUE(viewer->urlLocalLink().isLocalFile());
}

// Runs each of the three tests once per flavour, six runs in all.
INSTANTIATE_TEST_SUITE_P(Flavours, CashFlowScreenE2E, ::testing::Values("staging", "production"));
