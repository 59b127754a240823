// The order-history container with its real pages: three pages made once (on the first load of
// lists, or when its view loads), each handed its list and its tab, titles by side in upper case,
// the tab menu's widths on narrow and wide screens with the invoices tab selected, and a pull on
// any page that runs the opener's reload of all three as long as the container lives.
#include "models/menu_enums.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/screen_factory.h"
#include "screens/transaction/history/order/history_order_container_controller.h"
#include "screens/transaction/history/transaction_history_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "fake_history.h"
#include "support/records.h"
#include "support/screen_test.h"


using platform::ui::ViewController;

namespace {

// Stands in for the order-history list page where a real one cannot show it: a page that keeps
// the container's pull after the container has gone.
class StandInHistoryPage : public ViewController, public HistoryOrderPageInterface {
    Q_OBJECT
    Q_INTERFACES(HistoryOrderPageInterface)
public:
    void setHistoryType(HistoryOrderTab) override {}
    void setOnPullToRefresh(std::function<void()> action) override { pull = std::move(action); }
    void reloadData(const QList<std::shared_ptr<TransInvoice>>&) override {}

    std::function<void()> pull;
};

class HistoryOrderContainerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }

    TransactionHistoryController* page(HistoryOrderContainerController* container, int index)
    {
        return qobject_cast<TransactionHistoryController*>(container->pages().value(index).data());
    }

    // The documents a page lists.
    static qsizetype count(const TransactionHistoryController* page)
    {
        qsizetype documents = 0;
        for (const auto& section : page->transactionList())
            documents += section.size();
        return documents;
    }

    static QString text(const char* key, const char* table)
    {
        return platform::Localization::shared().localized(QString::fromLatin1(key), QString::fromLatin1(table)).toUpper();
    }
};

}  // namespace

