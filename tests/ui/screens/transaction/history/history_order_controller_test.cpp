// The order-history screen: its one request, the three lists handed to the paging container
// (a stand-in here), failures, pull-to-refresh through the container, and the title.
#include "app/storyboards.h"
#include "support/screen_test.h"

#include "fake_history.h"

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

#include <QPointer>
#include <QPushButton>
#include <QTest>

using historytest::dated;
using historytest::failure;

namespace {

constexpr qint64 kSalesOrder = 3;
constexpr qint64 kPurchaseOrder = 16;

// What the order-history screen hands to its container.
struct Handed {
    TransactionViewModel::Documents invoices;
    TransactionViewModel::Documents payments;
    TransactionViewModel::Documents deliveries;
};

// A stand-in of the paging container that records what it is given.
class StandInContainer : public platform::ui::ViewController, public HistoryOrderContainerInterface {
    Q_OBJECT
    Q_INTERFACES(HistoryOrderContainerInterface)
public:
    static inline QList<Handed> handed;
    static inline QPointer<StandInContainer> last;

    StandInContainer() { last = this; }

    void setOnPullToRefresh(std::function<void()> action) override { onPullToRefresh = std::move(action); }
    void loadHistory(const Documents& invoices, const Documents& payments, const Documents& deliveries) override
    {
        handed.append({invoices, payments, deliveries});
    }
    void setOverviewType(qint64) override {}

    std::function<void()> onPullToRefresh;
};

class HistoryOrderControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        AppStoryboards::registerAll();
        StandInContainer::handed.clear();
        platform::ui::ScreenFactory::shared().registerScreen(TransactionStoryboard::kName,
                                                             QStringLiteral("HistoryOrderContainerController"),
                                                             [] { return new StandInContainer; });
    }

    HistoryOrderController* open(qint64 type = kSalesOrder)
    {
        auto* made = platform::ui::ScreenFactory::shared().instantiate(TransactionStoryboard::kName,
                                                                      QStringLiteral("HistoryOrderController"));
        screen = qobject_cast<HistoryOrderController*>(made);
        EXPECT_NE(screen, nullptr);
        screen->setProperty("detail", QVariant::fromValue(testsupport::document(type, 3201, "SO/00003")));
        screen->setViewModel(std::make_unique<historytest::FakeHistory>(calls));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    void answer(const TransactionViewModel::Documents& invoices, const TransactionViewModel::Documents& payments,
                const TransactionViewModel::Documents& deliveries, const TransactionViewModel::Error& error = std::nullopt,
                int index = -1)
    {
        ASSERT_FALSE(calls->orders.isEmpty());
        const int at = index < 0 ? int(calls->orders.size()) - 1 : index;
        calls->orders[at].completion(invoices, payments, deliveries, error);
        advance(0);
        processEvents();
    }

    bool spinner() const { return screen->vMain()->activityIndicator() != nullptr; }

    std::shared_ptr<historytest::Calls> calls = std::make_shared<historytest::Calls>();
    QPointer<HistoryOrderController> screen;
};

TEST_F(HistoryOrderControllerTest, OneRequestFillsTheContainersThreeTabs)
{
    open();
    EXPECT_EQ(screen->title(), "Transaction History");
    EXPECT_FALSE(navigationController()->isNavigationBarHidden());
    ASSERT_EQ(calls->orders.size(), 1);
    EXPECT_EQ(calls->orders[0].orderID, 3201);
    EXPECT_EQ(calls->orders[0].orderType, kSalesOrder);
    EXPECT_TRUE(spinner());
    ASSERT_NE(StandInContainer::last, nullptr);
    EXPECT_EQ(screen->historyContainnerVC(), StandInContainer::last.data());
    EXPECT_TRUE(StandInContainer::last->isVisible());
    EXPECT_TRUE(StandInContainer::handed.isEmpty());

    const QList<std::shared_ptr<TransInvoice>> invoices{dated(1, 1, "INV/1", "05/03/2024"), dated(1, 2, "INV/2", "04/03/2024")};
    const QList<std::shared_ptr<TransInvoice>> deliveries{dated(21, 3, "SD/1", "06/03/2024")};
    answer(invoices, QList<std::shared_ptr<TransInvoice>>(), deliveries);
    EXPECT_FALSE(spinner());
    ASSERT_EQ(StandInContainer::handed.size(), 1);
    EXPECT_EQ(StandInContainer::handed[0].invoices->size(), 2);
    EXPECT_TRUE(StandInContainer::handed[0].payments->isEmpty());
    EXPECT_EQ(StandInContainer::handed[0].deliveries->first()->transactionNo, "SD/1");
}

