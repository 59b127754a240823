// The balance-sheet and profit-and-loss screen against the sandbox's demo company over loopback:
// each report's request with its query as the sandbox receives it, the reload with the report's
// own edited filter, and a PDF export downloaded and opened in the viewer.
#include "screens_e2e_fixture.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/chart_of_account.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "platform/clock.h"
#include "platform/notification_center.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "services/helper.h"
#include "support/records.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"
#include "utils/service_codes.h"

#include <QDate>

namespace {

class ReportDetailScreenE2E : public ScreensE2E {
protected:
    void SetUp() override
    {
        ScreensE2E::SetUp();
        platform::Clock::pin(QDateTime::currentDateTime());
    }

    static QString today() { return platform::Clock::now().date().toString("dd/MM/yyyy"); }

    // Opens the screen as the report menu does and waits for its table.
    ReportDetailController* open(qint64 type, const QString& name)
    {
        report = testsupport::reportOfType(type);
        report->nameEN = name;
        sandbox.clearRequests();
        auto* screen = qobject_cast<ReportDetailController*>(ReportRoutes::makeReportDetailController(report));
        if (!screen)
            return nullptr;
        show(screen);
        settle([&] { return screen->tableView()->isVisible(); });
        return screen;
    }

    // The one request of the sandbox's log, compared whole with the signed-in headers.
    void expectReportRequest(const QJsonObject& request, const QString& path, const QJsonObject& query) const
    {
        EXPECT_EQ(request["method"].toString(), "GET");
        EXPECT_EQ(request["path"].toString(), signedInPath(path));
        EXPECT_EQ(request["query"].toObject(), query);
        EXPECT_EQ(request["body"].toString(), "");
        const QJsonObject headers = request["headers"].toObject();
        EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + User::defaultUser()->token));
        EXPECT_EQ(headers["x-lekora-locale"].toString(), "en");
        EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(PreferenceKeys::storedCheckSum().value_or(QString())));
    }

    std::shared_ptr<Report> report;
};

TEST_F(ReportDetailScreenE2E, ABalanceSheetAsksForTodayAndShowsTheDemoAccounts)
{
    ReportDetailController* screen = open(ReportTypeBalanceSheet, "Balance Sheet");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->tableView()->isVisible());
    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 1);
    expectReportRequest(requests[0].toObject(), "v1/balance_sheet",
                        QJsonObject{{"compare", "none"}, {"period", "none"}, {"compare_type", "day"},
                                    {"start_date", today()}, {"end_date", today()}, {"account_depth", "none"}});
    EXPECT_EQ(screen->headerTitleLabel()->text(), "Balance Sheet");
    EXPECT_EQ(screen->headerTimeLabel()->text(), report->reportDateStr);
    ASSERT_GE(screen->sections().sectionDatas().size(), 3);
    EXPECT_EQ(screen->sections().sectionDatas()[1], ReportDetailSections::SectionType::assets);
    auto* heading = qobject_cast<ReportDetailHeaderTableCell*>(
        screen->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 1)));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->titleLabel()->text(), "Current Assets");
    auto* first = qobject_cast<ReportDetailTableCell*>(
        screen->tableView()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(1, 1)));
    ASSERT_TRUE(first);
    const auto account = report->chartOfAccountWithEnum(ChartOfAccountCurrentAssets)->accountList.first();
    EXPECT_EQ(first->titleLabel()->text(), account->number + " " + account->name);
}

TEST_F(ReportDetailScreenE2E, AProfitAndLossReloadsWithItsOwnEditedFilter)
{
    ReportDetailController* screen = open(ReportTypeProfitLoss, "Profit & Loss");
    ASSERT_TRUE(screen);
    ASSERT_EQ(sandbox.requests().size(), 1);
    expectReportRequest(sandbox.lastRequest(), "v1/profit_and_loss",
                        QJsonObject{{"compare", "none"}, {"period", "none"}, {"compare_type", "day"},
                                    {"start_date", today()}, {"end_date", today()}, {"account_depth", "none"},
                                    {"tag_logic", "0"}, {"tag_ids", ""}});

    // The filter screen edits the report's own filter and posts it back.
    sandbox.clearRequests();
    report->filter->compareType = ReportFilterCompareTypeThisMonth;
    report->filter->accountDepth = 2;
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr,
                                                       {{kKeyReportFilter, QVariant::fromValue(report->filter)}});
    ASSERT_TRUE(settle([&] { return screen->tableView()->isVisible(); }));
    ASSERT_EQ(sandbox.requests().size(), 1);
    const QDate day = platform::Clock::now().date();
    expectReportRequest(sandbox.lastRequest(), "v1/profit_and_loss",
                        QJsonObject{{"compare", "none"}, {"period", "none"}, {"compare_type", "month"},
                                    {"start_date", QDate(day.year(), day.month(), 1).toString("dd/MM/yyyy")},
                                    {"end_date", QDate(day.year(), day.month(), day.daysInMonth()).toString("dd/MM/yyyy")},
                                    {"account_depth", "2"}, {"tag_logic", "0"}, {"tag_ids", ""}});
    EXPECT_EQ(screen->filterImageName(), "Filter-On");
}

TEST_F(ReportDetailScreenE2E, APdfExportIsDownloadedWithoutTheServiceHeadersAndOpensUnderItsName)
{
    ReportDetailController* screen = open(ReportTypeBalanceSheet, "Balance Sheet");
    ASSERT_TRUE(screen);
    sandbox.clearRequests();
    screen->downloadButton()->items()[2]->tap();
    platform::ui::NavigationController* viewer = nullptr;
    ASSERT_TRUE(settle([&] {
        viewer = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
        return viewer != nullptr;
    }));
    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    expectReportRequest(requests[0].toObject(), "v1/balance_sheet/export",
                        QJsonObject{{"compare", "none"}, {"period", "none"}, {"compare_type", "day"},
                                    {"start_date", today()}, {"end_date", today()}, {"account_depth", "none"},
                                    {"export_type", "pdf"}});
    const QJsonObject download = requests[1].toObject();
    EXPECT_EQ(download["method"].toString(), "GET");
    EXPECT_TRUE(download["path"].toString().startsWith("/exports/"));
    EXPECT_TRUE(download["path"].toString().endsWith("/balance_sheet.pdf"));
    EXPECT_EQ(download["query"].toObject(), QJsonObject());
    const QJsonObject headers = download["headers"].toObject();
    for (const char* header : {"authorization", "x-lekora-locale", "apikey"})
        EXPECT_FALSE(headers.contains(header)) << header;
    auto* document = qobject_cast<OpenDocumentWebController*>(viewer->rootViewController());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->titleLocal(), "balance_sheet.pdf");
    EXPECT_EQ(document->documentKind(), DocumentViewing::Pdf);
}

}  // namespace
