// The balance-sheet and profit-and-loss screen with a view model the test answers: the first
// load as the report is set, the sections on the real table, pull-to-refresh, the filter screen
// and submitted filters (only the screen's own), failures and their retry, the exports through
// the floating button, and an account's card.
#include "support/records.h"
#include "support/screen_test.h"
#include "support/request_failure.h"
#include "support/told_failure.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_filter.h"
#include "platform/app_paths.h"
#include "platform/error.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/filter/report_filter_controller.h"
#include "screens/reports/drill_down/report_account_detail_view_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_view_model.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "services/answer_reading.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/service_codes.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using Section = ReportDetailSections::SectionType;

namespace {

// A report view model whose requests wait for the test to answer them.
class HeldReportViewModel : public ReportViewModel {
public:
    // One load as the screen asked for it. The shared pointer is kept, not a copy of the record,
    // so a test can fill the very report the screen holds and compare it by identity.
    struct DetailCall {
        std::shared_ptr<Report> report;
        Completion<std::shared_ptr<Report>> completion;
    };
    // One export as the screen asked for it. The tests below see 0 for CSV, 1 for Excel and 2 for
    // PDF; -1 matches none of them, so a type left unset stands out.
    struct ExportCall {
        std::shared_ptr<Report> report;
        qint64 type = -1;
        Completion<QUrl> completion;
    };
    // Calls in the order they were made, answered ones included. Nothing is removed, so the sizes
    // count every request since the screen was made and `last()` is the newest.
    struct Log {
        QList<DetailCall> details;
        QList<ExportCall> exports;
    };
    // Shared because the screen takes ownership of the view model: the fixture keeps this pointer
    // and can still read and answer the calls. Being a pointer, it also lets the const overrides
    // below append to the lists.
    std::shared_ptr<Log> log = std::make_shared<Log>();

    // Records the request and returns without completing it, which leaves the screen in its
    // loading state until a test calls the stored completion.
    void getReportDetail(const std::shared_ptr<Report>& report, Completion<std::shared_ptr<Report>> completion) const override
    {
        log->details.append({report, std::move(completion)});
    }
    // Held in the same way as a load. The test decides when the file's URL or an error arrives, so
    // the state in between can be checked.
    void exportReportDetail(const std::shared_ptr<Report>& report, qint64 type, Completion<QUrl> completion) const override
    {
        log->exports.append({report, type, std::move(completion)});
    }
};

// Drives the real screen with a held view model. The usual order is `open`, then `answer` or
// `fail` for the newest load, then checks on the screen; each `open` replaces the screen, the
// report and the log.
class ReportDetailControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    // Gives the report its English name by type. Each type other than the balance sheet is named
    // as profit and loss, so a third type would need its own branch here.
    static std::shared_ptr<Report> reportOf(qint64 type)
    {
        auto report = testsupport::reportOfType(type);
        report->nameEN = type == ReportTypeBalanceSheet ? QStringLiteral("Balance Sheet") : QStringLiteral("Profit & Loss");
        return report;
    }

    // Made as the report menu makes it: the report set (and its load sent) before it is shown.
    ReportDetailController* open(const std::shared_ptr<Report>& given)
    {
        report = given;
        auto* made = new ReportDetailController;
        auto model = std::make_unique<HeldReportViewModel>();
        // Taken before the move below, after which `model` is null and the log could no longer be
        // reached through it.
        log = model->log;
        // The view model has to be in place before the report, because `setReport` sends the first
        // load through it straight away.
        made->setViewModel(std::move(model));
        made->setReport(report);
        // Counted between setting the report and showing the screen, so a load sent by the view's
        // own appearance would not be included.
        sentBeforeShown = log->details.size();
        screen = show(made, Container::Navigation);
        processEvents();
        return made;
    }

    // Fills the record of the last load from the fixture's object under `key`, as the real view
    // model does, and completes it.
    void answer(const char* key, const char* fixture = "reports/report_detail.json")
    {
        const auto& call = log->details.last();
        // A key the fixture lacks gives an empty object, not an error. The record is then set up
        // from nothing, which is how the tests get a report without accounts.
        call.report->setupDetailWithDictionary(testsupport::fixtureObject(QLatin1String(fixture)).value(key).toObject());
        // Hands back the same record that was sent with the request, now filled; `nullopt` in the
        // second place means there was no error.
        call.completion(call.report, std::nullopt);
        processEvents();
    }
    void fail(const platform::Error& error)
    {
        // A failure carries a null report along with the error. It goes to the newest load, so a
        // load must already have been sent.
        log->details.last().completion(nullptr, error);
        processEvents();
    }