TEST_F(HistoryOrderControllerTest, APurchaseOrderAsksWithItsOwnKindUnderTheSameTitle)
{
    open(kPurchaseOrder);
    ASSERT_EQ(calls->orders.size(), 1);
    EXPECT_EQ(calls->orders[0].orderType, kPurchaseOrder);
    EXPECT_EQ(screen->title(), "Transaction History");
}

TEST_F(HistoryOrderControllerTest, AFailedPullShowsWhatFitsItsCodeAndHandsNoLists)
{
    struct Case {
        int code;
        bool alert;
        bool toast;
        bool banner;
    };
    for (const Case& c : {Case{-1001, true, false, false}, Case{-1009, false, false, true},
                          Case{-1005, false, false, true}, Case{200, false, true, false}}) {
        SCOPED_TRACE(c.code);
        calls->orders.clear();
        StandInContainer::handed.clear();
        open();
        answer(QList<std::shared_ptr<TransInvoice>>(), QList<std::shared_ptr<TransInvoice>>(),
               QList<std::shared_ptr<TransInvoice>>());
        StandInContainer::last->onPullToRefresh();
        answer(std::nullopt, std::nullopt, std::nullopt, failure(c.code, QStringLiteral("Invalid Response Format")));
        EXPECT_FALSE(spinner());
        ASSERT_EQ(StandInContainer::handed.size(), 2);
        EXPECT_FALSE(StandInContainer::handed[1].invoices);
        EXPECT_EQ(screen->vMain()->emptyView(), nullptr);
        auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
        EXPECT_EQ(alert != nullptr, c.alert);
        const platform::ui::Toast* toast = platform::ui::Toast::current(screen);
        EXPECT_EQ(toast != nullptr, c.toast);
        if (toast)
            EXPECT_EQ(toast->message(), "Invalid Response Format");
        EXPECT_EQ(!screen->arrNotification().isEmpty(), c.banner);
        if (alert) {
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

TEST_F(HistoryOrderControllerTest, AFailedFirstAnswerShowsTheErrorViewWhoseRetryAsksAgain)
{
    struct Case {
        int code;
        bool errorView;  // else the no-connection view
    };
    for (const Case& c : {Case{500, true}, Case{-1001, true}, Case{-1009, false}}) {
        SCOPED_TRACE(c.code);
        calls->orders.clear();
        open();
        answer(std::nullopt, std::nullopt, std::nullopt, failure(c.code, QStringLiteral("Server error")));
        LKEmptyView* shown = screen->vMain()->emptyView();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->objectName() == "errorView", c.errorView);
        if (c.errorView)
            EXPECT_EQ(shown->textLabel()->text(), "Server error");
        EXPECT_EQ(platform::ui::Toast::current(screen), nullptr);
        EXPECT_EQ(qobject_cast<platform::ui::AlertController*>(window()->topViewController()), nullptr);
        EXPECT_TRUE(screen->arrNotification().isEmpty());
        if (c.code == 500)
            screenshot("transaction/history_order-error");

        QTest::mouseClick(shown->btnAction(), Qt::LeftButton);
        processEvents();
        ASSERT_EQ(calls->orders.size(), 2);
        EXPECT_TRUE(spinner());
        answer(QList<std::shared_ptr<TransInvoice>>(), QList<std::shared_ptr<TransInvoice>>(),
               QList<std::shared_ptr<TransInvoice>>());
        EXPECT_EQ(screen->vMain()->emptyView(), nullptr);
        close();
    }
}

TEST_F(HistoryOrderControllerTest, APullOnAnyTabAsksAgainAndEveryAnswerIsHandedOnInArrivalOrder)
{
    open();
    answer(QList<std::shared_ptr<TransInvoice>>(), QList<std::shared_ptr<TransInvoice>>(),
           QList<std::shared_ptr<TransInvoice>>());
    ASSERT_TRUE(StandInContainer::last->onPullToRefresh);
    StandInContainer::last->onPullToRefresh();
    StandInContainer::last->onPullToRefresh();
    ASSERT_EQ(calls->orders.size(), 3);
    EXPECT_TRUE(spinner());
    const QList<std::shared_ptr<TransInvoice>> one{dated(1, 1, "INV/1", "05/03/2024")};
    answer(QList<std::shared_ptr<TransInvoice>>(), one, one, std::nullopt, 2);
    answer(one, one, one, std::nullopt, 1);
    ASSERT_EQ(StandInContainer::handed.size(), 3);
    EXPECT_TRUE(StandInContainer::handed[1].invoices->isEmpty());
    EXPECT_EQ(StandInContainer::handed[2].invoices->size(), 1);
}

TEST_F(HistoryOrderControllerTest, AnAnswerAfterTheScreenIsGoneDoesNothing)
{
    open();
    ASSERT_EQ(calls->orders.size(), 1);
    close();
    answer(std::nullopt, std::nullopt, std::nullopt, failure(-1001, QStringLiteral("late")));
    EXPECT_TRUE(StandInContainer::handed.isEmpty());
}

// The real container takes the order's side for its tab titles: 1 sales, 0 purchases.
TEST_F(HistoryOrderControllerTest, TheRealContainerTakesTheOrdersSide)
{
    platform::ui::ScreenFactory::shared().registerScreen(TransactionStoryboard::kName,
                                                         QStringLiteral("HistoryOrderContainerController"),
                                                         [] { return new HistoryOrderContainerController; });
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
    platform::ui::ScreenFactory::shared().registerScreen(TransactionStoryboard::kName,
                                                         QStringLiteral("HistoryOrderContainerController"),
                                                         [] { return new HistoryOrderContainerController; });
    platform::ui::ScreenFactory::shared().registerScreen(TransactionStoryboard::kName,
                                                         QStringLiteral("TransactionHistoryController"),
                                                         [] { return new TransactionHistoryController; });
    open();
    auto* container = qobject_cast<HistoryOrderContainerController*>(screen->historyContainnerVC());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->overviewType(), 1);
    answer(QList<std::shared_ptr<TransInvoice>>{dated(1, 1, "INV/00013", "12/02/2024", "Rp. 165.000"),
                                                dated(1, 2, "INV/00014", "12/02/2024", "Rp. 49.500"),
                                                dated(1, 3, "INV/00017", "20/02/2024", "Rp. 82.500")},
           QList<std::shared_ptr<TransInvoice>>{dated(11, 4, "SOP/00001", "03/02/2024", "Rp. 50.000")},
           std::nullopt);
    auto* invoices = qobject_cast<TransactionHistoryController*>(container->pages().value(0).data());
    ASSERT_NE(invoices, nullptr);
    EXPECT_EQ(invoices->datesStr(), QStringList({"Feb, 20 2024", "Feb, 12 2024"}));
    auto* deliveries = qobject_cast<TransactionHistoryController*>(container->pages().value(2).data());
    ASSERT_NE(deliveries, nullptr);
    EXPECT_TRUE(deliveries->datesStr().isEmpty());
    screenshot("transaction/history_order-filled");
}

}  // namespace

#include "history_order_controller_test.moc"
