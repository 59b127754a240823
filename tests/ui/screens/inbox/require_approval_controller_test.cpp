// The approval request list: pages of 15 through the paged-list state, its empty row, the reload
// after a detail's change, failures, the three kinds, tapping a row and the tour's step 2.
#include "app/storyboards.h"
#include "support/screen_test.h"

#include "fake_approvals.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/loading_footer.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/table_view.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "platform/ui/screen_factory.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/inbox_storyboard.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "support/bottom_room.h"
#include "support/records.h"
#include "support/told_failure.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"

#include <QPointer>
#include <QTest>

using inboxtest::waitingDocuments;
using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// No answer arrives by itself here: the fake view model records each list request in `calls`, and
// a test completes the newest one with answer(). That lets a test look at the screen while a
// request is still waiting.
class RequireApprovalControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The role decides whether the list loads at all; a later test signs in with another one
        // and gets no request.
        testsupport::signInAs({QStringLiteral("owner")});
    }

    // The kind, the tour flag and the view model are set before show(), because the first request
    // goes out while the screen is being shown. A view model set later would miss it.
    RequireApprovalController* open(RequireApproveType type = RequireApproveType::sales, bool tour = false)
    {
        screen = new RequireApprovalController;
        screen->setRequireApprovalType(type);
        screen->setIsOpenTour(tour);
        screen->setViewModel(std::make_unique<inboxtest::FakeApprovals>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Answers the newest list request and lets the table redraw.
    void answer(const TransactionViewModel::Documents& documents, const TransactionViewModel::Error& error = std::nullopt)
    {
        ASSERT_FALSE(calls->lists.isEmpty());
        // An answered request stays in the list, so lists.size() counts those sent so far. The
        // total handed over is the number of documents in this answer, or 0 when there are none.
        calls->lists.last().completion(documents, documents ? documents->size() : 0, error);
        advance(0);
        processEvents();
    }

    TableView* table() const { return find<TableView>("tableview"); }
    int rows() const { return table()->numberOfRowsInSection(0); }
    // Asks the controller for the height, so it tells the rule for the footer whether or not the
    // table has drawn one.
    int footerHeight() const { return screen->heightForFooterInSection(table(), 0); }
    // Pages start at 1, so 0 stands for no request at all.
    qint64 lastPage() const { return calls->lists.isEmpty() ? 0 : calls->lists.last().page; }

    // Shared with the fake inside the controller, so the requests can still be read after the view
    // model has been handed over. Replacing the pointer affects only screens opened afterwards.
    std::shared_ptr<inboxtest::Calls> calls = std::make_shared<inboxtest::Calls>();
    QPointer<RequireApprovalController> screen;
};

TEST_F(RequireApprovalControllerTest, PagesOfFifteenUntilAPageThatIsNotFull)
{
    open();
    // Waiting: one request for page 1 under the overlay, no rows yet, not even the empty row.
    ASSERT_EQ(calls->lists.size(), 1);
    EXPECT_EQ(lastPage(), 1);
    EXPECT_TRUE(screen->vMain()->activityIndicator());
    // No row at all while waiting: the empty row would claim that there is nothing to approve
    // before the answer is known.
    EXPECT_EQ(rows(), 0);
    screenshot("inbox/require_approval-loading");

    answer(waitingDocuments(15));
    EXPECT_EQ(rows(), 15);
    // Exactly 15 documents count as a full page, so another may follow: load-more stays on and the
    // end-of-list footer stays hidden.
    EXPECT_FALSE(screen->isEndOfPage());
    EXPECT_TRUE(table()->isLoadMoreEnabled());
    EXPECT_EQ(footerHeight(), 0);

    // The next page follows the rows on screen, which keep their cells.
    platform::ui::TableViewCell* first = table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
    ASSERT_NE(first, nullptr);
    table()->triggerLoadMore();
    ASSERT_EQ(calls->lists.size(), 2);
    EXPECT_EQ(lastPage(), 2);
    // The second argument is the number of the first document, so this page runs from 16 to 18 and
    // the list grows to 15 + 3 = 18 rows.
    answer(waitingDocuments(3, 16));
    EXPECT_EQ(rows(), 18);
    // The same cell pointer before and after shows that the new rows were inserted. A full reload
    // could have given the row another cell.
    EXPECT_EQ(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), first) << "the page joined the rows there";
    EXPECT_TRUE(screen->isEndOfPage());
    EXPECT_FALSE(table()->isLoadMoreEnabled());
    EXPECT_EQ(footerHeight(), 60);
    // Row 17 is the last of the 18. Scrolling to it brings the footer into view, so the table has
    // a view for it when asked below.
    table()->scrollToRow(IndexPath::forRow(17, 0), TableView::ScrollPosition::Bottom);
    processEvents();
    EXPECT_NE(table()->footerViewForSection(0), nullptr);
    screenshot("inbox/require_approval-paged");

    // A pull asks for page 1 again and replaces every row.
    table()->triggerPullToRefresh();
    EXPECT_EQ(lastPage(), 1);
    answer(waitingDocuments(2, 40));
    EXPECT_EQ(rows(), 2);
    // The new page starts at number 40, so finding INV/00040 first shows that the old 18 rows were
    // replaced and not added to.
    EXPECT_EQ(screen->drafTransactions().first()->transactionNo, "INV/00040");
}

