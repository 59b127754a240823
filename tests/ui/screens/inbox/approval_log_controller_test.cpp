// The approval log: the request, one block per stage with its state, approvals and awaited
// approvers, the empty state, failures and pull to refresh; opened through the router.
#include "support/screen_test.h"

#include "fake_approvals.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/ui/toast.h"
#include "models/approval_log_result.h"
#include "platform/ui/table_view.h"
#include "screens/inbox/approval_log_controller.h"
#include "screens/inbox/cells/approval_log_cells.h"
#include "screens/shell/router.h"
#include "support/records.h"
#include "support/test_support.h"
#include "support/told_failure.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QTest>
#include <QTextDocumentFragment>

#include <cstdlib>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

constexpr qint64 kSalesInvoice = 1;  // the sales invoice kind

using inboxtest::kThreeStages;
using inboxtest::logOf;

// The tests drive the screen through a fake view model: a request is not answered but recorded in
// `calls` with its completion, and the test finishes it through answer(). That is how the state
// between request and answer, a failure or a second load can be checked step by step. open() has
// to come before answer(), table() and cell(), which all rely on what it sets up.
class ApprovalLogControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(false, false));
    }

    // The document and the fake are handed over before the screen is shown, so that the log
    // request made on opening carries the document's ID, 3105, and lands in `calls`.
    ApprovalLogController* open()
    {
        screen = new ApprovalLogController;
        auto document = testsupport::document(kSalesInvoice, 3105, QStringLiteral("INV/00016"));
        // The request block at the top of the log is expected to show this date, as "05 Feb 2023
        // at ...".
        document->updatedAt = QDateTime(QDate(2023, 2, 5), QTime(11, 0));
        screen->setupDetail(document);
        // The screen takes ownership of the fake, while the record of calls is shared with the
        // fixture and so stays readable after the screen is gone.
        screen->setViewModel(std::make_unique<inboxtest::FakeApprovals>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Completes the newest log request. The completion stays in the list afterwards, so calling
    // this again without a new request answers the same one once more; some tests use that to swap
    // the log on show.
    void answer(const std::shared_ptr<ApprovalLogResult>& log, const TransactionViewModel::Error& error = std::nullopt)
    {
        // A fatal assertion in a helper leaves just the helper: the test is marked failed but goes
        // on after the call.
        ASSERT_FALSE(calls->logs.isEmpty());
        calls->logs.last().completion(log, error);
        advance(0);
        processEvents();
    }

    TableView* table() const { return screen->tableView(); }
    // Scrolls the row into view and lets the table lay it out before asking for its cell. The
    // result is null when the row holds another cell class, so asserting on it checks the row's
    // kind too.
    template <class Cell>
    Cell* cell(int section, int row) const
    {
        table()->scrollToRow(IndexPath::forRow(row, section));
        QCoreApplication::processEvents();
        return qobject_cast<Cell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    // The label's text may carry markup; this gives the words as the reader sees them, to compare
    // with the cell's plain sentence.
    static QString plain(const QLabel* label) { return QTextDocumentFragment::fromHtml(label->text()).toPlainText(); }

    std::shared_ptr<inboxtest::Calls> calls = std::make_shared<inboxtest::Calls>();
    // Turns null by itself when the screen is deleted, so it does not dangle between one open()
    // and the next.
    QPointer<ApprovalLogController> screen;
};

TEST_F(ApprovalLogControllerTest, StagesShowTheirStateApprovalsAndAwaitedApprovers)
{
    // Taken before opening, so that the check is on the increase by one, whatever was counted
    // earlier.
    const int events = testsupport::analyticsEventsNamed(QStringLiteral("APPROVAL_LOG"));
    open();
    ASSERT_EQ(calls->logs.size(), 1);
    EXPECT_EQ(calls->logs.first().transactionID, 3105);
    EXPECT_EQ(testsupport::analyticsEventsNamed(QStringLiteral("APPROVAL_LOG")), events + 1);
    EXPECT_EQ(screen->titleNavi()->text(), "Approval log");
    EXPECT_EQ(screen->subtitleNavi()->text(), "#INV/00016");
    EXPECT_FALSE(screen->mainView()->isVisible());

    answer(logOf(kThreeStages));
    EXPECT_TRUE(screen->mainView()->isVisible());
    EXPECT_FALSE(screen->emptyView()->isVisible());
    // One section for the request and one for each of the three stages.
    ASSERT_EQ(table()->numberOfSections(), 4);
    // Request and spacer; header, one approval of the either-of stage, spacer; header, waiting,
    // approval, spacer; header and waiting row of the last stage, without spacer.
    EXPECT_EQ(table()->numberOfRowsInSection(0), 2);
    // The log lists two approvals for this stage, but one is enough for an either-of stage, so the
    // first alone gets a row.
    EXPECT_EQ(table()->numberOfRowsInSection(1), 3);
    // Two approvers are named and one of them has approved, which leaves one waiting row and one
    // approval row between header and spacer.
    EXPECT_EQ(table()->numberOfRowsInSection(2), 4);
    EXPECT_EQ(table()->numberOfRowsInSection(3), 2);

    ASSERT_TRUE(cell<ApprovalLogRequestedTableCell>(0, 0));
    EXPECT_EQ(cell<ApprovalLogRequestedTableCell>(0, 0)->requestedLabel()->text(), "Requested");
    EXPECT_TRUE(cell<ApprovalLogRequestedTableCell>(0, 0)->timeLabel()->text().startsWith("05 Feb 2023 at "));
    EXPECT_TRUE(cell<ApprovalLogSpaceTableCell>(0, 1));

    // Green marks a finished stage and dark one still open: with current step 2, stage 1 is green
    // and stage 2 dark.
    const QColor green(0x00, 0x9F, 0x61), dark(0x21, 0x21, 0x21);
    auto* first = cell<ApprovalLogHeaderTableCell>(1, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->stageLabel()->text(), "Approval stage 1");
    EXPECT_EQ(first->statusColor(), green);
    EXPECT_EQ(first->lineViewHeight(), 20);
    auto* either = cell<ApprovalLogTableCell>(1, 1);
    ASSERT_TRUE(either);
    EXPECT_EQ(either->sentence(), "Approved by Rina Keuangan");
    // The service's "05 Feb 2023, 01:30pm" is shown on the 24-hour clock.
    EXPECT_EQ(either->timeLabel()->text(), "05 Feb 2023 at 13:30");
    // The first detail row under a header has its text at 4; a row that follows another detail row
    // has it at 12, as the approval in stage 2 shows.
    EXPECT_EQ(either->textTop(), 4);

    auto* second = cell<ApprovalLogHeaderTableCell>(2, 0);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->statusColor(), dark);
    auto* awaited = cell<ApprovalLogWattingTableCell>(2, 1);
    ASSERT_TRUE(awaited);
    // The awaited names are the stage's current approvers less those who have approved, so the one
    // of the two who already did is left out here.
    EXPECT_EQ(awaited->sentence(), "Waiting approval from Budi Santoso");
    EXPECT_EQ(plain(awaited->waitingTextLabel()), "Waiting approval from Budi Santoso");
    EXPECT_EQ(awaited->textTop(), 4);
    auto* approved = cell<ApprovalLogTableCell>(2, 2);
    ASSERT_TRUE(approved);
    EXPECT_EQ(approved->sentence(), "Approved by Demo Owner");
    EXPECT_EQ(approved->timeLabel()->text(), "06 Feb 2023 at 09:10");
    EXPECT_EQ(approved->textTop(), 12);
    // isVisibleTo asks whether the line itself is hidden within its cell, whatever the state of
    // the widgets around the cell.
    EXPECT_TRUE(approved->lineView()->isVisibleTo(approved));

    auto* last = cell<ApprovalLogHeaderTableCell>(3, 0);
    ASSERT_TRUE(last);
    // Half the 20 of the first stage's header.
    EXPECT_EQ(last->lineViewHeight(), 10);
    auto* waiting = cell<ApprovalLogWattingTableCell>(3, 1);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->sentence(), "Waiting approval from Sari Dewi and Andi Wijaya");
    EXPECT_FALSE(waiting->lineView()->isVisibleTo(waiting)) << "the last stage shows no connecting line";
    // cell() has scrolled down to the last stage; the screenshot is to show the log from its top.
    table()->scrollToRow(IndexPath::forRow(0, 0));
    processEvents();
    screenshot("inbox/approval_log-stages");
}

