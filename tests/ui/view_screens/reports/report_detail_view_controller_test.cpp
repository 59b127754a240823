// The view-based report detail with a view model the test answers: the three report views on
// their fixtures, groups that collapse and come back, the gross profit row, only the latest
// fetch's answer, failures, account taps, a submitted filter and the exports.
#include "support/records.h"
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "models/chart_of_account.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "platform/app_paths.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/window.h"
#include "screens/reports/drill_down/report_account_detail_view_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/report_view_model.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "utils/service_codes.h"
#include "utils/uicolor_ext.h"
#include "view_screens/reports/cells/report_account_cell.h"
#include "view_screens/reports/report_detail_balance_sheet_view.h"
#include "view_screens/reports/report_detail_cash_flow_view.h"
#include "view_screens/reports/report_detail_profit_loss_view.h"
#include "view_screens/reports/report_detail_view_controller.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// A report view model whose requests wait for the test to answer them.
class HeldReports : public ReportViewModel {
public:
    // One detail fetch as the screen sent it: the record it wants filled, and the completion that
    // takes either that record or an error. A test fills the record first and then runs the
    // completion.
    struct DetailCall {
        std::shared_ptr<Report> report;
        Completion<std::shared_ptr<Report>> completion;
    };
    // One request for an export's address. The report asked for is not kept, so tests can check
    // the export type but not which record was sent.
    struct UrlCall {
        qint64 type = -1;
        Completion<std::optional<QString>> completion;
    };
    struct FileCall {
        QString url;
        Completion<QUrl> completion;
    };
    // The calls of each kind in the order they came, so index 0 is the first one sent and last()
    // the newest. Entries stay after they are answered, which lets the tests use the list sizes as
    // counts of requests.
    struct Log {
        QList<DetailCall> details;
        QList<UrlCall> urls;
        QList<FileCall> files;
    };
    // Shared, because the model itself is moved into the screen while the fixture goes on reading
    // its calls. The requests are const methods; they can still append, since their constness
    // covers the pointer and not the log behind it.
    std::shared_ptr<Log> log = std::make_shared<Log>();

    void getReportDetail(const std::shared_ptr<Report>& report, Completion<std::shared_ptr<Report>> completion) const override
    {
        log->details.append({report, std::move(completion)});
    }
    void getReportDetailExportURL(const std::shared_ptr<Report>&, qint64 type,
                                  Completion<std::optional<QString>> completion) const override
    {
        // The unnamed report argument is dropped here; the type is what tells a PDF, CSV or
        // spreadsheet request apart.
        log->urls.append({type, std::move(completion)});
    }
    void exportReportDetailWithURL(const QString& url, Completion<QUrl> completion) const override
    {
        log->files.append({url, std::move(completion)});
    }
};

// Two errors of the same domain whose codes lead the screen different ways: the tests expect an
// alert with Retry for the time-out, and the empty view in the page for the missing connection.
const platform::Error kTimedOut{platform::kNetworkErrorDomain, platform::NetworkErrorCode::kTimedOut,
                                QStringLiteral("Timed out"), 0, {}};
const platform::Error kOffline{platform::kNetworkErrorDomain, platform::NetworkErrorCode::kNotConnected,
                               QStringLiteral("Offline"), 0, {}};