// The room under the rows, the window's bottom safe area or 16 points without one, is the list's
// bottom content inset: the list reaches the screen's bottom and its last row scrolls into it.
TEST_F(RequireApprovalControllerTest, TheLastRowScrollsIntoTheBottomRoom)
{
    for (const auto& [safeArea, room] : {std::pair{0, 16}, std::pair{34, 34}}) {
        // Set before open(), so the new screen is laid out with this safe area from the start.
        platform::Screen::main().setSafeAreaInsets(QMargins(0, 0, 0, safeArea));
        calls->lists.clear();
        open();
        answer(waitingDocuments(15));
        SCOPED_TRACE(safeArea);
        testsupport::expectRowsScrollIntoBottomRoom(table(), screen->vMain(), room);
        close();
    }
    // The screen outlives the test, so its margins are put back to zero for the tests that follow.
    platform::Screen::main().setSafeAreaInsets(QMargins());
}

TEST_F(RequireApprovalControllerTest, AnswersWithMoreOrFewerThanFifteenEndTheList)
{
    // The check is for exactly 15 and not for at least 15: 1 and 14 fall short, and 16 is also
    // taken as the end of the list.
    for (int count : {1, 14, 16}) {
        calls->lists.clear();
        open();
        answer(waitingDocuments(count));
        EXPECT_TRUE(screen->isEndOfPage()) << count;
        EXPECT_FALSE(table()->isLoadMoreEnabled()) << count;
        EXPECT_EQ(footerHeight(), 60) << count;
        close();
    }
}

TEST_F(RequireApprovalControllerTest, AnEmptyAnswerShowsTheEmptyRowWithoutFooter)
{
    open();
    // No documents and no error is how an empty inbox answers. The same missing documents with an
    // error are a failure and show no empty row.
    answer(std::nullopt);
    ASSERT_EQ(rows(), 1);
    auto* empty = qobject_cast<RequireApprovalEmptyCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->titleLabel()->text(), "No transactions to approve");
    EXPECT_EQ(empty->contentLabel()->text(), "Transactions that need your approval will be listed here.");
    EXPECT_EQ(footerHeight(), 0);
    // A tap on the empty row opens nothing.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    screenshot("inbox/require_approval-empty");
}

TEST_F(RequireApprovalControllerTest, ReloadAfterTheLastApprovalClearsTheRows)
{
    open();
    answer(waitingDocuments(1));
    ASSERT_EQ(rows(), 1);
    // Back from the detail where the last waiting document was approved: page 1 has nothing.
    screen->shouldReloadPage(waitingDocuments(1).first(), false);
    EXPECT_EQ(lastPage(), 1);
    EXPECT_FALSE(screen->vMain()->activityIndicator()) << "a reload asked by a detail shows no overlay";
    // The list held one row, and an empty page 1 has to clear it. The single row counted
    // afterwards is the empty cell, which is why its class is checked as well as the number.
    answer(std::nullopt);
    EXPECT_TRUE(screen->drafTransactions().isEmpty());
    ASSERT_EQ(rows(), 1);
    EXPECT_NE(qobject_cast<RequireApprovalEmptyCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0))), nullptr);

    // The table-view detail's change notice reloads the same way.
    screen->transactionDetailDidChange(nullptr);
    EXPECT_EQ(lastPage(), 1);
}

