// The order-history screen with its real paging container and pages: its one request, the three
// lists shown in the container's tabs, failures, a pull on a tab that asks again, and the title.
#include "app/storyboards.h"
#include "support/screen_test.h"

#include "fake_history.h"
#include "history_checks.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/toast.h"
#include "screens/transaction/history/history_order_interfaces.h"
#include "screens/transaction/history/order/history_order_container_controller.h"
#include "screens/transaction/history/order/history_order_controller.h"
#include "screens/transaction/history/transaction_history_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "support/records.h"
#include "support/told_failure.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

using historytest::dated;
using historytest::failure;

namespace {

constexpr qint64 kSalesOrder = 3;
constexpr qint64 kPurchaseOrder = 16;

// Each test calls open(), hands an answer to a request the fake has recorded, then reads the
// screen. A request stays unanswered until answer() is called, so the waiting state, such as the
// spinner, can be checked in between.
class HistoryOrderControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        // Has to run before open(), which asks the factory for the screen by storyboard and name.
        AppStoryboards::registerAll();
    }

    // The document and the fake view model go in before show(), so both are in place when the
    // screen loads. By the time this returns, the tests already find the first request in
    // calls->orders.
    HistoryOrderController* open(qint64 type = kSalesOrder)
    {
        auto* made = platform::ui::ScreenFactory::shared().instantiate(TransactionStoryboard::kName,
                                                                      QStringLiteral("HistoryOrderController"));
        screen = qobject_cast<HistoryOrderController*>(made);
        EXPECT_NE(screen, nullptr);
        screen->setProperty("detail", QVariant::fromValue(testsupport::document(type, 3201, "SO/00003")));
        // Each screen gets a new fake over the same Calls, so requests add up over several open()
        // calls. Loops that count requests clear the list first.
        screen->setViewModel(std::make_unique<historytest::FakeHistory>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    void answer(const TransactionViewModel::Documents& invoices, const TransactionViewModel::Documents& payments,
                const TransactionViewModel::Documents& deliveries, const TransactionViewModel::Error& error = std::nullopt,
                int index = -1)
    {
        // A fatal assertion leaves only this helper; the calling test runs on.
        ASSERT_FALSE(calls->orders.isEmpty());
        // A negative index means the newest request: with three recorded, -1 becomes 2. The entry
        // stays in the list once answered, so its size counts the requests made, not those still
        // waiting.
        const int at = index < 0 ? int(calls->orders.size()) - 1 : index;
        calls->orders[at].completion(invoices, payments, deliveries, error);
        // Lets work queued by the completion run, so that callers can check the screen straight
        // after answer().
        advance(0);
        processEvents();
    }

    bool spinner() const { return screen->vMain()->activityIndicator() != nullptr; }

    HistoryOrderContainerController* container() const
    {
        // The cast gives null when the screen holds no container or one of another class, so tests
        // assert on it before they use it.
        return qobject_cast<HistoryOrderContainerController*>(screen->historyContainnerVC());
    }
    TransactionHistoryController* tab(int index) const
    {
        // value() gives an empty entry for an index outside the pages, so such an index yields a
        // null tab and not a crash.
        return container() ? qobject_cast<TransactionHistoryController*>(container()->pages().value(index).data()) : nullptr;
    }
    // The numbers of the documents a tab lists, newest day first.
    QStringList numbers(int index) const
    {
        // Joins the sections into one list in the order the tab keeps them. A null tab and a tab
        // without documents both give an empty list.
        QStringList list;
        if (tab(index)) {
            for (const auto& section : tab(index)->transactionList())
                for (const auto& document : section)
                    list << document->transactionNo;
        }
        return list;
    }
    // A pull on the tab shown, as a user makes it.
    void pull()
    {
        // Goes by the container's selection, so a test that wants another tab pulled has to select
        // it first.
        TransactionHistoryController* shown = tab(container()->selectedIndex());
        ASSERT_TRUE(shown && shown->tableview());
        shown->tableview()->triggerPullToRefresh();
        processEvents();
    }

    // Shared with the fake inside the screen. The recorded completions therefore outlive the
    // screen, which the test of a late answer depends on.
    std::shared_ptr<historytest::Calls> calls = std::make_shared<historytest::Calls>();
    // Turns null by itself when the screen is deleted, so no dangling pointer is left after
    // close().
    QPointer<HistoryOrderController> screen;
};

// The completion's arguments and the tabs share one order: invoices in tab 0, payments in tab 1,
// deliveries in tab 2.
TEST_F(HistoryOrderControllerTest, OneRequestFillsTheContainersThreeTabs)
{
    open();
    EXPECT_EQ(screen->title(), "Transaction History");
    EXPECT_FALSE(navigationController()->isNavigationBarHidden());
    ASSERT_EQ(calls->orders.size(), 1);
    EXPECT_EQ(calls->orders[0].orderID, 3201);
    EXPECT_EQ(calls->orders[0].orderType, kSalesOrder);
    EXPECT_TRUE(spinner());
    ASSERT_NE(container(), nullptr);
    EXPECT_TRUE(container()->isVisible());
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(numbers(index).isEmpty()) << index;

    const QList<std::shared_ptr<TransInvoice>> invoices{dated(1, 1, "INV/1", "05/03/2024"), dated(1, 2, "INV/2", "04/03/2024")};
    const QList<std::shared_ptr<TransInvoice>> deliveries{dated(21, 3, "SD/1", "06/03/2024")};
    // The payments are an empty list, not nullopt: a successful answer that holds nothing. Their
    // tab stays empty while its neighbours fill.
    answer(invoices, QList<std::shared_ptr<TransInvoice>>(), deliveries);
    EXPECT_FALSE(spinner());
    EXPECT_EQ(numbers(0), (QStringList{"INV/1", "INV/2"}));
    EXPECT_TRUE(numbers(1).isEmpty());
    EXPECT_EQ(numbers(2), QStringList{"SD/1"});
}

TEST_F(HistoryOrderControllerTest, APurchaseOrderAsksWithItsOwnKindUnderTheSameTitle)
{
    open(kPurchaseOrder);
    ASSERT_EQ(calls->orders.size(), 1);
    EXPECT_EQ(calls->orders[0].orderType, kPurchaseOrder);
    EXPECT_EQ(screen->title(), "Transaction History");
}

// The first answer succeeds, so there is history on the screen when the pull fails. That is the
// difference from a failed first answer, where the error view appears.
TEST_F(HistoryOrderControllerTest, AFailedPullShowsWhatFitsItsCodeAndHandsNoLists)
{
    struct Case {
        int code;
        bool alert;
        bool toast;
        bool banner;
    };
    // One round for each way of telling a failure: -1001 brings the retry alert, -1009 and -1005
    // the banner, and 200 a toast with the message of the error itself.
    for (const Case& c : {Case{-1001, true, false, false}, Case{-1009, false, false, true},
                          Case{-1005, false, false, true}, Case{200, false, true, false}}) {
        SCOPED_TRACE(c.code);
        // Starts the count afresh for each round: one request after open(), two after the pull,
        // and three once Retry is clicked.
        calls->orders.clear();
        open();
        answer(QList<std::shared_ptr<TransInvoice>>{dated(1, 1, "INV/1", "05/03/2024")},
               QList<std::shared_ptr<TransInvoice>>(), QList<std::shared_ptr<TransInvoice>>());
        pull();
        ASSERT_EQ(calls->orders.size(), 2);
        // All three lists are nullopt here. Empty lists would be a valid answer and would replace
        // INV/1 with nothing.
        answer(std::nullopt, std::nullopt, std::nullopt, failure(c.code, QStringLiteral("Invalid Response Format")));
        EXPECT_FALSE(spinner());
        EXPECT_FALSE(tab(0)->tableview()->pullToRefreshControl()->isLoading());
        EXPECT_EQ(numbers(0), QStringList{"INV/1"});  // what was shown stays
        EXPECT_EQ(screen->vMain()->emptyView(), nullptr);
        // An alert is presented on top of the screen, so it is found as the window's top
        // controller. The cast gives null when something else is on top.
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        EXPECT_EQ(alert != nullptr, c.alert);
        const platform::ui::Toast* toast = platform::ui::Toast::current(screen);
        EXPECT_EQ(toast != nullptr, c.toast);
        if (toast)
            EXPECT_EQ(toast->message(), "Invalid Response Format");
        EXPECT_EQ(!screen->arrNotification().isEmpty(), c.banner);
        if (alert) {
            // The retry sends a new request with the spinner showing. The other kinds of message
            // must leave the count at two.
            QTest::mouseClick(alert->buttonWithTitle(QStringLiteral("Retry")), Qt::LeftButton);
            advance(300);
            ASSERT_EQ(calls->orders.size(), 3);
            EXPECT_TRUE(spinner());
        } else {
            EXPECT_EQ(calls->orders.size(), 2);
        }
        close();
    }
}

// Before any history the error view (or the no-connection view) takes the tabs' place, and the
// failure is still told by its code: the retry alert, the no-connection banner or a toast.
TEST_F(HistoryOrderControllerTest, AFailedFirstAnswerShowsTheErrorViewBesideWhatFitsItsCode)
{
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        calls->orders.clear();
        open();
        answer(std::nullopt, std::nullopt, std::nullopt, failure(c.code, QStringLiteral("Server error")));
        // Checks the view and the message together and returns the button that asks again, which
        // is clicked below.
        QAbstractButton* again =
            testsupport::expectToldBesideView(screen, screen->vMain(), window(), c, QStringLiteral("Server error"));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(calls->orders.size(), 1) << "nothing is asked again by itself";
        // The picture has one name for all rounds, so only one of them takes it.
        if (c.code == 500)
            screenshot("transaction/history_order-error");

        QTest::mouseClick(again, Qt::LeftButton);
        advance(300);
        ASSERT_EQ(calls->orders.size(), 2);
        EXPECT_TRUE(spinner());
        // Three empty lists still count as success, so the error view has to go although there is
        // nothing to list.
        answer(QList<std::shared_ptr<TransInvoice>>(), QList<std::shared_ptr<TransInvoice>>(),
               QList<std::shared_ptr<TransInvoice>>());
        EXPECT_EQ(screen->vMain()->emptyView(), nullptr);
        close();
    }
}