    // The visible cell of a row, scrolled into view.
    template <class Cell>
    Cell* cell(int section, int row)
    {
        // The table is scrolled first because a row outside the viewport may have no cell to
        // return. The scroll position stays changed afterwards, which matters to a test that takes
        // a picture next.
        screen->tableView()->scrollToRow(IndexPath::forRow(row, section));
        processEvents();
        // The cast gives null when the row holds another kind of cell, so asking for a cell by
        // type also checks which kind the section put there. Arguments here are section then row,
        // the reverse of `IndexPath::forRow`.
        return qobject_cast<Cell*>(screen->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    // Gives -1 when the report has no such section, since `indexOf` finds nothing.
    int sectionOf(Section type) const { return int(screen->sections().sectionDatas().indexOf(type)); }

    // Posts the notification directly, without a filter screen. It takes a QVariant so that tests
    // can also send values that are not a filter at all.
    void submit(const QVariant& filter)
    {
        platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr, {{kKeyReportFilter, filter}});
        processEvents();
    }
    bool loading() const { return screen->loadingView()->isVisible(); }
    bool downloadShown() const { return screen->downloadButton()->isVisible(); }
    // The alert on top of the window, or null when something else is there. Callers let the
    // transition run first and assert the result before pressing a button on it.
    platform::ui::AlertController* alert() const
    {
        return qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    }

    // Clears itself when the screen is destroyed, so it does not dangle between one `close` and
    // the next `open` in the tests that loop.
    QPointer<ReportDetailController> screen;
    std::shared_ptr<Report> report;
    std::shared_ptr<HeldReportViewModel::Log> log;
    qsizetype sentBeforeShown = 0;
};

TEST_F(ReportDetailControllerTest, ABalanceSheetLoadsAsItsReportIsSetAndShowsItsSections)
{
    open(reportOf(ReportTypeBalanceSheet));
    // With the count taken before `show`, 1 means that setting the report alone sent the load.
    EXPECT_EQ(sentBeforeShown, 1);  // sent before the view existed
    EXPECT_EQ(log->details[0].report, report);
    EXPECT_TRUE(loading());
    EXPECT_FALSE(downloadShown());
    EXPECT_FALSE(screen->tableView()->isVisible());
    // The navigation controller's own bar is hidden, and the screen draws a 44-point bar itself.
    EXPECT_TRUE(screen->navigationController()->isNavigationBarHidden());
    EXPECT_EQ(screen->naviView()->height(), 44);

    answer("balance_sheet");
    EXPECT_FALSE(loading());
    EXPECT_TRUE(downloadShown());
    EXPECT_TRUE(screen->tableView()->isVisible());
    EXPECT_EQ(screen->headerTitleLabel()->text(), "Balance Sheet");
    EXPECT_EQ(screen->headerTimeLabel()->text(), "31/03/2026");
    EXPECT_EQ(screen->filterImageName(), "Filter-Off");
    // Asserted, not just expected, because the lookups below use fixed section numbers: 0
    // currency, 1 assets, 2 liabilities and equity, 3 notes.
    ASSERT_EQ(screen->sections().sectionDatas(),
              (QList<Section>{Section::currency, Section::assets, Section::liabilityAndEquity, Section::notes}));
    EXPECT_EQ(cell<ReportDetailCurrencyTableCell>(0, 0)->currencyLabel()->text(), "Rp");
    EXPECT_EQ(cell<ReportDetailHeaderTableCell>(1, 0)->titleLabel()->text(), "Current Assets");
    auto* kas = cell<ReportDetailTableCell>(1, 1);
    EXPECT_EQ(kas->titleLabel()->text(), "1-10001 Kas");
    EXPECT_EQ(kas->valueLabel()->text(), "25.000.000,00");
    EXPECT_TRUE(kas->speratorView()->isVisible());
    // One level of nesting: five spaces, then the arrow and the account's usual title. Two levels
    // would give ten spaces.
    EXPECT_EQ(cell<ReportDetailTableCell>(1, 2)->titleLabel()->text(), QString(5, ' ') + QString::fromUtf8("\u21b3 1-10002 Rekening Bank"));
    // `isHidden` tells that the line itself was hidden. `!isVisible` would also hold if merely a
    // parent were not shown.
    EXPECT_TRUE(cell<ReportDetailTableCell>(1, 3)->speratorView()->isHidden());  // the last account of its group
    EXPECT_EQ(cell<ReportDetailSubTotalTableCell>(1, 4)->titleLabel()->text(), "Total Current Assets");
    EXPECT_FALSE(cell<ReportDetailSubTotalTableCell>(1, 4)->profitView()->isVisible());
    // A negative amount as the service's reader holds it, unchanged.
    EXPECT_EQ(cell<ReportDetailTableCell>(1, 6)->valueLabel()->text(), "(35.000.000,00)");
    // This row has no account number: its title starts with the space that stands between number
    // and name in the other rows. There is no arrow, so it is not a nested account.
    EXPECT_EQ(cell<ReportDetailTableCell>(2, 5)->titleLabel()->text(), " Current Period Earnings");

    auto* assetsHeader = qobject_cast<ReportDetailHeaderSectionView*>(screen->tableView()->headerViewForSection(1));
    ASSERT_TRUE(assetsHeader);
    EXPECT_EQ(assetsHeader->titleLabel()->text(), "Assets");
    auto* assetsFooter = qobject_cast<ReportDetailFooterSectionView*>(screen->tableView()->footerViewForSection(1));
    ASSERT_TRUE(assetsFooter);
    EXPECT_EQ(assetsFooter->titleLabel()->text(), "Total Assets");
    EXPECT_EQ(assetsFooter->valueLabel()->text(), "593.550.000,00");
    // The currency section has no header and the notes section no footer; the table answers null
    // for both.
    EXPECT_EQ(screen->tableView()->headerViewForSection(0), nullptr);
    EXPECT_EQ(screen->tableView()->footerViewForSection(3), nullptr);
    EXPECT_EQ(cell<ReportDetailNotesTableCell>(3, 0)->notesLabel()->text(),
              "Notes: Inventory account is calculated based on Average Cost method");
    // The lookups above left the table scrolled down to the notes, so it goes back to the top for
    // the picture.
    screen->tableView()->setContentOffset(QPoint(0, 0));
    processEvents();
    screenshot("reports/report_detail-balance_sheet");
}

TEST_F(ReportDetailControllerTest, AProfitAndLossShowsTheGrossProfitUnderCostOfSalesAndZeroForMissingTotals)
{
    open(reportOf(ReportTypeProfitLoss));
    answer("profit_and_loss");
    EXPECT_EQ(screen->headerTimeLabel()->text(), "01/03/2026 - 31/03/2026");
    ASSERT_EQ(screen->sections().sectionDatas(), (QList<Section>{Section::currency, Section::primaryIncome, Section::otherIncome,
                                                                 Section::otherComprehensive, Section::notes}));
    // Rows are counted through the whole section, group headers and totals included: the first
    // group ends with its total at row 3, the cost of sales with its total at row 6.
    auto* primaryTotal = cell<ReportDetailSubTotalTableCell>(1, 3);
    EXPECT_EQ(primaryTotal->titleLabel()->text(), "Total Primary Income");
    EXPECT_FALSE(primaryTotal->profitView()->isVisible());
    auto* costTotal = cell<ReportDetailSubTotalTableCell>(1, 6);
    EXPECT_EQ(costTotal->titleLabel()->text(), "Total Cost of Sales");
    // Both totals are the same kind of cell, and the panel shows under the cost of sales but not
    // under the primary income just above.
    EXPECT_TRUE(costTotal->profitView()->isVisible());
    EXPECT_EQ(costTotal->grossProfitLabel()->text(), "Gross Profits");
    EXPECT_EQ(costTotal->grossProfitValueLabel()->text(), "82.600.000,00");
    screenshot("reports/report_detail-profit_and_loss");

    const int comprehensive = sectionOf(Section::otherComprehensive);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(comprehensive), 0);
    // Called for its scrolling, the result is not used. The comprehensive section has no rows to
    // scroll to, so the first row of the section after it brings its footer into view.
    cell<ReportDetailNotesTableCell>(comprehensive + 1, 0);
    auto* footer = qobject_cast<ReportDetailFooterSectionView*>(screen->tableView()->footerViewForSection(comprehensive));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->titleLabel()->text(), "Total Comprehensive Income for the period");
    // The total is absent from the answer, and the footer shows a formatted zero instead of an
    // empty text.
    EXPECT_EQ(footer->valueLabel()->text(), "0,00");
    auto* netIncome = qobject_cast<ReportDetailFooterSectionView*>(screen->tableView()->footerViewForSection(sectionOf(Section::otherIncome)));
    ASSERT_TRUE(netIncome);
    EXPECT_EQ(netIncome->valueLabel()->text(), "36.680.000,00");
}