// Opens the screen on a model that holds its requests, then plays the server by hand: open() sends
// the first fetch, answer() or fail() completes it, pull() sends another. The small lookups find
// widgets by object name under the screen's view, so renaming a widget there breaks the tests that
// name it.
class ReportDetailViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    // Builds the screen in the order the tests rely on: the model first, then the report, which
    // already sends the first fetch, and only then the window. That fetch is left unanswered, so a
    // test must call answer() or fail() before it reads any figures.
    ReportDetailViewController* open(qint64 type)
    {
        report = testsupport::reportOfType(type);
        // A type that is neither balance sheet nor profit and loss is named as a cash flow. The
        // name matters beyond the title: the tests also look for an analytics event called by it.
        report->nameEN = type == ReportTypeBalanceSheet ? QStringLiteral("Balance Sheet")
                         : type == ReportTypeProfitLoss ? QStringLiteral("Profit & Loss")
                                                        : QStringLiteral("Cash Flow");
        auto* made = new ReportDetailViewController;
        auto model = std::make_unique<HeldReports>();
        // Taken before the model is moved into the screen, as the local pointer is empty
        // afterwards.
        log = model->log;
        made->setViewModel(std::move(model));
        made->setReport(report);
        // Counted between setReport and show: a value of 1 proves that the fetch goes out as soon
        // as the report is set, without waiting for the screen to appear.
        sentBeforeShown = log->details.size();
        screen = show(made, Container::Navigation);
        processEvents();
        return made;
    }

    // Answers fetch `index` (the last by default) with the object under `key` of `fixture`, read
    // into the record that fetch was given, as the real view model does.
    void answer(const char* key, const char* fixture = "reports/report_detail.json", qsizetype index = -1)
    {
        // An index of 0 or more picks a given fetch, which lets a test answer out of order; any
        // negative one means the newest.
        const auto& call = log->details[index < 0 ? log->details.size() - 1 : index];
        // A key the fixture lacks yields an empty object, which is how "no_such_report" gives a
        // report without accounts. The record must be filled before the completion runs, because
        // the completion is what makes the screen read it.
        call.report->setupDetailWithDictionary(testsupport::fixtureObject(QLatin1String(fixture)).value(key).toObject());
        call.completion(call.report, std::nullopt);
        processEvents();
    }
    // Fails the newest fetch without a record. The wait runs 50 ms past a window transition, so
    // that an alert the failure puts up has finished arriving before the test looks for it or
    // clicks it.
    void fail(const platform::Error& error)
    {
        log->details.last().completion(nullptr, error);
        advance(platform::ui::Window::kTransitionMs + 50);
    }
    // Starts another fetch as a reader's pull would. It answers nothing: the new call is the last
    // in the log and the older ones may still be open.
    void pull()
    {
        screen->mView()->scrollView()->triggerPullToRefresh();
        processEvents();
    }

    // The bar shows the screen's title view in its title's place: the report's name in bold 14
    // at the top, the date in regular 14 under it down to 4 points above the bar's bottom, both
    // white, centred and as wide as the view.
    void expectTitleView(const QString& name, const QString& date)
    {
        processEvents();
        QWidget* view = screen->titleView();
        ASSERT_TRUE(view);
        platform::ui::NavigationBar* bar = navigationController()->navigationBar();
        EXPECT_EQ(bar->titleWidget(), view);
        EXPECT_TRUE(view->isVisible());
        // The bar's own label has to give way, or the report's name would be drawn twice.
        EXPECT_FALSE(bar->titleLabel()->isVisible());
        EXPECT_EQ(view->height(), bar->height());
        auto* lblName = view->findChild<LKLabel*>(QStringLiteral("lblReportName"));
        auto* lblDate = view->findChild<LKLabel*>(QStringLiteral("lblReportDate"));
        ASSERT_TRUE(lblName && lblDate);
        EXPECT_EQ(lblName->text(), name);
        EXPECT_EQ(lblDate->text(), date);
        // QFontInfo tells the font really used after matching, where the label's QFont would only
        // repeat what was asked for.
        EXPECT_EQ(QFontInfo(lblName->font()).pixelSize(), 14);
        EXPECT_EQ(QFontInfo(lblName->font()).weight(), QFont::Bold);
        EXPECT_EQ(QFontInfo(lblDate->font()).pixelSize(), 14);
        EXPECT_EQ(QFontInfo(lblDate->font()).weight(), QFont::Normal);
        for (LKLabel* label : {lblName, lblDate}) {
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            EXPECT_EQ(label->geometry().left(), 0);
            EXPECT_EQ(label->geometry().width(), view->width());
        }
        // The name keeps its natural height at the top and the date takes what is left. QRect's
        // bottom() is the last row inside the rectangle, hence the + 1: in a view 44 high, say,
        // the date's label ends at 40.
        EXPECT_EQ(lblName->geometry().top(), 0);
        EXPECT_EQ(lblName->geometry().height(), lblName->sizeHint().height());
        EXPECT_EQ(lblDate->geometry().top(), lblName->geometry().bottom() + 1);
        EXPECT_EQ(lblDate->geometry().bottom() + 1, view->height() - 4);
    }

    // Null when no table has that name; row() and most callers use the result without a check, so
    // the name must belong to the report view that is open.
    TableView* table(const char* name) const { return screen->mView()->findChild<TableView*>(QLatin1String(name)); }
    // The cell of a row in section 0, or null when that row has no cell at the moment. Tables make
    // cells just for rows on the page, so scroll a distant row into view before asking for it.
    ReportAccountCell* row(const char* tableName, int index) const
    {
        return qobject_cast<ReportAccountCell*>(table(tableName)->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }
    // Asks whether the widget would show within the screen's view, whatever the state of the
    // window around it. A name that is not found answers false as well, so check the spelling when
    // expecting something hidden.
    bool shown(const char* name) const
    {
        auto* widget = screen->mView()->findChild<QWidget*>(QLatin1String(name));
        return widget && widget->isVisibleTo(screen->mView());
    }
    QString text(const char* name) const { return screen->mView()->findChild<QLabel*>(QLatin1String(name))->text(); }
    // Null when the controller on top is something other than an alert, so tests assert it before
    // they reach for its buttons.
    platform::ui::AlertController* alert() const
    {
        return qobject_cast<platform::ui::AlertController*>(window()->topViewController());
    }
    // Opens the export button, gives it a second to unfold and taps one item: 0 is the
    // spreadsheet, 1 CSV, 2 PDF. It does not wait after the tap, so a test can look at the moment
    // before the request goes out and then advance by itself.
    void chooseExport(int item)
    {
        screen->mView()->btnDownload()->open();
        advance(1000);
        screen->mView()->btnDownload()->items()[item]->tap();
        processEvents();
    }

    // A QPointer turns null once the screen is destroyed, so it does not dangle between close()
    // and the next open().
    QPointer<ReportDetailViewController> screen;
    // The record the screen was opened with. Fetches are given records of their own, so after an
    // answer the tests look at screen->report() for what is shown.
    std::shared_ptr<Report> report;
    // Belongs to the latest open(); opening another screen replaces it, and its counts start again
    // from zero.
    std::shared_ptr<HeldReports::Log> log;
    // How many fetches had gone out before the screen was put in a window.
    qsizetype sentBeforeShown = 0;
};

