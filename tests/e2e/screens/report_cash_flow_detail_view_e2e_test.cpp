// The view-based cash-flow report by layout against the sandbox over loopback: the layouts,
// then the cash flow of the active layout; the query of each period submitted through the real
// filter screen, computed from a pinned Sunday; and the export's "path" downloaded with the
// service headers into the viewer, each request compared whole.
#include "../services/reports_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/reports/report_routes.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "support/records.h"
#include "support/test_support.h"
#include "view_screens/reports/report_cash_flow_detail_view_controller.h"
#include "view_screens/reports/report_cash_flow_filter_view_controller.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using testsupport::with;

class ReportCashFlowDetailViewE2E : public ReportsE2E {
protected:
    void TearDown() override
    {
        delete window;
        ReportsE2E::TearDown();
    }

    // The screen as the report menu opens it, once its report has come.
    void open()
    {
        screen = qobject_cast<ReportCashFlowDetailViewController*>(ReportRoutes::makeCashFlowDetailView());
        ASSERT_TRUE(screen);
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(screen));
        window->show();
        ASSERT_TRUE(loaded());
    }
    bool loaded()
    {
        return testsupport::waitUntil([this] { return screen && !screen->isLoading() && !screen->report()->period.isEmpty(); });
    }
    // The screen asks through the report web service: the period and the tag logic as texts.
    static QJsonObject query(const QString& templateId, const QString& compareType, const QString& start,
                             const QString& end, const QString& tagLogic = QStringLiteral("and"),
                             const QString& tagIDs = QString())
    {
        return QJsonObject{{"templateId", templateId}, {"tag_logic", tagLogic}, {"tag_ids", tagIDs},
                           {"start_date", start},      {"end_date", end},       {"compare_type", compareType}};
    }
    // Opens the filter from the bar; the filter screen shown.
    ReportCashFlowFilterViewController* openFilter()
    {
        QTest::mouseClick(screen->filterButton(), Qt::LeftButton);
        ReportCashFlowFilterViewController* filter = nullptr;
        testsupport::waitUntil([&] {
            auto* stack = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
            filter = stack ? qobject_cast<ReportCashFlowFilterViewController*>(stack->rootViewController()) : nullptr;
            return filter && filter->isVisible();
        });
        return filter;
    }

    QPointer<platform::ui::Window> window;
    QPointer<ReportCashFlowDetailViewController> screen;
};

}  // namespace

TEST_P(ReportCashFlowDetailViewE2E, TheLayoutsThenTheCashFlowOfTheSelectedLayout)
{
    open();
    const QJsonArray sent = sandbox.requests();
    ASSERT_EQ(sent.size(), 2);
    expectRequest(sent[0].toObject(), signedInPath("v2/cash_flow/list_layout"), {}, "layouts");
    expectSignedInHeaders(sent[0].toObject(), "layouts");
    expectRequest(sent[1].toObject(), signedInPath("v2/cash_flow"), query("301", "custom", today(), today()), "cash flow");
    expectSignedInHeaders(sent[1].toObject(), "cash flow");
    EXPECT_EQ(screen->layoutList().size(), 2);
    EXPECT_FALSE(screen->report()->dataList.isEmpty());
}

TEST_P(ReportCashFlowDetailViewE2E, EachPeriodSubmittedThroughTheFilterAsksWithItsDates)
{
    // A Sunday: its week began the Monday six days before.
    platform::Clock::pin(QDateTime(QDate(2026, 6, 14), QTime(10, 30)));
    open();
    const struct {
        int row;
        qint64 code;
        const char* codeText;
        const char* start;
        const char* end;
        int layoutRow;
        const char* templateId;
    } cases[] = {
        {1, ReportFilterCompareTypeThisWeek, "week", "08/06/2026", "14/06/2026", 0, "301"},
        {2, ReportFilterCompareTypeThisMonth, "month", "01/06/2026", "30/06/2026", 1, "302"},
        {3, ReportFilterCompareTypeThisYear, "year", "01/01/2026", "31/12/2026", 0, "301"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ReportCashFlowFilterViewController* filter = openFilter();
        ASSERT_TRUE(filter);
        ReportCashFlowFilterView* view = filter->mView();
        view->popoverViewDidSelectAtIndex(view->popoverLayout(), c.layoutRow);
        view->popoverViewDidSelectAtIndex(view->popoverPeriod(), c.row);
        sandbox.clearRequests();
        QTest::mouseClick(view->btnFilter(), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->presentedViewController() && sandbox.requests().size() == 1; }));
        ASSERT_TRUE(loaded());
        const QJsonArray sent = sandbox.requests();
        ASSERT_EQ(sent.size(), 1);
        expectRequest(sent[0].toObject(), signedInPath("v2/cash_flow"),
                      query(c.templateId, c.codeText, c.start, c.end), "cash flow");
        expectSignedInHeaders(sent[0].toObject(), "cash flow");
    }
}

TEST_P(ReportCashFlowDetailViewE2E, TheExportDownloadsItsPathWithTheServiceHeadersAndOpensTheFile)
{
    open();
    // Tags matched by either: the export says so as "or".
    screen->report()->filter->tags = {testsupport::tag(2), testsupport::tag(5)};
    screen->report()->filter->method = ReportFilterMethodEither;
    sandbox.clearRequests();
    screen->reportShouldExportWithType(ReportExportTypePDF);
    OpenDocumentWebController* viewer = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto* stack = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
        viewer = stack ? qobject_cast<OpenDocumentWebController*>(stack->rootViewController()) : nullptr;
        return viewer != nullptr;
    }));
    const QJsonArray sent = sandbox.requests();
    ASSERT_EQ(sent.size(), 2);
    expectRequest(sent[0].toObject(), signedInPath("v2/cash_flow"),
                  with(query("301", "custom", today(), today(), "or", "2,5"),
                       {{"show_account", "true"}, {"export_type", "pdf"}}),
                  "export");
    expectSignedInHeaders(sent[0].toObject(), "export");
    const QString downloaded = sent[1]["path"].toString();
    EXPECT_TRUE(downloaded.startsWith(signedInPath("v2/cash_flow/exports/"))) << downloaded.toStdString();
    expectRequest(sent[1].toObject(), downloaded, {}, "download");
    // The web service's download: the session's token and language, and the stored checksum
    // as "apikey" outside production only.
    const QJsonObject headers = sent[1]["headers"].toObject();
    EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));
    EXPECT_EQ(headers["x-lekora-locale"].toString(), "en");
    if (production)
        EXPECT_FALSE(headers.contains("apikey"));
    else
        EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(PreferenceKeys::storedCheckSum().value_or(QString())));
    EXPECT_TRUE(viewer->titleLocal().endsWith(".pdf")) << viewer->titleLocal().toStdString();
    EXPECT_TRUE(viewer->urlLocalLink().isLocalFile());
}

INSTANTIATE_TEST_SUITE_P(Flavours, ReportCashFlowDetailViewE2E, ::testing::Values("staging", "production"));