// The requests are 0 from open(), 1 from the pull on the first tab and 2 from the pull on the
// third. Requests 1 and 2 are both waiting when the answers are given in reverse.
TEST_F(HistoryOrderControllerTest, APullOnAnyTabAsksAgainAndEveryAnswerIsHandedOnInArrivalOrder)
{
    open();
    answer(QList<std::shared_ptr<TransInvoice>>(), QList<std::shared_ptr<TransInvoice>>(),
           QList<std::shared_ptr<TransInvoice>>());
    pull();
    container()->selectIndex(2, false);
    advance(300);
    pull();
    ASSERT_EQ(calls->orders.size(), 3);
    EXPECT_TRUE(spinner());
    const QList<std::shared_ptr<TransInvoice>> invoice{dated(1, 1, "INV/1", "05/03/2024")};
    const QList<std::shared_ptr<TransInvoice>> payment{dated(11, 2, "SOP/1", "06/03/2024")};
    const QList<std::shared_ptr<TransInvoice>> delivery{dated(21, 3, "SD/1", "07/03/2024")};
    const QList<std::shared_ptr<TransInvoice>> later{dated(21, 4, "SD/2", "08/03/2024")};
    // The newer request is answered first and puts SD/2 in the third tab; the older one then
    // replaces it with SD/1. There is no check for the newest request here, unlike on the
    // related-documents page.
    answer(QList<std::shared_ptr<TransInvoice>>(), payment, later, std::nullopt, 2);
    answer(invoice, payment, delivery, std::nullopt, 1);
    // The answer that came last is the one shown.
    EXPECT_EQ(numbers(0), QStringList{"INV/1"});
    EXPECT_EQ(numbers(1), QStringList{"SOP/1"});
    EXPECT_EQ(numbers(2), QStringList{"SD/1"});
}

