// The order history: titles and tabs by the order's side, one request for the three tabs, date
// groups, the rows' texts and colours, which rows open, the empty and failure states, refreshes
// and late answers.
#include "support/screen_test.h"

#include "ui/screens/transaction/history/fake_history.h"

#include "app/storyboards.h"
#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_tab_bar_view.h"
#include "models/enum_util.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/swipe_pager.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "support/records.h"
#include "support/told_failure.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/detail_documents_routes.h"
#include "view_screens/detail/history/transaction_history_order_view.h"
#include "view_screens/detail/history/transaction_history_order_view_controller.h"
#include "view_screens/detail/history/transaction_history_table_view.h"
#include "view_screens/transaction/cells/transaction_cell.h"

#include <QPointer>
#include <QTest>

using historytest::dated;
using historytest::failure;
using platform::ui::IndexPath;

namespace {

using Documents = QList<std::shared_ptr<TransInvoice>>;

// Runs the order history screen on a fake view model that files each request, with its completion,
// in a shared record. A test therefore chooses when, in what order and with what a request is
// answered. open() has to come first, because the helpers work on the screen it pushes and the
// record it clears; answer() or fail() then completes one request and lets the screen settle. One
// answer carries the invoices, payments and deliveries together, so the size of calls->orders is
// the running count by which the tests see whether the screen asked again.
class Opener : public platform::ui::ViewController {
    Q_OBJECT
};

class TransactionHistoryOrderTest : public testsupport::ScreenTest {
protected:
    // The base set-up runs first; the signed-in user and the registered storyboards then stand
    // before any open() builds a screen.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        AppStoryboards::registerAll();
    }

    TransactionHistoryOrderViewController* open(qint64 type)
    {
        // Some tests open several screens on one fixture. Clearing here makes record 0 and the
        // counts belong to the screen about to be opened.
        calls->orders.clear();
        opener = show(new Opener, Container::Navigation);
        // As the route makes it; the fake goes in before the screen loads.
        screen = DetailDocumentsRoutes::makeTransactionHistoryOrder(
            testsupport::document(type, 3201, QStringLiteral("SO/00007")));
        // A null result lets the callers' ASSERT_TRUE(open(...)) end the test before the screen is
        // dereferenced.
        if (!screen)
            return nullptr;
        screen->setViewModel(std::make_unique<historytest::FakeHistory>(calls));
        navigationController()->pushViewController(screen, false);
        // Moves the clock past the length of a transition, with 50 ms to spare, so that the screen
        // is in place when the caller looks at it.
        advance(platform::ui::Window::kTransitionMs + 50);
        return screen;
    }
    void answer(const TransactionViewModel::Documents& invoices, const TransactionViewModel::Documents& payments,
                const TransactionViewModel::Documents& deliveries, const TransactionViewModel::Error& error = std::nullopt,
                int index = -1)
    {
        // A fatal assertion leaves this helper alone, not the test that called it; the test runs
        // on to its next check.
        ASSERT_FALSE(calls->orders.isEmpty());
        // A negative index means the newest request: with three recorded, 3 - 1 = 2. An explicit
        // index counts from the first request since open() and must be one already recorded, which
        // is how a test answers out of order.
        const int at = index < 0 ? int(calls->orders.size()) - 1 : index;
        calls->orders[at].completion(invoices, payments, deliveries, error);
        // Runs what is due at once and then the queued events, so that the lists have taken the
        // answer before the caller checks them.
        advance(0);
        processEvents();
    }
    // Three absent lists mark an answer that brought nothing. That differs from three empty lists,
    // which are a successful answer with no records and lead to the empty view.
    void fail(int code, const QString& message) { answer(std::nullopt, std::nullopt, std::nullopt, failure(code, message)); }