TEST_F(ApprovalLogControllerTest, TheBarsTitleAndNumberSitCentredBesideTheBackButton)
{
    open();
    QWidget* bar = screen->navi();
    // Maps to the bar's coordinates, so that widgets with different parents can be compared.
    const auto frameIn = [bar](const QWidget* widget) { return QRect(widget->mapTo(bar, QPoint()), widget->size()); };
    const QRect title = frameIn(screen->titleNavi());
    const QRect number = frameIn(screen->subtitleNavi());
    const QRect back = frameIn(testsupport::findIn<QWidget>(bar, QStringLiteral("btnBack")));
    // The two lines under the top inset, as far from the bar's top as from its bottom.
    const int above = title.top() - int(Helpers::getTopPadding());
    // QRect::bottom() is the last row inside the rectangle, one less than its lower edge: a label
    // at 20 with height 10 has bottom 29 and ends at 30, hence the + 1.
    const int below = bar->height() - (number.bottom() + 1);
    EXPECT_GE(above, kPaddingTiny) << "the title sits against the bar's top edge";
    EXPECT_LE(std::abs(above - below), 2) << above << " above the title, " << below << " below the number";
    EXPECT_LT(title.bottom(), number.top());
    EXPECT_LE(std::abs(back.center().y() - (title.top() + number.bottom()) / 2), 2) << "the back button beside the two lines";
}