TEST_F(HistoryOrderControllerTest, AnAnswerAfterTheScreenIsGoneDoesNothing)
{
    open();
    ASSERT_EQ(calls->orders.size(), 1);
    // A guarded pointer, since only that can show after close() whether the container was deleted.
    QPointer<HistoryOrderContainerController> shown = container();
    close();
    processEvents();
    EXPECT_FALSE(shown);  // the container went with its screen
    // A late answer, a list or a time-out, reaches nothing and asks nothing.
    const TransactionViewModel::OrderHistoryCompletion late = calls->orders.first().completion;
    late(QList<std::shared_ptr<TransInvoice>>{dated(1, 1, "INV/1", "05/03/2024")}, std::nullopt, std::nullopt, std::nullopt);
    // On a living screen this code brings up the retry alert, so it would show a completion that
    // still acts on the screen.
    late(std::nullopt, std::nullopt, std::nullopt, failure(-1001, QStringLiteral("late")));
    advance(1000);
    // The wait gives a delayed retry time to happen before the requests are counted.
    EXPECT_EQ(calls->orders.size(), 1);
}

// The real container takes the order's side for its tab titles: 1 sales, 0 purchases.
TEST_F(HistoryOrderControllerTest, TheRealContainerTakesTheOrdersSide)
{
    platform::ui::ScreenFactory::shared().registerScreen(TransactionStoryboard::kName,
                                                         QStringLiteral("HistoryOrderContainerController"),
                                                         [] { return new HistoryOrderContainerController; });
    // Type 3 has to give side 1 and type 16 side 0. A new screen is opened for each, as the side
    // comes from the document set before show().
    for (const auto& [type, side] : {std::pair{kSalesOrder, 1}, std::pair{kPurchaseOrder, 0}}) {
        SCOPED_TRACE(type);
        open(type);
        auto* container = qobject_cast<HistoryOrderContainerController*>(screen->historyContainnerVC());
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->overviewType(), side);
        close();
    }
}

