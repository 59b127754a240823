// The history screen: its tabs by the document's kind, each tab's request and date groups, the
// row values, the states of a tab (loading, content, empty, no connection), answers that come
// late, tab and swipe selection, and the reloads on changes.
#include "support/screen_test.h"

#include "ui/view_screens/detail/fake_detail_documents.h"

#include "app/storyboards.h"
#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_tab_bar_view.h"
#include "models/enum_util.h"
#include "platform/notification_center.h"
#include "platform/ui/swipe_pager.h"
#include "platform/ui/table_view.h"
#include "support/records.h"
#include "support/test_support.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/detail_documents_routes.h"
#include "view_screens/detail/history/transaction_history_view_controller.h"
#include "view_screens/transaction/cells/transaction_cell.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using historytest::dated;
using historytest::failure;
using platform::ui::IndexPath;

namespace {

// Checks a history screen whose tabs are controllers of their own, each loading separately through
// a view model from the maker that open() installs. These view models file their requests in one
// shared record, where the related kind tells the tabs apart, so answer() and requestsOf() pick by
// that kind. A test opens the screen, completes requests in the order it wants and then reads the
// tab's records, its list view or the panel over it. Turning pages and reporting changes go
// through the screen itself, and their effect is seen in the request counts per kind.
class TransactionHistoryViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        AppStoryboards::registerAll();
    }

    // Earlier requests stay in the record, so a test that opens several screens and counts
    // requests clears calls->related before each one. The document's id is fixed at 3102, which
    // the partial payment in a later test relies on.
    TransactionHistoryViewController* open(qint64 type, const QString& number = QStringLiteral("INV/00015"))
    {
        screen = DetailDocumentsRoutes::makeTransactionHistory(testsupport::document(type, 3102, number));
        // A maker is set instead of one view model because each tab needs its own. It has to be in
        // place before the screen is shown, since showing it starts the tabs' first loads.
        screen->setViewModelMaker([this] { return std::make_unique<detailtest::FakeDetailHistory>(calls); });
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Answers request `index` of the related kind (the newest by default).
    void answer(qint64 relatedType, const TransactionViewModel::Documents& documents,
                const TransactionViewModel::Error& error = std::nullopt, int index = -1)
    {
        // Collects the positions of this kind's requests, because index counts within the kind and
        // not over the whole record. If the record holds kinds 2, 12, 2, the positions for kind 2
        // are 0 and 2, and index 1 answers record 2.
        QList<int> matching;
        for (int i = 0; i < calls->related.size(); ++i)
            if (calls->related[i].relatedType == relatedType)
                matching.append(i);
        ASSERT_FALSE(matching.isEmpty());
        // An explicit index must lie within the requests this kind has made; a negative one takes
        // the last of them.
        const int at = index < 0 ? matching.last() : matching.value(index);
        calls->related[at].completion(documents, 1, error);
        advance(0);
        processEvents();
    }
    int requestsOf(qint64 relatedType) const
    {
        int count = 0;
        for (const auto& call : calls->related)
            count += call.relatedType == relatedType ? 1 : 0;
        return count;
    }

    TransactionHistoryTableViewController* tab(int index) const { return screen->arrVC().value(index); }
    // The index must be that of an existing tab, since the page is dereferenced without a check.
    TransactionHistoryTableView* list(int index) const { return tab(index)->historyView(); }
    TransactionCell* row(int index, const IndexPath& at) const
    {
        return dynamic_cast<TransactionCell*>(list(index)->tableView()->cellForRowAtIndexPath(at));
    }
    // Works on the list as it stands and does not turn the pager, so the caller has to bring the
    // tab into view before tapping a row outside the first tab.
    void tap(int index, const IndexPath& at)
    {
        list(index)->tableView()->scrollToRow(at);
        processEvents();
        QWidget* cell = row(index, at);
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        advance(1000);
    }
    QStringList tabTitles() const
    {
        QStringList titles;
        for (const LKButton* button : screen->tabBar()->buttons())
            titles << button->text();
        return titles;
    }

    // Captured by the view model maker through the fixture, so the tabs of one screen, and of
    // several screens in a row, write to the same record.
    std::shared_ptr<historytest::Calls> calls = std::make_shared<historytest::Calls>();
    QPointer<TransactionHistoryViewController> screen;
};