    TransactionHistoryTableView* list(int index) const { return screen->mView()->lists().at(index); }
    TransactionCell* row(int index, const IndexPath& at) const
    {
        // Gives null when the table has no cell at that place or the cell is of another class, so
        // a row must be scrolled into view before it is read.
        return dynamic_cast<TransactionCell*>(list(index)->tableView()->cellForRowAtIndexPath(at));
    }
    void showTab(int index)
    {
        screen->mView()->pagerView()->scrollToItemAtIndex(index, 0);
        processEvents();
    }
    void tap(int index, const IndexPath& at)
    {
        // The tab is turned to and the row scrolled in before the cell is fetched, because the
        // mouse click needs a real widget that is laid out on the shown page.
        showTab(index);
        list(index)->tableView()->scrollToRow(at);
        processEvents();
        QWidget* cell = row(index, at);
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        // One second is enough for a pushed screen to settle, so the caller can read the top
        // controller straight after the tap.
        advance(1000);
    }
    QStringList tabTitles() const
    {
        QStringList titles;
        for (const LKButton* button : screen->mView()->tabBar()->buttons())
            titles << button->text();
        return titles;
    }
    QString toast() const
    {
        // With no toast up the result is an empty string, so a comparison fails with a readable
        // message instead of dereferencing null.
        platform::ui::Toast* current = platform::ui::Toast::current(screen);
        return current ? current->message() : QString();
    }

    // Shared with the FakeHistory of each opened screen: the fake adds the requests and the test
    // reads and completes them here.
    std::shared_ptr<historytest::Calls> calls = std::make_shared<historytest::Calls>();
    QPointer<Opener> opener;
    // Does not own the screen; it turns null by itself once the screen is destroyed.
    QPointer<TransactionHistoryOrderViewController> screen;
};

