// The cash-flow view on its own: the record's texts in their places, the three activity tables
// as tall as their lines, what a report with fewer activities or summaries shows, the line taps,
// the download menu and the loading states. The screen that hosts it has its own test.
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "components/base_screen_view.h"
#include "models/account_total.h"
#include "models/report_cash_flow.h"
#include "models/report_data.h"
#include "platform/ui/scroll_view.h"
#include "screens/reports/cash_flow/cells/report_data_cell_new.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_view_new.h"
#include "screens/reports/cells/report_line_label.h"
#include "utils/service_codes.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QAbstractScrollArea>
#include <QTest>

using platform::ui::IndexPath;
using Type = ReportCashFlowActivityType;

namespace {

// Short names for the three activity types, which the tests use to pick out the matching table,
// title and balance of the view.
constexpr Type kOperating = Type::ReportCashFlowTypeOperating;
constexpr Type kInvesting = Type::ReportCashFlowTypeInvesting;
constexpr Type kFinancing = Type::ReportCashFlowTypeFinancing;

// Records what the view tells its delegate, in the order it is told, so that a test can compare
// counts, arguments and sequence afterwards. It is a member of the fixture, so each test starts
// with empty lists and a zero count.
struct Heard : ReportCashFlowDetailViewNewDelgate {
    int pulls = 0;
    QList<qint64> exports;
    struct Detail {
        QString title;
        std::shared_ptr<ReportData> data;
        QString currency, period;
    };
    QList<Detail> details;
    void pullToRefresh() override { ++pulls; }
    void showDetailScreen(const QString& title, const std::shared_ptr<ReportData>& data, const QString& currency,
                          const QString& period) override
    {
        details.append(Detail{title, data, currency, period});
    }
    void exportFile(qint64 type) override { exports << type; }
};

class ReportCashFlowDetailViewNewTest : public testsupport::ScreenTest {
protected:
    // The base class is set up first because show() and window() belong to it. The view is then
    // given the window's size, and pending events are processed so that a test does not measure a
    // layout still waiting to be applied.
    void SetUp() override
    {
        ScreenTest::SetUp();
        view = show(BaseView::create<ReportCashFlowDetailViewNew>());
        view->setDelegate(&heard);
        view->resize(window()->size());
        processEvents();
    }

    // Builds a new record on each call, so a test can alter one report without touching another
    // made from the same JSON.
    static std::shared_ptr<ReportCashFlow> reportFrom(const QJsonObject& cashFlow)
    {
        auto report = std::make_shared<ReportCashFlow>();
        report->setupDetailWithDictionary(cashFlow);
        return report;
    }
    // Returns the object by value, so changing a key in the result leaves other callers' data as
    // it was.
    static QJsonObject fixture() { return testsupport::fixtureObject("reports/cash_flow.json").value("cash_flow").toObject(); }

    // Gives null when the table has no cell for that row or the cell is of another class. Tests
    // that go on to use the cell therefore depend on the row being loaded and laid out first.
    ReportDataCellNew* line(Type type, int row) const
    {
        return qobject_cast<ReportDataCellNew*>(view->table(type)->cellForRowAtIndexPath(IndexPath{0, row}));
    }
    // QIcon has no equality operator, so two icons are compared by drawing both at 24 by 24 and
    // comparing the pixels.
    static QImage picture(const QIcon& icon) { return icon.pixmap(24, 24).toImage(); }