TEST_F(HistoryOrderControllerTest, TheContainersTabsListTheOrdersDocuments)
{
    open();
    auto* container = qobject_cast<HistoryOrderContainerController*>(screen->historyContainnerVC());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->overviewType(), 1);
    // The invoices come oldest first, so the expected headers prove the sorting: 20/02 moves ahead
    // of 12/02, and the two invoices of 12/02 share one section. Three documents thus give two
    // dates.
    answer(QList<std::shared_ptr<TransInvoice>>{dated(1, 1, "INV/00013", "12/02/2024", "Rp. 165.000"),
                                                dated(1, 2, "INV/00014", "12/02/2024", "Rp. 49.500"),
                                                dated(1, 3, "INV/00017", "20/02/2024", "Rp. 82.500")},
           QList<std::shared_ptr<TransInvoice>>{dated(11, 4, "SOP/00001", "03/02/2024", "Rp. 50.000")},
           std::nullopt);
    auto* invoices = qobject_cast<TransactionHistoryController*>(container->pages().value(0).data());
    ASSERT_NE(invoices, nullptr);
    EXPECT_EQ(invoices->datesStr(), QStringList({"Feb, 20 2024", "Feb, 12 2024"}));
    // The deliveries were nullopt without an error. That leaves the third tab without dates and
    // does not keep the other two from filling.
    auto* deliveries = qobject_cast<TransactionHistoryController*>(container->pages().value(2).data());
    ASSERT_NE(deliveries, nullptr);
    EXPECT_TRUE(deliveries->datesStr().isEmpty());
    screenshot("transaction/history_order-filled");
}

}  // namespace