TEST_F(TransactionHistoryOrderTest, TitlesAndTabsFollowTheOrdersSideAndOneRequestAsksForAllThree)
{
    struct Case {
        qint64 type;
        QString title;
        QStringList tabs;
    };
    const QList<Case> cases = {
        {TransactionTypeSalesOrder, "Transaction History", {"SALES INVOICE", "PAYMENTS", "SALES DELIVERY"}},
        {TransactionTypePurchaseOrder, "Transaction History", {"PURCHASE INVOICE", "PAYMENTS", "PURCHASE DELIVERY"}},
        // Another kind: no title, the sales tabs.
        {TransactionTypeSalesInvoice, "", {"SALES INVOICE", "PAYMENTS", "SALES DELIVERY"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(open(c.type));
        EXPECT_EQ(screen->title(), c.title);
        EXPECT_EQ(tabTitles(), c.tabs);
        EXPECT_EQ(screen->mView()->pagerView()->numberOfItems(), 3);
        // Three tabs but a single request: the size must be 1 here, and record 0 is the one
        // checked below.
        ASSERT_EQ(calls->orders.size(), 1);
        EXPECT_EQ(calls->orders[0].orderID, 3201);
        EXPECT_EQ(calls->orders[0].orderType, c.type);
        // Nothing has been answered, so each of the three lists must still be covered by its
        // loading overlay.
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_NE(list(tab)->overlay(), nullptr);
        close();
    }
}

TEST_F(TransactionHistoryOrderTest, ListsEachKindByDateNewestFirstAndOpensWhatOpens)
{
    ASSERT_TRUE(open(TransactionTypeSalesOrder));
    advance(1000);
    screenshot("view_screens/detail/transaction_history_order-loading");

    auto locked = dated(TransactionTypeSalesInvoice, 4103, "INV/00103", "20/02/2024", "Rp. 300.000");
    locked->disableLink = true;
    // The invoices come as 20, 22 and 20 February, out of date order on purpose. Grouping must
    // give 22 February with INV/00102, then 20 February with INV/00101 and INV/00103 in that
    // order.
    answer(Documents{dated(TransactionTypeSalesInvoice, 4101, "INV/00101", "20/02/2024", "Rp. 500.000"),
                     dated(TransactionTypeSalesInvoice, 4102, "INV/00102", "22/02/2024", "Rp. 250.000"), locked},
           Documents{}, Documents{dated(21, 4301, "DO/00001", "21/02/2024", "Rp. 999.000")});
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ(list(tab)->overlay(), nullptr);

    // Two days, the later first; the same day keeps the answer's order.
    EXPECT_EQ(screen->invoices().dates, QStringList({"Feb, 22 2024", "Feb, 20 2024"}));
    ASSERT_EQ(list(0)->tableView()->numberOfSections(), 2);
    EXPECT_EQ(row(0, IndexPath::forRow(0, 0))->lblTitle->text(), "Sales Invoice #INV/00102");
    EXPECT_EQ(row(0, IndexPath::forRow(0, 0))->lblBalance->text(), "Rp. 250.000");
    // forRow takes the row first and the section second: (1, 1) is the second record of 20
    // February, the locked INV/00103.
    EXPECT_EQ(row(0, IndexPath::forRow(1, 1))->lblTitle->text(), "Sales Invoice #INV/00103");
    // A locked invoice keeps its blue title; a delivery is no document of ours: grey, "Sent".
    EXPECT_EQ(screen->titleColorOfTransactionAtIndexPath(list(0), IndexPath::forRow(1, 1)), UIColorExt::blueColor());
    // The delivery was given the total Rp. 999.000, so "Sent" shows that the amount is replaced
    // and not merely absent.
    EXPECT_EQ(screen->totalOfTransactionAtIndexPath(list(2), IndexPath::forRow(0, 0)), "Sent");
    EXPECT_NE(screen->titleColorOfTransactionAtIndexPath(list(2), IndexPath::forRow(0, 0)), UIColorExt::blueColor());
    // A list of no tab gets nothing.
    TransactionHistoryTableView* stranger = BaseView::create<TransactionHistoryTableView>();
    EXPECT_EQ(screen->numberOfDatesAtTransactionHistoryTableView(stranger), 0);
    EXPECT_EQ(screen->titleOfTransactionAtIndexPath(stranger, IndexPath::forRow(0, 0)), "");
    // No parent ever took this view, so the test frees it itself.
    delete stranger;
    // The empty payments tab shows the empty view.
    ASSERT_NE(list(1)->emptyView(), nullptr);
    // The empty state and the failure state both sit in emptyView(); the object name "errorView"
    // is what tells them apart.
    EXPECT_NE(list(1)->emptyView()->objectName(), "errorView");
    screenshot("view_screens/detail/transaction_history_order-invoices");
    showTab(1);
    screenshot("view_screens/detail/transaction_history_order-empty");
    showTab(2);
    // Moving the pager directly must carry the tab bar's selection along with it.
    EXPECT_EQ(screen->mView()->tabBar()->selectedIndex(), 2);
    screenshot("view_screens/detail/transaction_history_order-deliveries");

    // Neither the delivery nor the locked invoice opens; an invoice opens its detail, whose
    // change report asks for the history again.
    tap(2, IndexPath::forRow(0, 0));
    tap(0, IndexPath::forRow(1, 1));
    // One check covers both taps: had either record opened, its detail would now be on top.
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
    tap(0, IndexPath::forRow(0, 0));
    auto* detail = qobject_cast<TransactionDetailController*>(navigationController()->topViewController());
    ASSERT_NE(detail, nullptr);
    // Opening the detail asks for nothing by itself, so the count is still that of the first load.
    EXPECT_EQ(calls->orders.size(), 1);
    // Both reports are made by hand with a null sender, and each must send a request of its own: 1
    // + 2 = 3.
    screen->shouldReloadPage(nullptr, false);
    screen->transactionDetailDidChange(nullptr);
    EXPECT_EQ(calls->orders.size(), 3);
}

TEST_F(TransactionHistoryOrderTest, ARefreshThatEmptiesATabShowsTheEmptyViewAndOnlyTheNewestAnswerCounts)
{
    ASSERT_TRUE(open(TransactionTypePurchaseOrder));
    answer(Documents{}, Documents{dated(TransactionTypePurchasePayment, 4201, "PP/00001", "01/03/2024")}, Documents{});
    // The baseline: one payment is listed before the refreshes, so its later disappearance behind
    // the empty view is a real change.
    ASSERT_EQ(list(1)->tableView()->numberOfSections(), 1);

    // Two pulls: the first answer, late, is dropped.
    list(1)->tableView()->triggerPullToRefresh();
    list(0)->tableView()->triggerPullToRefresh();
    // Record 0 is the answered first load, 1 the pull on the payments and 2 the pull on the
    // invoices. A pull on either list asks for the whole history, so the later one replaces the
    // earlier whichever tab it came from.
    ASSERT_EQ(calls->orders.size(), 3);
    answer(Documents{}, Documents{}, Documents{}, std::nullopt, 2);
    answer(Documents{}, Documents{dated(10, 4202, "PP/00002", "02/03/2024"), dated(10, 4203, "PP/00003", "02/03/2024")},
           Documents{}, std::nullopt, 1);
    // The empty payments answer shows the empty view; the earlier rows stay in memory.
    ASSERT_NE(list(1)->emptyView(), nullptr);
    // The dropped answer held two payments. A size of 1 with PP/00001 shows that neither it nor
    // the empty answer replaced the stored list.
    ASSERT_EQ(screen->payments().documents.size(), 1);
    EXPECT_EQ(screen->payments().documents.first()->transactionNo, "PP/00001");
}

// Before anything is shown: the no-connection panel, or the error view with the retry alert for a
// time-out or a toast beside it. Each asks again.
TEST_F(TransactionHistoryOrderTest, AFailedFirstAnswerIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::viewFormFailures()) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(open(TransactionTypeSalesOrder));
        fail(c.code, QStringLiteral("Server error"));
        testsupport::expectToldThenAskAgain(screen, screen->mView(), window(), c, QStringLiteral("Server error"),
                                            [this] { advance(platform::ui::Window::kTransitionMs); });
        // The first load and the one repeat asked for by the retry make two.
        EXPECT_EQ(calls->orders.size(), 2);
        close();
        advance(6000);
    }
}