TEST_F(ApprovalLogControllerTest, StageRulesByTable)
{
    // The order matters: the checks after the loop read the log of the last case, which is still
    // on show then.
    const struct {
        const char* json;
        int section;
        // Runs parallel to firstNames, with one entry per expected detail row; an empty list means
        // the stage has none.
        QList<bool> waiting;       // the detail rows: waiting or approval
        QStringList firstNames;    // the names of each detail row
        bool done;
    } cases[] = {
        // Every stage done when the current step is absent.
        {R"({"approval_logs": [{"step": 1, "operator": "all", "approved_by":
            [{"approver_name": "A", "approve_date": "x"}], "current_approvers": ["A"]}]})",
         1, {false}, {"A"}, true},
        // Either-of without approval: one waiting row with every approver.
        {R"({"current_step": 1, "approval_logs": [{"step": 1, "operator": "ANY", "approved_by": [],
            "current_approvers": ["A", "B"]}]})",
         1, {true}, {"A,B"}, false},
        // All-of without approval nor approvers: no detail row.
        {R"({"current_step": 1, "approval_logs": [{"step": 1, "operator": "all"}]})", 1, {}, {}, false},
    };
    open();
    for (const auto& c : cases) {
        // The screen is opened once, so every case answers the same recorded request and replaces
        // the log of the case before.
        answer(logOf(c.json));
        const QList<ApprovalLogController::DataDetail> rows = screen->getDataDetailInSection(c.section);
        // Stops on a different count, since the loop below indexes the expected lists by the
        // screen's rows.
        ASSERT_EQ(rows.size(), c.waiting.size()) << c.json;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].isWaiting, c.waiting[i]) << c.json;
            // The names within one row are joined, so "A,B" stands for a single row with two
            // approvers, not for two rows.
            EXPECT_EQ(rows[i].names.join(','), c.firstNames[i]) << c.json;
        }
        EXPECT_EQ(screen->isSuccess(c.section), c.done) << c.json;
    }
    // The stage without approvers has a header and one row without a cell of its own.
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);
    EXPECT_EQ(screen->cellForRowAtIndexPath(table(), IndexPath::forRow(1, 1)), nullptr);

    // Configured outside any table, to reach operators and positions the logs above do not
    // produce; with no table to own it, the test deletes it at the end.
    auto* waiting = BaseTableViewCell::create<ApprovalLogWattingTableCell>();
    waiting->configure(QStringLiteral("or"), {QStringLiteral("A"), QStringLiteral("B")}, true, false);
    EXPECT_EQ(waiting->sentence(), "Waiting approval from A or B");
    EXPECT_EQ(waiting->textTop(), 12);
    // An operator that is not an either-of word joins the names with "and", between all three of
    // them.
    waiting->configure(QStringLiteral("ALLOW"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, true, true);
    EXPECT_EQ(waiting->sentence(), "Waiting approval from A and B and C");
    delete waiting;
}

// Beside the view over the empty log the failure is told by its code: the retry alert, the
// no-connection banner or a toast.
TEST_F(ApprovalLogControllerTest, AFailedFirstLoadIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        // A fresh record for each failure, so that the count of two below covers this round alone:
        // the first load and the repeated one.
        calls = std::make_shared<inboxtest::Calls>();
        open();
        answer(nullptr, inboxtest::failure(c.code, QStringLiteral("Server error")));
        testsupport::expectToldThenAskAgain(screen, screen->mainView(), window(), c, QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(calls->logs.size(), 2);
        close();
        advance(6000);
    }
}

