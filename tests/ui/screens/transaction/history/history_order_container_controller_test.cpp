// The order-history container: three pages made once (on the first load of lists, or when its
// view loads), each handed its list and its tab, titles by side in upper case, the tab menu's
// widths on narrow and wide screens with the invoices tab selected, and a pull on any page that
// runs the opener's reload of all three as long as the container lives.
#include "models/menu_enums.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/history/order/history_order_container_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "support/records.h"
#include "support/screen_test.h"

#include <QLabel>
#include <QVBoxLayout>

using platform::ui::ViewController;

namespace {

// Stands in for the order-history list page: shows how many documents it holds.
class StandInHistoryPage : public ViewController, public HistoryOrderPageInterface {
    Q_OBJECT
    Q_INTERFACES(HistoryOrderPageInterface)
public:
    void setHistoryType(HistoryOrderTab tab) override { historyType = tab; }
    void setOnPullToRefresh(std::function<void()> action) override { pull = std::move(action); }
    void reloadData(const QList<std::shared_ptr<TransInvoice>>& documents) override
    {
        ++reloads;
        count = documents.size();
        if (label)
            label->setText(QStringLiteral("%1 documents").arg(count));
    }

    HistoryOrderTab historyType = HistoryOrderTab::delivery;
    std::function<void()> pull;
    int reloads = 0;
    qsizetype count = -1;

protected:
    void viewDidLoad() override
    {
        platform::ui::setBackgroundColor(this, QColor(0xF3, 0xF4, 0xF7));
        auto* column = new QVBoxLayout(this);
        label = new QLabel(QStringLiteral("%1 documents").arg(count), this);
        column->addWidget(label, 0, Qt::AlignTop);
    }

private:
    QLabel* label = nullptr;
};

class HistoryOrderContainerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::ui::ScreenFactory::shared().registerScreen(TransactionStoryboard::kName,
                                                             QStringLiteral("TransactionHistoryController"),
                                                             [] { return new StandInHistoryPage; });
    }

    StandInHistoryPage* page(HistoryOrderContainerController* container, int index)
    {
        return qobject_cast<StandInHistoryPage*>(container->pages().value(index).data());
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
    const QList<std::shared_ptr<TransInvoice>> invoices{testsupport::document(1, 11), testsupport::document(1, 12)};
    container->loadHistory(invoices, std::nullopt, QList<std::shared_ptr<TransInvoice>>{});
    ASSERT_EQ(container->pages().size(), 3);
    EXPECT_FALSE(container->isViewLoaded());
    const HistoryOrderTab tabs[] = {HistoryOrderTab::invoice, HistoryOrderTab::payment, HistoryOrderTab::delivery};
    const qsizetype counts[] = {2, 0, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(page(container, i), nullptr);
        EXPECT_EQ(page(container, i)->historyType, tabs[i]);
        EXPECT_EQ(page(container, i)->count, counts[i]);
    }

    // Pages are made once: showing the container reuses them, and absent lists count as empty.
    StandInHistoryPage* first = page(container, 0);
    show(container);
    processEvents();
    EXPECT_EQ(page(container, 0), first);
    container->loadHistory(std::nullopt, std::nullopt, std::nullopt);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page(container, i)->count, 0);

    // An index outside the tabs makes an invoices page.
    std::unique_ptr<ViewController> extra(container->createPackageView(7));
    EXPECT_EQ(qobject_cast<StandInHistoryPage*>(extra.get())->historyType, HistoryOrderTab::invoice);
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
    container->loadHistory(QList<std::shared_ptr<TransInvoice>>{testsupport::document(1, 11)}, std::nullopt,
                           std::nullopt);
    advance(300);
    EXPECT_EQ(container->selectedIndex(), 0);
    ASSERT_EQ(container->pageViewController()->viewControllers().size(), 1);
    EXPECT_EQ(container->pageViewController()->viewControllers().first(), container->pages().first());
    const auto* menu = container->menuView();
    EXPECT_EQ(menu->height(), HistoryOrderContainerController::kMenuHeight);
    // Every tab at least 130 wide and wide enough for its bold title with 16 points a side.
    const QFontMetricsF bold(container->options().selectedFont);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(menu->itemFrame(i).width(), HistoryOrderContainerController::kMinimumTabWidth);
        EXPECT_GE(menu->itemFrame(i).width(), qCeil(bold.horizontalAdvance(container->getTabName(i))) + 32);
    }
    EXPECT_GT(menu->contentWidth(), 375);  // the tab row scrolls on a narrow phone
    // The indicator: 8 points high, its top 4 showing under the first tab, 8 in from its left.
    EXPECT_EQ(menu->indicator()->geometry(), QRect(8, 52, menu->itemFrame(0).width() - 8, 8));
    screenshot(QStringLiteral("transaction/history_order_container-invoices"));

    container->selectIndex(2, true);
    advance(300);
    EXPECT_EQ(container->pageViewController()->viewControllers().first(), container->pages().at(2));
    screenshot(QStringLiteral("transaction/history_order_container-deliveries"));
}

TEST_F(HistoryOrderContainerTest, APullOnAnyPageRunsTheOpenersCurrentReloadWhileTheContainerLives)
{
    auto* container = new HistoryOrderContainerController;
    int first = 0;
    int second = 0;
    container->setOnPullToRefresh([&] { ++first; });
    std::function<void()> pull = page(container, 2)->pull;
    container->setOnPullToRefresh([&] { ++second; });
    pull();
    page(container, 0)->pull();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    delete container;
    pull();  // the page outlived its container: nothing happens
    EXPECT_EQ(second, 2);
}

#include "history_order_container_controller_test.moc"