TEST_F(RequireApprovalControllerTest, AFailedPageIsAskedForAgainNotSkipped)
{
    open();
    answer(waitingDocuments(15));
    table()->triggerLoadMore();
    EXPECT_EQ(lastPage(), 2);
    answer(std::nullopt, inboxtest::failure(platform::NetworkErrorCode::kNotConnected, QStringLiteral("offline")));
    EXPECT_EQ(rows(), 15) << "a failure leaves the rows";
    EXPECT_FALSE(screen->isEndOfPage());
    // The page number moves on only after a page has arrived. It is still 1 after the failure, so
    // the next load-more asks for page 2 again and documents 16 to 30 are not skipped.
    EXPECT_EQ(screen->transactionPage(), 1);

    table()->triggerLoadMore();
    EXPECT_EQ(lastPage(), 2);
    // The retry of a timed-out page asks for that page again, under the overlay.
    answer(std::nullopt, inboxtest::failure(platform::NetworkErrorCode::kTimedOut, QStringLiteral("slow")));
    // Called directly, as a retry would. It asks for the page that failed, still page 2, and
    // unlike the reload asked by a detail it shows the overlay.
    screen->getTransactionAtPage(false, false);
    EXPECT_EQ(lastPage(), 2);
    EXPECT_TRUE(screen->vMain()->activityIndicator());
    answer(waitingDocuments(15, 16));
    EXPECT_EQ(rows(), 30);
    table()->triggerLoadMore();
    EXPECT_EQ(lastPage(), 3);
    // An empty later page (the waiting documents were a multiple of 15) ends the list.
    answer(std::nullopt);
    // An empty page 3 ends the list but keeps the 30 rows. The empty row belongs to an empty list,
    // not to an empty page.
    EXPECT_EQ(rows(), 30);
    EXPECT_TRUE(screen->isEndOfPage());
}

TEST_F(RequireApprovalControllerTest, AFailedFirstLoadShowsTheErrorViewAndItsRetryAsksPageOne)
{
    open();
    answer(std::nullopt, inboxtest::failure(500, QStringLiteral("Server error")));
    // Zero rows, not one: the empty row would tell the user that nothing waits for approval, while
    // in truth the answer is unknown.
    EXPECT_EQ(rows(), 0) << "a failure is not an empty inbox";
    auto* errorView = find<LKEmptyView>("errorView");
    EXPECT_TRUE(errorView->isVisible());
    EXPECT_EQ(errorView->textLabel()->text(), QStringLiteral("Server error"));
    screenshot("inbox/require_approval-failed");
    QTest::mouseClick(errorView->btnAction(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(lastPage(), 1);
}

// Beside the view over the empty list the failure is told by its code: the retry alert, the
// no-connection banner or a toast.
TEST_F(RequireApprovalControllerTest, AFailedFirstLoadIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        // New records for each code, so the count of 2 at the end of the round is this screen's
        // first load plus the one asked again.
        calls = std::make_shared<inboxtest::Calls>();
        open();
        answer(std::nullopt, inboxtest::failure(c.code, QStringLiteral("Server error")));
        testsupport::expectToldThenAskAgain(screen, screen->vMain(), window(), c, QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        EXPECT_EQ(calls->lists.size(), 2);
        close();
        // Time passes after the screen is closed, so a message left by one code can go before the
        // next code's is looked for.
        advance(6000);
    }
}

TEST_F(RequireApprovalControllerTest, EachKindAsksItsListAndShowsItsTitle)
{
    // Ties the enum to the number that the request carries: sales 0, purchases 1, expenses 2. The
    // title has to follow the same choice.
    const struct {
        RequireApproveType type;
        int kind;
        const char* title;
    } kinds[] = {{RequireApproveType::sales, 0, "Sales"},
                 {RequireApproveType::purchases, 1, "Purchases"},
                 {RequireApproveType::expenses, 2, "Expenses"}};
    for (const auto& k : kinds) {
        calls->lists.clear();
        open(k.type);
        ASSERT_EQ(calls->lists.size(), 1) << k.title;
        EXPECT_EQ(calls->lists.first().kind, k.kind);
        EXPECT_EQ(screen->title(), k.title);
        close();
    }
}

TEST_F(RequireApprovalControllerTest, AUserWithoutTheApprovalRolesGetsNoRequestInAnyKind)
{
    // Every kind asks the sales approval role, as the three lists share one rule.
    testsupport::signInAs({QStringLiteral("purchasing")});
    for (RequireApproveType type : {RequireApproveType::sales, RequireApproveType::purchases, RequireApproveType::expenses}) {
        open(type);
        EXPECT_TRUE(calls->lists.isEmpty());
        EXPECT_EQ(rows(), 0);
        // Without the pull control the user has no way to ask by hand either, so the list stays
        // without a request.
        EXPECT_EQ(table()->pullToRefreshControl(), nullptr);
        close();
    }
}

TEST_F(RequireApprovalControllerTest, RowsShowTheDocumentAndOpenOnlySupportedKinds)
{
    open();
    auto documents = waitingDocuments(2);
    // Changed before the answer is given, so the cell is first drawn with the unsupported kind.
    // The invalid date set next has to come out as an empty text.
    documents[1]->type = 29;  // a kind no detail screen shows
    documents[1]->transactionDate = QDateTime();
    answer(documents);
    auto* supported = qobject_cast<RequireApprovalCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    auto* other = qobject_cast<RequireApprovalCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(supported && other);
    EXPECT_EQ(supported->transactionNoLabel()->text(), "INV/00001");
    EXPECT_EQ(supported->customerNameLabel()->text(), "PT Maju Jaya");
    EXPECT_EQ(supported->transactionDateLabel()->text(), "Feb, 05 2024");
    EXPECT_EQ(supported->totalTitleLabel()->text(), "Total");
    EXPECT_EQ(supported->balanceDue()->text(), "Rp. 120.500");
    // The colour of the number tells the user which rows open: blue for a supported kind, grey for
    // one that a tap ignores.
    EXPECT_EQ(supported->transactionNoLabel()->palette().color(QPalette::WindowText), UIColorExt::colorWithHex(0x009BDE));
    EXPECT_EQ(other->transactionNoLabel()->palette().color(QPalette::WindowText), UIColorExt::colorWithHex(0x777777));
    EXPECT_EQ(other->transactionDateLabel()->text(), "");

    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 0));
    // The unsupported row is tapped first, while the stack holds only the list, so the size of 2
    // seen later can come from the supported row alone.
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    advance(1000);
    ASSERT_EQ(navigationController()->viewControllers().size(), 2);
    auto* detail = qobject_cast<TransactionDetailController*>(navigationController()->viewControllers().last());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detail()->ID, documents[0]->ID);
    // The detail keeps the list in its "delegate" property. Without that link, an approval made
    // there would leave the old row in the list.
    EXPECT_EQ(detail->property("delegate").value<QObject*>(), screen.data()) << "the list hears the detail's changes";
}