TEST_F(ApprovalLogControllerTest, AFailedFirstLoadShowsTheErrorViewWhoseRetryLoadsAgain)
{
    open();
    answer(nullptr, inboxtest::failure(500, QStringLiteral("Server error")));
    // Not the empty state: the error view with the failure's text and Retry.
    EXPECT_FALSE(screen->emptyView()->isVisible());
    // Not the same view as screen->emptyView(): that one tells of a log without stages, this one
    // belongs to the main view and is null while there is no error to show.
    LKEmptyView* shown = screen->mainView()->emptyView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), "errorView");
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->textLabel()->text(), "Server error");
    // Beside it the failure is told as every failed log request is: a toast with its text.
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Server error");
    advance(1000);  // the overlay has faded out
    screenshot("inbox/approval_log-error");

    QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
    processEvents();
    // The retry sends a second request and takes the error view away at once, before any answer
    // has come.
    ASSERT_EQ(calls->logs.size(), 2);
    EXPECT_EQ(screen->mainView()->emptyView(), nullptr);
    answer(logOf(kThreeStages));
    EXPECT_TRUE(screen->mainView()->isVisible());
    EXPECT_EQ(screen->mainView()->emptyView(), nullptr);

    // With stages on show a failed pull keeps them and tells of it in a toast.
    table()->triggerPullToRefresh();
    // Answers the request the pull has just made, not the one that brought the stages.
    answer(nullptr, inboxtest::failure(500, QStringLiteral("Server error")));
    EXPECT_TRUE(screen->mainView()->isVisible());
    EXPECT_EQ(screen->mainView()->emptyView(), nullptr);
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Server error");
}

TEST_F(ApprovalLogControllerTest, NoStageShowsTheEmptyState)
{
    open();
    // An answer without "approval_logs" counts as a log with no stages, not as a failure.
    answer(logOf("{}"));
    EXPECT_TRUE(screen->emptyView()->isVisible());
    EXPECT_EQ(screen->emptyTitleLabel()->text(), "No approval logs for this transaction.");
    advance(1000);  // the overlay has faded out

    // A pull re-reads the document and asks again without the overlay.
    table()->triggerPullToRefresh();
    // The pull sends two separate requests, one for the log and one for the document, each with
    // its own completion; the test answers the document first.
    ASSERT_EQ(calls->logs.size(), 2);
    ASSERT_EQ(calls->details.size(), 1);
    // The loading view may not exist at all, so the pointer is tested before its visibility.
    EXPECT_FALSE(screen->loadingView() && screen->loadingView()->isVisible());
    auto reread = testsupport::document(kSalesInvoice, 3105, QStringLiteral("INV/00016-R"));
    calls->details.last().completion(reread, std::nullopt);
    answer(logOf(kThreeStages));
    EXPECT_TRUE(screen->mainView()->isVisible());
    // The changed number proves that the re-read document has replaced the one the screen was
    // opened with.
    EXPECT_EQ(screen->detail()->transactionNo, "INV/00016-R");

    // Completes the pull's log request a second time, now without stages, to check that the screen
    // also goes back from stages to the empty state.
    answer(logOf("{}"));
    EXPECT_TRUE(screen->emptyView()->isVisible());
    EXPECT_FALSE(screen->mainView()->isVisible());
    screenshot("inbox/approval_log-empty");
}

TEST_F(ApprovalLogControllerTest, TheRouterOpensItFromAHostScreen)
{
    auto* host = new platform::ui::ViewController;
    show(host, Container::Navigation);
    processEvents();
    auto document = testsupport::document(kSalesInvoice, 3105, QStringLiteral("INV/00016"));
    Router::gotoApprovalLog(host, document);
    advance(1000);
    ASSERT_EQ(navigationController()->viewControllers().size(), 2);
    auto* log = qobject_cast<ApprovalLogController*>(navigationController()->viewControllers().last());
    ASSERT_NE(log, nullptr);
    // Compares the shared pointers: the router passes on the very document it was given, not a
    // copy.
    EXPECT_EQ(log->detail(), document);
    EXPECT_EQ(log->subtitleNavi()->text(), "#INV/00016");
    EXPECT_TRUE(navigationController()->isNavigationBarHidden()) << "the log draws its own bar";
    log->backButtonAction();
    advance(1000);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    // The host uses the navigation controller's bar, so leaving the log has to bring it back.
    EXPECT_FALSE(navigationController()->isNavigationBarHidden());
}

}  // namespace