TEST_F(HistoryOrderContainerTest, ListsGivenBeforeTheViewLoadsReachTheThreePagesWithTheirTabs)
{
    auto* container = new HistoryOrderContainerController;
    const QList<std::shared_ptr<TransInvoice>> invoices{historytest::dated(1, 11, "INV/00011", "12/02/2024"),
                                                        historytest::dated(1, 12, "INV/00012", "20/02/2024")};
    container->loadHistory(invoices, std::nullopt, QList<std::shared_ptr<TransInvoice>>{});
    ASSERT_EQ(container->pages().size(), 3);
    EXPECT_FALSE(container->isViewLoaded());
    const HistoryOrderTab tabs[] = {HistoryOrderTab::invoice, HistoryOrderTab::payment, HistoryOrderTab::delivery};
    const qsizetype counts[] = {2, 0, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(page(container, i), nullptr);
        EXPECT_EQ(page(container, i)->historyType(), tabs[i]);
        EXPECT_EQ(count(page(container, i)), counts[i]);
    }

    // Pages are made once: showing the container reuses them; absent lists reach the pages as
    // empty ones, which keep what they show.
    TransactionHistoryController* first = page(container, 0);
    show(container);
    processEvents();
    EXPECT_EQ(page(container, 0), first);
    container->loadHistory(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(count(page(container, 0)), 2);
    EXPECT_EQ(count(page(container, 1)), 0);

    // An index outside the tabs makes an invoices page.
    std::unique_ptr<ViewController> extra(container->createPackageView(7));
    auto* extraPage = qobject_cast<TransactionHistoryController*>(extra.get());
    ASSERT_NE(extraPage, nullptr);
    EXPECT_EQ(extraPage->historyType(), HistoryOrderTab::invoice);
}

TEST_F(HistoryOrderContainerTest, TabTitlesFollowTheOrdersSide)
{
    struct Case {
        qint64 overviewType;
        QStringList titles;
    };
    const Case cases[] = {
        {1, {text("Sales-SalesInvoice", "Transaction"), text("Payments", "Payment"),
             text("TransactionType-SalesDelivery", "Transaction")}},
        {0, {text("Purchase-PurchaseInvoice", "Payment"), text("Payments", "Payment"),
             text("TransactionType-PurchaseDelivery", "Transaction")}},
    };
    EXPECT_EQ(cases[0].titles, (QStringList{"SALES INVOICE", "PAYMENTS", "SALES DELIVERY"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overviewType);
        HistoryOrderContainerController container;
        container.setOverviewType(c.overviewType);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(container.getTabName(i), c.titles.at(i));
        EXPECT_EQ(container.getTabName(5), c.titles.at(2));
    }
}

TEST_F(HistoryOrderContainerTest, OpensOnTheInvoicesTabWithTheMenuOfTheContainers)
{
    auto* container = show(new HistoryOrderContainerController);
    int pulls = 0;
    container->setOnPullToRefresh([&pulls] { ++pulls; });
    container->loadHistory(QList<std::shared_ptr<TransInvoice>>{historytest::dated(1, 11, "INV/00011", "12/02/2024"),
                                                                historytest::dated(1, 12, "INV/00012", "20/02/2024")},
                           std::nullopt,
                           QList<std::shared_ptr<TransInvoice>>{historytest::dated(21, 13, "SD/00003", "21/02/2024")});
    advance(300);
    EXPECT_EQ(container->selectedIndex(), 0);
    ASSERT_EQ(container->pageViewController()->viewControllers().size(), 1);
    EXPECT_EQ(container->pageViewController()->viewControllers().first(), container->pages().first());
    const auto* menu = container->menuView();
    EXPECT_EQ(menu->height(), HistoryOrderContainerController::kMenuHeight);
    // A third of 375 is under 130: every tab is 130 wide and the row scrolls.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(menu->itemFrame(i), QRect(130 * i, 0, 130, 56)) << i;
    EXPECT_EQ(menu->contentWidth(), 390);
    // The indicator: 8 points high, its top 4 showing under the first tab, 8 in from its left.
    EXPECT_EQ(menu->indicator()->geometry(), QRect(8, 52, menu->itemFrame(0).width() - 8, 8));
    screenshot(QStringLiteral("transaction/history_order_container-invoices"));

    container->selectIndex(2, true);
    advance(300);
    EXPECT_EQ(container->pageViewController()->viewControllers().first(), container->pages().at(2));
    screenshot(QStringLiteral("transaction/history_order_container-deliveries"));

    // A pull on the page shown runs the opener's reload.
    page(container, 2)->tableview()->triggerPullToRefresh();
    EXPECT_EQ(pulls, 1);
}

// The tabs share the screen's width when a third of it is at least 130 points, else each is 130
// and the row scrolls; a title too long for its tab is set smaller, never cut.
TEST_F(HistoryOrderContainerTest, TabsShareTheWidthAtLeast130PointsEachWithTheirTitlesWhole)
{
    struct Case {
        int screenWidth;
        qint64 overviewType;
        int tabWidth;
    };
    const Case cases[] = {{375, 1, 130}, {414, 1, 138}, {414, 0, 138}, {768, 0, 256}, {320, 0, 130}};
    for (const Case& c : cases) {
        auto* container = new HistoryOrderContainerController;
        container->setOverviewType(c.overviewType);
        show(container);
        window()->resize(c.screenWidth, 812);
        processEvents();
        ASSERT_EQ(platform::Screen::main().width(), c.screenWidth);
        advance(300);
        const auto* menu = container->menuView();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(menu->itemFrame(i), QRect(c.tabWidth * i, 0, c.tabWidth, 56)) << c.screenWidth << " " << i;
        EXPECT_EQ(menu->contentWidth(), 3 * c.tabWidth) << c.screenWidth;
        // Each title keeps every letter within its tab's 16-point margins.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(menu->itemTitle(i), container->getTabName(i));
            EXPECT_LE(QFontMetricsF(menu->itemTitleFont(i)).horizontalAdvance(menu->itemTitle(i)), c.tabWidth - 32)
                << c.screenWidth << " " << i;
        }
        close();
    }
}

TEST_F(HistoryOrderContainerTest, APullOnAnyPageRunsTheOpenersCurrentReloadWhileTheContainerLives)
{
    platform::ui::ScreenFactory::shared().registerScreen(TransactionStoryboard::kName,
                                                         QStringLiteral("TransactionHistoryController"),
                                                         [] { return new StandInHistoryPage; });
    auto* container = new HistoryOrderContainerController;
    const auto page = [container](int index) {
        return qobject_cast<StandInHistoryPage*>(container->pages().value(index).data());
    };
    int first = 0;
    int second = 0;
    container->setOnPullToRefresh([&] { ++first; });
    std::function<void()> pull = page(2)->pull;
    container->setOnPullToRefresh([&] { ++second; });
    pull();
    page(0)->pull();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    delete container;
    pull();  // the page outlived its container: nothing happens
    EXPECT_EQ(second, 2);
}

#include "history_order_container_controller_test.moc"