TEST_F(RequireApprovalControllerTest, OnlyAFirstPageWithDocumentsLendsTheTourItsSampleRow)
{
    QList<qint64> lent;
    QObject listener;
    platform::NotificationCenter::defaultCenter().addObserver(&listener, kTourLoadDataApproval,
                                                              [&lent](const platform::Notification& n) {
                                                                  // The notice carries the document itself as a shared
                                                                  // pointer under kObject, and the ID is read from it
                                                                  // without a null check, so a notice must hold a
                                                                  // document.
                                                                  lent.append(n.userInfo.value(NotificationKey::kObject)
                                                                                  .value<std::shared_ptr<TransInvoice>>()
                                                                                  ->ID);
                                                              });
    open();
    answer(waitingDocuments(15));
    table()->triggerLoadMore();
    answer(waitingDocuments(2, 16));
    table()->triggerPullToRefresh();
    answer(std::nullopt);
    // Three answers give one entry. The full first page lends its document, the second page lends
    // none because it is a later page, and the refreshed first page lends none because it is
    // empty.
    EXPECT_EQ(lent, QList<qint64>{5001});
}

TEST_F(RequireApprovalControllerTest, InTourModeAnEmptyListShowsNoRow)
{
    open(RequireApproveType::sales, true);
    answer(std::nullopt);
    // The same empty answer outside the tour gives one row, the empty cell. With the tour flag set
    // the table stays bare.
    EXPECT_EQ(rows(), 0);
    screenshot("inbox/require_approval-tour_empty");
}

TEST_F(RequireApprovalControllerTest, BackFromTheTourStepTurnsTheInboxBelowToStepOneAndPops)
{
    // The storyboards must be registered before the factory can build the inbox by its names.
    AppStoryboards::registerAll();
    auto* inbox = qobject_cast<InboxController*>(
        platform::ui::ScreenFactory::shared().instantiate(InboxStoryboard::kName, InboxStoryboard::kInboxController));
    ASSERT_NE(inbox, nullptr);
    show(inbox, Container::Navigation);
    processEvents();
    auto* list = new RequireApprovalController;
    list->setViewModel(std::make_unique<inboxtest::FakeApprovals>(calls));
    // Puts the list above the inbox without animation, so the stack is at two controllers when the
    // notice comes. The list gets its fake view model first, as its first request would otherwise
    // go elsewhere.
    navigationController()->pushViewController(list, false);
    processEvents();
    // Checked beforehand, so that the true found at the end can only come from the notice.
    ASSERT_FALSE(inbox->isOpenTour());
    // Posted by the overlay's back button at step 2.
    platform::NotificationCenter::defaultCenter().post(kTourBackStep2Approval);
    processEvents();
    // Both halves of the step back are needed: the list pops itself, and the inbox left on the
    // stack has its tour turned on.
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    EXPECT_TRUE(inbox->isOpenTour());
}

}  // namespace