    Heard heard;
    ReportCashFlowDetailViewNew* view = nullptr;
};

TEST_F(ReportCashFlowDetailViewNewTest, ShowsTheRecordsTextsAndTablesAsTallAsTheirLines)
{
    view->reloadData(reportFrom(fixture()));
    processEvents();
    EXPECT_EQ(view->lblReportName()->text(), QStringLiteral("Cash Flow Statement"));
    EXPECT_EQ(view->lblCurrencyIdentifier()->text(), QStringLiteral("Rp"));
    EXPECT_EQ(view->lblReportDate()->text(), QStringLiteral("01/03/2024 - 31/03/2024"));
    EXPECT_EQ(view->activityTitle(kOperating)->text(), QStringLiteral("Operating activities"));
    EXPECT_EQ(view->balanceTitle(kFinancing)->text(), QStringLiteral("Net cash from financing activities"));
    EXPECT_EQ(view->lblEndOfPage()->text(), QStringLiteral("End of page"));

    // The expected height follows from the line count: 3 lines give 96, 1 gives 32 and 0 gives 0.
    // Financing shows that the net cash does not depend on lines, since it has none and still
    // shows an amount.
    const struct {
        Type type;
        int lines;
        const char* netCash;
    } activities[] = {{kOperating, 3, "62.800.000,00"}, {kInvesting, 1, "(15.000.000,00)"}, {kFinancing, 0, "(24.000.000,00)"}};
    for (const auto& activity : activities) {
        EXPECT_EQ(view->table(activity.type)->numberOfRowsInSection(0), activity.lines);
        EXPECT_EQ(view->table(activity.type)->height(), activity.lines * 32);
        EXPECT_EQ(view->balance(activity.type)->text(), QString::fromUtf8(activity.netCash));
    }
    // The expected amounts agree with each other: 62.800.000 less 15.000.000 less 24.000.000 is
    // 23.800.000, and the opening 120.000.000 plus that movement is 143.800.000.
    EXPECT_EQ(view->lblNetCashMovement()->text(), QStringLiteral("23.800.000,00"));
    EXPECT_EQ(view->lblNetBankRevaluation()->text(), QStringLiteral("0,00"));
    EXPECT_EQ(view->lblOpeningBalance()->text(), QStringLiteral("120.000.000,00"));
    EXPECT_EQ(view->lblClosingBalance()->text(), QStringLiteral("143.800.000,00"));

    // A line with accounts reads in dodger blue, one without in the toolkit's dark grey; amounts are black.
    ASSERT_TRUE(line(kOperating, 0) && line(kOperating, 2));
    EXPECT_EQ(line(kOperating, 0)->lblData()->fullText(), QStringLiteral("Cash received from customers"));
    EXPECT_EQ(line(kOperating, 1)->lblBalance()->text(), QStringLiteral("(87.400.000,00)"));
    EXPECT_EQ(line(kOperating, 0)->lblData()->palette().color(QPalette::WindowText), UIColorExt::dodgerBlueColor());
    EXPECT_EQ(line(kOperating, 2)->lblData()->palette().color(QPalette::WindowText), QColor(0x555555));
    EXPECT_EQ(line(kOperating, 2)->lblBalance()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The service decides how many activities and summaries a report has: a missing activity has no
// lines and an empty net cash, a missing summary keeps the amount shown before.
TEST_F(ReportCashFlowDetailViewNewTest, AReportWithFewerActivitiesOrSummariesShowsWhatItHas)
{
    // The full report goes in first, so that the second one meets filled tables and balances.
    // Without it the test could not tell a cleared table from one that was empty from the start,
    // nor a kept amount from a missing one.
    view->reloadData(reportFrom(fixture()));
    QJsonObject shorter = fixture();
    // Keeps the operating activity alone; the other keys of the fixture stay, so the second report
    // still has its summaries to edit below.
    shorter["data"] = QJsonArray{fixture()["data"].toArray().at(0)};
    auto second = reportFrom(shorter);
    // One summary is removed and another changed. The opening balance must turn to 1,00, which
    // proves the second report was applied, while the closing balance must stay at the first
    // report's 143.800.000,00.
    second->balanceList.remove(kChartOfAccountTotalClosingBalance);
    second->balanceList[kChartOfAccountTotalOpeningBalance]->balance = QStringLiteral("1,00");
    view->reloadData(second);
    processEvents();
    EXPECT_EQ(view->table(kOperating)->numberOfRowsInSection(0), 3);
    for (Type missing : {kInvesting, kFinancing}) {
        EXPECT_EQ(view->table(missing)->numberOfRowsInSection(0), 0);
        EXPECT_EQ(view->table(missing)->height(), 0);
        EXPECT_TRUE(view->balance(missing)->text().isEmpty());
    }
    EXPECT_EQ(view->lblOpeningBalance()->text(), QStringLiteral("1,00"));
    EXPECT_EQ(view->lblClosingBalance()->text(), QStringLiteral("143.800.000,00"));

    // An empty activity list, with none of the fixture's other keys, must empty the operating
    // table too, which the reload before it had left at 3 lines.
    view->reloadData(reportFrom(QJsonObject{{"data", QJsonArray{}}}));
    processEvents();
    for (Type type : {kOperating, kInvesting, kFinancing})
        EXPECT_EQ(view->table(type)->numberOfRowsInSection(0), 0);
}

TEST_F(ReportCashFlowDetailViewNewTest, EveryLineTapOpensItsDetailWithTheReportsCurrencyAndPeriod)
{
    // The report is held in a variable because the checks below compare shared pointers, which are
    // equal when they point to the same object. The delegate must receive the record's own line,
    // not an equal copy.
    const auto report = reportFrom(fixture());
    view->reloadData(report);
    processEvents();
    QTest::mouseClick(line(kOperating, 2), Qt::LeftButton);  // no accounts behind it, still a tap
    QTest::mouseClick(line(kInvesting, 0), Qt::LeftButton);
    // Stops the test here if a tap went unheard, since the lines below index into the list.
    ASSERT_EQ(heard.details.size(), 2);
    EXPECT_EQ(heard.details[0].title, QStringLiteral("Cash Flow"));
    EXPECT_EQ(heard.details[0].data, report->dataList[0]->dataList[2]);
    EXPECT_EQ(heard.details[0].currency, QStringLiteral("Rp"));
    EXPECT_EQ(heard.details[0].period, QStringLiteral("01/03/2024 - 31/03/2024"));
    EXPECT_EQ(heard.details[1].data, report->dataList[1]->dataList[0]);

    // With the delegate taken away a tap must be harmless, and the recorder must hear nothing
    // more, so the count stays at 2.
    view->setDelegate(nullptr);
    QTest::mouseClick(line(kInvesting, 0), Qt::LeftButton);
    EXPECT_EQ(heard.details.size(), 2);
}

TEST_F(ReportCashFlowDetailViewNewTest, TheDownloadMenuOffersTheThreeExportsAndSwapsItsImage)
{
    view->reloadData(reportFrom(fixture()));
    auto* button = view->btnDownload();
    EXPECT_TRUE(button->isVisible());
    // The list is compared in order, so this fixes the sequence of the menu as well as its
    // content: Excel, CSV, PDF.
    EXPECT_EQ(button->items(), (QList<platform::ui::FloatingActionButtonItem*>{view->itemExcel(), view->itemCSV(), view->itemPDF()}));
    EXPECT_EQ(button->buttonColor(), UIColorExt::blueColor());
    // 50 points, 80 points above the bottom edge of what it floats over.
    EXPECT_EQ(button->size(), 50);
    // When the button's parent is a scroll area, the distance is measured from its viewport; with
    // another parent the whole rectangle counts.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(button->parentWidget());
    const QRect visible = area ? area->viewport()->geometry() : button->parentWidget()->rect();
    // QRect::bottom() is one less than the outer edge. Both sides of the subtraction carry that
    // same offset, so it cancels out and the result is the plain gap of 80.
    EXPECT_EQ(visible.bottom() - button->geometry().bottom(), 80);
    // The image is compared after the animation time has passed, once on opening and once after
    // the first tap, which closes the menu and brings the Download image back.
    button->open();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    EXPECT_EQ(picture(button->buttonImage()), picture(UIImageExt::imageNamed(QStringLiteral("Close"))));
    view->itemExcel()->tap();
    advance(platform::ui::FloatingActionButton::kAnimationMs);
    EXPECT_EQ(picture(button->buttonImage()), picture(UIImageExt::imageNamed(QStringLiteral("Download"))));
    view->itemCSV()->tap();
    view->itemPDF()->tap();
    // The taps came in the order Excel, CSV, PDF, so the values passed to the delegate are 1 for
    // Excel, 0 for CSV and 2 for PDF.
    EXPECT_EQ(heard.exports, (QList<qint64>{1, 0, 2}));
}

TEST_F(ReportCashFlowDetailViewNewTest, LoadingHidesTheDownloadButtonAndOnlyTheReportsEndsAPull)
{
    // The pull is started first and left running, so that the two kinds of loading overlap and the
    // test can see which call ends which.
    view->scrollView()->triggerPullToRefresh();
    EXPECT_EQ(heard.pulls, 1);
    view->showLoadingFile();
    EXPECT_FALSE(view->btnDownload()->isVisible());
    EXPECT_TRUE(view->loadingView()->isVisible());
    // Ending the file loading brings the button back but leaves the pull control loading, because
    // the report itself has not yet arrived.
    view->hideLoadingFile();
    EXPECT_TRUE(view->btnDownload()->isVisible());
    EXPECT_FALSE(view->loadingView()->isVisible());
    EXPECT_TRUE(view->scrollView()->pullToRefreshControl()->isLoading());

    // The file loading is started again and this time ended by hideLoading(), which must bring
    // back the button and also stop the pull control.
    view->showLoadingFile();
    view->hideLoading();
    EXPECT_TRUE(view->btnDownload()->isVisible());
    EXPECT_FALSE(view->scrollView()->pullToRefreshControl()->isLoading());
}

}  // namespace

// The report's numbers as it lies on the phone: every line 32 points high and each table its
// lines times 32, the page 105 points longer than the end-of-page line's bottom, and the 50-point
// download button 80 points above the bottom edge with its items' titles at 14.
TEST_F(ReportCashFlowDetailViewNewTest, NumbersOnTheLaidOutReport)
{
    // Each phone size gets a new view, which replaces the one SetUp() made for the default window.
    // No delegate is set here because the test measures and does not tap.
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        startOverAt(phone);
        view = show(BaseView::create<ReportCashFlowDetailViewNew>());
        view->resize(window()->size());
        view->reloadData(reportFrom(fixture()));
        advance(1000);
        QWidget* content = view->scrollView()->contentWidget();
        // Each entry pairs an expected value with a function that measures the real one. The page
        // length is derived from the end-of-page view: bottom() is the last row of pixels inside
        // it, so 1 is added to reach its outer edge before the 105 points.
        testsupport::expectLaidOut({
            {"operating line 0", 32, [&] { return testsupport::laidOutRowHeight(view->table(kOperating), IndexPath{0, 0}); }},
            {"operating line 2", 32, [&] { return testsupport::laidOutRowHeight(view->table(kOperating), IndexPath{0, 2}); }},
            {"investing line", 32, [&] { return testsupport::laidOutRowHeight(view->table(kInvesting), IndexPath{0, 0}); }},
            {"operating table", 3 * 32, [&] { return view->table(kOperating)->height(); }},
            {"investing table", 32, [&] { return view->table(kInvesting)->height(); }},
            {"financing table", 0, [&] { return view->table(kFinancing)->height(); }},
            {"page length", testsupport::frameIn(view->endOfPageView(), content).bottom() + 1 + 105,
             [&] { return view->scrollView()->contentSize().height(); }},
            {"download button width", 50, [&] { return view->btnDownload()->width(); }},
            {"download button height", 50, [&] { return view->btnDownload()->height(); }},
            {"download button above the bottom", 80, [&] {
                 // The added 1 again turns the inclusive bottom into the outer edge. In a view 800
                 // high, a 50-point button starting at 670 has its bottom at 719, and 800 less 720
                 // gives 80.
                 return view->height() - (testsupport::frameIn(view->btnDownload(), view).bottom() + 1);
             }},
            {"item title face", 14, [&] { return view->itemExcel()->titleFont().pixelSize(); }},
            {"item icon", 24, [&] { return view->itemExcel()->iconSize().width(); }},
        });
    }
}