TEST_F(ReportDetailViewControllerTest, AProfitAndLossFillsItsGroupsTotalsAndTitle)
{
    open(ReportTypeProfitLoss);
    EXPECT_EQ(sentBeforeShown, 1);
    ASSERT_TRUE(qobject_cast<ReportDetailProfitLossView*>(screen->mView()));
    EXPECT_EQ(testsupport::analyticsEventsNamed("Profit & Loss"), 1);
    answer("profit_and_loss");

    EXPECT_EQ(screen->title(), "Profit & Loss");
    expectTitleView("Profit & Loss", "01/03/2026 - 31/03/2026");
    EXPECT_EQ(screen->filterImageName(), "Filter-Off");
    EXPECT_EQ(text("lblCurrencyFormat"), "Rp");
    // The account and its sub-account are two plain rows of one section; the nesting shows only in
    // the indent.
    ASSERT_EQ(table("tblPrimaryIncome")->numberOfRowsInSection(0), 2);
    EXPECT_EQ(row("tblPrimaryIncome", 0)->lblName()->text(), "4-40000 Pendapatan");
    EXPECT_EQ(row("tblPrimaryIncome", 0)->lblValue()->text(), "181.200.000,00");
    // A sub-account: five blanks a level and the arrow, faded; its amount as the reader holds it.
    EXPECT_EQ(row("tblPrimaryIncome", 1)->lblName()->text(), QString(5, ' ') + QString::fromUtf8("\u21b3 4-40100 Diskon Penjualan"));
    // One level down takes a tenth off the opacity: 1 - 1/10 = 0.9. The tolerance allows for
    // colours storing alpha in coarser steps than a double.
    EXPECT_NEAR(row("tblPrimaryIncome", 1)->lblName()->palette().color(QPalette::WindowText).alphaF(), 0.9, 0.01);
    EXPECT_EQ(row("tblPrimaryIncome", 1)->lblValue()->text(), "(1.200.000,00)");
    // Each table is exactly as tall as its rows: only the page scrolls.
    EXPECT_EQ(table("tblPrimaryIncome")->height(), table("tblPrimaryIncome")->contentSize().height());
    // Without this the height check above would also pass for a table of no height at all.
    EXPECT_GT(table("tblPrimaryIncome")->height(), 0);

    // The figures agree with the rows above: 181.200.000,00 less the 1.200.000,00 shown in
    // brackets is 180.000.000,00.
    EXPECT_EQ(text("lblPrimaryIncomeTotal"), "180.000.000,00");
    EXPECT_EQ(text("lblGrossProfit"), "82.600.000,00");
    EXPECT_TRUE(shown("lblGrossProfit"));
    EXPECT_EQ(text("lblPrimaryTotal"), "36.150.000,00");
    EXPECT_EQ(text("lblOtherTotal"), "36.680.000,00");
    // Groups without accounts take no room; their totals are still handed over.
    EXPECT_TRUE(shown("containerOtherIncome"));
    EXPECT_FALSE(shown("containerOtherExpense"));
    EXPECT_FALSE(shown("containerOtherComprehensiveIncome"));
    // The profit and loss leaves the footer empty, while the balance sheet is expected to fill it.
    EXPECT_TRUE(text("lblFooter").isEmpty());
    screenshot("reports/report_detail_view-profit_and_loss");
    screen->mView()->scrollView()->setContentOffset(QPoint(0, 10000));
    processEvents();
    screenshot("reports/report_detail_view-profit_and_loss_bottom");
}

// Hiding must be undone by a later answer: the first fetch here has no accounts, the second has
// them, and the same widgets are checked after both.
TEST_F(ReportDetailViewControllerTest, EmptyGroupsAndTheGrossProfitComeBackWithAFetchThatHasThem)
{
    open(ReportTypeProfitLoss);
    answer("no_such_report");
    for (const char* group : {"containerPrimaryIncome", "containerCostOfSales", "containerOperationalExpense",
                              "containerOtherIncome", "containerOtherExpense", "containerOtherComprehensiveIncome"})
        EXPECT_FALSE(shown(group)) << group;
    EXPECT_FALSE(shown("lblGrossProfit"));
    EXPECT_FALSE(shown("lblGrossProfitTitle"));
    screenshot("reports/report_detail_view-profit_and_loss_empty");

    pull();
    ASSERT_EQ(log->details.size(), 2);
    answer("profit_and_loss");
    EXPECT_TRUE(shown("containerPrimaryIncome"));
    EXPECT_TRUE(shown("containerCostOfSales"));
    EXPECT_TRUE(shown("lblGrossProfit"));
    EXPECT_TRUE(shown("lblGrossProfitTitle"));
    // An answer also has to end the pull, or the control would go on reporting that it loads above
    // a filled page.
    EXPECT_FALSE(screen->mView()->scrollView()->pullToRefreshControl()->isLoading());
}

// The first fetch is still open when the pull sends the second. They are then answered in the
// wrong order, the newer one empty and the older one full, so that a late answer taken by mistake
// would show up as accounts on the page.
TEST_F(ReportDetailViewControllerTest, OnlyTheLatestFetchFillsTheScreen)
{
    open(ReportTypeProfitLoss);
    pull();
    ASSERT_EQ(log->details.size(), 2);
    // Each fetch fills a record of its own, never the one on screen.
    EXPECT_NE(log->details[0].report, report);
    EXPECT_NE(log->details[0].report, log->details[1].report);
    // The newest fetch is answered first and leaves the page without accounts; the next line
    // brings the overtaken one, which must change nothing.
    answer("no_such_report", "reports/report_detail.json", 1);
    answer("profit_and_loss", "reports/report_detail.json", 0);
    EXPECT_FALSE(shown("containerPrimaryIncome"));
    const auto shownGroup = screen->report()->chartOfAccountWithEnum(ChartOfAccountPrimaryIncome);
    // Both an absent group and a group without accounts count as empty, so the check does not
    // depend on how the record stores a missing one.
    EXPECT_TRUE(!shownGroup || shownGroup->accountList.isEmpty());
    EXPECT_EQ(screen->numberOfAccountsAtCOA(ChartOfAccountPrimaryIncome), 0);
}