TEST_F(ReportDetailControllerTest, ReportsWithoutAccountsAndADeeplyIndentedAccount)
{
    const struct {
        qint64 type;
        const char* picture;
        // Sections left when the answer is empty: the balance sheet drops from four to two, while
        // the profit and loss keeps all five.
        int sections;
    } empties[] = {{ReportTypeBalanceSheet, "reports/report_detail-balance_sheet_empty", 2},
                   {ReportTypeProfitLoss, "reports/report_detail-profit_and_loss_empty", 5}};
    for (const auto& c : empties) {
        open(reportOf(c.type));
        answer("no_such_report");
        EXPECT_EQ(screen->tableView()->numberOfSections(), c.sections) << c.picture;
        EXPECT_TRUE(screen->tableView()->isVisible());
        screenshot(c.picture);
        // Each case closes its screen, so the next `open` starts with a new screen and an empty
        // log.
        close();
    }

    open(reportOf(ReportTypeBalanceSheet));
    answer("deep_balance_sheet");
    auto* deepest = cell<ReportDetailTableCell>(1, 4);
    EXPECT_TRUE(deepest->titleLabel()->text().endsWith(QString::fromUtf8("\u21b3 1-10403 Uang Muka Gudang")));
    // Nesting takes 0.1 of opacity per level until the floor: level 3 gives 0.7, level 7 gives
    // 0.3, and deeper levels stay there.
    EXPECT_NEAR(deepest->titleLabel()->palette().color(QPalette::WindowText).alphaF(), ReportDetailTableCell::kMinimumAlpha, 0.01);
    screenshot("reports/report_detail-deep_indent");
}