// The state builds up through this test, so the order of its steps matters. The requests run 1 on
// opening, 2 after the connection panel's button, 3 after the error view's Retry, 4 by a direct
// call and 5 after the alert's Retry; Cancel leaves them at 5.
TEST_F(TransactionHistoryOrderTest, FailuresShowTheirPanelsAndEveryRetryAsksAgain)
{
    ASSERT_TRUE(open(TransactionTypeSalesOrder));

    // No connection: the panel over the whole screen; its button asks again and the panel goes
    // at once.
    fail(-1009, "The Internet connection appears to be offline.");
    ASSERT_NE(screen->mView()->emptyView(), nullptr);
    // A failure has to end the loading state of the three lists too, or they would go on loading
    // beneath the panel.
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ(list(tab)->overlay(), nullptr);
    screenshot("view_screens/detail/transaction_history_order-no_connection");
    QTest::mouseClick(screen->mView()->emptyView()->btnAction(), Qt::LeftButton);
    advance(0);
    EXPECT_EQ(calls->orders.size(), 2);
    EXPECT_EQ(screen->mView()->emptyView(), nullptr);

    // Any other failure before anything was shown: the error view with Retry.
    fail(500, "Server error");
    ASSERT_NE(screen->mView()->emptyView(), nullptr);
    EXPECT_EQ(screen->mView()->emptyView()->objectName(), "errorView");
    screenshot("view_screens/detail/transaction_history_order-error");
    QTest::mouseClick(screen->mView()->emptyView()->btnAction(), Qt::LeftButton);
    advance(0);
    ASSERT_EQ(calls->orders.size(), 3);
    // From here on the screen has history to show. The failures below rely on this, because the
    // same kind of failure is told differently before and after the first content.
    answer(Documents{dated(1, 4101, "INV/00101", "20/02/2024")}, Documents{}, Documents{});
    EXPECT_EQ(screen->mView()->emptyView(), nullptr);

    // A time-out: the retry alert; retry asks again, cancel keeps the lists.
    screen->getHistoryOrder();
    fail(-1001, "The request timed out.");
    // fail() advances the clock by nothing, while the alert is presented with a transition; it is
    // looked up after that has run.
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* alert = qobject_cast<platform::ui::AlertController*>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(calls->orders.size(), 5);
    fail(-1001, "The request timed out.");
    advance(platform::ui::Window::kTransitionMs + 50);
    // Looked up anew, because the first alert was dismissed by its Retry and this one belongs to
    // the fifth request.
    alert = qobject_cast<platform::ui::AlertController*>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Cancel"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(calls->orders.size(), 5);
    // Two time-outs and a cancel later, the single invoice of the third answer is still both
    // stored and listed.
    EXPECT_EQ(screen->invoices().documents.size(), 1);
    EXPECT_EQ(list(0)->tableView()->numberOfSections(), 1);

    // With history shown, another failure is a toast.
    screen->getHistoryOrder();
    fail(422, "Transaction not found");
    // The toast carries the failure's own message, and the check after it makes sure no panel
    // covers the lists.
    EXPECT_EQ(toast(), "Transaction not found");
    EXPECT_EQ(screen->mView()->emptyView(), nullptr);
}

}  // namespace

#include "transaction_history_order_view_controller_test.moc"