TEST_F(ReportDetailViewControllerTest, TheBalanceSheetAndTheCashFlowFillTheirOwnViews)
{
    open(ReportTypeBalanceSheet);
    ASSERT_TRUE(qobject_cast<ReportDetailBalanceSheetView*>(screen->mView()));
    answer("balance_sheet");
    expectTitleView("Balance Sheet", "31/03/2026");
    EXPECT_EQ(row("tblCurrentAsset", 0)->lblName()->text(), "1-10001 Kas");
    EXPECT_EQ(text("lblAssetTotal"), "593.550.000,00");
    EXPECT_FALSE(text("lblLiabilitiesEquityTotal").isEmpty());
    // The balance sheet fills the combined total of liabilities and equity but leaves the one for
    // liabilities alone blank.
    EXPECT_TRUE(text("lblLiabilitiesTotal").isEmpty());
    EXPECT_FALSE(text("lblFooter").isEmpty());
    screenshot("reports/report_detail_view-balance_sheet");
    // The first screen goes before the next one opens, since open() points the screen, the report
    // and the log at the new one.
    close();

    open(ReportTypeCashFlow);
    ASSERT_TRUE(qobject_cast<ReportDetailCashFlowView*>(screen->mView()));
    EXPECT_EQ(testsupport::analyticsEventsNamed("Cash Flow"), 1);
    answer("cash_flow", "reports/report_detail_cash_flow.json");
    EXPECT_EQ(row("tblIncome", 0)->lblName()->text(), "1-10100 Piutang Usaha");
    EXPECT_TRUE(shown("containerIncome"));
    EXPECT_FALSE(shown("containerExpense"));
    EXPECT_EQ(text("lblIncomeTotal"), "42.000.000,00");
    EXPECT_EQ(text("lblOperatingActivitiesTotal"), "42.000.000,00");
    EXPECT_EQ(text("lblNonOperatingActivitiesTotal"), "(5.000.000,00)");
    // The net movement is the sum of the two activity totals: 42.000.000,00 and -5.000.000,00 make
    // 37.000.000,00.
    EXPECT_EQ(text("lblNetCashMovement"), "37.000.000,00");
    ASSERT_EQ(table("tblSummary")->numberOfRowsInSection(0), 4);
    EXPECT_EQ(row("tblSummary", 3)->lblValue()->text(), "47.000.000,00");
    // The summary's rows end in their caption, with no amount beside it.
    EXPECT_EQ(text("lblSummaryTotalTitle"), platform::localized("ChartOfAccountTotal-Summary"));
    // A lookup that returned the key itself would satisfy the comparison above, so this makes sure
    // that the caption has a translation.
    EXPECT_NE(text("lblSummaryTotalTitle"), "ChartOfAccountTotal-Summary");
    EXPECT_TRUE(shown("lblSummaryTotalTitle"));
    EXPECT_EQ(screen->mView()->findChild<QLabel*>(QStringLiteral("lblSummaryTotal")), nullptr);
    screenshot("reports/report_detail_view-cash_flow");
}