TEST_F(TransactionHistoryViewControllerTest, GivesEachKindOfDocumentItsTabsAndTitle)
{
    struct Case {
        qint64 type;
        QList<qint64> related;
        QStringList titles;
        QString title;
    };
    // The related kinds and the tab titles run in the same order: 2 goes with RECEIVE PAYMENT and
    // 12 with SALES RETURN. The bank deposit stands for a kind without history, where no tabs, no
    // title and no requests are expected.
    const QList<Case> cases = {
        {TransactionTypeSalesInvoice, {2, 12}, {"RECEIVE PAYMENT", "SALES RETURN"}, "Sales History"},
        {TransactionTypeSalesQuote, {2, 12}, {"RECEIVE PAYMENT", "SALES RETURN"}, "Sales History"},
        {TransactionTypePurchaseInvoice, {10, 18}, {"PURCHASE PAYMENT", "PURCHASE RETURN"}, "Purchase History"},
        {TransactionTypeExpense, {7}, {"PAYMENT"}, "Payment History"},
        {TransactionTypeBankDeposit, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        calls->related.clear();
        open(c.type);
        QList<qint64> related;
        for (const TransactionHistoryTableViewController* page : screen->arrVC())
            related << page->type();
        EXPECT_EQ(related, c.related);
        EXPECT_EQ(tabTitles(), c.titles);
        EXPECT_EQ(screen->title(), c.title);
        EXPECT_EQ(screen->pagerView()->numberOfItems(), c.related.size());
        // Every tab asks once for the whole list of its kind of the document.
        EXPECT_EQ(calls->related.size(), c.related.size());
        // The tabs differ in the related kind they ask for, but each request must name the opened
        // document itself, by its id and its own kind.
        for (const auto& call : calls->related) {
            EXPECT_EQ(call.transactionID, 3102);
            EXPECT_EQ(call.type, c.type);
        }
        close();
    }
}

TEST_F(TransactionHistoryViewControllerTest, ListsTheRecordsByDateNewestFirstAndOpensThoseThatOpen)
{
    open(TransactionTypeSalesInvoice);
    EXPECT_NE(list(0)->overlay(), nullptr);
    advance(1000);  // the spinner fades in
    screenshot("view_screens/detail/transaction_history-loading");

    // A payment of two invoices shows what it paid on this one.
    auto shared = dated(TransactionTypeReceivePayment, 4003, "RP/00003", "20/02/2024", "Rp. 900.000");
    // The second record carries 3102, the id of the opened document. The row must therefore show
    // Rp. 400.000, the part paid on it, and not the payment's total of Rp. 900.000.
    shared->records = {dated(1, 1, "INV/00009", "20/02/2024", "Rp. 500.000"),
                       dated(1, 3102, "INV/00015", "20/02/2024", "Rp. 400.000")};
    auto unsupported = dated(26, 4004, "CN/00001", "25/02/2024", "Rp. 10.000");
    // Shares 25 February with the unsupported record, so the two form section 1 with the
    // unsupported one in row 0 and the locked one in row 1, as the taps below expect.
    auto locked = dated(TransactionTypeReceivePayment, 4005, "RP/00005", "25/02/2024", "Rp. 20.000");
    locked->disableLink = true;
    answer(TransactionTypeReceivePayment,
           QList<std::shared_ptr<TransInvoice>>{shared, dated(2, 4001, "RP/00001", "28/02/2024", "Rp. 150.000"),
                                                unsupported, locked});
    EXPECT_EQ(list(0)->overlay(), nullptr);
    // The answer came as 20, 28, 25 and 25 February; four records make three groups, the latest
    // day first.
    EXPECT_EQ(tab(0)->list().sections().titles(), QStringList({"Feb, 28 2024", "Feb, 25 2024", "Feb, 20 2024"}));
    EXPECT_TRUE(list(0)->hasReachedEndOfPage());

    // RP/00001 was second in the answer and is first on the screen, because its day is the latest.
    TransactionCell* first = row(0, IndexPath::forRow(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->reuseIdentifier(), "transactionCell");
    EXPECT_EQ(first->lblTitle->text(), "Receive Payment #RP/00001");
    EXPECT_EQ(first->lblBalance->text(), "Rp. 150.000");
    // The cell also has places for a customer and a balance caption; the history must leave both
    // blank.
    EXPECT_EQ(first->lblCustomer->text(), "");
    EXPECT_EQ(first->lblBalanceTitle->text(), "");
    EXPECT_EQ(row(0, IndexPath::forRow(0, 2))->lblBalance->text(), "Rp. 400.000");
    EXPECT_EQ(tab(0)->titleColorOfTransactionAtIndexPath(list(0), IndexPath::forRow(0, 0)), UIColorExt::dodgerBlueColor());
    // The title's colour tells whether a record leads anywhere: grey for the unsupported one here,
    // blue for the payment above.
    EXPECT_EQ(tab(0)->titleColorOfTransactionAtIndexPath(list(0), IndexPath::forRow(0, 1)), UIColorExt::captionGreyColor());
    screenshot("view_screens/detail/transaction_history-content");

    // A record of no detail screen, and one the service locks, open nothing.
    tap(0, IndexPath::forRow(0, 1));
    tap(0, IndexPath::forRow(1, 1));
    // Read after both taps, so a detail opened by either of them would be found on top.
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
    // A return opens its own detail over the history, which hears of changes there.
    auto sale = dated(TransactionTypeSalesReturn, 5001, "SR/00001", "21/02/2024", "Rp. 75.000");
    // Sends a second request for the returns. answer() takes the newest, so the record goes to
    // this one and the first load of the tab stays unanswered.
    tab(1)->transactionHistoryTableViewShouldRefresh(list(1));
    answer(TransactionTypeSalesReturn, QList<std::shared_ptr<TransInvoice>>{sale});
    // The second page has to be the shown one before the tap, which does not turn to it.
    screen->pagerView()->scrollToItemAtIndex(1, 0);
    processEvents();
    tap(1, IndexPath::forRow(0, 0));
    EXPECT_NE(navigationController()->topViewController(), screen.data());
}

// The whole list comes in one answer: a long one is listed whole and asks for nothing more as
// it is scrolled to its end; the list view's end mark says whether it held fewer than ten.
TEST_F(TransactionHistoryViewControllerTest, AListOfAnyLengthComesInOneRequest)
{
    struct Case {
        int count;
        bool endMark;
    };
    // The counts stand on both sides of the limit: 9 still gets the end mark, 10 no longer does,
    // and 23 is well past it.
    for (const Case& c : {Case{9, true}, Case{10, false}, Case{23, false}}) {
        SCOPED_TRACE(c.count);
        calls->related.clear();
        open(TransactionTypeSalesInvoice);
        answer(TransactionTypeReceivePayment, historytest::payments(c.count));
        EXPECT_EQ(tab(0)->list().rows().size(), c.count);
        EXPECT_EQ(list(0)->hasReachedEndOfPage(), c.endMark);
        // The made payments fall on different days, so each is a section with a single row. For 23
        // payments the last one is row 0 of section 22.
        const platform::ui::IndexPath last = IndexPath::forRow(0, c.count - 1);
        // Fatal, because the scroll below relies on one section per payment.
        ASSERT_EQ(tab(0)->list().sections().count(), c.count);
        list(0)->tableView()->scrollToRow(last);
        // Leaves a second at the end of the list, time in which a request for more would show up
        // in the count below.
        advance(1000);
        EXPECT_NE(row(0, last), nullptr);
        EXPECT_EQ(requestsOf(TransactionTypeReceivePayment), 1);
        close();
    }
}

TEST_F(TransactionHistoryViewControllerTest, AnEmptyTabShowsTheEmptyViewAndAFailedOneItsRetry)
{
    open(TransactionTypePurchaseInvoice);
    answer(TransactionTypePurchasePayment, QList<std::shared_ptr<TransInvoice>>{});
    ASSERT_NE(list(0)->emptyView(), nullptr);
    EXPECT_NE(list(0)->emptyView()->objectName(), "errorView");
    // The empty view stands over a table that holds no sections, not over leftovers.
    EXPECT_EQ(list(0)->tableView()->numberOfSections(), 0);
    screenshot("view_screens/detail/transaction_history-empty");

    // A refresh takes the empty view away at once; no connection puts its own view over the
    // list, whose button asks again.
    tab(0)->refreshHistory();
    EXPECT_EQ(list(0)->emptyView(), nullptr);
    answer(TransactionTypePurchasePayment, std::nullopt, failure(-1009, "The Internet connection appears to be offline."));
    ASSERT_NE(list(0)->emptyView(), nullptr);
    screenshot("view_screens/detail/transaction_history-no_connection");
    // Several requests have been made by now, so the button is measured by the difference and must
    // add exactly one.
    const int before = requestsOf(TransactionTypePurchasePayment);
    QTest::mouseClick(list(0)->emptyView()->btnAction(), Qt::LeftButton);
    advance(0);
    EXPECT_EQ(requestsOf(TransactionTypePurchasePayment), before + 1);
    answer(TransactionTypePurchasePayment, QList<std::shared_ptr<TransInvoice>>{dated(10, 1, "PP/1", "01/02/2024")});
    EXPECT_EQ(list(0)->emptyView(), nullptr);
    EXPECT_EQ(list(0)->tableView()->numberOfSections(), 1);
    // A pull after the panel came back takes it away before the answer.
    tab(0)->refreshHistory();
    answer(TransactionTypePurchasePayment, std::nullopt, failure(-1005, "The network connection was lost."));
    // The tab was listing a record when the connection failed, so this also shows that the panel
    // comes up over existing content.
    ASSERT_NE(list(0)->emptyView(), nullptr);
    tab(0)->refreshHistory();
    EXPECT_EQ(list(0)->emptyView(), nullptr);
    answer(TransactionTypePurchasePayment, QList<std::shared_ptr<TransInvoice>>{dated(10, 1, "PP/1", "01/02/2024")});
    // A successful answer after the failure lists its one record again, with no trace of the
    // panel's state.
    EXPECT_EQ(list(0)->tableView()->numberOfSections(), 1);

    // Any other failure of a tab that shows nothing is an error view, never the empty state.
    answer(TransactionTypePurchaseReturn, std::nullopt, failure(500, "Server error"));
    // This is the first answer the return tab gets. The payment tab's refreshes left it alone, so
    // it still had nothing to show when it failed.
    ASSERT_NE(list(1)->emptyView(), nullptr);
    EXPECT_EQ(list(1)->emptyView()->objectName(), "errorView");
}

TEST_F(TransactionHistoryViewControllerTest, OnlyTheNewestRequestOfATabCounts)
{
    open(TransactionTypeSalesInvoice);
    // A pull while the first load waits: the first answer, late, is not shown over the second.
    list(0)->tableView()->triggerPullToRefresh();
    ASSERT_EQ(requestsOf(TransactionTypeReceivePayment), 2);
    // The newer request is answered first, with one record; the older one then brings two, so the
    // size alone tells which answer was kept.
    answer(TransactionTypeReceivePayment, QList<std::shared_ptr<TransInvoice>>{dated(2, 2, "RP/NEW", "02/02/2024")}, std::nullopt, 1);
    answer(TransactionTypeReceivePayment, QList<std::shared_ptr<TransInvoice>>{dated(2, 1, "RP/OLD", "01/02/2024"),
                                                                              dated(2, 3, "RP/OLD2", "01/02/2024")},
           std::nullopt, 0);
    ASSERT_EQ(tab(0)->list().rows().size(), 1);
    EXPECT_EQ(tab(0)->list().rows().first()->transactionNo, "RP/NEW");
    // A late failure of a replaced request shows nothing either.
    tab(0)->refreshHistory();
    tab(0)->refreshHistory();
    answer(TransactionTypeReceivePayment, QList<std::shared_ptr<TransInvoice>>{dated(2, 2, "RP/NEW", "02/02/2024")});
    // Four requests exist by now. The answer before this one went to the newest, at index 3, and
    // index 2 is the refresh it replaced, so this failure must not cover the list.
    answer(TransactionTypeReceivePayment, std::nullopt, failure(-1009, "offline"), 2);
    EXPECT_EQ(list(0)->emptyView(), nullptr);
    EXPECT_EQ(tab(0)->list().rows().size(), 1);
}

TEST_F(TransactionHistoryViewControllerTest, TheReturnTabIsCountedWhenTappedNotWhenSwiped)
{
    struct Case {
        qint64 type;
        QString event;
        QString other;
    };
    for (const Case& c : {Case{TransactionTypePurchaseInvoice, "PURCHASE_RETURN_TAB", "SALES_RETURN_TAB"},
                          Case{TransactionTypeSalesQuote, "SALES_RETURN_TAB", "PURCHASE_RETURN_TAB"}}) {
        SCOPED_TRACE(c.type);
        open(c.type);
        // Events recorded before this point are still counted, so the checks compare with the
        // numbers taken here and not with zero.
        const int before = testsupport::analyticsEventsNamed(c.event);
        const int otherBefore = testsupport::analyticsEventsNamed(c.other);
        QTest::mouseClick(screen->tabBar()->buttons().at(1), Qt::LeftButton);
        // A tapped tab scrolls the pager over this time; the current page is read once the scroll
        // has ended.
        advance(TransactionHistoryViewController::kPagerScrollMs);
        EXPECT_EQ(screen->pagerView()->currentItemIndex(), 1);
        EXPECT_EQ(testsupport::analyticsEventsNamed(c.event), before + 1);
        QTest::mouseClick(screen->tabBar()->buttons().at(0), Qt::LeftButton);
        advance(TransactionHistoryViewController::kPagerScrollMs);
        EXPECT_EQ(screen->pagerView()->currentItemIndex(), 0);
        // Going back to the first tab sends no such event, so the number stays at the one from the
        // first tap.
        EXPECT_EQ(testsupport::analyticsEventsNamed(c.event), before + 1);

        // A swipe turns the tab bar and counts nothing.
        screen->pagerView()->scrollToItemAtIndex(1, 0);
        processEvents();
        // Moving the pager directly stands in for the swipe. The bar must follow to tab 1, but
        // without passing through the tap that is counted.
        EXPECT_EQ(screen->tabBar()->selectedIndex(), 1);
        EXPECT_EQ(testsupport::analyticsEventsNamed(c.event), before + 1);
        // The event of the other side must not have been sent at any point, by tap or by swipe.
        EXPECT_EQ(testsupport::analyticsEventsNamed(c.other), otherBefore);
        close();
    }
}

TEST_F(TransactionHistoryViewControllerTest, ChangesReloadEveryTabAndARecordsOwnChangeOnlyTheShownFirstTab)
{
    open(TransactionTypeSalesInvoice);
    // Gives the requests so far as a pair, the payment tab first and the return tab second; the
    // steps below compare this pair after each report.
    const auto counts = [this] {
        return QList<int>{requestsOf(TransactionTypeReceivePayment), requestsOf(TransactionTypeSalesReturn)};
    };
    EXPECT_EQ(counts(), QList<int>({1, 1}));

    // The first tab is shown, so the report reloads the payments and leaves the returns alone: {1,
    // 1} becomes {2, 1}.
    screen->transactionDetailDidChange(nullptr);
    EXPECT_EQ(counts(), QList<int>({2, 1}));
    screen->pagerView()->scrollToItemAtIndex(1, 0);
    processEvents();
    // With the second tab shown, neither kind of report may reload anything, not even the returns
    // on view; the pair stays {2, 1}.
    screen->shouldReloadPage(nullptr, true);
    screen->transactionDetailDidChange(nullptr);
    EXPECT_EQ(counts(), QList<int>({2, 1}));

    // Any document changed anywhere reloads every tab, whichever is shown.
    platform::NotificationCenter::defaultCenter().post(kNotificationTransactionDetailChanged);
    // Each tab has asked once more, {2, 1} to {3, 2}. No events are run between the post and this
    // check, so the reloads must start within the post itself.
    EXPECT_EQ(counts(), QList<int>({3, 2}));

    // Popped, the screen listens no more.
    auto* below = new BaseViewController;
    // The screen was the root of the stack, so another controller is put beneath it to make the
    // pop possible.
    navigationController()->setViewControllers({below, screen.data()}, false);
    navigationController()->popViewController(false);
    advance(1000);
    // Popping may have destroyed the screen, in which case the pointer is null and there is
    // nothing left to check. If it still lives, a further post must leave the counts as they were.
    if (screen) {
        platform::NotificationCenter::defaultCenter().post(kNotificationTransactionDetailChanged);
        EXPECT_EQ(counts(), QList<int>({3, 2}));
    }
}

}  // namespace

namespace {

TEST_F(TransactionHistoryViewControllerTest, AListWithoutSourceOrDelegateShowsNothingAndAPullOnlyStops)
{
    // The view is shown bare, with no controller to supply its rows or to hear of a pull.
    auto* view = show(BaseView::create<TransactionHistoryTableView>());
    // Reloading without a source must end with no sections, and the section count the view keeps
    // must be zero as well.
    view->reloadData();
    processEvents();
    EXPECT_EQ(view->tableView()->numberOfSections(), 0);
    EXPECT_EQ(view->tempSectionCount(), 0);
    view->tableView()->triggerPullToRefresh();
    processEvents();
    ASSERT_NE(view->tableView()->pullToRefreshControl(), nullptr);
    // A pull is normally ended by the answer to the refresh. With no delegate to start one, the
    // view has to stop the control itself, or it would go on spinning.
    EXPECT_EQ(view->tableView()->pullToRefreshControl()->state(), platform::ui::ScrollActionControl::State::Stopped);
}

}  // namespace