TEST_F(ReportDetailControllerTest, AnAnswerThatComesBeforeTheViewIsShownOnceTheViewIs)
{
    // Run once with a report and once with an error, since both results have to be kept until
    // there is a view to show them.
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        report = reportOf(ReportTypeBalanceSheet);
        // The steps of `open` are repeated here by hand because the answer has to fall between
        // setting the report and showing the screen, a gap that `open` does not leave.
        auto* made = new ReportDetailController;
        auto model = std::make_unique<HeldReportViewModel>();
        log = model->log;
        made->setViewModel(std::move(model));
        made->setReport(report);
        ASSERT_EQ(log->details.size(), 1);
        if (succeeds)
            log->details[0].completion(report, std::nullopt);
        else
            log->details[0].completion(nullptr, platform::Error{QString(), 500, QStringLiteral("Server down"), 0, {}});
        screen = show(made, Container::Navigation);
        processEvents();
        EXPECT_FALSE(loading());
        // The download button comes back after a failure too; what tells the two outcomes apart is
        // the table and the empty view below.
        EXPECT_TRUE(downloadShown());
        EXPECT_EQ(screen->tableView()->isVisible(), succeeds);
        EXPECT_EQ(screen->vMain()->emptyView() != nullptr, !succeeds);
        close();
    }
}