// Follows one screen through an offline failure, an answer without a report and a time-out over a
// filled page. The log is never reset, so the fetch counts run on through the whole test.
TEST_F(ReportDetailViewControllerTest, FailuresShowWhereTheyBelongAndRetry)
{
    open(ReportTypeProfitLoss);
    fail(kOffline);
    LKEmptyView* offline = screen->mView()->emptyView();
    ASSERT_TRUE(offline);
    EXPECT_TRUE(offline->isVisible());
    screenshot("reports/report_detail_view-no_connection");
    QTest::mouseClick(offline->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(log->details.size(), 2);
    // An answer without its report is no report: the error view with Retry while nothing shows.
    log->details.last().completion(nullptr, std::nullopt);
    processEvents();
    ASSERT_TRUE(screen->mView()->emptyView());
    // The object name tells the error view from the one for a missing connection. The view is
    // asked for again after each click, because the earlier pointer may no longer be the view on
    // screen.
    EXPECT_EQ(screen->mView()->emptyView()->objectName(), "errorView");
    QTest::mouseClick(screen->mView()->emptyView()->btnAction(), Qt::LeftButton);
    processEvents();
    answer("profit_and_loss");
    // Either way of clearing the page will do: the empty view may be gone or merely hidden.
    EXPECT_TRUE(!screen->mView()->emptyView() || !screen->mView()->emptyView()->isVisible());

    // A time-out asks before it fetches again; the report stays.
    pull();
    fail(kTimedOut);
    ASSERT_TRUE(alert());
    QTest::mouseClick(alert()->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    // The fifth fetch: the first one from open(), two retries from the empty views, the pull, and
    // the alert's Retry.
    EXPECT_EQ(log->details.size(), 5);
    // The fifth fetch is still unanswered, so these are the rows of the earlier answer, kept
    // through the time-out.
    EXPECT_EQ(row("tblPrimaryIncome", 0)->lblName()->text(), "4-40000 Pendapatan");
}

TEST_F(ReportDetailViewControllerTest, ATapOnAnAccountOpensItsPopupAndASubmittedFilterFetchesAgain)
{
    open(ReportTypeBalanceSheet);
    answer("balance_sheet");
    QTest::mouseClick(row("tblEquity", 0), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* popup = qobject_cast<ReportAccountDetailViewController*>(screen->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->account()->number, "3-30000");
    EXPECT_EQ(popup->modalTransitionStyle(), platform::ui::ViewController::ModalTransitionStyle::CrossDissolve);
    // Dismissed without animation, so that the filter below is submitted to a screen with nothing
    // over it.
    popup->dismissViewController(false);
    processEvents();

    // A copy, not the report's own filter: the comparisons below are of pointers, and they prove
    // something only if the submitted object is a new one.
    auto filter = std::make_shared<ReportFilter>(*report->filter);
    filter->compareType = ReportFilterCompareTypeLastMonth;
    // The filter travels in the notification's values as a QVariant holding a shared pointer to
    // ReportFilter; a receiver has to read it back as exactly that type.
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr,
                                                       {{kKeyReportFilter, QVariant::fromValue(filter)}});
    processEvents();
    ASSERT_EQ(log->details.size(), 2);
    EXPECT_EQ(screen->report()->filter, filter);
    // The record made for the new fetch must carry the submitted filter too, as it is the record
    // the request is made from.
    EXPECT_EQ(log->details[1].report->filter, filter);
    answer("balance_sheet");
    // The answer brings a different record to the screen, and the filter must survive that change.
    EXPECT_EQ(screen->report()->filter, filter);
    // The filter image follows the filter at the next pull.
    EXPECT_EQ(screen->filterImageName(), "Filter-Off");
    pull();
    EXPECT_EQ(screen->filterImageName(), "Filter-On");
    EXPECT_EQ(screen->rightBarWidget(), screen->filterButton());
}

// A company of thousands of accounts: only the rows the page shows are made, the page still
// scrolls to the last account, and a tap there opens that account.
TEST_F(ReportDetailViewControllerTest, ABigReportMakesOnlyTheRowsOnScreenAndReachesItsLastAccount)
{
    constexpr int kAccounts = 2000;
    open(ReportTypeProfitLoss);
    // This local hides the fixture's answer(), which is why the fetch is completed by hand further
    // down.
    QJsonObject answer = testsupport::fixtureObject("reports/report_detail.json").value("profit_and_loss").toObject();
    QJsonArray accounts;
    for (int index = 0; index < kAccounts; ++index) {
        // Each fifth account, at rows 4, 9 and so on, is a sub-account. Row 1999 is one of them
        // (1999 % 5 = 4), so the last row is expected with blanks and an arrow.
        accounts.append(QJsonObject{{"id", 50000 + index},
                                    {"name", QStringLiteral("Pendapatan Cabang %1").arg(index)},
                                    {"number", QStringLiteral("4-%1").arg(50000 + index)},
                                    {"indent", index % 5 == 4 ? 1 : 0},
                                    {"data", QJsonArray{QJsonObject{{"balance", QStringLiteral("%1,00").arg(index)}}}}});
    }
    // Just the list of accounts is replaced; the group keeps its other values from the fixture.
    QJsonObject income = answer.value("primary_income").toObject();
    income.insert("accounts", QJsonObject{{"array", accounts}});
    answer.insert("primary_income", income);
    // The same two steps as the fixture's method, in the same order: fill the record the fetch was
    // given, then complete with it.
    const auto& call = log->details.last();
    call.report->setupDetailWithDictionary(answer);
    call.completion(call.report, std::nullopt);
    processEvents();

    TableView* incomeTable = table("tblPrimaryIncome");
    ASSERT_EQ(incomeTable->numberOfRowsInSection(0), kAccounts);
    // Counts the account cells under the whole view, those of the other groups included. The limit
    // of 60 leaves room for these and still lies far below the 2000 rows.
    const auto alive = [&] { return int(screen->mView()->findChildren<ReportAccountCell*>().size()); };
    EXPECT_LT(alive(), 60);
    EXPECT_EQ(row("tblPrimaryIncome", 0)->lblName()->text(), "4-50000 Pendapatan Cabang 0");
    // The table keeps the height of its 2000 rows although few of them have cells; the page needs
    // that height to scroll as far as the last account.
    EXPECT_EQ(incomeTable->height(), incomeTable->contentSize().height());
    screenshot("reports/report_detail_view-profit_and_loss_many");

    // To the end of the page, a screen at a time as a finger would; the rows made stay few.
    platform::ui::ScrollView* page = screen->mView()->scrollView();
    // The page's length is read anew at each step, so the loop still reaches the end if the length
    // changes while rows come into view.
    for (int y = 0; y < page->contentSize().height(); y += page->viewport()->height()) {
        page->setContentOffset(QPoint(0, y));
        processEvents();
    }
    page->setContentOffset(QPoint(0, page->contentSize().height()));
    processEvents();
    EXPECT_LT(alive(), 60);
    ReportAccountCell* last = row("tblPrimaryIncome", kAccounts - 1);
    // Null here would mean that the last row got no cell at the end of the page.
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(last->lblName()->text(), QString(5, ' ') + QString::fromUtf8("\u21b3 4-51999 Pendapatan Cabang 1999"));
    EXPECT_EQ(incomeTable->height(), incomeTable->contentSize().height());
    screenshot("reports/report_detail_view-profit_and_loss_many_bottom");

    QTest::mouseClick(last, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* popup = qobject_cast<ReportAccountDetailViewController*>(screen->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->account()->number, "4-51999");
}

// Two groups of hundreds of accounts, one of whose names needs two lines: wherever the page is
// scrolled, the rows with cells are exactly those the page shows, each at its own row with its
// own account, as tall as its text lays out (the long name on two lines, the arrow rows in their
// other face), the tables as tall as their rows; and a tap opens the account tapped.
TEST_F(ReportDetailViewControllerTest, WhereverThePageScrollsItsRowsAreTheAccountsItShowsAtTheirOwnHeights)
{
    constexpr int kAccounts = 600;
    // Halfway down its group, so it has ordinary rows on both sides, and not a multiple-of-five
    // neighbour's arrow row itself: 300 % 5 = 0 gives it no indent.
    constexpr int kLongRow = 300;
    struct Group {
        const char* answerKey;
        const char* table;
        // An account's number is this base and its row. The two ranges, 40000 to 40599 and 60000
        // to 60599, do not meet, so a cell filled from the wrong group gives itself away.
        int base;
        QString name;
    };
    const Group groups[] = {{"primary_income", "tblPrimaryIncome", 40000, QStringLiteral("Pendapatan Cabang")},
                            {"expense", "tblOperationalExpense", 60000, QStringLiteral("Beban Cabang")}};
    const auto nameOf = [](const Group& group, int index) {
        return index == kLongRow ? QStringLiteral("Beban Pemeliharaan Kendaraan Operasional Kantor Cabang Bandung dan Sekitarnya")
                                 : QStringLiteral("%1 %2").arg(group.name).arg(index);
    };
    open(ReportTypeProfitLoss);
    QJsonObject answer = testsupport::fixtureObject("reports/report_detail.json").value("profit_and_loss").toObject();
    for (const Group& group : groups) {
        QJsonArray accounts;
        for (int index = 0; index < kAccounts; ++index) {
            accounts.append(QJsonObject{{"id", group.base + index},
                                        {"name", nameOf(group, index)},
                                        {"number", QString::number(group.base + index)},
                                        {"indent", index % 5 == 4 ? 1 : 0},
                                        {"data", QJsonArray{QJsonObject{{"balance", QStringLiteral("%1,00").arg(index)}}}}});
        }
        QJsonObject object = answer.value(QLatin1String(group.answerKey)).toObject();
        object.insert("accounts", QJsonObject{{"array", accounts}});
        answer.insert(QLatin1String(group.answerKey), object);
    }
    const auto& call = log->details.last();
    call.report->setupDetailWithDictionary(answer);
    call.completion(call.report, std::nullopt);
    processEvents();

    // Scrolls the page to `y` and checks every row of both groups; answers how many rows of two
    // lines had cells.
    ReportAccountCell probe;
    // The probe above is a cell outside the tables, filled with the text each row should have; it
    // supplies the expected label text and height.
    platform::ui::ScrollView* page = screen->mView()->scrollView();
    // Returns the count of long rows seen so that callers can demand that one was really on the
    // page. It walks through the rows without cells too, because a cell missing from the page is
    // as wrong as one left outside it.
    const auto checkAt = [&](int y) {
        page->setContentOffset(QPoint(0, y));
        processEvents();
        // Names the offset the page reports, which need not be the one asked for near its ends.
        SCOPED_TRACE(testing::Message() << "page at " << page->contentOffset().y());
        int rowsShown = 0;
        int longRowsShown = 0;
        for (const Group& group : groups) {
            TableView* rows = table(group.table);
            EXPECT_EQ(rows->numberOfRowsInSection(0), kAccounts);
            // The visible part of the page in the coordinates of the table's own viewport, the
            // same ones the row rectangles use. mapFrom needs the page's viewport to be an
            // ancestor of the table's.
            const QRect seen(rows->viewport()->mapFrom(page->viewport(), QPoint(0, 0)), page->viewport()->size());
            for (int index = 0; index < rows->numberOfRowsInSection(0); ++index) {
                SCOPED_TRACE(testing::Message() << group.table << " row " << index);
                const IndexPath path = IndexPath::forRow(index, 0);
                const QRect place = rows->rectForRowAtIndexPath(path);
                auto* cell = qobject_cast<ReportAccountCell*>(rows->cellForRowAtIndexPath(path));
                // Checked in both directions: a row touching the visible part must have a cell,
                // and a row outside it must have none.
                EXPECT_EQ(cell != nullptr, place.intersects(seen));
                if (!cell)
                    continue;
                ++rowsShown;
                longRowsShown += index == kLongRow ? 1 : 0;
                // Repeats the rules the answer was built by: number, blank, name, and one level of
                // indent on each fifth row. Change the two together.
                probe.configureCellWithName(QStringLiteral("%1 %2").arg(group.base + index).arg(nameOf(group, index)),
                                            QStringLiteral("%1,00").arg(index), index % 5 == 4 ? 1 : 0);
                EXPECT_EQ(cell->lblName()->text(), probe.lblName()->text());
                EXPECT_TRUE(cell->isVisible());
                EXPECT_EQ(cell->geometry(), place);
                // The row's height must be what a fresh cell needs at this width, so a height
                // estimated or kept from another text would fail.
                EXPECT_EQ(place.height(), probe.heightForWidth(rows->viewport()->width()));
            }
            EXPECT_EQ(rows->height(), rows->contentSize().height()) << group.table;
        }
        // Guards against a page that shows nothing, where the loops above would find little to
        // compare.
        EXPECT_GT(rowsShown, 10);
        return longRowsShown;
    };

    TableView* income = table("tblPrimaryIncome");
    TableView* expense = table("tblOperationalExpense");
    // The offset that brings a row to the top of the page. The row's rectangle can be mapped
    // directly because the table is as tall as its rows and so does not scroll by itself.
    const auto pageTopOf = [&](TableView* rows, int index) {
        return rows->mapTo(page->contentWidget(), rows->rectForRowAtIndexPath(IndexPath::forRow(index, 0)).topLeft()).y();
    };
    // The start of the page, then the middle of the first group: kAccounts / 2 is row 300, which
    // puts the long name right at the top edge.
    checkAt(0);
    checkAt(pageTopOf(income, kAccounts / 2));
    checkAt(pageTopOf(expense, 0) - page->viewport()->height() / 2);  // one group's end and the next one's start
    EXPECT_EQ(checkAt(pageTopOf(income, kLongRow) - 100), 1);
    // The long name takes two lines, and the row after it starts where it ends.
    const QRect tall = income->rectForRowAtIndexPath(IndexPath::forRow(kLongRow, 0));
    // One and a half times the neighbour separates two lines from one without fixing a font's
    // height: next to a row of 40, the long one must be over 60. The product is taken before the
    // division, so little is lost to rounding.
    EXPECT_GT(tall.height(), income->rectForRowAtIndexPath(IndexPath::forRow(kLongRow - 1, 0)).height() * 3 / 2);
    EXPECT_EQ(income->rectForRowAtIndexPath(IndexPath::forRow(kLongRow + 1, 0)).top(), tall.bottom() + 1);
    checkAt(page->contentSize().height());

    // Back up the page: a tap on the row in its middle opens that row's account.
    EXPECT_EQ(checkAt(pageTopOf(expense, kLongRow) - page->viewport()->height() / 2), 1);
    // The row in the middle is looked up, not assumed. In a viewport 600 high the long row starts
    // at 300 while the centre of the rectangle is at 299, which is still the row before it.
    const QPoint middle = page->viewport()->rect().center();
    ReportAccountCell* tapped = nullptr;
    for (platform::ui::TableViewCell* cell : expense->visibleCells()) {
        if (QRect(cell->mapTo(page->viewport(), QPoint(0, 0)), cell->size()).contains(middle))
            tapped = qobject_cast<ReportAccountCell*>(cell);
    }
    ASSERT_TRUE(tapped);
    // Read before the click, while the cell is certain to stand for the row that was found.
    const int tappedRow = expense->indexPathForCell(tapped).row;
    QTest::mouseClick(tapped, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* popup = qobject_cast<ReportAccountDetailViewController*>(screen->presentedViewController());
    ASSERT_TRUE(popup);
    // 60000 is the base of the expense group, so its row 299, for example, has the number 60299.
    EXPECT_EQ(popup->account()->number, QString::number(60000 + tappedRow));
}

// The page scrolled to its end, then filtered: the new answer shows from the top of the page.
TEST_F(ReportDetailViewControllerTest, AFilteredAnswerShowsFromTheTopOfThePage)
{
    open(ReportTypeBalanceSheet);
    answer("all_accounts", "reports/balance_sheet_filtered.json");
    platform::ui::ScrollView* page = screen->mView()->scrollView();
    page->setContentOffset(QPoint(0, page->contentSize().height()));
    processEvents();
    // If the page were too short to scroll, the zero expected further down would prove nothing.
    ASSERT_GT(page->contentOffset().y(), 0);

    auto filter = std::make_shared<ReportFilter>(*report->filter);
    filter->accountDepth = 1;
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitFilter, nullptr,
                                                       {{kKeyReportFilter, QVariant::fromValue(filter)}});
    processEvents();
    answer("depth_1", "reports/balance_sheet_filtered.json");
    // The scroll view is the same one as before the filter; it is its offset that has to go back
    // to the top.
    EXPECT_EQ(page->contentOffset().y(), 0);
    EXPECT_EQ(row("tblCurrentAsset", 0)->lblName()->text(), "1-10001 Kas");
    EXPECT_EQ(table("tblCurrentAsset")->numberOfRowsInSection(0), 4);
    screenshot("reports/report_detail_view-balance_sheet_filtered");
}

// Takes one export through its three stages, each started by the answer to the one before: the
// address, the download, the viewer. Time-outs then show that a retry repeats the stage that
// failed and not the whole chain.
TEST_F(ReportDetailViewControllerTest, ExportsTakeTheAddressThenTheFileThenTheViewer)
{
    open(ReportTypeProfitLoss);
    answer("profit_and_loss");
    platform::ui::FloatingActionButton* button = screen->mView()->btnDownload();
    ASSERT_EQ(button->items().size(), 3);
    EXPECT_EQ(button->items()[0]->iconName(), "ExportExcel");
    EXPECT_EQ(button->items()[2]->iconName(), "ExportPDF");

    chooseExport(2);
    // The button goes away for half a second before the screen is told.
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(log->urls.isEmpty());
    // The tap in chooseExport() started the half second; with these 500 ms it is over, the button
    // returns and the request goes out.
    advance(500);
    EXPECT_TRUE(button->isVisible());
    ASSERT_EQ(log->urls.size(), 1);
    EXPECT_EQ(log->urls[0].type, ReportExportTypePDF);
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_PDF_REPORT"), 1);
    log->urls[0].completion(QStringLiteral("https://files.example.test/pl.pdf"), std::nullopt);
    processEvents();
    ASSERT_EQ(log->files.size(), 1);
    EXPECT_EQ(log->files[0].url, "https://files.example.test/pl.pdf");

    // A time-out of the download offers a retry of the same address; no second event.
    log->files[0].completion(QUrl(), kTimedOut);
    advance(platform::ui::Window::kTransitionMs + 50);
    ASSERT_TRUE(alert());
    QTest::mouseClick(alert()->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    ASSERT_EQ(log->files.size(), 2);
    EXPECT_EQ(log->files[1].url, "https://files.example.test/pl.pdf");
    // The address already received is used again; no second request for it is made.
    EXPECT_EQ(log->urls.size(), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_PDF_REPORT"), 1);

    // The file opens in the viewer under its own name.
    const QString path = QDir(platform::AppPaths::documentsDirectory()).filePath("laba_rugi.pdf");
    QFile file(path);
    // The download is answered with a file that really exists, so the viewer has something to
    // open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
    file.close();
    log->files[1].completion(QUrl::fromLocalFile(path), std::nullopt);
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* navigation = qobject_cast<platform::ui::NavigationController*>(screen->presentedViewController());
    ASSERT_TRUE(navigation);
    // The viewer is presented inside a navigation controller of its own, so it is found as that
    // controller's root.
    auto* viewer = qobject_cast<OpenDocumentWebController*>(navigation->rootViewController());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->titleLocal(), "laba_rugi.pdf");
    // The viewer has to go before the next exports, which tap the button on the screen beneath it.
    navigation->dismissViewController(false);
    processEvents();

    // CSV and spreadsheet: their events and types; a failed address request says so.
    chooseExport(1);
    // The CSV request is left unanswered on purpose of the count below; an open request does not
    // keep the next export from being sent.
    advance(500);
    chooseExport(0);
    advance(500);
    // The PDF, the CSV and the spreadsheet, in that order; the retry of the PDF download added
    // none.
    ASSERT_EQ(log->urls.size(), 3);
    EXPECT_EQ(log->urls[1].type, ReportExportTypeCSV);
    EXPECT_EQ(log->urls[2].type, ReportExportTypeExcel);
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_CSV_REPORT"), 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("EXPORT_EXCEL_REPORT"), 1);
    log->urls[2].completion(std::nullopt, kTimedOut);
    advance(platform::ui::Window::kTransitionMs + 50);
    ASSERT_TRUE(alert());
    QTest::mouseClick(alert()->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    // Here the address itself failed, so the retry asks for the address again, with the same type,
    // instead of going on to a file.
    ASSERT_EQ(log->urls.size(), 4);
    EXPECT_EQ(log->urls[3].type, ReportExportTypeExcel);
}

TEST_F(ReportDetailViewControllerTest, TheCashFlowViewPassesCsvAndSpreadsheetAtOnce)
{
    open(ReportTypeCashFlow);
    answer("cash_flow", "reports/report_detail_cash_flow.json");
    chooseExport(1);
    // No time is advanced after the tap, so this request went out without the half-second wait of
    // the profit and loss.
    ASSERT_EQ(log->urls.size(), 1);
    EXPECT_EQ(log->urls[0].type, ReportExportTypeCSV);
    EXPECT_TRUE(screen->mView()->btnDownload()->isVisible());
    chooseExport(2);
    // The PDF still waits its half second on this view: nothing new has been sent yet, and the
    // second request comes with the next 500 ms.
    EXPECT_EQ(log->urls.size(), 1);
    advance(500);
    EXPECT_EQ(log->urls.size(), 2);
}

TEST_F(ReportDetailViewControllerTest, TheMakerGivesTheScreenItsReportAndItsFirstFetch)
{
    const auto given = testsupport::reportOfType(ReportTypeProfitLoss);
    // The screen is never put in a window, so the test owns it and frees it at the end. Its view
    // must be of the right kind even so.
    std::unique_ptr<platform::ui::ViewController> made(ReportRoutes::makeReportDetail(given));
    auto* detail = qobject_cast<ReportDetailViewController*>(made.get());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->report(), given);
    EXPECT_TRUE(qobject_cast<ReportDetailProfitLossView*>(detail->mView()));
}

TEST(ReportAccountCell, IndentsFadesAndResetsOnReuse)
{
    auto* cell = new ReportAccountCell;
    // The cell is given no parent here, so nothing else would delete it.
    std::unique_ptr<ReportAccountCell> owner(cell);
    const auto alpha = [&] { return cell->lblName()->palette().color(QPalette::WindowText).alphaF(); };
    // Each level adds five blanks and takes 0.1 off the opacity: level 3 has 15 blanks, the arrow
    // and 1 - 0.3 = 0.7. A negative level counts as none, with neither arrow nor fading.
    const struct {
        qint64 indent;
        const char* prefix;
        double alpha;
    } cases[] = {{0, "", 1.0}, {-2, "", 1.0}, {1, "     \u21b3 ", 0.9}, {3, "               \u21b3 ", 0.7}};
    for (const auto& c : cases) {
        cell->configureCellWithName(QStringLiteral("1-10001 Kas"), QStringLiteral("(5,00)"), c.indent);
        EXPECT_EQ(cell->lblName()->text(), QString::fromUtf8(c.prefix) + "1-10001 Kas") << c.indent;
        EXPECT_EQ(cell->lblValue()->text(), "(5,00)");
        EXPECT_NEAR(alpha(), c.alpha, 0.01) << c.indent;
        EXPECT_NEAR(cell->lblValue()->palette().color(QPalette::WindowText).alphaF(), c.alpha, 0.01) << c.indent;
        // Both in the toolkit's dark grey, #555555.
        for (QLabel* label : {static_cast<QLabel*>(cell->lblName()), static_cast<QLabel*>(cell->lblValue())})
            EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), QColor(0x55, 0x55, 0x55).rgb()) << c.indent;
    }
    // Deeper accounts fade no further than 0.3, so that their texts stay readable (at 1 - n/10 an
    // account ten levels down would vanish).
    for (const qint64 deep : {7, 10, 12}) {
        // Level 7 reaches the floor exactly, 1 - 0.7 = 0.3, while 10 and 12 would come to 0 and
        // -0.2 without it. The blanks have no such limit: level 12 is still given 60.
        cell->configureCellWithName(QStringLiteral("1-10001 Kas"), QStringLiteral("(5,00)"), deep);
        const QString prefix = QString(5 * int(deep), ' ') + QString::fromUtf8("\u21b3 ");
        EXPECT_EQ(cell->lblName()->text(), prefix + "1-10001 Kas") << deep;
        EXPECT_NEAR(alpha(), 0.3, 0.01) << deep;
        EXPECT_NEAR(cell->lblValue()->palette().color(QPalette::WindowText).alphaF(), 0.3, 0.01) << deep;
    }
    // The cell comes here from level 12, faded to 0.3. Comparing QColor values includes their
    // alpha, so the plain greys below also show that the fading is undone on reuse, and that the
    // blue goes once a row is no longer clickable.
    cell->configureCellWithNameAndClickable(QStringLiteral("Kas"), QStringLiteral("1,00"), true);
    EXPECT_EQ(cell->lblName()->palette().color(QPalette::WindowText), UIColorExt::dodgerBlueColor());
    cell->configureCellWithNameAndClickable(QStringLiteral("Kas"), QStringLiteral("1,00"), false);
    EXPECT_EQ(cell->lblName()->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(cell->lblValue()->palette().color(QPalette::WindowText), QColor(0x55, 0x55, 0x55));
}

// The row's labels measure their text once, yet answer the heights a plain kit label of the same
// face lays out, at every width: one line where it fits, the label's own wrapping where it does
// not, an arrow of another face, no text, a line break, another script; and they are never
// narrowed below their widest word.
TEST(ReportAccountCell, ItsLabelsAnswerTheHeightsAPlainLabelLaysOut)
{
    auto* cell = new ReportAccountCell;
    std::unique_ptr<ReportAccountCell> owner(cell);
    // One cell goes through these in turn, so a measurement kept from the text before would give a
    // wrong height for the next.
    const struct {
        const char* name;
        qint64 indent;
    } cases[] = {
        {"1-10001 Kas", 0},
        {"6-60300 Beban Listrik dan Air", 2},
        {"6-60900 Beban Pemeliharaan Kendaraan Operasional Kantor Cabang Bandung", 1},
        {"Penyusutan", 0},
        {"", 0},
        // Texts that do not measure by their characters: a line break, a joined script, a pair.
        {"1-10001 Kas\nBank", 0},
        {"1-10002 \u0628\u0646\u0643 \u0627\u0644\u0631\u064a\u0627\u0636", 0},
        {"1-10003 Kopi \U0001F600 Arabika", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->configureCellWithName(QString::fromUtf8(c.name), QStringLiteral("(1.250.000,00)"), c.indent);
        for (LKLabel* shown : {cell->lblName(), cell->lblValue()}) {
            LKLabel plain(nullptr, LKLabelStyle::forSizeCode(1));
            // Font and wrapping are copied from the label under test, which leaves the way the
            // text is measured as the difference between the two.
            plain.setFont(shown->font());
            plain.setWordWrap(shown->wordWrap());
            // As a reused row's label: it has shown a text before this one.
            plain.setText(QStringLiteral("1-10000 Aset"));
            plain.setText(shown->text());
            EXPECT_EQ(shown->minimumSizeHint().height(), plain.minimumSizeHint().height());
            // The width may be larger than the plain label's but not smaller, whereas heights have
            // to match exactly.
            EXPECT_GE(shown->minimumSizeHint().width(), plain.minimumSizeHint().width());
            // Steps of 7 from 20 to 419, from far too narrow for most of the texts to wide enough
            // for the short ones, so both wrapped and single-line layouts are compared.
            for (int width = 20; width <= 420; width += 7)
                EXPECT_EQ(shown->heightForWidth(width), plain.heightForWidth(width)) << "at " << width;
        }
    }
}

}  // namespace