TEST_F(ReportDetailControllerTest, APullReloadsTheSameRecordWithoutALoadingView)
{
    open(reportOf(ReportTypeBalanceSheet));
    answer("balance_sheet");
    screen->tableView()->triggerPullToRefresh();
    processEvents();
    ASSERT_EQ(log->details.size(), 2);
    // The same object, not a new report: the reload refills the record that is already on screen.
    EXPECT_EQ(log->details[1].report, report);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(downloadShown());
    // The table's own indicator shows the progress, in place of the full loading view that the
    // first load uses.
    EXPECT_TRUE(screen->tableView()->pullToRefreshControl()->isLoading());
    // A failed pull keeps the report on screen and stops the indicator.
    fail(platform::Error{QString(), 500, QStringLiteral("Server down"), 0, {}});
    EXPECT_FALSE(screen->tableView()->pullToRefreshControl()->isLoading());
    EXPECT_TRUE(screen->tableView()->isVisible());
    // The four sections of the first answer are still there, so the failure did not clear the
    // table.
    EXPECT_EQ(screen->tableView()->numberOfSections(), 4);
}

TEST_F(ReportDetailControllerTest, TheFilterScreenOpensOnTheReportAndOnlyItsOwnFilterReloads)
{
    open(reportOf(ReportTypeBalanceSheet));
    answer("balance_sheet");
    // The real filter screen, on the screen's own report; its Filter closes it and posts the
    // report's filter, which reloads the report.
    QTest::mouseClick(screen->filterButton(), Qt::LeftButton);
    // Runs past the end of the transition, so that the presented screen is in place before it is
    // looked up.
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* presented = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
    ASSERT_TRUE(presented);
    auto* filterScreen = qobject_cast<ReportFilterController*>(presented->rootViewController());
    ASSERT_TRUE(filterScreen);
    // The filter screen works on the same report object, so what it writes is already in the
    // record when the notification arrives.
    EXPECT_EQ(filterScreen->report(), report);
    EXPECT_EQ(presented->modalPresentationStyle(), platform::ui::ViewController::ModalPresentationStyle::FullScreen);
    QTest::mouseClick(filterScreen->filterButton(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // Nothing was changed in the filter screen, yet pressing Filter reloads: one load from
    // opening, one from the submission.
    ASSERT_EQ(log->details.size(), 2);
    EXPECT_EQ(log->details[1].report, report);
    answer("balance_sheet");

    // Not this screen's: another report's filter, a cash-flow filter, something else, nothing.
    submit(QVariant::fromValue(std::shared_ptr<ReportFilter>(std::make_shared<ReportFilter>())));
    // Wrapped as a pointer to the base class, so the QVariant holds the same type as a genuine
    // submission. The variant's type alone cannot tell this filter from the screen's own.
    submit(QVariant::fromValue(std::shared_ptr<ReportFilter>(std::make_shared<ReportCashFlowFilter>())));
    submit(QVariant(QStringLiteral("filter")));
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr, {});
    // Still the two loads from before: none of the four posts above was taken as this screen's
    // filter.
    EXPECT_EQ(log->details.size(), 2);
    EXPECT_TRUE(screen->tableView()->isVisible());

    // Its own filter, edited in place by the filter screen: the table goes, the loading view
    // comes, and the image changes once the new load has come.
    report->filter->accountDepth = 2;
    // The pointer comes from the report itself, which makes this submission the screen's own,
    // unlike the newly made filters above.
    submit(QVariant::fromValue(report->filter));
    ASSERT_EQ(log->details.size(), 3);
    EXPECT_EQ(log->details[2].report, report);
    EXPECT_FALSE(screen->tableView()->isVisible());
    EXPECT_TRUE(loading());
    // The filter is already changed at this point, but the image goes on describing the report
    // that was last loaded.
    EXPECT_EQ(screen->filterImageName(), "Filter-Off");
    answer("balance_sheet");
    EXPECT_EQ(screen->filterImageName(), "Filter-On");
    EXPECT_TRUE(screen->tableView()->isVisible());
}

// The sheet scrolled to its end, then filtered to the top-level accounts: rows reused from the
// whole sheet take the texts of other accounts. The new answer shows from the top, and every
// account row is exactly as tall as a new row with its texts, none cut or stretched.
TEST_F(ReportDetailControllerTest, AFilteredAnswerShowsFromTheTopWithEveryRowAsTallAsItsTexts)
{
    const char* fixture = "reports/balance_sheet_filtered.json";
    open(reportOf(ReportTypeBalanceSheet));
    answer("all_accounts", fixture);
    platform::ui::TableView* table = screen->tableView();
    // Visits the table in steps of half a viewport, so neighbouring stops overlap and a row cut at
    // one stop is seen whole at another. The offset is held at the table's end, which is what
    // stops the loop: with a viewport of 600 and a largest offset of 700 the stops are 0, 300, 600
    // and 700, the last one asked for as 900. The visitor runs before the check, so the end is
    // visited too.
    const auto scrollThrough = [&](const std::function<void()>& atEachStop) {
        for (int y = 0;; y += table->viewport()->height() / 2) {
            table->setContentOffset(QPoint(0, y));
            processEvents();
            atEachStop();
            if (table->contentOffset().y() < y)
                break;  // the end
        }
    };
    // Visits nothing on purpose: scrolling alone makes the table build and recycle cells for the
    // whole sheet, so the filtered answer meets rows that already held other texts.
    scrollThrough([] {});
    // Makes sure the table really is scrolled, or the check for offset 0 after the filtered answer
    // would prove nothing.
    ASSERT_GT(table->contentOffset().y(), 0);

    report->filter->accountDepth = 1;
    submit(QVariant::fromValue(report->filter));
    answer("depth_1", fixture);
    EXPECT_EQ(table->contentOffset().y(), 0);
    screenshot("reports/report_detail-balance_sheet_filtered");

    // Titles already seen. The overlapping stops show many rows twice, and a two-line row should
    // be counted once.
    QSet<QString> checked;
    int twoLineRows = 0;
    scrollThrough([&] {
        for (platform::ui::TableViewCell* visible : table->visibleCells()) {
            auto* row = qobject_cast<ReportDetailTableCell*>(visible);
            // Skips headers, totals and other kinds of cells, and account cells that the table
            // holds but does not show.
            if (!row || !row->isVisible())
                continue;
            const QString title = row->titleLabel()->text();
            ReportDetailTableCell fresh;
            // The title read from the row already includes its indent prefix, so the indent is
            // left at its default and the prefix is not added a second time. The third argument
            // hides the separator, and is copied from the row so that both cells are laid out
            // alike.
            fresh.configure(title, row->valueLabel()->text(), row->speratorView()->isHidden());
            const int expected = fresh.heightForWidth(row->width());
            // Compares the height the table gave the row with what a cell that was never reused
            // needs at the same width. A height left over from the row's earlier text would
            // differ.
            EXPECT_EQ(table->rectForRowAtIndexPath(table->indexPathForCell(row)).height(), expected) << title.toStdString();
            // The row may have the right height and still squeeze its label, so the label is
            // checked against the height its text needs at its present width.
            EXPECT_GE(row->titleLabel()->height(), row->titleLabel()->heightForWidth(row->titleLabel()->width()))
                << title.toStdString();
            LKLabel* label = row->titleLabel();
            // More than one and a half line spacings counts as two lines: at a spacing of 16 the
            // limit is 24, so one line of about 16 stays below it and two lines of about 32 pass.
            if (!checked.contains(title) && label->heightForWidth(label->width()) > label->fontMetrics().lineSpacing() * 3 / 2)
                ++twoLineRows;
            checked.insert(title);
        }
    });
    // Proves that the visitor reached this account, since the checks inside it would pass without
    // looking at anything if no row matched.
    EXPECT_TRUE(checked.contains(QStringLiteral("1-10751 Akumulasi Penyusutan - Kendaraan")));
    // `as_const` keeps the range loop from detaching the implicitly shared set, which would copy
    // it.
    for (const QString& title : std::as_const(checked))
        EXPECT_FALSE(title.contains(QStringLiteral("Bank BCA")));  // a sub-account, below the depth
    // Without a title that wraps, the height checks would have covered single-line rows alone.
    EXPECT_GE(twoLineRows, 1);
}

// A failed first report: the error view (or the no-connection view) in the report's place and,
// beside it, what the code tells: the retry alert, the no-connection banner or a toast.
TEST_F(ReportDetailControllerTest, AFailedFirstReportIsToldByItsCodeBesideTheView)
{
    // Each case gets its own screen, so the failure is that screen's first answer and no earlier
    // report is there to stay on view.
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        open(reportOf(ReportTypeBalanceSheet));
        // Remembered so that the retry made inside the helper can be counted: exactly one more
        // load afterwards.
        const qsizetype sent = log->details.size();
        fail(testsupport::failure(c.code, QStringLiteral("Server error")));
        processEvents();
        testsupport::expectToldThenAskAgain(screen, screen->vMain(), window(), c, QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(log->details.size(), sent + 1);
        close();
        // Lets six seconds pass after the screen has closed, so that a message from this case has
        // time to go before the next one is judged.
        advance(6000);
    }
}

TEST_F(ReportDetailControllerTest, AnAnswerWithoutItsReportOrAFailureSaysSoAndRetries)
{
    open(reportOf(ReportTypeBalanceSheet));
    // The answer lacked the report's object: no report and no error from the view model.
    log->details.last().completion(nullptr, std::nullopt);
    processEvents();
    EXPECT_FALSE(loading());
    LKEmptyView* errorView = screen->vMain()->emptyView();
    ASSERT_TRUE(errorView);
    // The name tells the error view from the other views that can stand in the same place.
    EXPECT_EQ(errorView->objectName(), "errorView");
    EXPECT_TRUE(errorView->isVisible());
    EXPECT_EQ(errorView->textLabel()->text(), "Invalid Response Format");
    screenshot("reports/report_detail-invalid_answer");
    // The view's button sends the load again; the answer that follows then puts the table in the
    // view's place.
    QTest::mouseClick(errorView->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(log->details.size(), 2);
    answer("balance_sheet");
    EXPECT_TRUE(screen->tableView()->isVisible());

    // A time-out asks whether to try again; the retry shows no loading view.
    screen->tableView()->triggerPullToRefresh();
    processEvents();
    fail(platform::Error{platform::kNetworkErrorDomain, platform::NetworkErrorCode::kTimedOut, QStringLiteral("Timed out"), 0, {}});
    advance(platform::ui::Window::kTransitionMs + 50);
    ASSERT_TRUE(alert());
    QTest::mouseClick(alert()->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    // Four loads in all: the first, the error view's retry, the pull that timed out and the
    // alert's retry.
    EXPECT_EQ(log->details.size(), 4);
    EXPECT_FALSE(loading());
}

TEST_F(ReportDetailControllerTest, ExportsLogOneEventPerFirstTryAndOpenTheFileByItsKind)
{
    open(reportOf(ReportTypeProfitLoss));
    answer("profit_and_loss");
    // Kept for comparison: the cache key identifies an icon's contents, so a different key after
    // opening means that the button has changed its image.
    const QIcon closed = screen->downloadButton()->buttonImage();
    screen->downloadButton()->open();
    advance(1000);
    EXPECT_NE(screen->downloadButton()->buttonImage().cacheKey(), closed.cacheKey());
    ASSERT_EQ(screen->downloadButton()->items().size(), 3);
    EXPECT_EQ(screen->downloadButton()->items()[0]->iconName(), "ExportExcel");
    EXPECT_EQ(screen->downloadButton()->items()[1]->iconName(), "ExportCSV");
    EXPECT_EQ(screen->downloadButton()->items()[2]->iconName(), "ExportPDF");
    EXPECT_EQ(screen->downloadButton()->items()[0]->title(), "Export to Excel");
    EXPECT_EQ(screen->downloadButton()->items()[1]->title(), "Export to CSV");
    EXPECT_EQ(screen->downloadButton()->items()[2]->title(), "Export to PDF");
    screenshot("reports/report_detail-export_menu");

    // The position in the menu is not the export type: item 0 is Excel with type 1, item 1 is CSV
    // with type 0, and item 2 is PDF with type 2.
    screen->downloadButton()->items()[2]->tap();
    advance(1000);
    ASSERT_EQ(log->exports.size(), 1);
    EXPECT_EQ(log->exports[0].report, report);
    EXPECT_EQ(log->exports[0].type, 2);
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_PDF_REPORT"), 1);
    EXPECT_TRUE(screen->loadingFileView()->isVisible());
    // The file's own loading view takes the button's place while the export is pending.
    EXPECT_FALSE(downloadShown());

    // A time-out: the retry exports again without a second event.
    log->exports.last().completion(QUrl(), platform::Error{platform::kNetworkErrorDomain, platform::NetworkErrorCode::kTimedOut,
                                                           QStringLiteral("Timed out"), 0, {}});
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_FALSE(screen->loadingFileView()->isVisible());
    EXPECT_TRUE(downloadShown());
    ASSERT_TRUE(alert());
    QTest::mouseClick(alert()->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    ASSERT_EQ(log->exports.size(), 2);
    EXPECT_EQ(log->exports[1].type, 2);
    // Two exports have been sent but the event is still counted once, because the retry repeats
    // the request without the logging.
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_PDF_REPORT"), 1);

    // The downloaded file opens in the viewer under its own name, not the report's.
    const QString path = QDir(platform::AppPaths::documentsDirectory()).filePath("profit_and_loss.pdf");
    // A real file is written to the documents directory, so that the URL handed to the screen
    // points at something the viewer can open.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
    // Closed before its URL is handed over, so the contents have been flushed to disk.
    file.close();
    log->exports.last().completion(QUrl::fromLocalFile(path), std::nullopt);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* navigation = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
    ASSERT_TRUE(navigation);
    auto* viewer = qobject_cast<OpenDocumentWebController*>(navigation->rootViewController());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->titleLocal(), "profit_and_loss.pdf");
    EXPECT_EQ(viewer->documentKind(), DocumentViewing::Pdf);
    // Dismissed without animation, so the report screen is free to present again for the next
    // exports.
    navigation->dismissViewController(false);
    processEvents();

    // The other two items and their events.
    screen->downloadButton()->open();
    advance(1000);
    screen->downloadButton()->items()[0]->tap();
    advance(1000);
    screen->downloadButton()->open();
    advance(1000);
    screen->downloadButton()->items()[1]->tap();
    advance(1000);
    // Two PDF requests, the first try and its retry, then Excel and CSV. The Excel export is never
    // answered; the menu is opened again by a direct call while that one is still pending.
    ASSERT_EQ(log->exports.size(), 4);
    EXPECT_EQ(log->exports[2].type, 1);
    EXPECT_EQ(log->exports[3].type, 0);
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_EXCEL_REPORT"), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_CSV_REPORT"), 1);
}

TEST_F(ReportDetailControllerTest, ATapOnAnAccountOpensItsCardOverTheScreenAndOtherRowsOpenNothing)
{
    open(reportOf(ReportTypeBalanceSheet));
    answer("balance_sheet");
    // `forRow` takes the row first: these are the currency row, the header and the total of the
    // current assets, and the note.
    for (const IndexPath& path : {IndexPath::forRow(0, 0), IndexPath::forRow(0, 1), IndexPath::forRow(4, 1), IndexPath::forRow(0, 3)}) {
        // Typed as a plain widget because the four rows are different kinds of cells, which the
        // `cell` helper could not fetch with one type.
        auto* row = [&]() -> QWidget* {
            screen->tableView()->scrollToRow(path);
            processEvents();
            return screen->tableView()->cellForRowAtIndexPath(path);
        }();
        ASSERT_TRUE(row);
        QTest::mouseClick(row, Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs + 50);
        EXPECT_EQ(screen->presentedViewController(), nullptr) << path.section << "/" << path.row;
        // The tap leaves no row selected, even where it opens nothing.
        EXPECT_FALSE(screen->tableView()->indexPathForSelectedRow().isValid());
    }
    // Row 2 of the liabilities and equity: the first equity account.
    auto* equity = cell<ReportDetailTableCell>(2, 4);
    ASSERT_TRUE(equity);
    QTest::mouseClick(equity, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* card = qobject_cast<ReportAccountDetailViewController*>(screen->presentedViewController());
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->account());
    EXPECT_EQ(card->account()->number, "3-30000");
    EXPECT_EQ(card->modalTransitionStyle(), platform::ui::ViewController::ModalTransitionStyle::CrossDissolve);
    EXPECT_FALSE(screen->tableView()->indexPathForSelectedRow().isValid());
}

TEST_F(ReportDetailControllerTest, TheMenusMakerGivesTheScreenItsReportAndItsFirstLoad)
{
    const auto given = reportOf(ReportTypeProfitLoss);
    // Owned by the test, because this controller is not shown and so no window or navigation stack
    // takes it over.
    std::unique_ptr<platform::ui::ViewController> made(ReportRoutes::makeReportDetailController(given));
    // The maker returns the base class; the cast checks that it built the detail screen.
    auto* detail = qobject_cast<ReportDetailController*>(made.get());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->report(), given);
    EXPECT_EQ(detail->reportType(), ReportTypeProfitLoss);
}

}  // namespace
